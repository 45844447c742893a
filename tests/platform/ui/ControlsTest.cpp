/*
 * Tests the core of TControl and TWinControl. Size limits held in TSizeConstraints are applied by
 * SetBounds, by the single setters and by any change to a limit; OnResize runs when the size
 * actually changes. Further tests cover the parent and child lists and their refusal of cycles,
 * the order in which a windowed control frees its children, message dispatch through chained
 * message maps and a replaceable WindowProc, the change notifications a control sends itself,
 * coordinate conversion and z-order. Most controls are made with no owner, and tests that parent
 * stack objects take the parent away again before they end.
 */
#include "platform/ui/Controls.h"

#include "platform/rtl/Exceptions.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// One case: the four limits, where 0 means no limit, the size asked for and the size SetBounds
// must give.
struct TBoundsCase {
    const char* Name;
    Integer MinWidth, MaxWidth, MinHeight, MaxHeight;
    Integer Width, Height;             // asked for
    Integer ExpectedWidth, ExpectedHeight;
};

// A size under a minimum is raised to it and one over a maximum is cut to it: "below the minimum"
// asks for 100x50 against minimums 300x200 and gets 300x200. A negative size becomes 0 with no
// limits, or the minimum when there is one, so -10x-1 becomes 50x20.
const TBoundsCase kBoundsCases[] = {
    { "no limits", 0, 0, 0, 0, 640, 480, 640, 480 },
    { "below the minimum", 300, 0, 200, 0, 100, 50, 300, 200 },
    { "above the maximum", 0, 400, 0, 300, 900, 700, 400, 300 },
    { "inside both limits", 100, 800, 100, 600, 500, 400, 500, 400 },
    { "exactly on the limits", 100, 800, 100, 600, 800, 100, 800, 100 },
    { "only width limited", 0, 200, 0, 0, 900, 900, 200, 900 },
    { "negative size without limits", 0, 0, 0, 0, -10, -1, 0, 0 },
    { "negative size below a minimum", 50, 0, 20, 0, -10, -1, 50, 20 },
};

class SetBoundsConstraints : public ::testing::TestWithParam<TBoundsCase> {};

TEST_P(SetBoundsConstraints, SizeIsBroughtWithinTheLimitsAndPositionIsKept)
{
    const TBoundsCase& c = GetParam();
    TControl control(nullptr);
    TSizeConstraints& limits = control.Constraints();
    limits.SetMinWidth(c.MinWidth);
    limits.SetMaxWidth(c.MaxWidth);
    limits.SetMinHeight(c.MinHeight);
    limits.SetMaxHeight(c.MaxHeight);

    // The position (-30, 45) is the same in every case and must come back unchanged, negative Left
    // included.
    control.SetBounds(-30, 45, c.Width, c.Height);

    EXPECT_EQ(control.GetBoundsRect(), Bounds(-30, 45, c.ExpectedWidth, c.ExpectedHeight));
}

INSTANTIATE_TEST_SUITE_P(Cases, SetBoundsConstraints, ::testing::ValuesIn(kBoundsCases), CaseName());

TEST(SizeConstraints, SinglePropertySettersGoThroughTheLimits)
{
    TControl control(nullptr);
    control.Constraints().SetMaxWidth(100);
    control.Constraints().SetMinHeight(60);
    // The single setters clamp too: 500 is cut to the maximum 100 and 10 raised to the minimum 60.
    control.SetWidth(500);
    control.SetHeight(10);
    EXPECT_EQ(control.GetWidth(), 100);
    EXPECT_EQ(control.GetHeight(), 60);
}

TEST(SizeConstraints, ChangingALimitReappliesItToTheCurrentBounds)
{
    TControl control(nullptr);
    control.SetBounds(10, 20, 500, 50);

    // A new limit clamps the present size at once: width 500 becomes 300 while the position stays.
    control.Constraints().SetMaxWidth(300);
    EXPECT_EQ(control.GetBoundsRect(), Bounds(10, 20, 300, 50));

    control.Constraints().SetMinHeight(100);
    EXPECT_EQ(control.GetBoundsRect(), Bounds(10, 20, 300, 100));

    // Lifting a limit does not give back the size that was cut.
    control.Constraints().SetMaxWidth(0);
    // The width stays at the 300 it was cut to.
    EXPECT_EQ(control.GetWidth(), 300);
}

