/*
 * Builds error items and hands each finished one to the virtual WriteItem. Each AddFieldError call
 * runs NewItem, which starts a fresh current item and arms the check-result attachment. The call
 * then adds its parameters and ends with FinishItem, which moves the item out, stamps the shared
 * flags and Extra, attaches the check result at most once and writes the item. The context lives
 * in FContext, with a lazily created history stack for nested contexts.
 */
#include "tools/errors/CustomErrorsWriter.h"

#include "tools/errors/ErrorItems.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/CheckResultAttach.h"
#include "tools/text/Histories.h"

namespace {

// A text equal to this marker adds no string parameter, so callers can pass an empty slot.
constexpr StringView NoText = u"~~";
// Override fields left at -1 are not applied; the tag override uses 0 for the same purpose.
constexpr Integer NoOverride = -1;

} // namespace

TCustomErrorsWriter::TCustomErrorsWriter() = default;

TCustomErrorsWriter::~TCustomErrorsWriter() = default;

void TCustomErrorsWriter::BeginWrite(StringView) {}

void TCustomErrorsWriter::EndWrite(bool) {}

void TCustomErrorsWriter::Reset()
{
    FHasWritten = false;
    FMaxLevel = 0;
}

void TCustomErrorsWriter::PushContext()
{
    // The stack is created on the first push with its depth capped at MaxContextDepth; pushing
    // saves the context without changing it.
    if (!FContextStack) {
        FContextStack = std::make_unique<TIntHistory>(nullptr);
        FContextStack->SetMaxCount(MaxContextDepth);
    }
    FContextStack->Push(FContext);
}

void TCustomErrorsWriter::PopContext()
{
    // A pop without a stack leaves the context as it is; emptying the stack frees it, so
    // ContextDepth reads 0 again.
    if (!FContextStack)
        return;
    FContext = static_cast<Word>(FContextStack->Pop());
    if (FContextStack->GetCount() == 0)
        FContextStack.reset();
}

void TCustomErrorsWriter::SetContext(Word value)
{
    CheckErrorContext(value);
    FContext = value;
}

Integer TCustomErrorsWriter::ContextDepth() const { return FContextStack ? FContextStack->GetCount() : 0; }

void TCustomErrorsWriter::AddFieldError(Word tag, Integer ref1, Integer ref2, Integer fieldCrc, Integer msgId,
    StringView text1, StringView text2)
{
    NewItem(tag, ref1, ref2, fieldCrc, msgId);
    AddText(text1);
    AddText(text2);
    FinishItem();
}

void TCustomErrorsWriter::AddFieldErrorArgs(Word tag, Integer ref1, Integer ref2, Integer fieldCrc, Integer msgId,
    TConstArgs args, StringView text)
{
    NewItem(tag, ref1, ref2, fieldCrc, msgId);
    FinishWithArgs(args, text);
}

void TCustomErrorsWriter::AddFieldErrorValue(Word tag, Integer ref1, Integer ref2, Integer fieldCrc, Integer msgId,
    Extended value, TConstArgs args, StringView text)
{
    // The value becomes an ident parameter ahead of any arguments and the text.
    NewItem(tag, ref1, ref2, fieldCrc, msgId).AddIdentParam(ExtendedToIdent(value));
    FinishWithArgs(args, text);
}

void TCustomErrorsWriter::AddFieldErrorRange(Word tag, Integer ref1, Integer ref2, Integer fieldCrc, Integer msgId,
    Extended minValue, Extended maxValue, TConstArgs args, StringView text)
{
    TErrorItem& item = NewItem(tag, ref1, ref2, fieldCrc, msgId);
    // The minimum goes before the maximum, both ahead of the arguments and the text.
    item.AddIdentParam(ExtendedToIdent(minValue));
    item.AddIdentParam(ExtendedToIdent(maxValue));
    FinishWithArgs(args, text);
}

void TCustomErrorsWriter::ApplyOverrides(TErrorItem& item) const
{
    if (MsgIdOverride != NoOverride)
        item.SetMsgId(MsgIdOverride);
    if (Ref1Override != NoOverride)
        item.Ref1 = Ref1Override;
    if (TagOverride != 0)
        item.Tag = TagOverride;
    if (Ref2Override != NoOverride)
        item.Ref2 = Ref2Override;
    if (Ref3Override != NoOverride)
        item.Ref3 = Ref3Override;
}

TErrorItem& TCustomErrorsWriter::NewItem(Word tag, Integer ref1, Integer ref2, Integer fieldCrc, Integer msgId)
{
    // Arming the attachment here gives every new item one chance at the check result; a current
    // item not yet finished is replaced.
    AttachCheckResult = true;
    FCurrentItem = std::make_unique<TErrorItem>();
    FCurrentItem->Tag = tag;
    FCurrentItem->Ref1 = ref1;
    FCurrentItem->Ref2 = ref2;
    FCurrentItem->FieldCrc = fieldCrc;
    FCurrentItem->SetMsgId(msgId);
    return *FCurrentItem;
}

void TCustomErrorsWriter::AddText(StringView text)
{
    if (text != NoText)
        FCurrentItem->AddStrParam(text);
}

void TCustomErrorsWriter::AddArgs(TConstArgs args)
{
    // Integers become integer parameters; 64-bit and floating values become double parameters.
    // Characters and strings become text parameters, so the marker is skipped there too. Booleans
    // and pointers add nothing.
    for (const TVarRec& arg : args.Span()) {
        switch (arg.VType()) {
        case TVarRec::vtInteger: FCurrentItem->AddIntParam(static_cast<Integer>(arg.AsInt64())); break;
        case TVarRec::vtInt64: FCurrentItem->AddDoubleParam(static_cast<Double>(arg.AsInt64())); break;
        case TVarRec::vtUInt64: FCurrentItem->AddDoubleParam(static_cast<Double>(arg.AsUInt64())); break;
        case TVarRec::vtExtended: FCurrentItem->AddDoubleParam(static_cast<Double>(arg.AsExtended())); break;
        case TVarRec::vtChar: AddText(String(1, arg.AsChar())); break;
        case TVarRec::vtString: AddText(arg.AsString()); break;
        // Booleans and pointers have no parameter list.
        case TVarRec::vtBoolean:
        case TVarRec::vtPointer: break;
        }
    }
}

void TCustomErrorsWriter::FinishWithArgs(TConstArgs args, StringView text)
{
    AddArgs(args);
    AddText(text);
    FinishItem();
}

void TCustomErrorsWriter::FinishItem()
{
    // The item goes when it has been written, also when writing fails.
    const std::unique_ptr<TErrorItem> item = std::move(FCurrentItem);
    item->SetItemFlags(ItemFlag1, ItemFlag2);
    item->Extra = Extra;
    // The flag is cleared before attaching, so the item gets the check result once, and only when
    // CheckResult is set.
    if (AttachCheckResult) {
        AttachCheckResult = false;
        if (CheckResult)
            ::AttachCheckResult(*item, *CheckResult);
    }
    // WriteItem is virtual, so a derived writer decides what becomes of the item.
    WriteItem(*item);
}
