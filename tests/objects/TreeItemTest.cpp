#include "objects/TreeItem.h"

#include "objects/ClassRegistry.h"
#include "objects/ObjectCollection.h"
#include "objects/ObjectStream.h"
#include "objects/ObjectStreamErrors.h"
#include "platform/os/StringTable.h"
#include "platform/rtl/Utf.h"
#include "resources/ProgramResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {

// A tree item that counts its destructions and has a name and a tag of its own.
class TCountedTreeItem : public TCustomTreeItem {
    KELVO_STREAMABLE(TCountedTreeItem, TCustomTreeItem)

    TCountedTreeItem() = default;
    explicit TCountedTreeItem(String name, Integer* freed = nullptr) : Name(std::move(name)), Freed(freed) {}
    ~TCountedTreeItem() override
    {
        if (Freed) ++*Freed;
    }
    String GetShortName() const override { return Name; }
    Integer GetTag() const override { return Tag; }
    void SetTag(Integer value) override { Tag = value; }
    void CopyTo(TStreamableObject*& dest) const override
    {
        TCustomTreeItem::CopyTo(dest);
        static_cast<TCountedTreeItem*>(dest)->Name = Name;
    }

    String Name;
    Integer* Freed { nullptr };
    Integer Tag { 0 };
};
KELVO_DEFINE_STREAMABLE(TCountedTreeItem, TCustomTreeItem)

// A root that names its tree.
class TNamedRoot : public TCustomTreeItem {
    KELVO_STREAMABLE(TNamedRoot, TCustomTreeItem)
    String GetName() const override { return u"Root name"; }
};
KELVO_DEFINE_STREAMABLE(TNamedRoot, TCustomTreeItem)

// A streamable note that a link can stand for.
class TTreeNote : public TLinesItem {
    KELVO_STREAMABLE(TTreeNote, TLinesItem)
    static Integer RegCode() { return 7201; }

    String GetCaption() const override { return Text; }
    void Store(TObjectStream& writer) override { writer.WriteString(Text); }
    void Load(TObjectStream& reader) override { reader.ReadString(Text); }

    String Text;
};
KELVO_DEFINE_STREAMABLE(TTreeNote, TLinesItem)

// Adds a named child below Parent (which owns it) and answers it.
TCountedTreeItem* AddChild(TCustomTreeItem& parent, String name, Integer* freed = nullptr)
{
    auto* child = new TCountedTreeItem(std::move(name), freed);
    child->SetParent(&parent);
    return child;
}

std::vector<String> Names(const TObjectCollection& items)
{
    std::vector<String> names;
    items.ForEach([&](TStreamableObject* item) { names.push_back(static_cast<TLinesItem*>(item)->GetDisplayName()); });
    return names;
}

// root -> (c1 -> g1), c2
struct TSmallTree {
    TCountedTreeItem Root { u"root" };
    TCountedTreeItem* C1 { AddChild(Root, u"c1") };
    TCountedTreeItem* G1 { AddChild(*C1, u"g1") };
    TCountedTreeItem* C2 { AddChild(Root, u"c2") };
};

TEST(TreeItemTest, NewItemIsAnEmptyRoot)
{
    TCustomTreeItem item(3, 4);
    EXPECT_EQ(item.Id, -1);
    EXPECT_EQ(item.CaptionResId, 3);
    EXPECT_EQ(item.HintResId, 4);
    EXPECT_EQ(item.GetParent(), nullptr);
    EXPECT_EQ(item.GetChildren().GetCount(), 0);
    EXPECT_EQ(item.GetLevel(), 0);
}

TEST(TreeItemTest, SetParentMovesTheItemBetweenChildrenCollections)
{
    TCountedTreeItem first(u"first");
    TCountedTreeItem second(u"second");
    TCountedTreeItem* child = AddChild(first, u"child");

    child->SetParent(&first);
    EXPECT_EQ(first.GetChildren().GetCount(), 1) << "the same parent changes nothing";

    child->SetParent(&second);
    EXPECT_EQ(first.GetChildren().GetCount(), 0);
    ASSERT_EQ(second.GetChildren().GetCount(), 1);
    EXPECT_EQ(second.GetChildren().At(0), child);
    EXPECT_EQ(child->GetParent(), &second);
}