TEST(SizeConstraints, ContradictingLimitsMoveTheOtherLimit)
{
    TSizeConstraints limits(nullptr);
    limits.SetMaxWidth(200);
    // A minimum above the present maximum raises the maximum to match, so both become 300 instead
    // of the call being refused.
    limits.SetMinWidth(300);
    EXPECT_EQ(limits.GetMinWidth(), 300);
    EXPECT_EQ(limits.GetMaxWidth(), 300);

    limits.SetMinHeight(150);
    // A maximum below the present minimum lowers the minimum to match, so both become 100.
    limits.SetMaxHeight(100);
    EXPECT_EQ(limits.GetMinHeight(), 100);
    EXPECT_EQ(limits.GetMaxHeight(), 100);

    // 0 is "no limit", never a maximum below the minimum.
    limits.SetMaxHeight(0);
    EXPECT_EQ(limits.GetMinHeight(), 100);
}

TEST(SizeConstraints, NegativeLimitIsRefusedAndChangesNothing)
{
    TControl control(nullptr);
    control.Constraints().SetMinWidth(40);
    // Negative limits throw ERangeError, and the earlier 40 and the unset maximum of 0 survive.
    EXPECT_THROW(control.Constraints().SetMinWidth(-1), ERangeError);
    EXPECT_THROW(control.Constraints().SetMaxHeight(-5), ERangeError);
    EXPECT_EQ(control.Constraints().GetMinWidth(), 40);
    EXPECT_EQ(control.Constraints().GetMaxHeight(), 0);
}

TEST(ControlResize, FiresOnlyWhenTheSizeChangesAndSeesTheNewSize)
{
    TControl control(nullptr);
    std::vector<TSize> seen;
    control.OnResize = [&](TObject* sender) {
        auto* c = static_cast<TControl*>(sender);
        seen.push_back({ c->GetWidth(), c->GetHeight() });
    };

    // The first SetBounds changes the size and fires; moving Left or Top and repeating the same
    // bounds fire nothing; only the new height of 80 fires again.
    control.SetBounds(0, 0, 100, 50);
    control.SetLeft(70);
    control.SetTop(-3);
    control.SetBounds(70, -3, 100, 50);
    control.SetHeight(80);

    EXPECT_EQ(seen, (std::vector<TSize> { { 100, 50 }, { 100, 80 } }));
}

TEST(ControlResize, OnResizeSeesTheSizeBeforeTheMaximumCutAndAfterTheMinimum)
{
    struct TCase {
        const char* Name;
        Integer MinWidth, MaxWidth, MinHeight, MaxHeight;
        Integer Width, Height;
        std::vector<TSize> Seen;
    };
    // A size over the maximum reaches OnResize twice, first as asked (400x300) and again once cut
    // (100x80); a size under the minimum is raised before a single call (60x40); asking for the
    // present 50x50 fires nothing.
    const TCase cases[] = {
        { "above the maximum", 0, 100, 0, 80, 400, 300, { { 400, 300 }, { 100, 80 } } },
        { "below the minimum", 60, 0, 40, 0, 10, 5, { { 60, 40 } } },
        { "within the limits", 10, 500, 10, 500, 200, 100, { { 200, 100 } } },
        { "the maximum already held", 0, 50, 0, 50, 50, 50, {} },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TControl control(nullptr);
        control.SetBounds(0, 0, 50, 50);
        control.Constraints().SetMinWidth(c.MinWidth);
        control.Constraints().SetMaxWidth(c.MaxWidth);
        control.Constraints().SetMinHeight(c.MinHeight);
        control.Constraints().SetMaxHeight(c.MaxHeight);
        std::vector<TSize> seen;
        control.OnResize = [&](TObject*) { seen.push_back({ control.GetWidth(), control.GetHeight() }); };
        control.SetBounds(0, 0, c.Width, c.Height);
        EXPECT_EQ(seen, c.Seen);
        // With no call seen the size is still the 50x50 set before the limits; otherwise it ends
        // at the last size OnResize saw.
        EXPECT_EQ(control.GetWidth(), c.Seen.empty() ? 50 : c.Seen.back().cx);
        EXPECT_EQ(control.GetHeight(), c.Seen.empty() ? 50 : c.Seen.back().cy);
    }
}

