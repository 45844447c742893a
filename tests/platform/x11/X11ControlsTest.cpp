// Before the fixture: X.h's macros would break the controls' names.
#include "platform/stdctrls/Buttons.h"
#include "platform/stdctrls/CustomListBox.h"
#include "platform/stdctrls/Labels.h"
#include "platform/stdctrls/Menus.h"
#include "platform/stdctrls/TrackBars.h"
#include "platform/stdctrls/WindowScrollBars.h"
#include "platform/graphics/Surface.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/ScreenImage.h"
#include "platform/rtl/IntConversions.h"
#include "platform/rtl/Utf.h"
#include "tests/platform/ui/TestOutput.h"
#include "tests/platform/x11/X11BackendFixture.h"
// After the fixture's gtest: X.h's None would break its templates.
#include "platform/x11/X11Screenshot.h"

#include <X11/keysym.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace {

// What a person sees of the controls on the X server's pixels, and what the
// pointer and keys sent to the form's X window do to them.
class X11ControlsTest : public X11BackendFixture {
protected:
    void SetUp() override
    {
        X11BackendFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        FForm->SetBounds(50, 40, 460, 320);
        ASSERT_TRUE(RunUntil([this] { return FPerson->PopupWindows().empty() && WindowSize() == TPoint { 460, 320 }; }));
    }

    TPoint WindowSize() const
    {
        XWindowAttributes attributes {};
        XGetWindowAttributes(FPerson->Connection(), FindWindow(), &attributes);
        return { attributes.width, attributes.height };
    }

    template <typename T>
    T* Add(const TRect& bounds)
    {
        auto* control = new T(FForm);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        control->SetParent(FForm);
        return control;
    }

    // The form's window as the server holds it, left for a person to look at. With
    // no pop-up over it, the server's pixels are first those the platform drew.
    void WritePng(const std::string& name, Window window = 0)
    {
        if (FPerson->PopupWindows().empty()) {
            const auto unlike = [this] { return PixelsUnlikeTheComposedScreen(FindWindow(), FForm->GetBoundsRect()); };
            EXPECT_TRUE(RunUntil([&] { return unlike() == 0; })) << unlike() << " pixels unlike the platform's";
        }
        const std::filesystem::path file = TestOutputFile(name.c_str());
        std::filesystem::remove(file);
        EXPECT_TRUE(WriteX11WindowPng(FPerson->Connection(), window ? window : FindWindow(), file.string()));
    }

    TPoint CentreInWindow(const TControl& control, const TRect& client)
    {
        return InWindow(control, Point((client.Left + client.Right) / 2, (client.Top + client.Bottom) / 2));
    }

    // The pixels of Window (on the screen at Place) that differ from the platform's
    // own picture of the screen there; with Repainted, from a picture where that
    // control paints itself anew, as a person would see it when nothing is stale.
    Integer PixelsUnlikeTheComposedScreen(Window window, const TRect& place, TControl* repainted = nullptr) const
    {
        const std::vector<unsigned long> pixels = FPerson->Pixels(window, Bounds(0, 0, place.Width(), place.Height()));
        if (repainted) repainted->Invalidate();
        const std::unique_ptr<TSurface> screen = ComposeScreen();
        if (pixels.empty()) return place.Width() * place.Height();
        Integer unlike = 0;
        for (Integer y = 0; y < place.Height(); ++y)
            for (Integer x = 0; x < place.Width(); ++x)
                if (pixels[static_cast<std::size_t>(y * place.Width() + x)] != PixelOf(screen->Pixel(place.Left + x, place.Top + y)))
                    ++unlike;
        return unlike;
    }

    // The longest run of dark pixels every other pixel (a dotted line) along a row of Rect.
    Integer LongestDottedRun(const TRect& rect) const
    {
        const std::vector<unsigned long> pixels = FPerson->Pixels(FindWindow(), rect);
        Integer longest = 0;
        for (Integer y = 0; y < rect.Height(); ++y) {
            const auto* row = pixels.data() + y * rect.Width();
            for (Integer x = 0; x < rect.Width(); ++x) {
                Integer end = x;
                while (end + 2 < rect.Width() && IsDark(row[end]) && !IsDark(row[end + 1]) && IsDark(row[end + 2])) end += 2;
                if (end > x) longest = std::max(longest, end - x + 1);
            }
        }
        return longest;
    }
};