TEST(TreeItemTest, SetParentRefusesACycle)
{
    TSmallTree tree;
    EXPECT_THROW(tree.C1->SetParent(tree.G1), EInvalidOperation);
    EXPECT_THROW(tree.C1->SetParent(tree.C1), EInvalidOperation);
    EXPECT_EQ(tree.C1->GetParent(), &tree.Root);
    EXPECT_EQ(tree.G1->GetParent(), tree.C1);
    EXPECT_EQ(tree.Root.GetChildren().GetCount(), 2);
}

TEST(TreeItemTest, DestroyingAParentFreesItsChildren)
{
    Integer freed = 0;
    auto parent = std::make_unique<TCountedTreeItem>(u"parent");
    TCountedTreeItem* child = AddChild(*parent, u"child", &freed);
    AddChild(*child, u"grandchild", &freed);
    parent.reset();
    EXPECT_EQ(freed, 2);
}

TEST(TreeItemTest, DestroyingAChildTakesItOutOfItsParent)
{
    TCountedTreeItem parent(u"parent");
    TCountedTreeItem* child = AddChild(parent, u"child");
    TCountedTreeItem* other = AddChild(parent, u"other");
    delete child;
    ASSERT_EQ(parent.GetChildren().GetCount(), 1);
    EXPECT_EQ(parent.GetChildren().At(0), other);
}

TEST(TreeItemTest, LevelCountsAncestors)
{
    TSmallTree tree;
    EXPECT_EQ(tree.Root.GetLevel(), 0);
    EXPECT_EQ(tree.C2->GetLevel(), 1);
    EXPECT_EQ(tree.G1->GetLevel(), 2);
}

class TreeItemTextsTest : public ::testing::Test {
protected:
    void SetUp() override { InstallStringTable("STRINGTABLE\nBEGIN\n 10, \"Podpis\"\n 2000, \"Podpowiedź\"\nEND\n"); }
    void TearDown() override { InstallStringTable(StringTableSource()); }
};

TEST_F(TreeItemTextsTest, CaptionAndHintComeFromTheStringTable)
{
    struct TCase {
        Integer CaptionId;
        Integer HintId;
        String Caption;
        String Hint;
    };
    const TCase cases[] = {
        { -1, 2000, u"", u"Podpowiedź" },
        { -1, -1, u"", u"" },
        { 10, -1, u"Podpis", u"Podpis" },
        { 10, 2000, u"Podpis", u"Podpowiedź" },
        { static_cast<Integer>(0x80000001), -5, u"", u"" },
    };
    for (const TCase& c : cases) {
        TCustomTreeItem item(c.CaptionId, c.HintId);
        EXPECT_EQ(item.GetCaption(), c.Caption) << c.CaptionId << "/" << c.HintId;
        EXPECT_EQ(item.GetHint(), c.Hint) << c.CaptionId << "/" << c.HintId;
    }
}

TEST(TreeItemTest, NameIsHandedDownFromTheRoot)
{
    TNamedRoot root;
    TCountedTreeItem* child = AddChild(root, u"child");
    TCountedTreeItem* grandchild = AddChild(*child, u"grandchild");
    EXPECT_EQ(grandchild->GetName(), u"Root name");
    TCountedTreeItem lone(u"lone");
    EXPECT_EQ(lone.GetName(), u"");
}

TEST(TreeItemTest, AddTreeToInsertsInPreOrder)
{
    TSmallTree tree;
    TReferenceCollection all;
    tree.Root.AddTreeTo(all);
    EXPECT_EQ(Names(all), (std::vector<String> { u"root", u"c1", u"g1", u"c2" }));
    all.RemoveAll(); // it holds references only
}