TEST(ControlResize, ASizeThatOnResizeSetsIsCutAfterTheHandler)
{
    TControl control(nullptr);
    control.Constraints().SetMaxWidth(300);
    std::vector<Integer> seen;
    control.OnResize = [&](TObject*) {
        seen.push_back(control.GetWidth());
        if (control.GetWidth() == 200) control.SetWidth(900);
    };
    control.SetWidth(200);
    // SetWidth(200) fires with 200; the handler sets 900, which fires again uncut; the maximum of
    // 300 is applied after the handler and fires a third time. The width ends at 300.
    EXPECT_EQ(seen, (std::vector<Integer> { 200, 900, 300 }));
    EXPECT_EQ(control.GetWidth(), 300);
}

TEST(ControlVisibility, ShowAndHideSetVisible)
{
    TControl control(nullptr);
    EXPECT_TRUE(control.GetVisible());
    control.Hide();
    EXPECT_FALSE(control.GetVisible());
    control.Show();
    EXPECT_TRUE(control.GetVisible());
}

TEST(ControlText, CaptionAndTextAreOneText)
{
    TControl control(nullptr);
    // Caption and Text share one value, so setting either is seen through both.
    control.SetCaption(u"Zapisz");
    EXPECT_EQ(control.GetText(), u"Zapisz");
    control.SetText(u"Otwórz");
    EXPECT_EQ(control.GetCaption(), u"Otwórz");
}

class ControlParent : public ::testing::Test {
protected:
    TWinControl First { nullptr };
    TWinControl Second { nullptr };
};

TEST_F(ControlParent, SetParentMovesTheControlBetweenChildLists)
{
    TControl a(nullptr), b(nullptr);
    a.SetParent(&First);
    b.SetParent(&First);
    ASSERT_EQ(First.ControlCount(), 2);
    EXPECT_EQ(First.Controls(0), &a);
    EXPECT_EQ(First.Controls(1), &b);

    // Moving a to Second takes it out of First's list, leaving b at index 0.
    a.SetParent(&Second);
    EXPECT_EQ(a.GetParent(), &Second);
    ASSERT_EQ(First.ControlCount(), 1);
    EXPECT_EQ(First.Controls(0), &b);
    EXPECT_EQ(Second.ControlCount(), 1);

    a.SetParent(nullptr);
    EXPECT_EQ(a.GetParent(), nullptr);
    EXPECT_EQ(Second.ControlCount(), 0);
    b.SetParent(nullptr);
}

TEST_F(ControlParent, SettingTheSameParentTwiceListsTheControlOnce)
{
    TControl a(nullptr);
    a.SetParent(&First);
    // Setting the same parent again changes nothing in the list.
    a.SetParent(&First);
    EXPECT_EQ(First.ControlCount(), 1);
    a.SetParent(nullptr);
}

TEST_F(ControlParent, ACycleIsRefusedAndTheTreeStaysAsItWas)
{
    Second.SetParent(&First);
    TWinControl inner(nullptr);
    inner.SetParent(&Second);

    // First can be neither its own parent nor the child of its grandchild inner; both calls throw
    // EInvalidOperation.
    EXPECT_THROW(First.SetParent(&First), EInvalidOperation);
    EXPECT_THROW(First.SetParent(&inner), EInvalidOperation);
    EXPECT_EQ(First.GetParent(), nullptr);
    EXPECT_EQ(inner.GetParent(), &Second);
    // ContainsControl searches below the direct children: inner is First's grandchild.
    EXPECT_TRUE(First.ContainsControl(&inner));
    EXPECT_FALSE(inner.ContainsControl(&First));

    inner.SetParent(nullptr);
    Second.SetParent(nullptr);
}