// --- Track bar --------------------------------------------------------------------

struct TX11TipCase {
    TPositionToolTip Side;
    const char* Name;
};

const TX11TipCase kX11TipCases[] = { { ptTop, "top" }, { ptBottom, "bottom" }, { ptLeft, "left" } };

class X11TrackBarTip : public X11ControlsTest, public ::testing::WithParamInterface<TX11TipCase> {
protected:
    THintWindow* Tip(const TTrackBar& bar) const
    {
        for (Integer i = 0; i < bar.ComponentCount(); ++i)
            if (auto* tip = As<THintWindow>(bar.Components(i)); tip && tip->HandleAllocated()) return tip;
        return nullptr;
    }

    // The middle of the channel under the thumb at Thumb: the channel's white
    // shows there only while the thumb is elsewhere.
    Integer ChannelPixelsIn(const TTrackBar& bar, const TRect& thumb)
    {
        const TRect channel = const_cast<TTrackBar&>(bar).ChannelRect();
        const Integer x = (thumb.Left + thumb.Right) / 2;
        const Integer y = (channel.Top + channel.Bottom) / 2;
        const unsigned long white = PixelOf(clWindow);
        return PixelsIn(RectInWindow(bar, Rect(x - 1, y - 1, x + 2, y + 1)), [white](unsigned long rgb) { return rgb == white; });
    }
};

TEST_P(X11TrackBarTip, DraggingTheThumbShowsItsPositionOnTheNamedSideUntilTheRelease)
{
    const TX11TipCase& c = GetParam();
    auto* bar = Add<TTrackBar>(Bounds(150, 120, 220, 45));
    bar->SetMax(10);
    bar->SetPositionToolTip(c.Side);
    bar->SetPosition(6);
    const TRect to = bar->ThumbRect();
    bar->SetPosition(0);
    const TRect from = bar->ThumbRect();
    ASSERT_GT(to.Left, from.Left + 50);
    EXPECT_TRUE(RunUntil([&] { return ChannelPixelsIn(*bar, to) == 6; })) << "the channel, before the drag";
    EXPECT_EQ(ChannelPixelsIn(*bar, from), 0) << "the thumb at 0";

    FPerson->Press(FindWindow(), CentreInWindow(*bar, from));
    ASSERT_TRUE(RunUntil([this] { return FPerson->PopupWindows().size() == 1; })) << "the press on the thumb shows the tip";
    FPerson->MoveTo(FindWindow(), CentreInWindow(*bar, to), Button1Mask);
    ASSERT_TRUE(RunUntil([&] { return bar->GetPosition() == 6 && Tip(*bar) && Tip(*bar)->GetCaption() == u"6"; }))
        << bar->GetPosition();

    // On the screen: the tip beside the thumb on the named side, the info colour
    // around the position's dark digit; the thumb at its new place.
    const TPoint thumbTopLeft = bar->ClientToScreen(to.TopLeft());
    const TRect thumb = Bounds(thumbTopLeft.X, thumbTopLeft.Y, to.Width(), to.Height());
    const auto besideTheThumb = [&](const TRect& box) {
        // The gap between tip and thumb on the named side.
        const Integer gap = c.Side == ptTop ? thumb.Top - box.Bottom
            : c.Side == ptBottom            ? box.Top - thumb.Bottom
                                            : thumb.Left - box.Right;
        const bool onTheSide = gap >= 0 && gap <= 6;
        const bool centred = c.Side == ptLeft
            ? std::abs((box.Top + box.Bottom) / 2 - (thumb.Top + thumb.Bottom) / 2) <= 1
            : std::abs((box.Left + box.Right) / 2 - (thumb.Left + thumb.Right) / 2) <= 1;
        return onTheSide && centred;
    };
    ASSERT_TRUE(RunUntil([&] {
        const auto popups = FPerson->PopupWindows();
        return popups.size() == 1 && besideTheThumb(popups[0].Bounds) &&
            DarkPixelsIn(Bounds(1, 1, popups[0].Bounds.Width() - 2, popups[0].Bounds.Height() - 2), popups[0].Id) > 5;
    })) << "the tip beside the thumb, the digit on its pixels";
    const auto tip = FPerson->PopupWindows().front();
    const TRect box = tip.Bounds;
    ASSERT_TRUE(RunUntil([&] { return PixelsUnlikeTheComposedScreen(tip.Id, box) == 0; }))
        << PixelsUnlikeTheComposedScreen(tip.Id, box) << " pixels of the tip are not what the platform drew";
    EXPECT_EQ(PixelsUnlikeTheComposedScreen(tip.Id, box, Tip(*bar)), 0) << "the tip shows \"6\", not the press's \"0\"";
    const TRect inner = Bounds(1, 1, box.Width() - 2, box.Height() - 2);
    const unsigned long info = PixelOf(clInfoBk);
    EXPECT_GT(PixelsIn(inner, [info](unsigned long rgb) { return rgb == info; }, tip.Id), inner.Width() * inner.Height() / 2);
    EXPECT_TRUE(RunUntil([&] { return ChannelPixelsIn(*bar, from) == 6; })) << "the channel where the thumb was";
    EXPECT_EQ(ChannelPixelsIn(*bar, to), 0) << "the thumb's face at 6";
    WritePng(std::string("x11-track-bar-tip-") + c.Name + ".png");
    // The tip on its own, as the form's picture may not hold what lies beyond it.
    WritePng(std::string("x11-track-bar-tip-") + c.Name + "-tip.png", tip.Id);

    FPerson->Release(FindWindow(), CentreInWindow(*bar, to));
    EXPECT_TRUE(RunUntil([this] { return FPerson->PopupWindows().empty(); })) << "the release takes the tip away";
    EXPECT_EQ(bar->GetPosition(), 6);
}