TEST(TreeItemTest, ForEachVisibleReportsEveryItemWithItsDepth)
{
    TSmallTree tree;
    std::vector<std::pair<String, Integer>> seen;
    const TVisibleItemProc record = [&](Integer level, TLinesItem* item) { seen.emplace_back(item->GetDisplayName(), level); };
    tree.Root.ForEachVisible(0, 0, false, record);
    EXPECT_EQ(seen, (std::vector<std::pair<String, Integer>> { { u"root", 0 }, { u"c1", 1 }, { u"g1", 2 }, { u"c2", 1 } }));

    seen.clear();
    tree.Root.ForEachVisible(0, 0, true, record);
    EXPECT_EQ(seen.size(), 3u) << "Skip leaves out only the starting item";
}

TEST(TreeItemTest, ClearFreesEveryChild)
{
    Integer freed = 0;
    TCountedTreeItem root(u"root");
    AddChild(*AddChild(root, u"c1", &freed), u"g1", &freed);
    root.Clear();
    EXPECT_EQ(root.GetChildren().GetCount(), 0);
    EXPECT_EQ(freed, 2);
}

TEST(TreeItemTest, CopyWithoutDestinationBuildsTheSameClassWithChildrenThatBelongToIt)
{
    TSmallTree tree;
    tree.Root.Id = 12;
    tree.Root.CaptionResId = 7;
    TStreamableObject* dest = nullptr;
    tree.Root.CopyTo(dest);
    std::unique_ptr<TStreamableObject> owner(dest);

    auto* copy = As<TCountedTreeItem>(dest);
    ASSERT_NE(copy, nullptr) << "the copy has the source's class";
    EXPECT_EQ(copy->Id, 12);
    EXPECT_EQ(copy->CaptionResId, -1);
    EXPECT_EQ(copy->GetParent(), nullptr);
    ASSERT_EQ(copy->GetChildren().GetCount(), 2);
    auto* c1 = As<TCountedTreeItem>(copy->GetChildren().At(0));
    ASSERT_NE(c1, nullptr);
    EXPECT_NE(c1, tree.C1);
    EXPECT_EQ(c1->Name, u"c1");
    EXPECT_EQ(c1->GetParent(), copy);
    ASSERT_EQ(c1->GetChildren().GetCount(), 1);
    EXPECT_EQ(As<TCustomTreeItem>(c1->GetChildren().At(0))->GetParent(), c1);
    EXPECT_EQ(c1->GetLevel(), 1);

    // A copied child moves out cleanly: it was in its new parent's Children only.
    TCountedTreeItem elsewhere(u"elsewhere");
    c1->SetParent(&elsewhere);
    EXPECT_EQ(copy->GetChildren().GetCount(), 1);
}

TEST(TreeItemTest, CopyIntoAnItemReplacesItsChildren)
{
    TSmallTree tree;
    Integer freed = 0;
    TCountedTreeItem dest(u"dest");
    AddChild(dest, u"old", &freed);
    TStreamableObject* target = &dest;
    tree.Root.CopyTo(target);
    EXPECT_EQ(target, &dest);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(Names(dest.GetChildren()), (std::vector<String> { u"c1", u"c2" }));
}

TEST(TreeItemTest, CopyIntoAnotherClassIsRefusedAndChangesNothing)
{
    TSmallTree tree;
    TNamedRoot other;
    AddChild(other, u"kept");
    TStreamableObject* target = &other;
    EXPECT_THROW(tree.Root.CopyTo(target), EObjectStream);
    EXPECT_EQ(target, &other);
    EXPECT_EQ(Names(other.GetChildren()), (std::vector<String> { u"kept" }));
}

TEST(TreeItemTest, LinkTreeMirrorsTheTreeAndPointsAtTheItems)
{
    TSmallTree tree;
    std::unique_ptr<TTreeItemObjectLink> links = tree.Root.CreateLinkRoot();

    EXPECT_EQ(links->GetTarget(), &tree.Root);
    EXPECT_EQ(links->GetParent(), nullptr);
    ASSERT_EQ(links->GetChildren().GetCount(), 2);
    auto* c1 = As<TTreeItemObjectLink>(links->GetChildren().At(0));
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->GetTarget(), tree.C1);
    EXPECT_EQ(c1->GetParent(), links.get());
    ASSERT_EQ(c1->GetChildren().GetCount(), 1);
    EXPECT_EQ(As<TTreeItemObjectLink>(c1->GetChildren().At(0))->GetTarget(), tree.G1);

    // A link tree of a link tree points at the same items.
    std::unique_ptr<TTreeItemObjectLink> again = links->CreateLinkRoot();
    EXPECT_EQ(again->GetTarget(), &tree.Root);
    EXPECT_EQ(As<TTreeItemObjectLink>(again->GetChildren().At(1))->GetTarget(), tree.C2);
}

