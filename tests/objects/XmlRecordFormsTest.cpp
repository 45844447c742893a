/*
 * Checks how streamable objects are written to and read from XML records. PutXmlObject writes each
 * object as an element named after its class, with a RegCode attribute and its values as typed
 * child elements; GetXmlObject builds the object back from the code. The local classes are a leaf
 * holding one value of each type, a box holding other objects, an object whose store throws
 * partway through, and one that is never registered. The fixture registers classes once per suite,
 * and every test gets a fresh document whose cursor starts on no node. The tests cover exact text
 * forms, round trips through files, errors for bad codes, rollback after a failed write, depth
 * limits and the order in which nodes are walked.
 */
#include "objects/XmlRecordForms.h"

#include "objects/ClassRegistry.h"
#include "objects/ObjectCollection.h"
#include "objects/ObjectStream.h"
#include "objects/ObjectStreamErrors.h"
#include "objects/StreamableObject.h"
#include "platform/rtl/IntConversions.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Every SaveToString result begins with this declaration, so each expected output is built by
// prefixing it.
constexpr const char16_t* Declaration = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// A leaf with one value of each type.
class TXmlFormItem : public TStreamableObject {
    // Code 7101 is the value the expected outputs show in this class's RegCode attribute.
    KELVO_STREAMABLE(TXmlFormItem, TStreamableObject)
    static Integer RegCode() { return 7101; }

    // Writes its values in the order Name, Count, Visible; the expected strings below depend on
    // that order.
    void StoreXml(TXmlCursor& cursor) override
    {
        WriteXmlString(cursor, u"Name", Name);
        WriteXmlInteger(cursor, u"Count", Count);
        WriteXmlBoolean(cursor, u"Visible", Visible);
    }
    // Finds each child by name rather than by position, and parses Visible with the exact
    // True/False form that BooleanTextIsExact pins down.
    void LoadXml(TXmlCursor& cursor) override
    {
        const TXmlNode node = cursor.GetCurrentNode();
        Name = node.FindChild(u"Name").GetText();
        Count = StrToInt(node.FindChild(u"Count").GetText());
        Visible = XmlTextToBoolean(node.FindChild(u"Visible").GetText());
    }

    String Name;
    // These defaults give an item made without MakeItem defined values, as in the
    // WriteXmlObjectNode tests.
    Integer Count { 0 };
    bool Visible { false };
};
KELVO_DEFINE_STREAMABLE(TXmlFormItem, TStreamableObject)

// Holds objects, written and read like a collection's items.
class TXmlFormBox : public TStreamableObject {
    KELVO_STREAMABLE(TXmlFormBox, TStreamableObject)
    static Integer RegCode() { return 7102; }

    // Each item is written as a full object element with its own RegCode, so a box nested in a box
    // recurses through PutXmlObject.
    void StoreXml(TXmlCursor& cursor) override
    {
        for (auto& item : Items) PutXmlObject(cursor, item.get());
    }
    void LoadXml(TXmlCursor& cursor) override
    {
        // The loop below re-points the cursor at each child in turn; the keeper is scoped to the
        // whole load around that loop.
        TXmlCurrentNodeKeeper keeper(cursor);
        const TXmlNode box = cursor.GetCurrentNode();
        for (Integer i = 0; i < box.GetChildCount(); ++i) {
            // Typed value elements are skipped, so only object elements are read back as items.
            if (IsXmlValueNode(box.GetChild(i))) continue;
            cursor.SetCurrentNode(box.GetChild(i));
            Items.push_back(GetXmlObject(cursor));
        }
    }

    std::vector<std::unique_ptr<TStreamableObject>> Items;
};
KELVO_DEFINE_STREAMABLE(TXmlFormBox, TStreamableObject)

// Writes a value, then fails.
class TXmlFailingItem : public TStreamableObject {
    KELVO_STREAMABLE(TXmlFailingItem, TStreamableObject)
    static Integer RegCode() { return 7103; }