TEST_F(ControlParent, ControlsOutOfRangeRaisesListError)
{
    TControl a(nullptr);
    a.SetParent(&First);
    // Valid indices run from 0 to ControlCount() - 1; an index past either end throws EListError.
    EXPECT_THROW(First.Controls(1), EListError);
    EXPECT_THROW(First.Controls(-1), EListError);
    a.SetParent(nullptr);
}

TEST_F(ControlParent, AChildFreedFirstLeavesItsParentsList)
{
    auto* child = new TControl(nullptr);
    child->SetParent(&First);
    // A deleted child removes itself from its parent's list.
    delete child;
    EXPECT_EQ(First.ControlCount(), 0);
}

// A child that looks at its parent while it is being destroyed.
class TParentProbe : public TControl {
public:
    TParentProbe(TComponent* owner, std::vector<Integer>& log) : TControl(owner), FLog(log) {}
    // Logs the parent's child count as seen during destruction, or -1 when there is no parent.
    ~TParentProbe() override { FLog.push_back(GetParent() ? GetParent()->ControlCount() : -1); }

private:
    std::vector<Integer>& FLog;
};

// An owner that counts the removals it is told of.
class TRemovalCounter : public TComponent {
public:
    using TComponent::TComponent;
    int Removed { 0 };

protected:
    // The base handling runs first; only opRemove is counted.
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == TOperation::opRemove) ++Removed;
    }
};

TEST(WinControlDestruction, FreesItsChildrenWhoeverOwnsThemWhileItIsStillWhole)
{
    std::vector<Integer> seenParentCounts;
    TRemovalCounter otherOwner(nullptr);
    auto* parent = new TWinControl(nullptr);
    auto* unowned = new TParentProbe(nullptr, seenParentCounts);
    auto* ownedElsewhere = new TParentProbe(&otherOwner, seenParentCounts);
    auto* ownedByParent = new TParentProbe(parent, seenParentCounts);
    auto* nested = new TWinControl(parent);
    auto* grandChild = new TParentProbe(nullptr, seenParentCounts);
    unowned->SetParent(parent);
    ownedElsewhere->SetParent(parent);
    ownedByParent->SetParent(parent);
    nested->SetParent(parent);
    grandChild->SetParent(nested);

    // The children are freed from the last one back. nested goes first, and frees grandChild,
    // which sees nested still holding it (1). Then ownedByParent sees 3, ownedElsewhere 2 and
    // unowned 1, giving {1, 3, 2, 1}.
    delete parent;

    // Last child first; each saw its parent still listing it.
    EXPECT_EQ(seenParentCounts, (std::vector<Integer> { 1, 3, 2, 1 }));
    EXPECT_EQ(otherOwner.ComponentCount(), 0);
    // The other owner is told once that its component went, and ends owning none.
    EXPECT_EQ(otherOwner.Removed, 1);
}

TEST(WinControlDestruction, OwnedComponentsThatAreNoChildrenGoToo)
{
    std::vector<Integer> seenParentCounts;
    auto* parent = new TWinControl(nullptr);
    // Owned by parent but never given a parent, so it is freed as an owned component and logs -1.
    new TParentProbe(parent, seenParentCounts);
    delete parent;
    EXPECT_EQ(seenParentCounts, (std::vector<Integer> { -1 }));
}

// --- Messages and their dispatch

// Two generations of handlers: the derived class takes over WM_SIZE and passes
// it on, and adds CM_HINTSHOW of its own.
class TBaseHandlers : public TWinControl {
    KELVO_CLASS(TBaseHandlers, TWinControl)
    KELVO_MESSAGE_MAP()

    explicit TBaseHandlers(TComponent* owner) : TWinControl(owner) {}
    std::vector<String> Calls;

protected:
    void WMSize(TMessage& m) { Calls.push_back(u"base size"); m.Result = 1; }
    void WMMove(TMessage&) { Calls.push_back(u"base move"); }
};

