/*
 * Tests view formats, which are tree items that carry an output device and show-or-hide rules and
 * that link to other formats through link objects. The output is resolved up the parent chain, and
 * setting it hands the value down to the linked formats. ForEachVisible walks the shown formats
 * with their depth, and BuildLinkTree copies the link structure under another tree item. Freeing
 * and copying a format treat the links it made itself differently from other children. MakeFormat,
 * Link and SetControl come from the fixture.
 */
#include "tests/records/viewformats/ViewFormatTreeFixture.h"

#include "platform/classes/Component.h"

#include <stdexcept>
#include <utility>

namespace {

class CustomItemViewFormatTest : public ViewFormatTreeFixture {
protected:
    // Root with four linked formats: one that hides itself (with one below it), one
    // shown only on the printer, and one that hides its children (one below it).
    struct TFlaggedTree {
        TCustomItemViewVisibilityFormat& Root;
        TCustomItemViewVisibilityFormat& NoSelf;
        TCustomItemViewVisibilityFormat& Below;
        TCustomItemViewVisibilityFormat& PrinterOnly;
        TCustomItemViewVisibilityFormat& NoChildren;
        TCustomItemViewVisibilityFormat& UnderNoChildren;
    };

    // PrinterOnly is so in the format control, or with ByVisibility in Visibility.
    TFlaggedTree MakeFlaggedTree(bool byVisibility)
    {
        // Six formats from the fixture, linked as the comment above describes.
        TFlaggedTree tree { MakeFormat(), MakeFormat(), MakeFormat(), MakeFormat(), MakeFormat(), MakeFormat() };
        Link(tree.Root, tree.NoSelf);
        Link(tree.NoSelf, tree.Below);
        Link(tree.Root, tree.PrinterOnly);
        Link(tree.Root, tree.NoChildren);
        Link(tree.NoChildren, tree.UnderNoChildren);
        SetControl(tree.NoSelf, { iv_All, iv_DontAddSelf });
        SetControl(tree.NoChildren, { iv_All, iv_DontAddChildren });
        if (byVisibility)
            tree.PrinterOnly.SetVisibility(TVisibility { iv_Printer });
        else
            SetControl(tree.PrinterOnly, { iv_Printer });
        return tree;
    }
};

// A device for a format and for its two ancestors, and the device the format should report.
struct TOutputCase {
    const char* Name;
    TDisplayDevice Own;
    TDisplayDevice Parent;
    TDisplayDevice GrandParent;
    TDisplayDevice Current;
};

// iv_No defers to the parent, iv_All counts as a value of its own, and iv_No all the way to the
// top reads as the screen.
const TOutputCase OutputCases[] = {
    { "OwnOutputWins", iv_Printer, iv_File, iv_Excel, iv_Printer },
    { "NoTakesTheParents", iv_No, iv_File, iv_Excel, iv_File },
    { "NoAllTheWayUpTakesTheTopOne", iv_No, iv_No, iv_Excel, iv_Excel },
    { "NoEverywhereIsTheScreen", iv_No, iv_No, iv_No, iv_Screen },
    { "AllIsAnOutputOfItsOwn", iv_All, iv_File, iv_No, iv_All },
};

class CurrentOutputTest : public ViewFormatTreeFixture, public ::testing::WithParamInterface<TOutputCase> {};

TEST_P(CurrentOutputTest, FollowsTheParents)
{
    const TOutputCase& c = GetParam();
    auto& grand = MakeFormat();
    auto& parent = MakeFormat();
    auto& own = MakeFormat();
    parent.SetParent(&grand);
    own.SetParent(&parent);
    grand.SetDisplayDevice(c.GrandParent);
    parent.SetDisplayDevice(c.Parent);
    own.SetDisplayDevice(c.Own);
    EXPECT_EQ(own.GetDisplayDevice(), c.Current);
    own.SetParent(nullptr);
    parent.SetParent(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Chains, CurrentOutputTest, ::testing::ValuesIn(OutputCases),
    [](const auto& info) { return std::string(info.param.Name); });

// A fresh format stores iv_No and has no parent, so it reads as the screen; a plain tree item
// between it and top is passed over on the way up.
TEST_F(CustomItemViewFormatTest, WithoutParentNoIsTheScreenAndATreeItemInBetweenIsPassed)
{
    auto& top = MakeFormat();
    auto& format = MakeFormat();
    EXPECT_EQ(format.GetDisplayDevice(), iv_Screen);

    top.SetDisplayDevice(iv_Printer);
    TCustomTreeItem plain;
    plain.SetParent(&top);
    format.SetParent(&plain);
    EXPECT_EQ(format.GetDisplayDevice(), iv_Printer);
    format.SetParent(nullptr);
    plain.SetParent(nullptr);
}

// Setting the root's device stores it in every format reached through links, at any depth, and in
// no other format.
TEST_F(CustomItemViewFormatTest, OutputIsHandedToEveryLinkedFormat)
{
    auto& root = MakeFormat();
    auto& a = MakeFormat();
    auto& b = MakeFormat();
    auto& unlinked = MakeFormat();
    Link(root, a);
    Link(a, b);
    root.SetDisplayDevice(iv_File);
    EXPECT_EQ(a.StoredDisplayDevice(), iv_File);
    EXPECT_EQ(b.StoredDisplayDevice(), iv_File);
    EXPECT_EQ(unlinked.StoredDisplayDevice(), iv_No);
}

using TVisit = std::pair<Integer, const TLinesItem*>;

// Runs ForEachVisible from level 0 and records each level and item it reports, in order.
std::vector<TVisit> Walk(TCustomItemViewFormat& root, bool skip = false)
{
    std::vector<TVisit> visits;
    root.ForEachVisible(0, 0, skip, [&](Integer level, TLinesItem* item) { visits.emplace_back(level, item); });
    return visits;
}

TEST_F(CustomItemViewFormatTest, ForEachVisibleReportsWhatTheFormatControlShows)
{
    // NoSelf is left out but its child Below is shown, NoChildren is shown without its child, and
    // on the screen PrinterOnly is missing.
    TFlaggedTree tree = MakeFlaggedTree(false);
    // The linked formats are roots of their own trees: each child is at level 1.
    const std::vector<TVisit> expected { { 0, &tree.Root }, { 1, &tree.Below }, { 1, &tree.NoChildren } };
    EXPECT_EQ(Walk(tree.Root), expected);
    // With the skip flag only the root itself is left out; the rest stays the same.
    EXPECT_EQ(Walk(tree.Root, true), std::vector<TVisit>(expected.begin() + 1, expected.end()));

    tree.Root.SetDisplayDevice(iv_Printer);
    // On the printer PrinterOnly is added, which makes four.
    EXPECT_EQ(Walk(tree.Root).size(), 4u) << "the printer shows the printer-only one too";
}

TEST_F(CustomItemViewFormatTest, ForEachVisibleCountsTheTargetsOwnDepth)
{
    auto& root = MakeFormat();
    auto& parent = MakeFormat();
    auto& child = MakeFormat();
    child.SetParent(&parent);
    Link(root, child);
    // The child is reached through a link at level 1, but its own parent adds one more level, so
    // it is reported at 2.
    const std::vector<TVisit> expected { { 0, &root }, { 2, &child } };
    EXPECT_EQ(Walk(root), expected);
    child.SetParent(nullptr);
}

TEST_F(CustomItemViewFormatTest, ForEachVisibleShowsNothingOfAFormatHiddenInItsOutput)
{
    auto& root = MakeFormat();
    Link(root, MakeFormat());
    // When the root is hidden on the current output, nothing below it is reported either.
    SetControl(root, { iv_No });
    EXPECT_TRUE(Walk(root).empty());
}

// A format's children may be links of its own kind, plain tree links, links to other
// objects and formats hung there directly: each one that stands for a format is walked.
TEST_F(CustomItemViewFormatTest, ForEachVisibleWalksEveryChildThatStandsForAFormat)
{
    auto& root = MakeFormat();
    auto& viaFormatLink = MakeFormat();
    auto& viaTreeLink = MakeFormat();
    auto& direct = MakeFormat();
    Link(root, viaFormatLink);
    auto treeLink = std::make_unique<TTreeItemObjectLink>();
    treeLink->SetTarget(&viaTreeLink);
    treeLink->SetParent(&root);
    // A link whose target is not a format and a link with no target are both skipped.
    TCustomTreeItem notAFormat;
    auto strayLink = std::make_unique<TTreeItemObjectLink>();
    strayLink->SetTarget(&notAFormat);
    strayLink->SetParent(&root);
    direct.SetParent(&root);
    auto emptyLink = std::make_unique<TViewFormatObjectLink>();
    emptyLink->SetParent(&root);

    // The direct child counts its parent among its own ancestors.
    const std::vector<TVisit> expected { { 0, &root }, { 1, &viaFormatLink }, { 1, &viaTreeLink }, { 2, &direct } };
    EXPECT_EQ(Walk(root), expected);
    direct.SetParent(nullptr);
}

// The handler may free what the walk has not reached yet: it goes on with what is left.
TEST_F(CustomItemViewFormatTest, ForEachVisibleGoesOnAfterTheHandlerFreesALaterFormat)
{
    auto& root = MakeFormat();
    std::vector<TCustomItemViewFormat*> below;
    std::vector<TViewFormatObjectLink*> links;
    for (int i = 0; i < 3; ++i) {
        below.push_back(&MakeFormat());
        links.push_back(&Link(root, *below.back()));
    }
    std::vector<TVisit> visits;
    root.ForEachVisible(0, 0, false, [&](Integer level, TLinesItem* item) {
        visits.emplace_back(level, item);
        // Link 1 is freed while below[0] is being visited, so below[1] is never reported and the
        // walk goes on to below[2].
        if (item == below[0]) delete links[1];
    });
    const std::vector<TVisit> expected { { 0, &root }, { 1, below[0] }, { 1, below[2] } };
    EXPECT_EQ(visits, expected);
}

// The targets of the links below Item, depth first, with their depth.
void CollectLinks(const TCustomTreeItem& item, Integer depth, std::vector<TVisit>& out)
{
    // Only format links are followed; any other child is skipped together with everything below
    // it.
    item.GetChildren().ForEach([&](TStreamableObject* child) {
        auto* link = As<TViewFormatObjectLink>(child);
        if (!link) return;
        out.emplace_back(depth, link->GetTargetFormat());
        CollectLinks(*link, depth + 1, out);
    });
}

std::vector<TVisit> LinkTreeOf(const TCustomTreeItem& dest)
{
    std::vector<TVisit> out;
    CollectLinks(dest, 0, out);
    return out;
}

TEST_F(CustomItemViewFormatTest, BuildLinkTreeMirrorsTheTree)
{
    auto& root = MakeFormat();
    auto& a = MakeFormat();
    auto& b = MakeFormat();
    auto& c = MakeFormat();
    Link(root, a);
    Link(a, b);
    Link(root, c);
    TCustomTreeItem dest;
    root.BuildLinkTree(&dest, false, false);
    // dest gets one link for the root at depth 0, and the links below it copy the root's own link
    // structure.
    const std::vector<TVisit> expected { { 0, &root }, { 1, &a }, { 2, &b }, { 1, &c } };
    EXPECT_EQ(LinkTreeOf(dest), expected);
}

TEST_F(CustomItemViewFormatTest, BuildLinkTreeHonoursTheChecksOnlyWhenAsked)
{
    TFlaggedTree tree = MakeFlaggedTree(true);
    TCustomTreeItem inControl;
    // With the control check PrinterOnly is kept, because here it is printer-only through
    // Visibility and not through the control; NoSelf and UnderNoChildren drop out as before.
    tree.Root.BuildLinkTree(&inControl, true, false);
    const std::vector<TVisit> control { { 0, &tree.Root }, { 1, &tree.Below }, { 1, &tree.PrinterOnly },
        { 1, &tree.NoChildren } };
    EXPECT_EQ(LinkTreeOf(inControl), control);

    TCustomTreeItem visible;
    tree.Root.BuildLinkTree(&visible, false, true);
    EXPECT_EQ(LinkTreeOf(visible).size(), 5u) << "all but the format the screen does not show";

    TCustomTreeItem all;
    tree.Root.BuildLinkTree(&all, false, false);
    EXPECT_EQ(LinkTreeOf(all).size(), 6u);
}

TEST_F(CustomItemViewFormatTest, BuildLinkTreeOfAFormatDescribingAFormatLinksThatOne)
{
    auto& described = MakeFormat();
    // A format built around another format describes it, so the link tree it builds points at that
    // one and not at itself.
    TCustomItemViewVisibilityFormat proxy(&described, -1, -1, 0);
    TCustomTreeItem dest;
    proxy.BuildLinkTree(&dest, false, false);
    EXPECT_EQ(LinkTreeOf(dest), (std::vector<TVisit> { { 0, &described } }));
}

// A format whose links cannot be built.
class TFailingFormat : public TCustomItemViewVisibilityFormat {
public:
    void BuildLinkTree(TCustomTreeItem*, bool, bool) override { throw std::runtime_error("broken"); }
};

TEST_F(CustomItemViewFormatTest, AChildThatFailsIsSkippedAndTheWalkGoesOn)
{
    auto& root = MakeFormat();
    TFailingFormat failing;
    auto& after = MakeFormat();
    // The failing format's links cannot be built, so it is left out and the link after it is still
    // built.
    Link(root, failing);
    Link(root, after);
    TCustomTreeItem dest;
    root.BuildLinkTree(&dest, false, false);
    EXPECT_EQ(LinkTreeOf(dest), (std::vector<TVisit> { { 0, &root }, { 1, &after } }));
    // Frees root's links while failing, a local object, still exists.
    root.GetChildren().FreeAll();
}

TEST_F(CustomItemViewFormatTest, LinksBuiltUnderAFormatBelongToIt)
{
    auto& root = MakeFormat();
    Link(root, MakeFormat());
    auto dest = std::make_unique<TCustomItemViewVisibilityFormat>();
    root.BuildLinkTree(dest.get(), false, false);
    // The first child of dest is the link built for the root.
    auto* top = As<TViewFormatObjectLink>(dest->GetChildren().At(0));
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->GetCreatedByParent());
    dest.reset(); // frees the link it was given; the sanitizer tree sees a leak otherwise
}

TEST_F(CustomItemViewFormatTest, FreeingAFormatFreesOnlyTheLinksItMade)
{
    auto root = std::make_unique<TCustomItemViewVisibilityFormat>();
    auto& target = MakeFormat();
    Link(*root, target);
    TViewFormatObjectLink foreign;
    foreign.SetParent(root.get());
    auto& child = MakeFormat();
    child.SetParent(root.get());

    // Freeing root leaves the foreign link and the directly hung child in place and unparented.
    root.reset();
    EXPECT_EQ(foreign.GetParent(), nullptr);
    EXPECT_EQ(child.GetParent(), nullptr);
    EXPECT_EQ(target.GetChildren().GetCount(), 0);
}

TEST_F(CustomItemViewFormatTest, CopyTakesTheSettingsAndLinksOfItsOwn)
{
    TComponent described(nullptr);
    auto& source = MakeFormat(7);
    auto& target = MakeFormat();
    // The source's object, device, control, visibility, id and a tagged link are all set, so each
    // one can be checked in the copy.
    source.SetObject(&described);
    source.SetDisplayDevice(iv_Excel);
    SetControl(source, { iv_Screen, iv_ReadOnly });
    source.SetVisibility(TVisibility { iv_File });
    Link(source, target).SetTag(5);

    // With a null target CopyTo creates the copy, which the test then owns.
    TStreamableObject* dest = nullptr;
    source.CopyTo(dest);
    std::unique_ptr<TStreamableObject> owned(dest);
    auto* copy = As<TCustomItemViewVisibilityFormat>(dest);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Id, 7);
    EXPECT_EQ(copy->GetObject(), &described);
    EXPECT_EQ(copy->StoredDisplayDevice(), iv_Excel);
    EXPECT_EQ(copy->GetVisibilityInFormatControl(), (TVisibilityInFormatControl { iv_Screen, iv_ReadOnly }));
    EXPECT_EQ(copy->GetVisibility(), TVisibility { iv_File });
    ASSERT_EQ(copy->GetChildren().GetCount(), 1);
    auto* link = As<TViewFormatObjectLink>(copy->GetChildren().At(0));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetTargetFormat(), &target);
    EXPECT_EQ(link->GetTag(), 5);
    // The link is made again under the copy, with the same target and tag.
    EXPECT_EQ(link->GetParent(), copy);
}