    // Writes one value before throwing, so the test can check that a partly written element is
    // removed and the cursor put back.
    void StoreXml(TXmlCursor& cursor) override
    {
        WriteXmlString(cursor, u"Half", u"written");
        throw EWriteError(u"disk full");
    }
};
KELVO_DEFINE_STREAMABLE(TXmlFailingItem, TStreamableObject)

class TXmlUnregisteredItem : public TStreamableObject {
    // Never registered in SetUpTestSuite; the same code, 7199, is used in the read tests as a code
    // with no class behind it.
    KELVO_STREAMABLE(TXmlUnregisteredItem, TStreamableObject)
    static Integer RegCode() { return 7199; }
};
KELVO_DEFINE_STREAMABLE(TXmlUnregisteredItem, TStreamableObject)

std::unique_ptr<TXmlFormItem> MakeItem(String name, Integer count, bool visible)
{
    auto item = std::make_unique<TXmlFormItem>();
    item->Name = std::move(name);
    item->Count = count;
    item->Visible = visible;
    return item;
}

class XmlRecordFormsTest : public ::testing::Test {
protected:
    // Runs once before the suite's tests. GetXmlObject can only build classes registered here,
    // including TObjectCollection for the collection round trip.
    static void SetUpTestSuite()
    {
        RegisterStreamable(TXmlFormItem::StreamableClass());
        RegisterStreamable(TXmlFormBox::StreamableClass());
        RegisterStreamable(TXmlFormItem::StreamableClass());
        RegisterStreamable(TXmlFailingItem::StreamableClass());
        RegisterStreamable(TObjectCollection::StreamableClass());
    }

    TXmlDocument Document;
    // The cursor starts on no node, so the first value or object written becomes the document
    // element under the root.
    TXmlCursor Cursor { Document };
};

TEST_F(XmlRecordFormsTest, ObjectElementCarriesClassNameRegCodeAndTypedValues)
{
    // The name mixes non-ASCII letters with markup characters. The expected text shows <, & and >
    // escaped, while the quotes stay literal inside element text.
    auto item = MakeItem(u"Zażółć <&> \"x\"", -42, true);
    PutXmlObject(Cursor, item.get());

    EXPECT_EQ(Document.SaveToString(),
              String(Declaration) +
                  u"<TXmlFormItem RegCode=\"7101\">\n"
                  u"  <Name Typ=\"String\">Zażółć &lt;&amp;&gt; \"x\"</Name>\n"
                  u"  <Count Typ=\"Integer\">-42</Count>\n"
                  u"  <Visible Typ=\"Boolean\">True</Visible>\n"
                  u"</TXmlFormItem>\n");
    // Writing an object does not leave the cursor on the new element; it goes back to where it
    // was, here no node.
    EXPECT_TRUE(Cursor.GetCurrentNode().IsNone());
}

TEST_F(XmlRecordFormsTest, TypedValuesHaveTheirTextForms)
{
    struct TCase {
        const char* Name;
        std::function<void(TXmlCursor&)> Write;
        String Expected;
    };
    // The integer cases cover both ends of the 32-bit range. A carriage return is written as &#13;
    // because XML parsers turn a literal CR LF into LF, which would lose the CR on reload.
    const TCase cases[] = {
        { "boolean true", [](TXmlCursor& c) { WriteXmlBoolean(c, u"Visible", true); },
          u"<Visible Typ=\"Boolean\">True</Visible>" },
        { "boolean false", [](TXmlCursor& c) { WriteXmlBoolean(c, u"Visible", false); },
          u"<Visible Typ=\"Boolean\">False</Visible>" },
        { "integer zero", [](TXmlCursor& c) { WriteXmlInteger(c, u"N", 0); }, u"<N Typ=\"Integer\">0</N>" },
        { "integer lowest", [](TXmlCursor& c) { WriteXmlInteger(c, u"N", INT32_MIN); },
          u"<N Typ=\"Integer\">-2147483648</N>" },
        { "integer highest", [](TXmlCursor& c) { WriteXmlInteger(c, u"N", INT32_MAX); },
          u"<N Typ=\"Integer\">2147483647</N>" },
        { "string", [](TXmlCursor& c) { WriteXmlString(c, u"S", u"a b"); }, u"<S Typ=\"String\">a b</S>" },
        { "string with carriage return", [](TXmlCursor& c) { WriteXmlString(c, u"S", u"a\r\nb"); },
          u"<S Typ=\"String\">a&#13;\nb</S>" },
    };
    for (const TCase& c : cases) {
        // A fresh document for each case, so each output holds exactly one element.
        TXmlDocument document;
        TXmlCursor cursor(document);
        c.Write(cursor);
        EXPECT_EQ(document.SaveToString(), String(Declaration) + c.Expected + u"\n") << c.Name;
    }
}