INSTANTIATE_TEST_SUITE_P(Sides, X11TrackBarTip, ::testing::ValuesIn(kX11TipCases),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(X11ControlsTest, TicksSetOneByOneAreOnTheServersPixelsAndNoOthers)
{
    auto* bar = Add<TTrackBar>(Bounds(150, 120, 220, 45));
    bar->SetMax(10);
    bar->SetTickStyle(tsManual);
    bar->SetTick(3);
    bar->SetTick(7);
    // The column of each position, below the thumb where the ticks are.
    const auto column = [bar](Integer position) {
        bar->SetPosition(position);
        const TRect thumb = bar->ThumbRect();
        const Integer x = (thumb.Left + thumb.Right) / 2;
        return Rect(x, thumb.Bottom, x + 1, bar->ClientHeight());
    };
    struct TColumn {
        Integer Position;
        bool Tick;
    };
    const TColumn columns[] = { { 0, true }, { 2, false }, { 3, true }, { 5, false }, { 7, true }, { 8, false }, { 10, true } };
    std::vector<TRect> places;
    for (const TColumn& c : columns) places.push_back(column(c.Position));
    bar->SetPosition(5);
    ASSERT_TRUE(RunUntil([&] { return DarkPixelsIn(RectInWindow(*bar, places[2])) > 0; })) << "the bar is painted";
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        SCOPED_TRACE(columns[i].Position);
        const Integer dark = DarkPixelsIn(RectInWindow(*bar, places[i]));
        if (columns[i].Tick)
            EXPECT_GE(dark, 3) << "a tick";
        else
            EXPECT_EQ(dark, 0) << "no tick";
    }
    WritePng("x11-track-bar-manual-ticks.png");
}

// --- Context menus of controls without a window ---------------------------------

// What the person does once a menu window shows, with the window's place on the
// screen: the point it clicks, in the form's window (or -1, -1: none).
using TMenuAnswer = std::function<TPoint(const TRect& menu)>;

