/*
 * Tests the XML form of object collections. Storing a collection writes an element named after its
 * class, with one child element per slot; each item child carries its class's RegCode attribute.
 * PutXmlObject wraps that inner element in an outer object element, and GetXmlObject reads it back
 * through the class registry. Each test starts from a registry that SetUp resets and fills, writes
 * into Document through Cursor, and then points Cursor at the document element before reading. The
 * cases cover sorted-collection settings, empty slots, hand-written XML, unknown classes and the
 * nesting bound set by MaxXmlDepth.
 */
#include "objects/ObjectCollection.h"

#include "objects/ClassRegistry.h"
#include "objects/ObjectStreamErrors.h"
#include "objects/SortedCollection.h"
#include "objects/XmlCursor.h"
#include "objects/XmlRecordForms.h"
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A collection item whose only state is Caption, stored as a typed "Caption" child element. Its
// code 9201 is the RegCode attribute text the store tests expect on item elements.
class TXmlLine : public TLinesItem {
    KELVO_STREAMABLE(TXmlLine, TLinesItem)

    explicit TXmlLine(String caption = {}) : Caption(std::move(caption)) {}
    static Integer RegCode() { return 9201; }

    void StoreXml(TXmlCursor& cursor) override { WriteXmlString(cursor, u"Caption", Caption); }
    // Reads from the cursor's current node, so the caller must already have positioned the cursor
    // on this item's own element.
    void LoadXml(TXmlCursor& cursor) override { Caption = cursor.GetCurrentNode().FindChild(u"Caption").GetText(); }
    void CopyTo(TStreamableObject*& dest) const override
    {
        // With a null dest a new line is made, so copying a collection can pass nullptr per item;
        // a derived class that makes its own dest gets the base part and Caption filled in here.
        if (!dest)
            dest = new TXmlLine;
        inherited::CopyTo(dest);
        // The cast holds because dest is either made just above or supplied by a class derived
        // from TXmlLine.
        static_cast<TXmlLine&>(*dest).Caption = Caption;
    }

    String Caption;
};
KELVO_DEFINE_STREAMABLE(TXmlLine, TLinesItem)

// A line that cannot copy itself: a copy of a collection holding it has an empty slot.
class TUncopiedXmlLine : public TXmlLine {
    KELVO_STREAMABLE(TUncopiedXmlLine, TXmlLine)
    using TXmlLine::TXmlLine;
    // Leaving dest untouched keeps it null. This class is never registered in SetUp, and only its
    // empty copy is ever stored, so no XML names it.
    void CopyTo(TStreamableObject*&) const override {}
};
KELVO_DEFINE_STREAMABLE(TUncopiedXmlLine, TXmlLine)

// The lines' captions in order; "-" for an empty slot.
std::vector<String> CaptionsOf(const TObjectCollection& collection)
{
    std::vector<String> captions;
    // As<TXmlLine> yields null both for an empty slot and for an item of another class, so either
    // one shows as "-".
    collection.ForEach([&](TStreamableObject* item) {
        const auto* line = As<TXmlLine>(item);
        captions.push_back(line ? line->Caption : String(u"-"));
    });
    return captions;
}

class ObjectCollectionXmlTest : public ::testing::Test {
protected:
    // Finalizing before initializing drops any registrations left by an earlier test, so each test
    // sees only the collection classes and TXmlLine.
    void SetUp() override
    {
        FinalizeClassRegistryUnit();
        InitializeClassRegistryUnit();
        RegisterCollectionClasses();
        RegisterStreamable(TXmlLine::StreamableClass());
    }
    void TearDown() override { FinalizeClassRegistryUnit(); }

    static void Fill(TObjectCollection& collection)
    {
        collection.Insert(new TXmlLine(u"one"));
        collection.Insert(new TXmlLine(u"dwa"));
    }

    // Besides the two captions in order, a loaded collection must not be left marked Modified.
    static void ExpectFilled(const TObjectCollection& collection)
    {
        ASSERT_EQ(collection.GetCount(), 2);
        EXPECT_EQ(As<TXmlLine>(collection.At(0))->Caption, u"one");
        EXPECT_EQ(As<TXmlLine>(collection.At(1))->Caption, u"dwa");
        EXPECT_FALSE(collection.Modified);
    }