TEST_F(XmlRecordFormsTest, EmptyStringValueReadsBackEmpty)
{
    // Reloading checks that an empty value keeps its element and Typ attribute and reads back as
    // empty text.
    WriteXmlString(Cursor, u"S", u"");
    TXmlDocument reloaded;
    reloaded.LoadFromString(Document.SaveToString());
    EXPECT_EQ(reloaded.DocumentElement().GetAttribute(u"Typ"), u"String");
    EXPECT_EQ(reloaded.DocumentElement().GetText(), u"");
}

TEST_F(XmlRecordFormsTest, ValuesGoBelowTheCurrentNode)
{
    // With a node as current, values are appended below it and the cursor stays on that node.
    TXmlNode holder = Document.Root().AddChild(u"Holder");
    Cursor.SetCurrentNode(holder);
    WriteXmlInteger(Cursor, u"A", 1);
    EXPECT_EQ(holder.GetChildCount(), 1);
    EXPECT_EQ(holder.GetChild(0).GetName(), u"A");
    EXPECT_EQ(Cursor.GetCurrentNode(), holder);
}

TEST_F(XmlRecordFormsTest, NestedObjectsRoundTripThroughAFile)
{
    TXmlFormBox box;
    box.Items.push_back(MakeItem(u"first", 1, true));
    auto inner = std::make_unique<TXmlFormBox>();
    inner->Items.push_back(MakeItem(u"deep", -7, false));
    box.Items.push_back(std::move(inner));
    // The box holds an item, then a box holding an item; the expected text shows two spaces of
    // indent per nesting level.
    PutXmlObject(Cursor, &box);

    const String expected = String(Declaration) +
                            u"<TXmlFormBox RegCode=\"7102\">\n"
                            u"  <TXmlFormItem RegCode=\"7101\">\n"
                            u"    <Name Typ=\"String\">first</Name>\n"
                            u"    <Count Typ=\"Integer\">1</Count>\n"
                            u"    <Visible Typ=\"Boolean\">True</Visible>\n"
                            u"  </TXmlFormItem>\n"
                            u"  <TXmlFormBox RegCode=\"7102\">\n"
                            u"    <TXmlFormItem RegCode=\"7101\">\n"
                            u"      <Name Typ=\"String\">deep</Name>\n"
                            u"      <Count Typ=\"Integer\">-7</Count>\n"
                            u"      <Visible Typ=\"Boolean\">False</Visible>\n"
                            u"    </TXmlFormItem>\n"
                            u"  </TXmlFormBox>\n"
                            u"</TXmlFormBox>\n";
    EXPECT_EQ(Document.SaveToString(), expected);

    const auto file = std::filesystem::temp_directory_path() / "xml-record-forms-roundtrip.xml";
    Document.SaveToFile(Utf8ToString(file.string()));
    TXmlDocument reloaded;
    reloaded.LoadFromFile(Utf8ToString(file.string()));
    // The file is removed before any ASSERT can return early, so a failed check does not leave it
    // behind.
    std::filesystem::remove(file);

    // The reader starts on the document element because GetXmlObject reads the element under the
    // cursor.
    TXmlCursor reader(reloaded, reloaded.DocumentElement());
    auto loaded = GetXmlObject(reader);
    auto* loadedBox = dynamic_cast<TXmlFormBox*>(loaded.get());
    ASSERT_NE(loadedBox, nullptr);
    ASSERT_EQ(loadedBox->Items.size(), 2u);
    auto* first = dynamic_cast<TXmlFormItem*>(loadedBox->Items[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name, u"first");
    EXPECT_EQ(first->Count, 1);
    EXPECT_TRUE(first->Visible);
    auto* innerBox = dynamic_cast<TXmlFormBox*>(loadedBox->Items[1].get());
    ASSERT_NE(innerBox, nullptr);
    ASSERT_EQ(innerBox->Items.size(), 1u);
    auto* deep = dynamic_cast<TXmlFormItem*>(innerBox->Items[0].get());
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->Name, u"deep");
    EXPECT_EQ(deep->Count, -7);
    EXPECT_FALSE(deep->Visible);

}