TEST(TreeItemTest, LinkTreeHangsUnderAGivenParent)
{
    TSmallTree tree;
    TCountedTreeItem holder(u"holder");
    tree.C1->CreateLinkTree(&holder);
    ASSERT_EQ(holder.GetChildren().GetCount(), 1);
    auto* link = As<TTreeItemObjectLink>(holder.GetChildren().At(0));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetTarget(), tree.C1);
    EXPECT_EQ(link->GetChildren().GetCount(), 1);
}

TEST(TreeItemTest, ClearingALinkTreeTouchesNoFreedObject)
{
    Integer freed = 0;
    TCountedTreeItem root(u"root");
    TCountedTreeItem* c1 = AddChild(root, u"c1", &freed);
    AddChild(*AddChild(*c1, u"g1", &freed), u"gg1", &freed);
    AddChild(root, u"c2", &freed);
    std::unique_ptr<TTreeItemObjectLink> links = root.CreateLinkRoot();

    links->Clear(); // passed on to the linked items, deepest first
    EXPECT_EQ(links->GetChildren().GetCount(), 0);
    EXPECT_EQ(root.GetChildren().GetCount(), 0);
    EXPECT_EQ(freed, 4);
}

TEST(TreeItemTest, LinkPassesQuestionsToTheLinkedItem)
{
    TCountedTreeItem item(u"linked");
    item.Id = 42;
    TTreeItemObjectLink link;
    link.SetTarget(&item);
    link.SetTag(9);
    EXPECT_EQ(item.Tag, 9);
    EXPECT_EQ(link.GetTag(), 9);
    EXPECT_EQ(link.GetDisplayName(), u"linked");
    EXPECT_EQ(link.GetId(), 42);
    EXPECT_TRUE(link.GetVisible());
    EXPECT_EQ(link.GetTargetItem(), &item);
    EXPECT_EQ(link.GetOwnItem(), &item);
    EXPECT_EQ(link.GetLineCount(), 1);
}

TEST(TreeItemTest, LinkWithoutALinkedLinesItemAnswersEmpty)
{
    TObject notAnItem;
    TTreeItemObjectLink self;
    self.SetTarget(&self);
    for (TObject* target : { static_cast<TObject*>(nullptr), &notAnItem, static_cast<TObject*>(&self) }) {
        TTreeItemObjectLink link;
        link.SetTarget(target);
        TTreeItemObjectLink& probe = target == &self ? self : link;
        probe.SetTag(5);
        EXPECT_EQ(probe.GetTag(), 0);
        EXPECT_EQ(probe.GetCaption(), u"");
        EXPECT_EQ(probe.GetName(), u"");
        EXPECT_EQ(probe.GetId(), 0);
        EXPECT_FALSE(probe.GetVisible());
        EXPECT_FALSE(probe.GetFlagF());
        EXPECT_EQ(probe.GetLineCount(), 0);
        EXPECT_EQ(probe.GetTargetItem(), nullptr);
        EXPECT_EQ(probe.GetRootItem(), nullptr);
    }
}

class TreeItemStreamTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterStreamable(TTreeNote::StreamableClass());
        RegisterStreamable(TTreeItemObjectLink::StreamableClass());
    }
    void TearDown() override { std::filesystem::remove(FFile); }

    String FileName() const { return Utf8ToString(FFile.string()); }

    std::filesystem::path FFile { std::filesystem::temp_directory_path() /
                                  ("tree-item-link-" + std::to_string(::getpid()) + ".bin") };
};