TEST_F(CustomItemViewFormatTest, CopyIntoAFormatKeepsTheChildrenItDoesNotOwn)
{
    auto& source = MakeFormat();
    auto& dest = MakeFormat();
    auto& foreignChild = MakeFormat();
    foreignChild.SetParent(&dest);
    TStreamableObject* target = &dest;
    // Copying into an existing format unparents the children it does not own; the source has no
    // links, so dest ends with none.
    source.CopyTo(target);
    EXPECT_EQ(foreignChild.GetParent(), nullptr);
    EXPECT_EQ(dest.GetChildren().GetCount(), 0);
}

TEST_F(CustomItemViewFormatTest, KeyTextIsTheOwnersAndObjectsNameAndTheId)
{
    TComponent form(nullptr);
    form.SetName(u"F_Main");
    auto* field = new TComponent(&form);
    field->SetName(u"Length");
    TComponent loose(nullptr);
    loose.SetName(u"Loose");

    // The key text is the owner's name, a dot and the object's name, followed by the id. Without
    // an owner only the object's name comes before the id, and without an object only the id is
    // left.
    EXPECT_EQ(TCustomItemViewFormat(field, -1, -1, 3).GetKeyText(), u"F_Main.Length3");
    EXPECT_EQ(TCustomItemViewFormat(&loose, -1, -1, 0).GetKeyText(), u"Loose0");
    EXPECT_EQ(TCustomItemViewFormat(nullptr, -1, -1, -1).GetKeyText(), u"-1");
}

TEST_F(CustomItemViewFormatTest, DataObjectComesFromTheEvent)
{
    auto& format = MakeFormat();
    // Without a handler there is no data object; with one, the handler's answer is returned.
    EXPECT_EQ(format.GetDataObject(), nullptr);
    TComponent data(nullptr);
    format.OnGetDataObject = [&](TCustomItemViewFormat*, TObject*& object) { object = &data; };
    EXPECT_EQ(format.GetDataObject(), &data);
}

} // namespace