TEST_F(XmlRecordFormsTest, CollectionRoundTripsThroughAReadableFile)
{
    // Items are inserted as raw pointers released from their unique_ptrs, so the collection holds
    // them.
    TObjectCollection collection;
    collection.Insert(MakeItem(u"one", 1, true).release());
    collection.Insert(MakeItem(u"two", 2, false).release());

    // Stored below an empty cursor: the collection's element under the root.
    collection.StoreXml(Cursor);
    // Storing the collection directly gives an element without a RegCode, while each item inside
    // carries its own.
    EXPECT_EQ(Document.SaveToString(),
              String(Declaration) +
                  u"<TObjectCollection>\n"
                  u"  <TXmlFormItem RegCode=\"7101\">\n"
                  u"    <Name Typ=\"String\">one</Name>\n"
                  u"    <Count Typ=\"Integer\">1</Count>\n"
                  u"    <Visible Typ=\"Boolean\">True</Visible>\n"
                  u"  </TXmlFormItem>\n"
                  u"  <TXmlFormItem RegCode=\"7101\">\n"
                  u"    <Name Typ=\"String\">two</Name>\n"
                  u"    <Count Typ=\"Integer\">2</Count>\n"
                  u"    <Visible Typ=\"Boolean\">False</Visible>\n"
                  u"  </TXmlFormItem>\n"
                  u"</TObjectCollection>\n");

    // As an object: an element with the code holding the inner element of the items.
    TXmlDocument document;
    TXmlCursor writer(document);
    // As an object, the collection becomes two levels: an outer element with RegCode 150 that
    // wraps the collection's own code-less element, which holds the two items.
    PutXmlObject(writer, &collection);
    const TXmlNode outer = document.DocumentElement();
    EXPECT_EQ(outer.GetName(), u"TObjectCollection");
    EXPECT_EQ(outer.GetAttribute(u"RegCode"), u"150");
    ASSERT_EQ(outer.GetChildCount(), 1);
    EXPECT_FALSE(outer.GetChild(0).HasAttribute(u"RegCode"));
    EXPECT_EQ(outer.GetChild(0).GetChildCount(), 2);

    const auto file = std::filesystem::temp_directory_path() / "xml-record-forms-collection.xml";
    document.SaveToFile(Utf8ToString(file.string()));
    TXmlDocument reloaded;
    reloaded.LoadFromFile(Utf8ToString(file.string()));
    // Removed before the assertions for the same reason as in the nested test.
    std::filesystem::remove(file);
    TXmlCursor reader(reloaded, reloaded.DocumentElement());
    auto loaded = GetXmlObject(reader);
    // At(1) being "two" shows the insertion order survives the round trip, and Modified stays
    // false after loading.
    auto* back = As<TObjectCollection>(loaded.get());
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetCount(), 2);
    EXPECT_EQ(static_cast<TXmlFormItem*>(back->At(1))->Name, u"two");
    EXPECT_EQ(static_cast<TXmlFormItem*>(back->At(1))->Count, 2);
    EXPECT_FALSE(back->Modified);
}