class X11LabelMenus : public X11ControlsTest {
protected:
    // Right-clicks the label; the person then waits, on a thread of its own, as the
    // program waits in the menu, for an override-redirect window with dark text
    // on it, leaves its picture as Png and clicks where Answer says. The menu's
    // place on the screen; empty when none showed.
    TRect RightClickAndAnswer(const TControl& label, const std::string& png, const TMenuAnswer& answer)
    {
        std::atomic<bool> done { false };
        TRect shown;
        FPerson->Click(FindWindow(), InWindow(label, Point(10, 8)), Button3);
        std::thread person([&] {
            const auto deadline = std::chrono::steady_clock::now() + kDeadline;
            while (std::chrono::steady_clock::now() < deadline && shown.IsEmpty()) {
                const auto popups = FPerson->PopupWindows();
                if (popups.size() == 1 && DarkPixelsIn(Bounds(0, 0, popups[0].Bounds.Width(), popups[0].Bounds.Height()),
                                              popups[0].Id) > 20) {
                    shown = popups[0].Bounds;
                    WritePng(png, popups[0].Id);
                    const TPoint at = answer(shown);
                    // Over an item the pointer first lights it up.
                    FPerson->MoveTo(FindWindow(), at);
                    if (shown.Contains({ at.X + FForm->GetLeft(), at.Y + FForm->GetTop() })) WaitForHighlight(popups[0]);
                    FPerson->Click(FindWindow(), at);
                }
            }
            done = true;
        });
        RunUntil([&] { return done.load(); });
        person.join();
        return shown;
    }

    void WaitForHighlight(const TXPerson::TPopupWindow& menu)
    {
        const unsigned long highlight = PixelOf(clHighlight);
        const TRect all = Bounds(0, 0, menu.Bounds.Width(), menu.Bounds.Height());
        const auto lit = [&] { return PixelsIn(all, [highlight](unsigned long rgb) { return rgb == highlight; }, menu.Id); };
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        while (std::chrono::steady_clock::now() < deadline && lit() < all.Width() * 5) {
        }
        Highlighted = lit() >= all.Width() * 5;
    }

    // Whether the item under the pointer lit up before the last click on it.
    std::atomic<bool> Highlighted { false };

    // A point of the form's window at Screen.
    TPoint WindowPointAt(TPoint screen) const { return { screen.X - FForm->GetLeft(), screen.Y - FForm->GetTop() }; }
};