TEST_F(TreeItemStreamTest, StoredLinkIsWrittenAsTheLinkedObject)
{
    TTreeNote note;
    note.Text = u"Notatka";
    TTreeItemObjectLink link;
    link.SetTarget(&note);
    AddChild(link, u"not stored");
    {
        TObjectStream writer(FileName(), ObjectStreamCreateMode);
        writer.Put(&link);
        writer.Flush();
    }
    // Code 155 of the link, then code 7201 of the note and its text, nothing else.
    const std::vector<Byte> expected {
        0x9B, 0x00, 0x00, 0x00,                         // the link's code 155
        0x21, 0x1C, 0x00, 0x00,                         // the note's code 7201
        0x07, 0x00, 'N', 'o', 't', 'a', 't', 'k', 'a', // its text: length, Windows-1250 bytes
    };
    std::ifstream file(FFile, std::ios::binary);
    const std::vector<Byte> written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, expected);

    TObjectStream reader(FileName(), 0);
    std::unique_ptr<TStreamableObject> loaded = reader.Get();
    auto* loadedLink = As<TTreeItemObjectLink>(loaded.get());
    ASSERT_NE(loadedLink, nullptr);
    auto* copy = As<TTreeNote>(loadedLink->GetTarget());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &note);
    EXPECT_EQ(copy->Text, u"Notatka");
    EXPECT_EQ(loadedLink->GetCaption(), u"Notatka");
    EXPECT_EQ(loadedLink->GetChildren().GetCount(), 0);
}

TEST_F(TreeItemStreamTest, LinkWithoutAStreamableObjectIsNotWritten)
{
    TObject notStreamable;
    for (TObject* target : { static_cast<TObject*>(nullptr), &notStreamable }) {
        TTreeItemObjectLink link;
        link.SetTarget(target);
        TObjectStream writer(FileName(), ObjectStreamCreateMode);
        try {
            link.Store(writer);
            ADD_FAILURE() << "no error";
        } catch (const EObjectStream& error) {
            EXPECT_EQ(error.Message(), u"StreamableObject object not assigned to TTreeItemObjectLink");
        }
        EXPECT_THROW(link.StoreShort(writer), EObjectStream);
        EXPECT_THROW(link.StoreFlagged(writer), EObjectStream);
        writer.Flush();
        EXPECT_EQ(std::filesystem::file_size(FFile), 0u);
    }
}

TEST_F(TreeItemStreamTest, LoadingALinkOfAnUnknownClassRaisesMinus6)
{
    {
        TObjectStream writer(FileName(), ObjectStreamCreateMode);
        writer.WriteLongWord(155);
        writer.WriteLongWord(7299);
        writer.Flush();
    }
    TObjectStream reader(FileName(), 0);
    try {
        reader.Get();
        FAIL() << "no error";
    } catch (const EObjectStream& error) {
        EXPECT_EQ(error.Code(), osReadUnregistered);
    }
}

} // namespace

namespace {

// A link that records what it is told of its target's end.
class TListeningLink : public TTreeItemObjectLink {
    KELVO_STREAMABLE(TListeningLink, TTreeItemObjectLink)

    void ReferencedItemDestroyed(TObject* item, bool flag) override
    {
        Told.push_back(item);
        Flags.push_back(flag);
    }
    std::vector<TObject*> Told;
    std::vector<bool> Flags;
};
KELVO_DEFINE_STREAMABLE(TListeningLink, TTreeItemObjectLink)

} // namespace

TEST(TreeItemTest, ALinkIsToldWhenItsTargetIsFreedAndForgetsIt)
{
    auto target = std::make_unique<TTreeNote>();
    TObject* address = target.get();
    TListeningLink link;
    link.SetTarget(target.get());
    TListeningLink other;
    other.SetTarget(target.get());
    target.reset();
    EXPECT_EQ(link.GetTarget(), nullptr);
    EXPECT_EQ(link.Told, (std::vector<TObject*> { address }));
    EXPECT_EQ(link.Flags, (std::vector<bool> { true }));
    EXPECT_EQ(other.GetTarget(), nullptr) << "every link of the target hears of it";
    EXPECT_EQ(link.GetCaption(), u"");

    // A link moved on to another target hears nothing of the old one.
    auto first = std::make_unique<TTreeNote>();
    TTreeNote second;
    link.SetTarget(first.get());
    link.SetTarget(&second);
    first.reset();
    EXPECT_EQ(link.GetTarget(), &second);
    EXPECT_EQ(link.Told.size(), 1u);
}