TEST_F(XmlRecordFormsTest, UnregisteredClassRaisesMinus9AndWritesNothing)
{
    TXmlFormBox box;
    box.Items.push_back(MakeItem(u"kept out", 1, true));
    // The second item fails only after the box element and the first item have been started.
    box.Items.push_back(std::make_unique<TXmlUnregisteredItem>());
    TXmlNode holder = Document.Root().AddChild(u"Holder");
    Cursor.SetCurrentNode(holder);

    try {
        PutXmlObject(Cursor, &box);
        FAIL() << "no error";
    } catch (const EObjectStream& error) {
        EXPECT_EQ(error.Code(), osWriteUnregistered);
        // The message must name the class that was refused so the failing object can be found.
        EXPECT_NE(error.Message().find(u"TXmlUnregisteredItem"), String::npos) << error.what();
    }
    EXPECT_EQ(Cursor.GetCurrentNode(), holder);
    // The whole partly written box is removed, not just the failing item.
    EXPECT_EQ(holder.GetChildCount(), 0) << "the half-written box is taken out";
}

TEST_F(XmlRecordFormsTest, FailingStoreLeavesTheDocumentAndCursorAsTheyWere)
{
    TXmlFailingItem item;
    // The value written before the throw must not survive: the root gets no child, and the cursor
    // returns to no node.
    EXPECT_THROW(PutXmlObject(Cursor, &item), EWriteError);
    EXPECT_TRUE(Cursor.GetCurrentNode().IsNone());
    EXPECT_EQ(Document.Root().GetChildCount(), 0);
}

TEST_F(XmlRecordFormsTest, WriteXmlObjectNodeRefusesANegativeCode)
{
    TXmlFormItem item;
    // A negative code is refused before anything is added to the document.
    EXPECT_THROW(WriteXmlObjectNode(Cursor, item, -1), ERangeError);
    EXPECT_EQ(Document.Root().GetChildCount(), 0);
    EXPECT_TRUE(Cursor.GetCurrentNode().IsNone());
}

TEST_F(XmlRecordFormsTest, WriteXmlObjectNodeWritesTheGivenCode)
{
    TXmlFormItem item;
    // The given code replaces the class's own 7101 in the attribute.
    WriteXmlObjectNode(Cursor, item, 5);
    EXPECT_EQ(Document.DocumentElement().GetAttribute(u"RegCode"), u"5");
}

TEST_F(XmlRecordFormsTest, NoObjectWritesAnEmptySlotThatReadsBackAsNone)
{
    // A null object still takes a slot. It is written as an Empty element with the code shown
    // below and no children, and reading that element gives null.
    PutXmlObject(Cursor, nullptr);
    ASSERT_EQ(Document.Root().GetChildCount(), 1);
    const TXmlNode element = Document.DocumentElement();
    EXPECT_EQ(element.GetName(), u"Empty");
    EXPECT_EQ(element.GetAttribute(u"RegCode"), u"999999999");
    EXPECT_EQ(element.GetChildCount(), 0);
    // A default-constructed TXmlNode compares equal to no node.
    EXPECT_EQ(Cursor.GetCurrentNode(), TXmlNode());
    Cursor.SetCurrentNode(element);
    EXPECT_EQ(GetXmlObject(Cursor), nullptr);
}

TEST_F(XmlRecordFormsTest, BadRegCodesRaiseTheirErrors)
{
    struct TCase {
        const char* Name;
        String Text;
        std::function<void(TXmlCursor&)> Expect;
    };
    // Shared by the cases whose text cannot be converted to a code or value.
    const auto convertError = [](TXmlCursor& c) { EXPECT_THROW(GetXmlObject(c), EConvertError); };
    // 99999999999 exceeds 2147483647, so it counts as a conversion error. -1 converts but is
    // refused as out of range. 7199 is a valid number with no registered class, so the error is
    // osReadUnregistered, and the message must contain the code.
    const TCase cases[] = {
        { "missing", u"<TXmlFormItem/>", convertError },
        { "not a number", u"<TXmlFormItem RegCode=\"abc\"/>", convertError },
        { "trailing text", u"<TXmlFormItem RegCode=\"7101x\"/>", convertError },
        { "beyond 32 bits", u"<TXmlFormItem RegCode=\"99999999999\"/>", convertError },
        { "negative", u"<TXmlFormItem RegCode=\"-1\"/>",
          [](TXmlCursor& c) { EXPECT_THROW(GetXmlObject(c), ERangeError); } },
        { "unregistered", u"<TXmlFormItem RegCode=\"7199\"/>",
          [](TXmlCursor& c) {
              try {
                  GetXmlObject(c);
                  ADD_FAILURE() << "no error";
              } catch (const EObjectStream& error) {
                  EXPECT_EQ(error.Code(), osReadUnregistered);
                  EXPECT_NE(error.Message().find(u"7199"), String::npos) << error.what();
              }
          } },
        { "bad value inside", u"<TXmlFormItem RegCode=\"7101\"><Count>x</Count></TXmlFormItem>", convertError },
    };
    for (const TCase& c : cases) {
        // The EXPECTs run inside the lambdas, which cannot see c.Name; the trace labels their
        // failures with the case.
        SCOPED_TRACE(c.Name);
        TXmlDocument document;
        document.LoadFromString(c.Text);
        TXmlCursor cursor(document, document.DocumentElement());
        c.Expect(cursor);
    }
}

