/*
 * Gives the base data item its default behaviour, on which each kind of item overrides what it
 * needs. Caption and Hint are published through the virtual accessors. Unused getters answer the
 * no-value markers. Identity is derived: GetId falls back to the CRC of the display name, which is
 * the short name or else the name. Forwarded operations follow OtherTargetItem from item to item
 * until one has no other target, and that item gives the neutral answer. Free helpers convert
 * between project-part sets and 16-bit masks.
 */
#include "objects/LinesItem.h"

#include "objects/StrCrc.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"
#include "tools/markup/MarkupLinks.h"
#include "tools/numbers/NoValues.h"

#include <algorithm>
#include <cstdint>

namespace {

// Through the virtual accessors, so that each kind of item stores them its own way.
const TPublishedProperties& LinesItemProperties()
{
    // Built once and shared by every item.
    static const TPublishedProperties properties {
        { Property(u"Caption", &TLinesItem::GetCaption, &TLinesItem::SetCaption),
          Property(u"Hint", &TLinesItem::GetHint, &TLinesItem::SetHint) },
        {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_STREAMABLE_WITH_PROPERTIES(TLinesItem, TStreamableObject, LinesItemProperties)

TLookupCaptionSource* LinesItemLookupSource = nullptr;

namespace {

// The lookup item whose caption GetLookupText shows.
constexpr Integer LookupTextItemId = 35;

} // namespace

TProjectPartSet WordToProjectParts(Word mask)
{
    // Any bit at 12 or above raises. For example, 0x0FFF passes, while 0x1000 shifted right by 12
    // is 1 and raises.
    if (mask >> ProjectPartCount)
        throw ERangeError(u"Range check error");
    return TProjectPartSet::FromBits(mask);
}

Word ProjectPartsToWord(const TProjectPartSet& parts)
{
    return static_cast<Word>(parts.Bits());
}

bool ValueInArray(LongWord value, std::span<const LongWord> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool TLinesItem::IsEmpty() const
{
    // An item is empty only when the base says so and its model, if it has one, is empty as well.
    if (!inherited::IsEmpty())
        return false;
    return !HasModel() || GetModel()->IsEmpty();
}

Integer TLinesItem::GetNumberC() const { return NoIntValue; }
Double TLinesItem::GetFloatA() const { return NoFloatValue; }
Double TLinesItem::GetFloatB() const { return NoFloatValue; }
Integer TLinesItem::GetNumberD() const { return NoIntValue; }
Word TLinesItem::GetWordA() const { return NoWordValue; }
Integer TLinesItem::GetNumberE() const { return NoIntValue; }
Integer TLinesItem::GetNumberF() const { return NoIntValue; }
Integer TLinesItem::GetNumberH() const { return NoIntValue; }
Integer TLinesItem::GetNumber() const { return NoIntValue; }
Integer TLinesItem::GetNumberI() const { return NoIntValue; }
Integer TLinesItem::GetNumberJ() const { return NoIntValue; }

String TLinesItem::GetLookupText() const
{
    String caption;
    if (LinesItemLookupSource && LinesItemLookupSource->FindCaptionById(LookupTextItemId, caption))
        return caption;
    return {};
}

void TLinesItem::SetNumberG(Integer value)
{
    // For example, 2345 is stored through SetNumberE as 345.
    SetNumberE(IntRemainder1000(value));
}

TLinesItem* TLinesItem::GetRootItem() const
{
    if (TLinesItem* owner = GetOwnerItem())
        return owner->GetRootItem();
    return Self();
}

String TLinesItem::GetCaptionText() const
{
    return StripLinkMarkup(GetCaption());
}

String TLinesItem::MakeRefTag() const
{
    // Only names the item inside a text; nothing turns the number back into a pointer.
    const auto address = reinterpret_cast<std::uintptr_t>(this);
    // The address is written in decimal between the two markers.
    return u"[¤©®" + UIntToStr(static_cast<UInt64>(address)) + u"®©¤]";
}

bool TLinesItem::GetHasSubObject() const
{
    return HasModel() && GetModel()->GetHasSubObject();
}

void TLinesItem::SetHasSubObject(bool value)
{
    // Without this, False on an item without a model would reach the model code; leaving early
    // changes nothing when the value already holds.
    if (GetHasSubObject() == value)
        return;
    // Only True creates a model. False with a model passes to the model, which stays.
    if (value && !HasModel())
        CreateModel();
    if (TLinesItem* model = GetModel())
        model->SetHasSubObject(value);
}

String TLinesItem::GetModelName() const
{
    return HasModel() ? GetModel()->GetName() : String();
}

String TLinesItem::GetHintFirstLine() const
{
    String hint = StripLinkMarkup(GetHint());
    // Only a carriage return ends the line, so a hint split by a lone line feed stays whole.
    const auto lineEnd = hint.find(u'\r');
    if (lineEnd != String::npos)
        hint.resize(lineEnd);
    return hint;
}

Integer TLinesItem::GetIdentCrc() const
{
    const String name = GetName();
    return StrCrc32(name.empty() ? GetDisplayName() : name);
}

String TLinesItem::GetDisplayName() const
{
    String shortName = GetShortName();
    return shortName.empty() ? GetName() : shortName;
}

TLinesItem* TLinesItem::GetTargetItem() const
{
    return As<TLinesItem>(GetTarget());
}

bool TLinesItem::Holds(const TStreamableObject* object) const
{
    const TLinesItem* model = HasModel() ? GetModel() : nullptr;
    // The check recurses through models, so an object held by the model's model counts as held
    // too.
    return model && (model == object || model->Holds(object));
}

TLinesItem* TLinesItem::OtherTargetItem() const
{
    TLinesItem* target = GetTargetItem();
    // The default GetTarget is the item itself, so a self-target gives null and forwarded calls
    // stop here instead of recursing forever.
    return target == this ? nullptr : target;
}

Integer TLinesItem::GetId() const
{
    // Both 0 and the no-value marker mean unset.
    if (Id != 0 && Id != NoIntValue)
        return Id;
    return StrCrc32(GetDisplayName());
}

void TLinesItem::CreateLinkTree(TCustomTreeItem*) {}

TProjectPartSet TLinesItem::GetProjectParts() const
{
    const TProjectPart part = GetProjectPart();
    if (static_cast<Integer>(part) >= ProjectPartCount)
        throw ERangeError(u"Range check error");
    return TProjectPartSet { part };
}

void TLinesItem::SetProjectPart(TProjectPart value)
{
    // The base stores nothing; it only signals a change, and kinds that keep a part store it
    // themselves.
    if (value != GetProjectPart())
        ProjectPartChanged();
}

void TLinesItem::ReferencedItemDestroyed(TObject*, bool) {}

void TLinesItem::Clear()
{
    if (TLinesItem* target = OtherTargetItem())
        target->Clear();
}

String TLinesItem::GetLineText(Integer, Integer) const { return {}; }
Integer TLinesItem::GetLineKind(Integer) const { return 1; }

void TLinesItem::ForEachVisible(Integer level, Integer, bool skip, const TVisibleItemProc& proc)
{
    if (!skip && proc)
        proc(level, this);
}

void TLinesItem::AssignSequentialId(Integer& counter)
{
    // One counter passes through a structure: each item takes the current value, then advances it.
    Id = counter;
    ++counter;
}

void TLinesItem::AssignHashedId(Integer& counter)
{
    Id = StrCrc32(u"\u0001" + IntToStr(counter));
    ++counter;
}

void TLinesItem::AssignNumber(Integer& counter)
{
    SetNumber(counter);
    // The counter advances only when the item really kept the number. The base SetNumber ignores
    // it and GetNumber gives the no-value marker, so a plain item leaves the counter as it was.
    if (GetNumber() != NoIntValue)
        ++counter;
}

void TLinesItem::AssignNumberIfNone(Integer& counter)
{
    // The no-value marker is below 1 as well.
    if (GetNumber() < 1)
        AssignNumber(counter);
}

bool TLinesItem::TargetQueryA(bool& flag)
{
    if (TLinesItem* target = OtherTargetItem())
        return target->TargetQueryA(flag);
    // At the end of the chain the answer is success with Flag set.
    flag = true;
    return true;
}

bool TLinesItem::TargetQueryB()
{
    if (TLinesItem* target = OtherTargetItem())
        return target->TargetQueryB();
    return true;
}

bool TLinesItem::TargetActionA(bool& flag, Int64& pair, Integer extra)
{
    if (TLinesItem* target = OtherTargetItem())
        return target->TargetActionA(flag, pair, extra);
    // Without another target, A falls back to B on this same item, which a kind of item may
    // override.
    return TargetActionB(flag, pair);
}

bool TLinesItem::TargetActionB(bool& flag, Int64& pair)
{
    if (TLinesItem* target = OtherTargetItem())
        return target->TargetActionB(flag, pair);
    flag = true;
    pair = 0;
    return true;
}

bool TLinesItem::TargetQueryC()
{
    if (TLinesItem* target = OtherTargetItem())
        return target->TargetQueryC();
    return true;
}

bool TLinesItem::TargetActionC(bool& flag, Int64& pair)
{
    if (TLinesItem* target = OtherTargetItem())
        return target->TargetActionC(flag, pair);
    flag = true;
    pair = 0;
    return true;
}

bool TLinesItem::TargetQueryD()
{
    if (TLinesItem* target = OtherTargetItem())
        return target->TargetQueryD();
    return true;
}

void TLinesItem::TargetNotify()
{
    if (TLinesItem* target = OtherTargetItem())
        target->TargetNotify();
}

void TLinesItem::NotifyB()
{
    // NotifyA runs on this item first, then the notice goes along the target chain.
    NotifyA();
    TargetNotify();
}

bool TLinesItem::FindLine(Integer& line, TObject*& lineObject, TObject*& dataObject) const
{
    const Integer lineCount = GetLineCount();
    if (lineCount <= line) {
        lineObject = nullptr;
        dataObject = nullptr;
        line -= lineCount;
        return false;
    }
    line -= 1;
    lineObject = GetLineObject();
    dataObject = GetValueObject();
    return true;
}

// The base finds nothing and leaves Index unchanged.
bool TLinesItem::Search(TSortKey, Integer&) const { return false; }
