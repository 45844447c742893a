/*
 * Checks the default behaviour of TLinesItem through small descendants that override just what a
 * test needs: TNamedItem supplies names, hint, number, target and a model, TTargetItem counts
 * forwarded requests and TPartItem fixes a project part. The tests cover neutral defaults, how
 * ids, display names and hashes fall back from one name to another, number counters, line finding,
 * reference tags, forwarding to a target item and project-part masks. A second group reads a
 * component holding a lines item from form text, writes it back and compares the text, and checks
 * the Caption and Hint properties the base item publishes.
 */
#include "objects/LinesItem.h"

#include "objects/StrCrc.h"
#include "platform/classes/Component.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "tools/numbers/NoValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

// An item with names, a hint, a number and an optional target: the overrides that
// descendants make, so that the defaults built on them can be checked.
class TNamedItem : public TLinesItem {
    KELVO_STREAMABLE(TNamedItem, TLinesItem)

    String GetName() const override { return Name; }
    String GetShortName() const override { return ShortName; }
    // An empty Hint defers to the base implementation.
    String GetHint() const override { return Hint.empty() ? inherited::GetHint() : Hint; }
    Integer GetNumber() const override { return Number; }
    // When AcceptsNumbers is false any number becomes NoIntValue, so the counter methods see that
    // the item took none and leave the counter alone.
    void SetNumber(Integer value) override { Number = AcceptsNumbers ? value : NoIntValue; }
    void SetNumberE(Integer value) override { NumberE = value; }
    // With no Target set the base answers, which NeutralDefaults shows is the item itself.
    TObject* GetTarget() const override { return Target ? Target : inherited::GetTarget(); }
    void ProjectPartChanged() override { ++PartChanges; }
    TLinesItem* GetModel() const override { return Model.get(); }
    void CreateModel() override { Model = std::make_unique<TNamedItem>(); }
    // Before a model exists the item's own flag answers; once CreateModel has made one, the base
    // decides.
    bool GetHasSubObject() const override { return Model ? inherited::GetHasSubObject() : HasSubObject; }
    void SetHasSubObject(bool value) override
    {
        // A model keeps the flag in its own field; other items hand it to the base, which makes
        // the model through CreateModel.
        if (this->IsModel)
            HasSubObject = value;
        else
            inherited::SetHasSubObject(value);
    }
    // Empty only if the base finds it empty and it holds no sub-object itself.
    bool IsEmpty() const override { return inherited::IsEmpty() && !HasSubObject; }

    String Name;
    String ShortName;
    String Hint;
    // Starts with no number, so AssignNumberIfNone gives it one.
    Integer Number { NoIntValue };
    Integer NumberE { 0 };
    bool AcceptsNumbers { true };
    TObject* Target { nullptr };
    Integer PartChanges { 0 };
    std::unique_ptr<TNamedItem> Model;
    // True by default, so the TNamedItem that CreateModel makes stores the flag in its own field
    // instead of making a model of its own.
    bool IsModel { true };
    bool HasSubObject { false };
};
KELVO_DEFINE_STREAMABLE(TNamedItem, TLinesItem)

// Where forwarded requests land.
class TTargetItem : public TLinesItem {
    KELVO_STREAMABLE(TTargetItem, TLinesItem)
    bool TargetQueryB() override
    {
        // Counts each request forwarded to it and answers false, so the caller's result can be
        // told from the default.
        ++TargetCalls;
        return false;
    }
    Integer TargetCalls { 0 };
};
KELVO_DEFINE_STREAMABLE(TTargetItem, TLinesItem)

class TPartItem : public TLinesItem {
    KELVO_STREAMABLE(TPartItem, TLinesItem)
    TProjectPart GetProjectPart() const override { return Part; }
    TProjectPart Part { pp_Unknown };
};
KELVO_DEFINE_STREAMABLE(TPartItem, TLinesItem)