    TXmlDocument Document;
    // Cursor writes into Document; every test that reads back first sets its current node
    // explicitly.
    TXmlCursor Cursor { Document };
};

TEST_F(ObjectCollectionXmlTest, StoreWritesOneElementPerItemBelowTheRoot)
{
    TObjectCollection collection;
    Fill(collection);
    // StoreXml alone writes only the inner element: it has no RegCode attribute, unlike the item
    // elements below it. Afterwards the cursor holds the null node.
    collection.StoreXml(Cursor);
    EXPECT_EQ(Cursor.GetCurrentNode(), TXmlNode());
    const TXmlNode element = Document.DocumentElement();
    EXPECT_EQ(element.GetName(), u"TObjectCollection");
    EXPECT_FALSE(element.HasAttribute(u"RegCode"));
    ASSERT_EQ(element.GetChildCount(), 2);
    EXPECT_EQ(element.GetChild(0).GetName(), u"TXmlLine");
    EXPECT_EQ(element.GetChild(0).GetAttribute(u"RegCode"), u"9201");
    EXPECT_EQ(element.GetChild(1).FindChild(u"Caption").GetText(), u"dwa");
}

TEST_F(ObjectCollectionXmlTest, AnObjectElementHoldsTheInnerElementAndReadsBack)
{
    TObjectCollection collection;
    Fill(collection);
    // PutXmlObject adds the outer element, which carries the collection's code "150" and has the
    // inner element as its only child.
    PutXmlObject(Cursor, &collection);
    const TXmlNode outer = Document.DocumentElement();
    EXPECT_EQ(outer.GetAttribute(u"RegCode"), u"150");
    ASSERT_EQ(outer.GetChildCount(), 1);
    EXPECT_EQ(outer.GetChild(0).GetName(), u"TObjectCollection");

    // GetXmlObject starts from the cursor's current node, so the cursor must be moved back to the
    // outer element after writing.
    Cursor.SetCurrentNode(outer);
    auto read = GetXmlObject(Cursor);
    ExpectFilled(*As<TObjectCollection>(read.get()));
}

TEST_F(ObjectCollectionXmlTest, SortedCollectionsKeepDuplicatesAndTheirClass)
{
    TCompareEventSortedCollection collection;
    Fill(collection);
    // Duplicates is switched off after Fill, so both distinct items stay. The setting is stored as
    // a child typed Boolean with the text "False".
    collection.SetDuplicates(false);
    PutXmlObject(Cursor, &collection);
    const TXmlNode inner = Document.DocumentElement().GetChild(0);
    EXPECT_EQ(inner.GetName(), u"TCompareEventSortedCollection");
    EXPECT_EQ(inner.FindChild(u"Duplicates").GetAttribute(u"Typ"), u"Boolean");
    EXPECT_EQ(inner.FindChild(u"Duplicates").GetText(), u"False");

    // A file of another program may carry the inner element under the old base name.
    Cursor.SetCurrentNode(Document.DocumentElement());
    // The object is created as the sorted class itself, and its Duplicates setting comes back
    // false.
    auto read = GetXmlObject(Cursor);
    auto& loaded = *As<TCompareEventSortedCollection>(read.get());
    ExpectFilled(loaded);
    EXPECT_FALSE(loaded.GetDuplicates());
}

// A sorted class that keeps the collection code is read back as TObjectCollection: its
// inner element, named after its own class, is still the inner element.
TEST_F(ObjectCollectionXmlTest, SortedClassOfTheCollectionCodeReadsBackAsTheCollection)
{
    TObjectCollection outer;
    // TSortPtrCollection stores under the same code 150 as TObjectCollection, but its elements are
    // named after its own class. The read is checked only as a TObjectCollection holding the one
    // line.
    auto* sorted = new TSortPtrCollection;
    sorted->Insert(new TXmlLine(u"one"));
    outer.Insert(sorted);
    PutXmlObject(Cursor, &outer);
    const TXmlNode item = Document.DocumentElement().GetChild(0).GetChild(0);
    EXPECT_EQ(item.GetName(), u"TSortPtrCollection");
    EXPECT_EQ(item.GetAttribute(u"RegCode"), u"150");
    EXPECT_EQ(item.GetChild(0).GetName(), u"TSortPtrCollection");

    Cursor.SetCurrentNode(Document.DocumentElement());
    auto read = GetXmlObject(Cursor);
    const auto& loaded = *As<TObjectCollection>(read.get());
    ASSERT_EQ(loaded.GetCount(), 1);
    const auto* inner = As<TObjectCollection>(loaded.At(0));
    ASSERT_TRUE(inner);
    EXPECT_EQ(CaptionsOf(*inner), (std::vector<String> { u"one" }));
}