TEST(TreeItemTest, ALinkThatGoesFirstLeavesItsTargetNothingStale)
{
    TTreeNote target;
    {
        TTreeItemObjectLink link;
        link.SetTarget(&target);
    }
    SUCCEED() << "the target's end tells no link that is gone (the sanitizer build checks)";
}

TEST(TreeItemTest, ForEachVisibleDoesNotWalkTheChildrenOfAFreedItem)
{
    struct TCase {
        const char* Name;
        const char16_t* Frees; // the item whose report frees it
        std::vector<String> Seen;
    };
    const TCase cases[] = {
        { "a child frees itself", u"c1", { u"root", u"c1", u"c2" } },
        { "a grandchild frees itself", u"g1", { u"root", u"c1", u"g1", u"c2" } },
        { "the first child frees its sibling", u"c1*", { u"root", u"c1", u"g1" } },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSmallTree tree;
        std::vector<String> seen;
        const String frees = c.Frees;
        tree.Root.ForEachVisible(0, 0, false, [&](Integer, TLinesItem* item) {
            const String name = item->GetDisplayName();
            seen.push_back(name);
            if (frees == name)
                delete item;
            else if (frees == name + u"*")
                delete tree.C2;
        });
        EXPECT_EQ(seen, c.Seen);
    }
}

TEST(TreeItemTest, ARootThatItsOwnReportFreesEndsTheWalk)
{
    auto* root = new TCountedTreeItem(u"root");
    AddChild(*root, u"child");
    std::vector<String> seen;
    root->ForEachVisible(0, 0, false, [&](Integer, TLinesItem* item) {
        seen.push_back(item->GetDisplayName());
        if (item == root)
            delete root;
    });
    EXPECT_EQ(seen, (std::vector<String> { u"root" }));
}

TEST(TreeItemTest, AChildThatFreesItsParentEndsTheWalkThere)
{
    TCountedTreeItem root(u"root");
    auto* parent = AddChild(root, u"parent");
    AddChild(*parent, u"first");
    AddChild(*parent, u"second");
    AddChild(root, u"uncle");
    std::vector<String> seen;
    root.ForEachVisible(0, 0, false, [&](Integer, TLinesItem* item) {
        seen.push_back(item->GetDisplayName());
        if (item->GetDisplayName() == u"first")
            delete parent;
    });
    EXPECT_EQ(seen, (std::vector<String> { u"root", u"parent", u"first", u"uncle" }));
}

TEST(TreeItemTest, ACollectionOfTheTreeLeavesTheItemsToTheTree)
{
    Integer freed = 0;
    {
        TCountedTreeItem root(u"root");
        AddChild(root, u"a", &freed);
        AddChild(root, u"b", &freed);
        {
            TReferenceCollection all;
            root.AddTreeTo(all);
            EXPECT_EQ(all.GetCount(), 3);
            all.FreeAll();
        }
        EXPECT_EQ(freed, 0) << "the collection frees none of them";
        EXPECT_EQ(root.GetChildren().GetCount(), 2);
        auto all = std::make_unique<TReferenceCollection>();
        root.AddTreeTo(*all);
        all.reset();
        EXPECT_EQ(freed, 0);
    }
    EXPECT_EQ(freed, 2) << "the tree frees its own";
}

TEST(TreeItemTest, AssignToItselfKeepsTheChildren)
{
    TSmallTree tree;
    tree.Root.Assign(&tree.Root);
    EXPECT_EQ(tree.Root.GetChildren().GetCount(), 2);
    EXPECT_EQ(tree.C1->GetChildren().GetCount(), 1);
    EXPECT_EQ(tree.C1->GetParent(), &tree.Root);
}

