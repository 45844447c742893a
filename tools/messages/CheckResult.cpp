/*
 * Records one validation failure in a TCheckResult and turns it into a user-facing message. A
 * validator calls SetKind and fills the public fields. GetText then takes the first kCheckMessages
 * row that matches the kind and data type, chooses the plain or field-naming string-table id, and
 * builds the format arguments from the fields in the row's order. Kinds of ckFirstMessageId and
 * above skip the table and format as a plain params object, and ckCustom returns CustomText. One
 * program-wide instance is owned by a function-local unique_ptr and is reachable through the raw
 * CheckResult pointer between CreateCheckResult and FreeCheckResult.
 */
#include "tools/messages/CheckResult.h"

#include "platform/os/StringTable.h"
#include "platform/rtl/Format.h"
#include "tools/markup/MarkupQuote.h"
#include "tools/messages/CheckDataTypes.h"

#include <array>
#include <initializer_list>

// Raw view of the owned instance. CreateCheckResult and FreeCheckResult keep it equal to
// CheckResultInstance().get(), so nothing may delete through it.
TCheckResult* CheckResult = nullptr;

namespace {

// Function-local static owner, so the instance lives only between CreateCheckResult and
// FreeCheckResult, or until static destruction at exit if it is never freed.
std::unique_ptr<TCheckResult>& CheckResultInstance()
{
    static std::unique_ptr<TCheckResult> instance;
    return instance;
}

// The check result's fields that a message takes; Field is FieldName with the
// mark-up reset after it.
enum class TMsgArg : Byte { Field, EnteredText, Value, Min, Max, Units, VariableName, ErrorText };

// A fixed list of message arguments built at compile time; Count is how many of Items are used,
// and the longest row in kCheckMessages uses all five.
struct TMsgArgs {
    constexpr TMsgArgs(std::initializer_list<TMsgArg> args)
    {
        for (TMsgArg arg : args) Items[Count++] = arg;
    }
    std::array<TMsgArg, 5> Items {};
    Byte Count { 0 };
};

// One message row. Kind and Types select the row; PlainId with PlainArgs is used when FieldName is
// empty, FieldId with FieldArgs when it is set. Each args list gives the order in which the format
// receives the fields.
struct TCheckMessage {
    Integer Kind;
    TDataTypes Types;
    Integer PlainId;
    TMsgArgs PlainArgs;
    Integer FieldId;
    TMsgArgs FieldArgs;
};

using A = TMsgArg;

// The first row of the kind whose data types match gives the message.
constexpr TCheckMessage kCheckMessages[] = {
    { ckNoValue, TDataTypes::TextOrList, 3178, {}, 3179, { A::Field } },
    { ckNoValue, TDataTypes::Boolean, 3176, {}, 3177, { A::Field } },
    { ckNoValue, TDataTypes::Symbol, 3160, {}, 3161, { A::Field } },
    { ckNoValue, TDataTypes::Any, 3174, {}, 3175, { A::Field } },
    { ckWrongSymbol, TDataTypes::Any, 3168, { A::EnteredText }, 3169, { A::Field, A::EnteredText } },
    { ckWrongType, TDataTypes::Text, 3180, { A::EnteredText }, 3181, { A::Field, A::EnteredText } },
    { ckWrongType, TDataTypes::Boolean, 3164, { A::EnteredText }, 3165, { A::Field, A::EnteredText } },
    { ckWrongType, TDataTypes::Symbol, 3168, { A::EnteredText }, 3169, { A::Field, A::EnteredText } },
    { ckWrongType, TDataTypes::List, 3182, { A::EnteredText }, 3183, { A::EnteredText, A::Field } },
    { ckWrongType, TDataTypes::Any, 3162, { A::EnteredText }, 3163, { A::Field, A::EnteredText } },
    { ckOutOfRange, TDataTypes::Any, 3172, { A::Value, A::Min, A::Max, A::Units }, 3173,
      { A::Field, A::Value, A::Min, A::Max, A::Units } },
    { ckUnknownVariable, TDataTypes::Any, 3221, { A::VariableName }, 3222, { A::Field, A::VariableName } },
    { ckReadyMessage, TDataTypes::Any, 3506, { A::ErrorText }, 3507, { A::Field, A::ErrorText } },
    { ckVariableWithoutValue, TDataTypes::Any, 3223, { A::VariableName }, 3224, { A::Field, A::VariableName } },
    { ckNotInList, TDataTypes::Any, 3182, { A::EnteredText }, 3183, { A::EnteredText, A::Field } },
    { ckNotADate, TDataTypes::Any, 3166, { A::EnteredText }, 3167, { A::Field, A::EnteredText } },
};

// Linear scan in table order, so a row for a specific data type must come before the Any row of
// the same kind. Returns null for a kind without a row, such as ckNone or ckCustom.
const TCheckMessage* FindMessage(Integer kind, Byte dataType)
{
    for (const TCheckMessage& message : kCheckMessages)
        if (message.Kind == kind && Matches(message.Types, dataType)) return &message;
    return nullptr;
}

} // namespace