TEST_F(ObjectCollectionXmlTest, SortedCollectionWithEmptySlotsReadsBackWithThemInPlace)
{
    TCompareEventSortedCollection source;
    source.Insert(new TUncopiedXmlLine(u"gone"));
    source.Insert(new TXmlLine(u"one"));
    TStreamableObject* made = nullptr;
    // With a null dest, CopyTo makes the new collection. The uncopied line leaves a null slot in
    // the copy, which CaptionsOf shows as "-".
    source.CopyTo(made);
    // The unique_ptr takes over the copy that CopyTo allocated.
    const std::unique_ptr<TStreamableObject> copy(made);
    ASSERT_EQ(CaptionsOf(*As<TObjectCollection>(copy.get())), (std::vector<String> { u"-", u"one" }));

    PutXmlObject(Cursor, copy.get());
    Cursor.SetCurrentNode(Document.DocumentElement());
    // The null slot must survive the write and the read in the same position.
    auto read = GetXmlObject(Cursor);
    const auto* loaded = As<TCompareEventSortedCollection>(read.get());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(CaptionsOf(*loaded), (std::vector<String> { u"-", u"one" }));
}

TEST_F(ObjectCollectionXmlTest, ItemElementsDirectlyBelowTheCollectionAreRead)
{
    // The item element sits directly under the collection with no inner element. The trailing Next
    // sibling shows that LoadXml leaves the cursor on the element after the collection.
    Document.LoadFromString(u"<TObjectCollection RegCode=\"150\">"
                            u"<TXmlLine RegCode=\"9201\"><Caption Typ=\"String\">one</Caption></TXmlLine>"
                            u"</TObjectCollection><Next/>");
    Cursor.SetCurrentNode(Document.DocumentElement());
    TObjectCollection collection;
    collection.LoadXml(Cursor);
    ASSERT_EQ(collection.GetCount(), 1);
    EXPECT_EQ(As<TXmlLine>(collection.At(0))->Caption, u"one");
    EXPECT_EQ(Cursor.GetCurrentNode().GetName(), u"Next");
}

TEST_F(ObjectCollectionXmlTest, AnItemOfAnUnknownClassFailsClearly)
{
    // Code 4242 is not registered, so LoadXml raises osReadUnregistered, and the collection ends
    // up with no items at all.
    Document.LoadFromString(u"<TObjectCollection><TGhost RegCode=\"4242\"/></TObjectCollection>");
    Cursor.SetCurrentNode(Document.DocumentElement());
    TObjectCollection collection;
    try {
        collection.LoadXml(Cursor);
        FAIL() << "no error";
    } catch (const EObjectStream& error) {
        EXPECT_EQ(error.Code(), osReadUnregistered);
    }
    EXPECT_EQ(collection.GetCount(), 0);
}