TEST(LinesItemTest, NeutralDefaults)
{
    TLinesItem item;
    EXPECT_EQ(item.GetNumberC(), NoIntValue);
    EXPECT_EQ(item.GetFloatA(), NoFloatValue);
    EXPECT_EQ(item.GetWordA(), NoWordValue);
    EXPECT_EQ(item.GetLineCount(), 1);
    EXPECT_EQ(item.GetCellKindA(0, 0, 0), 2);
    EXPECT_TRUE(item.GetVisible());
    EXPECT_TRUE(item.GetNotMarked());
    EXPECT_FALSE(item.GetNotFlagF());
    // With nothing overridden the item is its own target, target item and root.
    EXPECT_EQ(item.GetTarget(), &item);
    EXPECT_EQ(item.GetTargetItem(), &item);
    EXPECT_EQ(item.GetRootItem(), &item);
    EXPECT_EQ(item.GetLookupText(), u""); // no lookup source in this program
    EXPECT_TRUE(item.IsEmpty());
    Integer index = 5;
    EXPECT_FALSE(item.Search(nullptr, index));
}

TEST(LinesItemTest, IdIsStoredOrDerivedFromTheDisplayName)
{
    struct TCase {
        const char* Name;
        Integer Id;
        const char16_t* ShortName;
        Integer Expected;
    };
    // Both 0 and NoIntValue count as no id, so the id is the CRC-32 of the short name; with no
    // name either, it is NoIntValue.
    const TCase cases[] = {
        { "stored id", 7, u"abc", 7 },
        { "no id", 0, u"abc", StrCrc32(u"abc") },
        { "no-value id", NoIntValue, u"abc", StrCrc32(u"abc") },
        { "no id, no name", 0, u"", NoIntValue },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TNamedItem item;
        item.Id = c.Id;
        item.ShortName = c.ShortName;
        EXPECT_EQ(item.GetId(), c.Expected);
    }
    // Pins the hash of "abc" so the cases above do not merely compare StrCrc32 with itself.
    EXPECT_EQ(StrCrc32(u"abc"), static_cast<Integer>(0x352441C2));
}

TEST(LinesItemTest, NamesFallBackInTheirOrder)
{
    TNamedItem item;
    item.ShortName = u"A";
    item.Name = u"B";
    // Display name and caption take the short name first, while GetIdentCrc hashes the full name
    // and uses the short one only when the name is empty.
    EXPECT_EQ(item.GetDisplayName(), u"A");
    EXPECT_EQ(item.GetCaption(), u"A");
    EXPECT_EQ(item.GetIdentCrc(), StrCrc32(u"B"));
    item.ShortName.clear();
    EXPECT_EQ(item.GetDisplayName(), u"B");
    EXPECT_EQ(item.GetTextK(), u"B");
    item.Name.clear();
    item.ShortName = u"S";
    EXPECT_EQ(item.GetIdentCrc(), StrCrc32(u"S"));
}

TEST(LinesItemTest, HintFirstLineEndsBeforeTheCarriageReturn)
{
    TNamedItem item;
    item.Hint = u"first\r\nsecond";
    EXPECT_EQ(item.GetHintFirstLine(), u"first");
    item.Hint = u"only";
    EXPECT_EQ(item.GetHintFirstLine(), u"only");
}

TEST(LinesItemTest, CountersAdvanceOnlyWhenTheItemTakesANumber)
{
    TNamedItem item;
    Integer counter = 5;
    // A hashed id is the CRC-32 of the character with code 1 followed by the counter in decimal,
    // here "5", and the counter moves on to 6.
    item.AssignHashedId(counter);
    EXPECT_EQ(counter, 6);
    EXPECT_EQ(item.Id, StrCrc32(u"\u0001" u"5"));

    item.AssignSequentialId(counter);
    EXPECT_EQ(item.Id, 6);
    EXPECT_EQ(counter, 7);

    item.AcceptsNumbers = false;
    // The item refuses numbers, so it keeps NoIntValue and the counter stays at 7.
    item.AssignNumber(counter);
    EXPECT_EQ(counter, 7);

    item.AcceptsNumbers = true;
    item.AssignNumberIfNone(counter);
    EXPECT_EQ(item.Number, 7);
    EXPECT_EQ(counter, 8);
    item.AssignNumberIfNone(counter); // has a number now
    EXPECT_EQ(item.Number, 7);
    EXPECT_EQ(counter, 8);
}

TEST(LinesItemTest, SetNumberGPassesTheRemainderBy1000)
{
    TNamedItem item;
    // The remainder keeps the dividend's sign, so -12345 gives -345; NoIntValue is passed on as it
    // is.
    item.SetNumberG(-12345);
    EXPECT_EQ(item.NumberE, -345);
    item.SetNumberG(NoIntValue);
    EXPECT_EQ(item.NumberE, NoIntValue);
}