TEST_F(XmlRecordFormsTest, ElementNameDoesNotChooseTheClass)
{
    // The code decides, as in the binary form; the element name is for the reader.
    Document.LoadFromString(u"<Renamed RegCode=\"7102\"/>");
    TXmlCursor cursor(Document, Document.DocumentElement());
    EXPECT_NE(dynamic_cast<TXmlFormBox*>(GetXmlObject(cursor).get()), nullptr);
}

// A document holds no element deeper than it could load, so the deepest nesting of
// objects it can hold reads back; one level more is refused while it is written.
TEST_F(XmlRecordFormsTest, DeepNestingEndsInAClearError)
{
    // Keeps the document's depth limit within the object nesting limit, so any chain the document
    // can hold can also be read back as objects.
    static_assert(MaxXmlDepth <= MaxObjectNesting);
    TXmlNode node = Document.Root();
    // Adds MaxXmlDepth box elements below the root, the deepest the document accepts; one more
    // child below them is refused.
    for (Integer i = 0; i < MaxXmlDepth; ++i) {
        node = node.AddChild(u"TXmlFormBox");
        node.SetAttribute(u"RegCode", u"7102");
    }
    EXPECT_THROW(node.AddChild(u"TXmlFormBox"), EXmlError);
    Cursor.SetCurrentNode(Document.DocumentElement());
    // The deepest allowed chain reads back as a non-null box.
    EXPECT_NE(GetXmlObject(Cursor), nullptr);
}

TEST_F(XmlRecordFormsTest, BooleanTextIsExact)
{
    EXPECT_TRUE(XmlTextToBoolean(u"True"));
    EXPECT_FALSE(XmlTextToBoolean(u"False"));
    // Matching is exact: lower case, digits, empty text and surrounding spaces are all refused.
    for (const String& text : { String(u"true"), String(u"1"), String(u""), String(u" True") })
        EXPECT_THROW(XmlTextToBoolean(text), EConvertError) << StringToUtf8(text);
}

TEST_F(XmlRecordFormsTest, XmlNextNodeSkipsChildrenAndClimbs)
{
    // XmlNextNode moves to the next sibling and skips children. At a last child it climbs to the
    // parent's next sibling. Past the end of the document element, or starting from the root, the
    // document node or no node, it gives no node.
    Document.LoadFromString(u"<r><a><a1/><a2/></a><b><b1/></b></r>");
    const TXmlNode r = Document.DocumentElement();
    const TXmlNode a = r.GetChild(0);
    const TXmlNode b = r.GetChild(1);
    struct TCase {
        const char* Name;
        TXmlNode From;
        TXmlNode Expected;
    };
    const TCase cases[] = {
        { "sibling, children skipped", a, b },
        { "first child to its sibling", a.GetChild(0), a.GetChild(1) },
        { "last child to the parent's sibling", a.GetChild(1), b },
        { "last child of the root's last child", b.GetChild(0), {} },
        { "the document element", r, {} },
        { "the document node", Document.Root(), {} },
        { "none", {}, {} },
    };
    for (const TCase& c : cases) EXPECT_EQ(XmlNextNode(c.From), c.Expected) << c.Name;
}

} // namespace