TEST_F(X11LabelMenus, ARightClickShowsTheLabelsMenuOrElseTheFormsAndAClickChoosesOrCloses)
{
    std::vector<String> clicked;
    const auto newMenu = [&](std::initializer_list<const char16_t*> captions) {
        auto* menu = new TPopupMenu(FForm);
        for (const char16_t* caption : captions) {
            auto* item = new TMenuItem(menu);
            item->Caption = caption;
            item->OnClick = [&clicked, item](TObject*) { clicked.push_back(item->Caption); };
            menu->GetItems()->Add(item);
        }
        return menu;
    };
    TPopupMenu* own = newMenu({ u"Kopiuj", u"Wklej", u"Usuń" });
    TPopupMenu* forms = newMenu({ u"Zamknij formularz" });
    FForm->SetPopupMenu(forms);
    auto* withMenu = Add<TLabel>(Bounds(20, 100, 100, 20));
    withMenu->SetCaption(u"Z menu");
    withMenu->SetPopupMenu(own);
    auto* without = Add<TLabel>(Bounds(20, 140, 100, 20));
    without->SetCaption(u"Bez menu");
    Integer labelClicks = 0;
    FForm->OnClick = [&labelClicks](TObject*) { ++labelClicks; };
    struct TCase {
        const char* Name;
        TLabel* Label;
        TPopupMenu* Expected;
        Integer Row; // the row clicked; -1: beside the menu
        const char16_t* Chosen;
    };
    const TCase cases[] = {
        { "own menu, second item", withMenu, own, 1, u"Wklej" },
        { "own menu, beside it", withMenu, own, -1, nullptr },
        { "the form's menu, beside it", without, forms, -1, nullptr },
        { "the form's menu, its item", without, forms, 0, u"Zamknij formularz" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        clicked.clear();
        Highlighted = false;
        ASSERT_TRUE(RunUntil([&] { return DarkPixelsIn(RectInWindow(*c.Label, Bounds(0, 0, 40, 16))) > 20; }));
        const Integer rows = c.Expected->GetItems()->Count();
        const TRect menu = RightClickAndAnswer(*c.Label, std::string("x11-label-menu-") + (c.Expected == own ? "own" : "form") + ".png",
            [&](const TRect& shown) {
                if (c.Row < 0) return WindowPointAt({ shown.Right + 40, shown.Top + 5 });
                const Integer rowHeight = (shown.Height() - 4) / rows;
                return WindowPointAt({ shown.Left + 30, shown.Top + 2 + rowHeight * c.Row + rowHeight / 2 });
            });
        ASSERT_FALSE(menu.IsEmpty()) << "no menu window with text on the server";
        EXPECT_EQ(menu.TopLeft(), c.Label->ClientToScreen(Point(10, 8))) << "at the pointer";
        EXPECT_GT(menu.Height(), rows * 10);
        EXPECT_LT(menu.Height(), (rows + 1) * 30);
        EXPECT_EQ(c.Expected->PopupComponent, c.Expected == own ? static_cast<TComponent*>(c.Label) : FForm);
        EXPECT_TRUE(RunUntil([this] { return FPerson->PopupWindows().empty(); })) << "the click closes the menu";
        if (c.Chosen) {
            EXPECT_EQ(clicked, std::vector<String> { c.Chosen });
            EXPECT_TRUE(Highlighted) << "the item under the pointer in the highlight colour";
        } else {
            EXPECT_TRUE(clicked.empty());
        }
    }
    EXPECT_EQ(labelClicks, 0) << "the click that closes a menu goes no further";
}

// --- Radio buttons ----------------------------------------------------------------

TEST_F(X11ControlsTest, TabIntoARadioButtonFramesTheCaptionDottedUntilAClickElsewhere)
{
    auto* button = Add<TRadioButton>(Bounds(10, 100, 180, 20));
    button->SetCaption(u"Pierwszy");
    button->SetChecked(true);
    button->SetTabOrder(1);
    Add<TRadioButton>(Bounds(10, 125, 180, 20))->SetCaption(u"Drugi");
    const TRect caption = RectInWindow(*button, Rect(14, 0, button->ClientWidth(), button->ClientHeight()));
    ASSERT_TRUE(RunUntil([&] { return DarkPixelsIn(caption) > 30 && FPerson->FocusWindow() == FindWindow(); }));
    EXPECT_LT(LongestDottedRun(caption), 9) << "no focus rectangle while the edit has the focus";

    PressKey(XK_Tab, 0);
    ASSERT_TRUE(RunUntil([&] { return button->Focused(); }));
    EXPECT_TRUE(RunUntil([&] { return LongestDottedRun(caption) >= 30; })) << LongestDottedRun(caption);
    WritePng("x11-radio-button-focus.png");

    Click(InWindow(*FEdit, Point(20, 10)));
    ASSERT_TRUE(RunUntil([&] { return FEdit->Focused(); }));
    EXPECT_TRUE(RunUntil([&] { return LongestDottedRun(caption) < 9; })) << LongestDottedRun(caption);
    EXPECT_GT(DarkPixelsIn(caption), 30) << "the caption stays";
}

TEST_F(X11ControlsTest, RightToLeftRadioButtonsHaveTheirCirclesRightOfTheCaptions)
{
    TRadioButton* buttons[2] {};
    Integer top = 100;
    for (const char16_t* caption : { u"Mały", u"Średni" }) {
        TRadioButton*& button = buttons[top == 100 ? 0 : 1];
        button = Add<TRadioButton>(Bounds(10, top, 200, 20));
        button->SetCaption(caption);
        button->SetBiDiMode(bdRightToLeft);
        top += 25;
    }
    buttons[0]->SetChecked(true);
    const unsigned long white = PixelOf(clWindow);
    const auto whiteIn = [&](const TRect& rect) { return PixelsIn(rect, [white](unsigned long rgb) { return rgb == white; }); };
    for (Integer i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        TRadioButton* button = buttons[i];
        const Integer width = button->ClientWidth();
        const Integer height = button->ClientHeight();
        const TRect rightEnd = RectInWindow(*button, Rect(width - 14, 0, width, height));
        const TRect leftEnd = RectInWindow(*button, Rect(0, 0, 14, height));
        const TRect nextToCircle = RectInWindow(*button, Rect(width - 60, 0, width - 16, height));
        const TRect farSide = RectInWindow(*button, Rect(16, 0, 60, height));
        ASSERT_TRUE(RunUntil([&] { return whiteIn(rightEnd) > 10; })) << "the circle's inside at the right";
        EXPECT_EQ(whiteIn(leftEnd), 0);
        EXPECT_GT(DarkPixelsIn(nextToCircle), 10) << "the caption just left of the circle";
        EXPECT_EQ(DarkPixelsIn(farSide), 0);
    }
    const auto circle = [&](const TRadioButton& button) {
        return RectInWindow(button, Rect(button.ClientWidth() - 14, 0, button.ClientWidth(), button.ClientHeight()));
    };
    EXPECT_GT(DarkPixelsIn(circle(*buttons[0])), DarkPixelsIn(circle(*buttons[1]))) << "the dot of the chosen one";
    WritePng("x11-radio-buttons-right-to-left.png");
}

// --- List box scroll bar ----------------------------------------------------------

TEST_F(X11ControlsTest, AListBoxPagesAtAClickInTheTroughAndTheWheelScrollsThreeItems)
{
    auto* list = Add<TListBox>(Bounds(250, 10, 150, 200));
    for (Integer i = 0; i < 100; ++i) list->Items().Add(u"Pozycja " + IntToStr(i));
    const Integer size = TWindowScrollBars::Size();
    const TRect bar = RectInWindow(*list, Bounds(list->ClientWidth(), 0, size, list->ClientHeight()));
    const Integer page = list->ClientHeight() / list->GetItemHeight();
    ASSERT_GT(page, 3);
    const unsigned long face = PixelOf(clBtnFace);
    // Where the thumb starts, down the middle of the trough.
    const auto thumbTop = [&] {
        const Integer x = (bar.Left + bar.Right) / 2;
        const std::vector<unsigned long> column =
            FPerson->Pixels(FindWindow(), Rect(x, bar.Top + size, x + 1, bar.Bottom - size));
        const auto found = std::ranges::find(column, face);
        return found == column.end() ? -1 : static_cast<Integer>(found - column.begin());
    };
    ASSERT_TRUE(RunUntil([&] { return thumbTop() == 0; })) << thumbTop();
    // The wheel turns the list with the focus: a click on its second item gives it that.
    Click(InWindow(*list, Point(40, list->GetItemHeight() * 3 / 2)));
    ASSERT_TRUE(RunUntil([&] { return list->Focused() && list->GetItemIndex() == 1; }));

    FPerson->Click(FindWindow(), { (bar.Left + bar.Right) / 2, bar.Bottom - size - 3 });
    ASSERT_TRUE(RunUntil([&] { return list->GetTopIndex() == page; })) << list->GetTopIndex();
    // The thumb a seventh of the trough down, as the first of the hundred items is the fifteenth.
    const Integer trough = bar.Height() - 2 * size;
    EXPECT_TRUE(RunUntil([&] { return std::abs(thumbTop() - trough * page / 100) <= 8; })) << thumbTop();
    EXPECT_TRUE(RunUntil([&] { return list->GetTopIndex() == page; })) << "one page, not repeated";
    WritePng("x11-list-box-paged.png");

    const TPoint inList = InWindow(*list, Point(40, 40));
    FPerson->Click(FindWindow(), inList, Button5);
    EXPECT_TRUE(RunUntil([&] { return list->GetTopIndex() == page + 3; })) << list->GetTopIndex();
    FPerson->Click(FindWindow(), inList, Button4);
    EXPECT_TRUE(RunUntil([&] { return list->GetTopIndex() == page; })) << list->GetTopIndex();
    EXPECT_EQ(list->GetItemIndex(), 1) << "scrolling selects nothing else";
}

} // namespace
