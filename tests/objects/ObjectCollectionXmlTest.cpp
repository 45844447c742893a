#include "objects/ObjectCollection.h"

#include "objects/ClassRegistry.h"
#include "objects/ObjectStreamErrors.h"
#include "objects/SortedCollection.h"
#include "objects/XmlCursor.h"
#include "objects/XmlRecordForms.h"
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TXmlLine : public TLinesItem {
    KELVO_STREAMABLE(TXmlLine, TLinesItem)

    explicit TXmlLine(String caption = {}) : Caption(std::move(caption)) {}
    static Integer RegCode() { return 9201; }

    void StoreXml(TXmlCursor& cursor) override { WriteXmlString(cursor, u"Caption", Caption); }
    void LoadXml(TXmlCursor& cursor) override { Caption = cursor.GetCurrentNode().FindChild(u"Caption").GetText(); }

    String Caption;
};
KELVO_DEFINE_STREAMABLE(TXmlLine, TLinesItem)

class ObjectCollectionXmlTest : public ::testing::Test {
protected:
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

    static void ExpectFilled(const TObjectCollection& collection)
    {
        ASSERT_EQ(collection.GetCount(), 2);
        EXPECT_EQ(As<TXmlLine>(collection.At(0))->Caption, u"one");
        EXPECT_EQ(As<TXmlLine>(collection.At(1))->Caption, u"dwa");
        EXPECT_FALSE(collection.Modified);
    }

    TXmlDocument Document;
    TXmlCursor Cursor { Document };
};

TEST_F(ObjectCollectionXmlTest, StoreWritesOneElementPerItemBelowTheRoot)
{
    TObjectCollection collection;
    Fill(collection);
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
    PutXmlObject(Cursor, &collection);
    const TXmlNode outer = Document.DocumentElement();
    EXPECT_EQ(outer.GetAttribute(u"RegCode"), u"150");
    ASSERT_EQ(outer.GetChildCount(), 1);
    EXPECT_EQ(outer.GetChild(0).GetName(), u"TObjectCollection");

    Cursor.SetCurrentNode(outer);
    auto read = GetXmlObject(Cursor);
    ExpectFilled(*As<TObjectCollection>(read.get()));
}

TEST_F(ObjectCollectionXmlTest, SortedCollectionsKeepDuplicatesAndTheirClass)
{
    TCompareEventSortedCollection collection;
    Fill(collection);
    collection.SetDuplicates(false);
    PutXmlObject(Cursor, &collection);
    const TXmlNode inner = Document.DocumentElement().GetChild(0);
    EXPECT_EQ(inner.GetName(), u"TCompareEventSortedCollection");
    EXPECT_EQ(inner.FindChild(u"Duplicates").GetAttribute(u"Typ"), u"Boolean");
    EXPECT_EQ(inner.FindChild(u"Duplicates").GetText(), u"False");

    // A file of another program may carry the inner element under the old base name.
    Cursor.SetCurrentNode(Document.DocumentElement());
    auto read = GetXmlObject(Cursor);
    auto& loaded = *As<TCompareEventSortedCollection>(read.get());
    ExpectFilled(loaded);
    EXPECT_FALSE(loaded.GetDuplicates());
}

TEST_F(ObjectCollectionXmlTest, ItemElementsDirectlyBelowTheCollectionAreRead)
{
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

} // namespace