class TDerivedHandlers : public TBaseHandlers {
    KELVO_CLASS(TDerivedHandlers, TBaseHandlers)
    KELVO_MESSAGE_MAP()

    explicit TDerivedHandlers(TComponent* owner) : TBaseHandlers(owner) {}

private:
    void WMSize(TMessage& m)
    {
        Calls.push_back(u"derived size");
        // Runs the base class's WM_SIZE handler, which sets Result to 1; adding 10 afterwards
        // gives the 11 the test expects.
        DispatchInherited(inherited::MessageMap(), m);
        m.Result += 10;
    }
    void CMHintShow(TMessage& m)
    {
        Calls.push_back(u"derived hint");
        // No ancestor handles it: the inherited handling is the default one.
        DispatchInherited(inherited::MessageMap(), m);
    }
};

KELVO_DEFINE_CLASS(TBaseHandlers, TWinControl)
KELVO_DEFINE_CLASS(TDerivedHandlers, TBaseHandlers)

const TMessageMap& TBaseHandlers::MessageMap()
{
    // Each map starts from its parent class's map, so a message not listed here, such as WM_MOVE
    // in the derived map, is looked up further up the chain.
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TBaseHandlers::WMSize>(WM_SIZE),
        On<&TBaseHandlers::WMMove>(WM_MOVE),
    } };
    return map;
}

const TMessageMap& TDerivedHandlers::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TDerivedHandlers::WMSize>(WM_SIZE),
        On<&TDerivedHandlers::CMHintShow>(CM_HINTSHOW),
    } };
    return map;
}

TEST(MessageDispatch, TheNearestHandlerTakesTheMessageAndCanPassItOn)
{
    TDerivedHandlers control(nullptr);

    // The derived handler runs first, calls the base one, and returns 1 + 10.
    EXPECT_EQ(control.Perform(WM_SIZE), 11);
    control.Perform(WM_MOVE);
    // No ancestor handles CM_HINTSHOW, so the default handling answers and the result is 0.
    EXPECT_EQ(control.Perform(CM_HINTSHOW), 0);

    EXPECT_EQ(control.Calls, (std::vector<String> { u"derived size", u"base size", u"base move", u"derived hint" }));
}

TEST(MessageDispatch, AMessageWithoutHandlerGoesToTheDefaultHandling)
{
    TDerivedHandlers windowed(nullptr);
    TControl plain(nullptr);
    // The windowed default answers WM_NCHITTEST with HTCLIENT, and no handler in the maps is
    // called, so Calls stays empty.
    EXPECT_EQ(windowed.Perform(WM_NCHITTEST), HTCLIENT);
    EXPECT_EQ(plain.Perform(WM_NCHITTEST), 0) << "a control without a window has no default handling";
    EXPECT_TRUE(windowed.Calls.empty());
}

TEST(MessageDispatch, ASubclassedWindowProcSeesMessagesFirstAndPassesTheRestOn)
{
    TDerivedHandlers control(nullptr);
    // The previous WindowProc is kept and called for every other message, so the replacement only
    // sees messages before the normal dispatch.
    const TWndMethod original = control.WindowProc;
    control.WindowProc = [&](TMessage& m) {
        if (m.Msg == WM_MOVE) {
            m.Result = 42;
            return;
        }
        original(m);
    };

    EXPECT_EQ(control.Perform(WM_MOVE), 42);
    EXPECT_EQ(control.Perform(WM_SIZE), 11);
    EXPECT_EQ(control.Calls, (std::vector<String> { u"derived size", u"base size" }));
}

// Records the change notifications a control sends itself.
class TChangeLog : public TControl {
public:
    explicit TChangeLog(TComponent* owner) : TControl(owner)
    {
        // Logs the message number and WParam of every message the control sends itself, then hands
        // it to WndProc.
        WindowProc = [this](TMessage& m) {
            Messages.push_back({ m.Msg, m.WParam });
            WndProc(m);
        };
    }
    std::vector<std::pair<Cardinal, WPARAM>> Messages;
};

