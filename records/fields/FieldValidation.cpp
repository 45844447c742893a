#include "records/fields/CustomQNField.h"

#include "platform/rtl/StrUtils.h"
#include "records/fields/ValidatingData.h"
#include "tools/errors/CalcErrorsWriter.h"
#include "tools/messages/CheckResult.h"
#include "tools/text/TextUtils.h"

#include <functional>

namespace {

constexpr Byte kBooleanDataType = 6;
// The check-result level of a failure of kinds 1 to 10, by TMsgLevel.
constexpr Byte kFirstRequiredLevel = 5;
constexpr StringView kCaptionEnd = u"!_";

using TErrorItemWrite = std::function<void(TCustomErrorsWriter& writer, const String& caption)>;

} // namespace

// One validation run of a field. The run owns its validating data and hands the
// field back the data it held before, so that a run nested in another one on the
// same field leaves the outer run's data alone. The errors writer's context is
// pushed for the run and popped at its end.
class TValidationRun {
public:
    explicit TValidationRun(TCustomQNField& field)
        : FField(field), FDepth(field), FWriter(ErrorsWriter()), FOuterData(field.FValidatingData)
    {
        if (FWriter) {
            FWriter->PushContext();
            const Word parts = ProjectPartsToWord(field.GetProjectParts());
            if (parts != 0) FWriter->SetContext(parts);
        }
        field.FValidatingData = FData.Data();
    }

    ~TValidationRun()
    {
        FField.FValidatingData = FOuterData;
        if (FWriter) FWriter->PopContext();
    }

    TValidationRun(const TValidationRun&) = delete;
    TValidationRun& operator=(const TValidationRun&) = delete;

    // True when the field is valid; a failure writes one error item through Write.
    bool Run(const TErrorItemWrite& write)
    {
        CheckResult->Clear();
        bool levelFromField = true;
        const bool valid = Judge(levelFromField);
        if (!valid) WriteFailure(write, levelFromField);
        return valid;
    }

private:
    bool Judge(bool& levelFromField)
    {
        const bool required = FField.GetRequired();
        if (FField.OnCheckText) {
            String text = Trim(FField.GetText());
            if (IsBlank(text)) text = Trim(FField.GetAsString());
            Byte result = 0;
            bool useDefaultProc = false;
            FField.OnCheckText(&FField, false, required, text, result, useDefaultProc);
            if (result != 0 && CheckResult->Kind() == ckNone) CheckResult->SetKind(result);
            if (!useDefaultProc) {
                levelFromField = false;
                return result == 0;
            }
        }
        if (!required || FField.GetCalculated() || FField.GetDataType() == kBooleanDataType)
            return FField.CheckText(FField.GetText(), required && !FField.GetReadOnly(), false) == 0;
        return FField.IsValidSilent();
    }

    void WriteFailure(const TErrorItemWrite& write, bool levelFromField)
    {
        const Integer kind = CheckResult->Kind();
        if (levelFromField && kind >= ckNoValue && kind <= ckNotInList)
            CheckResult->Level = static_cast<Byte>(kFirstRequiredLevel + FField.RequiredMsgLevel);
        if (FWriter) write(*FWriter, FField.GetCaption() + String(kCaptionEnd));
    }

    TCustomQNField& FField;
    TCustomQNField::TCheckingScope FDepth;
    TCustomErrorsWriter* FWriter;
    TValidatingData* FOuterData;
    TValidatingDataLease FData;
};

bool TCustomQNField::Validate(Word tag, Integer msgId, const String& text)
{
    return TValidationRun(*this).Run([&](TCustomErrorsWriter& writer, const String& caption) {
        writer.AddFieldError(tag, 0, 0, FullNameCrc(), msgId, text, caption);
    });
}

bool TCustomQNField::ValidateArgs(Word tag, Integer msgId, TConstArgs args)
{
    return TValidationRun(*this).Run([&](TCustomErrorsWriter& writer, const String&) {
        writer.AddFieldErrorArgs(tag, 0, 0, FullNameCrc(), msgId, args, u"~~");
    });
}

bool TCustomQNField::ValidateValue(Word tag, Integer msgId, Extended value, TConstArgs args)
{
    return TValidationRun(*this).Run([&](TCustomErrorsWriter& writer, const String& caption) {
        writer.AddFieldErrorValue(tag, 0, 0, FullNameCrc(), msgId, value, args, caption);
    });
}

bool TCustomQNField::ValidateRange(Word tag, Integer msgId, Extended minValue, Extended maxValue, TConstArgs args)
{
    return TValidationRun(*this).Run([&](TCustomErrorsWriter& writer, const String& caption) {
        writer.AddFieldErrorRange(tag, 0, 0, FullNameCrc(), msgId, minValue, maxValue, args, caption);
    });
}