TEST(TreeItemTest, AChildTakenOutThroughItsParentsChildrenHasNoParent)
{
    struct TRemoval {
        const char* Name;
        std::function<void(TObjectCollection&, TStreamableObject*)> Run;
    };
    const TRemoval removals[] = {
        { "Delete", [](TObjectCollection& c, TStreamableObject* child) { c.Delete(child); } },
        { "DeleteAt", [](TObjectCollection& c, TStreamableObject* child) { c.DeleteAt(c.IndexOf(child)); } },
        { "RemoveAll", [](TObjectCollection& c, TStreamableObject*) { c.RemoveAll(); } },
        { "Clear", [](TObjectCollection& c, TStreamableObject*) { c.Clear(); } },
        { "SetCount", [](TObjectCollection& c, TStreamableObject*) { c.SetCount(0); } },
    };
    for (const TRemoval& removal : removals) {
        SCOPED_TRACE(removal.Name);
        auto parent = std::make_unique<TNamedRoot>();
        std::unique_ptr<TCountedTreeItem> child(AddChild(*parent, u"child"));
        removal.Run(parent->GetChildren(), child.get());
        EXPECT_EQ(child->GetParent(), nullptr);
        parent.reset();
        // With the parent gone the child must not reach for it.
        EXPECT_EQ(child->GetLevel(), 0);
        EXPECT_EQ(child->GetName(), u"");
    }
}

TEST(TreeItemTest, AnItemPutIntoChildrenDirectlyMovesThere)
{
    TCountedTreeItem first(u"first");
    TCountedTreeItem second(u"second");
    TCountedTreeItem* child = AddChild(first, u"child");
    second.GetChildren().Insert(child);
    EXPECT_EQ(child->GetParent(), &second);
    EXPECT_EQ(first.GetChildren().GetCount(), 0);
    EXPECT_EQ(second.GetChildren().IndexOf(child), 0);
    // An ancestor under its own descendant would free itself.
    EXPECT_THROW(child->GetChildren().Insert(&second), EInvalidOperation);
    EXPECT_EQ(second.GetParent(), nullptr);
}

TEST(TreeItemTest, ALinkToItsOwnAncestorEndsEveryWalkOfTheTree)
{
    struct TWalk {
        const char* Name;
        std::function<void(TCustomTreeItem&)> Run;
    };
    const TWalk walks[] = {
        { "AfterLoad", [](TCustomTreeItem& root) { root.AfterLoad(); } },
        { "CreateLinkRoot", [](TCustomTreeItem& root) { EXPECT_NE(root.CreateLinkRoot(), nullptr); } },
        { "CreateLinkTree", [](TCustomTreeItem& root) {
              TCustomTreeItem holder;
              root.CreateLinkTree(&holder);
              EXPECT_EQ(holder.GetChildren().GetCount(), 1);
          } },
        { "Clear", [](TCustomTreeItem& root) {
              root.Clear();
              EXPECT_EQ(root.GetChildren().GetCount(), 0);
          } },
    };
    for (const TWalk& walk : walks) {
        SCOPED_TRACE(walk.Name);
        TSmallTree tree;
        // A link under the grandchild that stands for the root.
        auto* link = new TTreeItemObjectLink();
        link->SetTarget(&tree.Root);
        link->SetParent(tree.G1);
        walk.Run(tree.Root);
    }
}

TEST(TreeItemTest, AssignFromADescendantOrFromAnAncestorCopiesWhatTheSourceHeld)
{
    {
        TSmallTree tree;
        tree.C1->Id = 17;
        // C1 goes as the root lets go of its children.
        tree.Root.Assign(tree.C1);
        ASSERT_EQ(tree.Root.GetChildren().GetCount(), 1);
        EXPECT_EQ(static_cast<TCountedTreeItem*>(tree.Root.GetChildren().At(0))->Name, u"g1");
        EXPECT_EQ(tree.Root.Id, 17);
    }
    {
        TSmallTree tree;
        tree.C1->Assign(&tree.Root);
        ASSERT_EQ(tree.C1->GetChildren().GetCount(), 2);
        auto* copyOfC1 = static_cast<TCountedTreeItem*>(tree.C1->GetChildren().At(0));
        EXPECT_EQ(copyOfC1->GetChildren().GetCount(), 1) << "the copy of C1 as it was";
        EXPECT_EQ(copyOfC1->GetParent(), tree.C1);
    }
}