struct TChangeCase {
    const char* Name;
    std::function<void(TControl&)> Change;
    std::vector<std::pair<Cardinal, WPARAM>> Expected;
};

// Only a real change sends a message; CM_VISIBLECHANGED carries the new visibility in WParam, 0 on
// hiding and 1 on showing.
const TChangeCase kChangeCases[] = {
    { "disabling", [](TControl& c) { c.SetEnabled(false); }, { { CM_ENABLEDCHANGED, 0 } } },
    { "enabling the enabled", [](TControl& c) { c.SetEnabled(true); }, {} },
    { "new text", [](TControl& c) { c.SetText(u"Nowy"); }, { { CM_TEXTCHANGED, 0 } } },
    { "new caption", [](TControl& c) { c.SetCaption(u"Nowy"); }, { { CM_TEXTCHANGED, 0 } } },
    { "same text", [](TControl& c) { c.SetText(u"Stary"); }, {} },
    { "hiding", [](TControl& c) { c.Hide(); }, { { CM_VISIBLECHANGED, 0 } } },
    { "hiding and showing", [](TControl& c) { c.Hide(); c.Show(); }, { { CM_VISIBLECHANGED, 0 }, { CM_VISIBLECHANGED, 1 } } },
    { "showing the visible", [](TControl& c) { c.Show(); }, {} },
};

class ChangeNotifications : public ::testing::TestWithParam<TChangeCase> {};

TEST_P(ChangeNotifications, OnlyARealChangeIsAnnounced)
{
    TChangeLog control(nullptr);
    control.SetText(u"Stary");
    // The starting text and its notification are cleared away, so "same text" really repeats the
    // present text.
    control.Messages.clear();
    GetParam().Change(control);
    EXPECT_EQ(control.Messages, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangeNotifications, ::testing::ValuesIn(kChangeCases), CaseName());

TEST(ControlCoordinates, ClientPointsAndScreenPointsConvertBothWays)
{
    TWinControl form(nullptr);
    auto* panel = new TWinControl(nullptr);
    auto* label = new TControl(nullptr);
    panel->SetParent(&form);
    label->SetParent(panel);
    form.SetBounds(100, 50, 400, 300);
    panel->SetBounds(10, 20, 200, 100);
    label->SetBounds(3, 4, 50, 10);

    // The offsets add up: form at (100, 50), panel at (10, 20) inside it, label at (3, 4), so 100
    // + 10 + 3 = 113 and 50 + 20 + 4 = 74.
    EXPECT_EQ(label->ClientOrigin(), Point(113, 74));
    EXPECT_EQ(label->ClientToScreen(Point(1, 2)), Point(114, 76));
    EXPECT_EQ(label->ScreenToClient(Point(114, 76)), Point(1, 2));
    // The panel's client origin is (110, 70), so screen (0, 0) is (-110, -70) in it.
    EXPECT_EQ(panel->ScreenToClient(Point(0, 0)), Point(-110, -70));
    // The client rect starts at (0, 0) and has the control's size.
    EXPECT_EQ(label->GetClientRect(), Rect(0, 0, 50, 10));
}

TEST(ControlZOrder, BringToFrontAndSendToBackReorderTheSiblings)
{
    TWinControl parent(nullptr);
    TControl* a = new TControl(nullptr);
    TControl* b = new TControl(nullptr);
    TControl* c = new TControl(nullptr);
    for (TControl* child : { a, b, c }) child->SetParent(&parent);
    auto order = [&] {
        std::vector<TControl*> result;
        for (Integer i = 0; i < parent.ControlCount(); ++i) result.push_back(parent.Controls(i));
        return result;
    };

    // BringToFront moves a to the end of the list, and SendToBack moves c to index 0.
    a->BringToFront();
    EXPECT_EQ(order(), (std::vector<TControl*> { b, c, a }));
    c->SendToBack();
    EXPECT_EQ(order(), (std::vector<TControl*> { c, b, a }));
    TControl loose(nullptr);
    loose.BringToFront(); // no parent: nothing to reorder
}

} // namespace