TEST(LinesItemTest, FindLineCountsDownThroughItems)
{
    TLinesItem item;
    TObject* lineObject = &item;
    TObject* dataObject = &item;
    Integer line = 0;
    EXPECT_TRUE(item.FindLine(line, lineObject, dataObject));
    EXPECT_EQ(line, -1);
    EXPECT_EQ(lineObject, nullptr);
    EXPECT_EQ(dataObject, &item);

    line = 3;
    EXPECT_FALSE(item.FindLine(line, lineObject, dataObject));
    EXPECT_EQ(line, 2);
    EXPECT_EQ(dataObject, nullptr);
}

TEST(LinesItemTest, RefTagsNameTheirItem)
{
    TLinesItem a;
    TLinesItem b;
    const String tag = a.MakeRefTag();
    // A tag wraps an item-specific middle in fixed opening and closing markers; the same item
    // gives the same tag again and another item a different one.
    EXPECT_EQ(tag.substr(0, 4), u"[¤©®");
    EXPECT_EQ(tag.substr(tag.size() - 4), u"®©¤]");
    EXPECT_NE(tag, b.MakeRefTag());
    EXPECT_EQ(tag, a.MakeRefTag());
}

TEST(LinesItemTest, TargetRequestsGoToAnotherTargetItem)
{
    TTargetItem target;
    TNamedItem link;
    link.Target = &target;
    // The request goes to the target's own TargetQueryB, is counted there, and its false comes
    // back.
    EXPECT_FALSE(link.TargetQueryB());
    EXPECT_EQ(target.TargetCalls, 1);

    bool flag = false;
    Int64 pair = 9;
    TLinesItem plain;
    // With no target item the default action answers true, sets the flag and zeroes the pair.
    EXPECT_TRUE(plain.TargetActionA(flag, pair, 0));
    EXPECT_TRUE(flag);
    EXPECT_EQ(pair, 0);

    TObject notAnItem;
    link.Target = &notAnItem;
    // A target that is not a lines item yields no target item, so requests fall back to their
    // defaults.
    EXPECT_EQ(link.GetTargetItem(), nullptr);
    EXPECT_TRUE(link.TargetQueryD()); // the default, as there is no target item
}

TEST(LinesItemTest, ProjectPartsAndTheirMask)
{
    TPartItem item;
    item.Part = pp_KV;
    // A single part gives a mask with just its bit, 1 << pp_KV.
    EXPECT_EQ(ProjectPartsToWord(item.GetProjectParts()), 1u << pp_KV);
    // Part 12 is out of range for the set and raises ERangeError, as the word 0x1000 does below.
    item.Part = static_cast<TProjectPart>(12);
    EXPECT_THROW(item.GetProjectParts(), ERangeError);

    EXPECT_TRUE(WordToProjectParts(0x0801).Contains(pp_nil));
    EXPECT_THROW(WordToProjectParts(0x1000), ERangeError);

    const LongWord values[] = { 3, 5 };
    EXPECT_TRUE(ValueInArray(5, values));
    EXPECT_FALSE(ValueInArray(4, values));
}

TEST(LinesItemTest, SetProjectPartReportsOnlyAChange)
{
    TNamedItem item;
    // Setting the part it already has, pp_Unknown, reports nothing; a new part calls
    // ProjectPartChanged once.
    item.SetProjectPart(pp_Unknown);
    EXPECT_EQ(item.PartChanges, 0);
    item.SetProjectPart(pp_Plan);
    EXPECT_EQ(item.PartChanges, 1);
}

TEST(LinesItemTest, SubObjectCreatesTheModelAndEmptinessAsksIt)
{
    TNamedItem item;
    item.IsModel = false;
    // Not a model: setting the flag makes the model, which then holds the flag and makes the item
    // non-empty.
    EXPECT_FALSE(item.GetHasSubObject());
    item.SetHasSubObject(true);
    ASSERT_TRUE(item.Model);
    EXPECT_TRUE(item.GetHasSubObject());
    EXPECT_FALSE(item.IsEmpty()); // the model is not empty

    TNamedItem* model = item.Model.get();
    // A second set keeps the same model, and clearing the flag keeps it too while the item becomes
    // empty again.
    item.SetHasSubObject(true);
    EXPECT_EQ(item.Model.get(), model);
    item.SetHasSubObject(false);
    EXPECT_EQ(item.Model.get(), model); // the model stays
    EXPECT_TRUE(item.IsEmpty());
}

} // namespace

