/*
 * Implements TCompare, which holds a list's sort key and output format and answers key comparisons
 * through OnCompare. A new non-negative key goes into a ten-key integer history, created on first
 * use, whose keys CompareKeys tries newest first until one gives a non-zero answer. The edit
 * methods hand the current values to a handler and apply its answer through the setters, so the
 * same change rules hold.
 */
#include "tools/text/CompareComponent.h"

#include "objects/ObjectStream.h"
#include "platform/classes/PublishedEvents.h"
#include "platform/ui/ScreenCursorScope.h"

namespace {

constexpr Integer CompareHistoryLength = 10;

const TPublishedProperties& CompareProperties()
{
    // The function-local static builds the property table once, on first call; CompareHistory's
    // default of 1 matches FCompareHistory's initial true.
    static const TPublishedProperties properties {
        { Property(u"CompareHistory", &TCompare::GetCompareHistory, &TCompare::SetCompareHistory).WithDefault(1),
          Property(u"CompareKey", &TCompare::GetCompareKey, &TCompare::SetCompareKey),
          TypedEventProperty(u"OnCompare", &TCompare::OnCompare, &TCompare::OnCompareMethod),
          TypedEventProperty(u"OnCompareKeyChange", &TCompare::OnCompareKeyChange, &TCompare::OnCompareKeyChangeMethod),
          TypedEventProperty(u"OnCompareKeyEdit", &TCompare::OnCompareKeyEdit, &TCompare::OnCompareKeyEditMethod),
          TypedEventProperty(u"OnFormatChange", &TCompare::OnFormatChange, &TCompare::OnFormatChangeMethod),
          TypedEventProperty(u"OnFormatEdit", &TCompare::OnFormatEdit, &TCompare::OnFormatEditMethod) },
        {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCompare, TComponent, CompareProperties)

TCompare::TCompare(TComponent* owner) : TComponent(owner) {}

TCompare::~TCompare() = default;

void TCompare::SetCompareKey(Integer value)
{
    if (value == FCompareKey)
        return;
    // A change may re-sort a long list.
    TScreenCursorScope wait;
    FCompareKey = value;
    if (value < 0)
        return;
    if (FCompareHistory) {
        if (!FHistory) {
            // The history has no owner and holds at most ten keys; Add puts the key first and
            // drops an equal older one.
            FHistory = std::make_unique<TIntHistory>(nullptr);
            FHistory->SetMaxCount(CompareHistoryLength);
        }
        FHistory->Add(value);
    }
    if (OnCompareKeyChange)
        OnCompareKeyChange(this, value);
}

void TCompare::SetCompareHistory(bool value)
{
    FCompareHistory = value;
    if (!value)
        FHistory.reset();
}

void TCompare::SetFirstLineOnly(bool value)
{
    if (value == FFirstLineOnly)
        return;
    FFirstLineOnly = value;
    FormatChanged(fcFirstLineOnly);
}

void TCompare::SetRowMask(Integer value)
{
    if (value == FRowMask)
        return;
    FRowMask = value;
    FormatChanged(fcRowMask);
}

void TCompare::SetColMask(Int64 value)
{
    if (value == FColMask)
        return;
    FColMask = value;
    FormatChanged(fcColMask);
}

bool TCompare::HasKeyText() const
{
    String text;
    GetKeyText(text);
    return !text.empty();
}

bool TCompare::KeyTextChanged() const
{
    String stored;
    GetStoredKeyText(stored);
    if (stored.empty())
        return false;
    String current;
    GetKeyText(current);
    return stored != current;
}

Integer TCompare::CompareKeys(TSortKey key1, TSortKey key2)
{
    // -1 is both the answer without a handler and the starting Result that the first handler call
    // sees.
    Integer result = -1;
    if (!OnCompare)
        return result;
    if (!FHistory) {
        OnCompare(key1, key2, FCompareKey, result);
        return result;
    }
    for (Integer i = 0; i < FHistory->GetCount(); ++i) {
        // A key set through SetCompareKey sits at index 0, so it is tried first; example: history
        // 3,1 with key 3 answering 0 gives key 1's answer.
        OnCompare(key1, key2, FHistory->Items(i), result);
        if (result != 0)
            break;
    }
    return result;
}

void TCompare::EditCompareKey()
{
    if (!OnCompareKeyEdit)
        return;
    Integer key = FCompareKey;
    OnCompareKeyEdit(this, key);
    // Going through SetCompareKey means an unchanged key does nothing and a new one is recorded
    // and announced.
    SetCompareKey(key);
}

void TCompare::EditFormat()
{
    if (!OnFormatEdit)
        return;
    bool firstLineOnly = FFirstLineOnly;
    Integer rowMask = FRowMask;
    Int64 colMask = FColMask;
    OnFormatEdit(this, firstLineOnly, rowMask, colMask);
    // Each setter reports only its own change, so one edit can raise OnFormatChange up to three
    // times: first-line, then row, then column.
    SetFirstLineOnly(firstLineOnly);
    SetRowMask(rowMask);
    SetColMask(colMask);
}

void TCompare::ReadCompareKey(TObjectStream& reader) { reader.ReadInteger(FCompareKey); }

void TCompare::WriteCompareKey(TObjectStream& writer) { writer.WriteInteger(FCompareKey); }

void TCompare::FormatChanged(Byte changeType)
{
    if (OnFormatChange)
        OnFormatChange(this, FFirstLineOnly, FRowMask, FColMask, changeType);
}