// Unlike ClearFailure, this drops CustomText and both retry flags even when no kind is set;
// FHasError keeps its value.
void TCheckResult::Clear()
{
    ClearFailure();
    // A custom text belongs to the failure it was set for, never to a later one.
    CustomText.clear();
    RetryWithEnteredText = false;
    RetryWithFieldText = false;
}

// Acts only while a kind is set. With Kind() at ckNone every field, CustomText included, is left
// as it is.
void TCheckResult::ClearFailure()
{
    if (Kind() != ckNone) {
        ClearParams();
        DataType = 0;
        FMsgId = ckNone;
        Value = Min = Max = NoFloatValue;
        ErrorText.clear();
        EnteredText.clear();
        VariableName.clear();
        FieldName.clear();
        LookupName.clear();
        Units.clear();
        CustomText.clear();
        Level = 0;
    }
}

// Setting the kind it already has keeps every recorded field, while a different kind first clears
// the old failure. FHasError only ever turns on here; apart from copying from another result,
// nothing in this code sets it back to false.
void TCheckResult::SetKind(Integer kind)
{
    if (kind != Kind()) {
        // A custom text set before the first kind stays for it.
        ClearFailure();
        RetryWithEnteredText = false;
        RetryWithFieldText = false;
        FMsgId = kind;
    }
    FHasError = FHasError || kind != ckNone;
}

// Example: ckOutOfRange with FieldName set loads id 3173 and passes field, Value, Min, Max and
// Units in that order. Without a field name it loads 3172 and passes only the four values.
String TCheckResult::GetText() const
{
    if (Kind() >= ckFirstMessageId) return TParamsObject::GetText();
    if (Kind() == ckCustom) return CustomText;
    const TCheckMessage* message = FindMessage(Kind(), DataType);
    if (!message) return String();

    // Whether FieldName is empty decides both the string id and the argument list, so the two
    // always come from the same variant.
    const bool namesField = !FieldName.empty();
    const String field = FieldName + u"!_";
    // What the user typed is a value, never mark-up.
    const String enteredText = QuoteMarkup(EnteredText);
    const String variableName = QuoteMarkup(VariableName);
    const TMsgArgs& wanted = namesField ? message->FieldArgs : message->PlainArgs;
    TVarRecs args;
    for (Byte i = 0; i < wanted.Count; ++i) {
        switch (wanted.Items[i]) {
        case A::Field: args.emplace_back(field); break;
        case A::EnteredText: args.emplace_back(enteredText); break;
        // Each Double is widened to Extended before it goes into the argument record.
        case A::Value: args.emplace_back(static_cast<Extended>(Value)); break;
        case A::Min: args.emplace_back(static_cast<Extended>(Min)); break;
        case A::Max: args.emplace_back(static_cast<Extended>(Max)); break;
        case A::Units: args.emplace_back(Units); break;
        case A::VariableName: args.emplace_back(variableName); break;
        case A::ErrorText: args.emplace_back(ErrorText); break;
        }
    }
    // Like the message boxes, a text without arguments is not formatted.
    const String templ = LoadStr(namesField ? message->FieldId : message->PlainId);
    String text = args.empty() ? templ : Format(templ, args);
    // CustomText is appended, after a space, only to the plain wrong-type message; the field
    // variant and all other kinds ignore it.
    if (Kind() == ckWrongType && !namesField && !CustomText.empty()) text += u" " + CustomText;
    return text;
}

// RetryWithEnteredText and CustomText are not copied, so the destination keeps its own values of
// both.
void TCheckResult::CopyCheckFieldsTo(TCheckResult& dest) const
{
    dest.FHasError = FHasError;
    dest.DataType = DataType;
    // Assigned directly rather than through SetKind, so a change of kind does not reset the
    // destination's retry flags or CustomText.
    dest.FMsgId = FMsgId;
    dest.ErrorText = ErrorText;
    dest.Value = Value;
    dest.Min = Min;
    dest.Max = Max;
    dest.EnteredText = EnteredText;
    dest.VariableName = VariableName;
    dest.LookupName = LookupName;
    dest.FieldName = FieldName;
    dest.Units = Units;
    dest.Level = Level;
    dest.RetryWithFieldText = RetryWithFieldText;
}

void TCheckResult::AssignTo(std::unique_ptr<TCheckResult>& dest) const
{
    if (!dest) dest = std::make_unique<TCheckResult>();
    CopyCheckFieldsTo(*dest);
}

// The dynamic_cast decides. A TCheckResult destination, including one just created, gets the check
// fields; any other params object gets the base class's parameter copy.
void TCheckResult::AssignTo(std::unique_ptr<TParamsObject>& dest) const
{
    if (!dest) dest = std::make_unique<TCheckResult>();
    if (auto* checkResult = dynamic_cast<TCheckResult*>(dest.get()))
        CopyCheckFieldsTo(*checkResult);
    else
        TParamsObject::AssignTo(dest);
}

// Assigning to the owner destroys any earlier instance before the raw pointer is updated, so
// CheckResult must not be used across this call.
void CreateCheckResult()
{
    CheckResultInstance() = std::make_unique<TCheckResult>();
    CheckResult = CheckResultInstance().get();
}

// The raw pointer is nulled before the instance is destroyed, so it never points at freed memory.
void FreeCheckResult()
{
    CheckResult = nullptr;
    CheckResultInstance().reset();
}