namespace {

// An item that keeps its caption and hint, as lookup items do.
class TCaptionedItem : public TLinesItem {
    KELVO_STREAMABLE(TCaptionedItem, TLinesItem)
    String GetCaption() const override { return Caption; }
    String GetHint() const override { return Hint; }
    void SetCaption(const String& value) override { Caption = value; }
    void SetHint(const String& value) override { Hint = value; }
    String Caption;
    String Hint;
};
KELVO_DEFINE_STREAMABLE(TCaptionedItem, TLinesItem)

// A component that keeps a lines item as the nested property "Item".
class TItemHolder : public TComponent {
    KELVO_CLASS(TItemHolder, TComponent)
    explicit TItemHolder(TComponent* owner) : TComponent(owner) {}
    TCaptionedItem* GetItem() const { return FItem.get(); }

private:
    // Each holder owns one item from construction, so the reader has an object to fill through the
    // Item property.
    std::unique_ptr<TCaptionedItem> FItem { std::make_unique<TCaptionedItem>() };
};

const TPublishedProperties& ItemHolderProperties()
{
    // A nested object property named Item, so form text reaches the item's own properties as
    // Item.Caption and Item.Hint.
    static const TPublishedProperties properties { { ObjectProperty(u"Item", &TItemHolder::GetItem) }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TItemHolder, TComponent, ItemHolderProperties)

namespace {

// The #322 between the quoted parts is a character given by its code, which reads back as U+0142;
// this text is also the exact output expected from writing the holder back.
constexpr std::string_view HolderText = R"(object Holder: TItemHolder
  Item.Caption = 'Kocio'#322' gazowy'
  Item.Hint = 'Moc znamionowa|kW'
end
)";

std::string TextOf(TMemoryStream& stream)
{
    // Copies the stream's whole content, from the start whatever its position, into a byte string.
    return { reinterpret_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.GetSize()) };
}

TEST(LinesItemResourceTest, CaptionAndHintStandInAFormResource)
{
    TMemoryStream source;
    source.WriteBuffer(HolderText.data(), static_cast<Integer>(HolderText.size()));
    source.SetPosition(0);
    TMemoryStream binary;
    // The text goes to binary first, since TReader reads the binary form.
    ObjectTextToBinary(source, binary);
    binary.SetPosition(0);
    TItemHolder holder(nullptr);
    TReader(binary).ReadRootComponent(&holder);
    EXPECT_EQ(holder.GetItem()->Caption, u"Kocio\u0142 gazowy");
    EXPECT_EQ(holder.GetItem()->Hint, u"Moc znamionowa|kW");

    TMemoryStream written;
    // Writes the holder, turns the binary back into text, and the result must match the source
    // character for character.
    TWriter(written).WriteDescendent(holder);
    written.SetPosition(0);
    TMemoryStream text;
    ObjectBinaryToText(written, text);
    EXPECT_EQ(TextOf(text), HolderText);
}

// The base item answers its display name as caption and hint: what it writes out.
TEST(LinesItemResourceTest, TheBaseItemPublishesItsDerivedTexts)
{
    TNamedItem item;
    item.ShortName = u"K1";
    // TNamedItem publishes nothing itself, so these are the base item's properties.
    const TPropertyInfo* caption = FindPropInfo(TNamedItem::ClassInfo(), u"Caption");
    const TPropertyInfo* hint = FindPropInfo(TNamedItem::ClassInfo(), u"Hint");
    ASSERT_TRUE(caption && hint);
    EXPECT_EQ(caption->GetString(item), u"K1");
    item.Hint = u"Opis";
    EXPECT_EQ(hint->GetString(item), u"Opis");
    // Setting the caption is accepted but stored nowhere: it still reads the short name.
    EXPECT_NO_THROW(caption->SetString(item, u"ignored")) << "the base keeps no caption";
    EXPECT_EQ(caption->GetString(item), u"K1");
}

} // namespace