TEST_F(ObjectCollectionXmlTest, AnEmptySlotKeepsItsPlace)
{
    struct TCase {
        const char* Name;
        std::vector<const char16_t*> Captions; // nullptr: an empty slot
    };
    // Empty slots are tried in the middle, alone, and at both ends.
    const TCase cases[] = {
        { "between two items", { u"one", nullptr, u"dwa" } },
        { "the only slot", { nullptr } },
        { "first and last", { nullptr, u"one", nullptr } },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TXmlDocument document;
        TXmlCursor cursor { document };
        TObjectCollection collection;
        for (const char16_t* caption : c.Captions)
            collection.Insert(caption ? new TXmlLine(caption) : nullptr);
        PutXmlObject(cursor, &collection);
        const TXmlNode inner = document.DocumentElement().GetChild(0);
        // Every slot, empty or not, writes one child. Empty ones are named "Empty" with RegCode
        // 999999999.
        ASSERT_EQ(inner.GetChildCount(), static_cast<Integer>(c.Captions.size()));
        for (std::size_t i = 0; i < c.Captions.size(); ++i) {
            if (c.Captions[i])
                continue;
            EXPECT_EQ(inner.GetChild(static_cast<Integer>(i)).GetName(), u"Empty");
            EXPECT_EQ(inner.GetChild(static_cast<Integer>(i)).GetAttribute(u"RegCode"), u"999999999");
        }

        cursor.SetCurrentNode(document.DocumentElement());
        auto read = GetXmlObject(cursor);
        const auto& loaded = *As<TObjectCollection>(read.get());
        ASSERT_EQ(loaded.GetCount(), static_cast<Integer>(c.Captions.size()));
        for (std::size_t i = 0; i < c.Captions.size(); ++i) {
            const auto* item = As<TXmlLine>(loaded.At(static_cast<Integer>(i)));
            // Presence is compared separately, so a slot that comes back wrong fails without a
            // null dereference.
            EXPECT_EQ(item != nullptr, c.Captions[i] != nullptr);
            if (item && c.Captions[i]) {
                EXPECT_EQ(item->Caption, c.Captions[i]);
            }
        }
    }
}

TEST_F(ObjectCollectionXmlTest, AnEmptySlotOfAStoredFormReadsBackAsOne)
{
    // A stored form holding the outer element, the inner element and an Empty child; the Empty
    // child must read back as null at index 0.
    Document.LoadFromString(u"<TObjectCollection RegCode=\"150\"><TObjectCollection>"
                            u"<Empty RegCode=\"999999999\"/>"
                            u"<TXmlLine RegCode=\"9201\"><Caption Typ=\"String\">one</Caption></TXmlLine>"
                            u"</TObjectCollection></TObjectCollection>");
    Cursor.SetCurrentNode(Document.DocumentElement());
    auto read = GetXmlObject(Cursor);
    const auto& loaded = *As<TObjectCollection>(read.get());
    ASSERT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(loaded.At(0), nullptr);
    EXPECT_EQ(As<TXmlLine>(loaded.At(1))->Caption, u"one");
}

} // namespace

namespace {

// Collections each holding the next one, Depth of them; each takes two element
// levels (its object element and its inner element).
std::unique_ptr<TObjectCollection> NestedCollections(Integer depth)
{
    // The loop runs depth - 1 times. For example, depth 3 gives the top collection, which holds
    // one collection, which holds one empty collection; depth 1 gives a single empty collection.
    auto top = std::make_unique<TObjectCollection>();
    TObjectCollection* last = top.get();
    for (Integer i = 1; i < depth; ++i) {
        auto* next = new TObjectCollection;
        last->Insert(next);
        last = next;
    }
    return top;
}

} // namespace

// What the document cannot load again is not written into it.
TEST_F(ObjectCollectionXmlTest, NestingThatADocumentCannotLoadIsNotWritten)
{
    // Half of MaxXmlDepth, rounded down, because each collection takes two element levels.
    const Integer deepest = MaxXmlDepth / 2;
    {
        const auto collections = NestedCollections(deepest);
        PutXmlObject(Cursor, collections.get());
        TXmlDocument reloaded;
        // Saving to a string and loading it again checks that the written document really loads
        // within the limit.
        reloaded.LoadFromString(Document.SaveToString());
        TXmlCursor cursor { reloaded, reloaded.DocumentElement() };
        auto read = GetXmlObject(cursor);
        Integer depth = 0;
        // Walks down through the first item of each level, counting the collections until a level
        // is empty.
        for (const auto* level = As<TObjectCollection>(read.get()); level;
             level = level->GetCount() ? As<TObjectCollection>(level->At(0)) : nullptr)
            ++depth;
        EXPECT_EQ(depth, deepest);
    }

    TXmlDocument document;
    TXmlCursor cursor { document };
    const auto tooDeep = NestedCollections(deepest + 1);
    // One level more is refused while writing with EXmlError. The document is left with no element
    // and the cursor with the null node.
    EXPECT_THROW(PutXmlObject(cursor, tooDeep.get()), EXmlError);
    EXPECT_FALSE(document.DocumentElement());
    EXPECT_EQ(cursor.GetCurrentNode(), TXmlNode());
}
