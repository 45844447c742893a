/*
 * Tests that resting the mouse over a bar item shows its hint after a pause, in a window of the
 * class set program-wide with TdxBarManager::SetHintWindowClass. CountingHintWindow records each
 * text passed to ShowText and then lets the base class show it. The setting is static, so the test
 * puts back TdxBarHintWindow at its end.
 */
#include "tests/platform/pack/BarFixture.h"

#include "platform/pack/bars/dxBarHintWindow.h"
#include "platform/ui/Input.h"

#include <gtest/gtest.h>

namespace {

class dxBarHintWindowTest : public BarFixture {};

// A hint window class of a program's own.
class CountingHintWindow : public TdxBarHintWindow {
    KELVO_CLASS(CountingHintWindow, TdxBarHintWindow)
public:
    explicit CountingHintWindow(TComponent* owner) : TdxBarHintWindow(owner) {}
    bool ShowText(const String& text, TPoint at) override
    {
        Texts.push_back(text);
        return TdxBarHintWindow::ShowText(text, at);
    }
    std::vector<String> Texts;
};
KELVO_DEFINE_CLASS(CountingHintWindow, TdxBarHintWindow)

TEST_F(dxBarHintWindowTest, RestingOnAnItemShowsItsHintInAWindowOfTheProgramWideClass)
{
    TdxBarManager::SetHintWindowClass(CountingHintWindow::ClassInfo());
    auto* button = AddItem<TdxBarButton>(u"Open");
    button->Hint = u"Opens a file";
    AddItem<TdxBarButton>(u"Plain");
    ShowForm();

    const TRect rect = RectOf(*button);
    InjectMouseMove(FBar->ClientToScreen(Centre(rect)));
    Application->ProcessMessages();
    // The window is only created once the clock has moved on. A pause of 500 is enough.
    EXPECT_EQ(FManager->GetHintWindow(), nullptr) << "not before the pause";
    AdvanceClock(500);
    auto* window = As<CountingHintWindow>(FManager->GetHintWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Texts, (std::vector<String> { u"Opens a file" }));
    EXPECT_TRUE(window->GetVisible());
    EXPECT_EQ(window->GetCaption(), u"Opens a file");
    // The hint's left edge lines up with the item's left edge, and its top lies below the item's
    // bottom.
    EXPECT_EQ(window->GetLeft(), FBar->ClientToScreen({ rect.Left, 0 }).X);
    EXPECT_GT(window->GetTop(), FBar->ClientToScreen({ 0, rect.Bottom }).Y);

    InjectMouseMove(FBar->ClientToScreen(Centre(RectOf(*FBar->ItemLinks(1)->Item()))));
    Application->ProcessMessages();
    AdvanceClock(1000);
    EXPECT_FALSE(window->GetVisible()) << "an item without a hint shows none";
    // An empty text is refused, and ShowText reports this by returning false.
    EXPECT_FALSE(window->ShowText(u"", { 0, 0 }));

    // A class that does not derive from TdxBarHintWindow is refused with EInvalidCast.
    EXPECT_THROW(TdxBarManager::SetHintWindowClass(THintWindow::ClassInfo()), EInvalidCast);
    TdxBarManager::SetHintWindowClass(TdxBarHintWindow::ClassInfo());
}

} // namespace
