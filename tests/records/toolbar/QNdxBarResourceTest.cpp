/*
 * Reads a stored toolbar form from text into a TF_Toolbar whose bar events name that form's
 * published methods. The tests check what was read, that writing the form back reproduces the text
 * exactly, that the binary writer stores the pull-down button's properties in the expected order,
 * and that pressing the read button calls the named methods. TF_Toolbar appends each call to Log,
 * so a test can check which handlers ran and in what order. SetUp replaces the fixture's form with
 * the read one and re-points FBar and FManager at the components that came from the text.
 */
#include "tests/records/toolbar/ToolbarFixture.h"

#include "tests/platform/classes/ReadResourceText.h"

#include "platform/classes/PublishedEvents.h"
#include "platform/rtl/Utf.h"
#include "platform/stdctrls/DialogControlsUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// A form of the application's kind: the bar's events are bound to its methods by name.
class TF_Toolbar : public TForm {
    KELVO_CLASS(TF_Toolbar, TForm)
    explicit TF_Toolbar(TComponent* owner) : TForm(owner) {}

    // Logs "click" only when the sender is the form's BtnWstaw, so a call from any other item
    // shows up as a distinct entry.
    void WstawClick(TObject* sender) { Log.push_back(sender == FindComponent(u"BtnWstaw") ? "click" : "click of another"); }
    // Only the text and the sixth argument, w, are used, giving entries such as "pull-down Wstaw
    // <w>".
    void WstawPullDown(TObject* sender, const TSetTextEvent&, const String& text, Integer, Integer, Integer w, Integer)
    {
        Log.push_back("pull-down " + StringToUtf8(text) + (sender == FindComponent(u"BtnWstaw") ? "" : " of another") +
            " " + std::to_string(w));
    }

    std::vector<std::string> Log;
};

const TPublishedProperties& ToolbarFormProperties()
{
    // A function-local static built on the first call. Its middle list binds the two methods under
    // the exact names the form text gives for OnClick and OnPullDown.
    static const TPublishedProperties properties { {},
        { PublishedMethod(u"WstawClick", &TF_Toolbar::WstawClick),
            TypedPublishedMethod(u"WstawPullDown", &TF_Toolbar::WstawPullDown) },
        {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TF_Toolbar, TForm, ToolbarFormProperties)

namespace {

// A bar manager with one item of each toolbar class, every toolbar property
// away from its default, and a bar that shows them in an order of its own.
// The text is the writer's, so it comes back as it stands.
constexpr std::string_view kToolbarForm = R"(object Toolbar: TF_Toolbar
  Left = 100
  Top = 100
  Width = 420
  Height = 200
  Visible = False
  object Bar: TdxBarControl
    Left = 0
    Top = 0
    Width = 400
    Height = 26
    TabOrder = 0
    BarManager = Manager
    ItemLinks = <
      item
        Item = Kolor
      end
      item
        Item = BtnWstaw
      end
      item
        Item = BtnWidok
      end>
  end
  object Manager: TdxBarManager
    object BtnWstaw: TdxPullDownBarButton
      Caption = 'Wstaw'
      Hint = '!BWstaw!b element'
      OnClick = WstawClick
      OnPullDown = WstawPullDown
      QuickPullDown = True
      DrawBlackTriangle = False
    end
    object BtnWidok: TdxPullDown2BarButton
      Caption = 'Widok'
      Enabled = False
      ButtonStyle = bsDropDown
      DropDownMenu = Menu
      DropDownEnabled = False
    end
    object Kolor: TQndxBarLookupCombo
      Caption = 'Kolor'
      Align = iaCenter
      DropDownWidth = 90
      ReadOnly = True
      Text = 'Zielony'
      Width = 130
      LookUp = Kolory
      DisplayStyle = dsCaptionGlyph
      PictureWidth = 20
      ItemHeight = 18
      ItemIndex = 1
      Items.Strings = (
        'Czerwony'
        'Zielony'
        'Niebieski')
    end
  end
  object Kolory: TLookUp
    Columns = 0
    AddEditItem = False
    Items.Items = (
      'Czerwony'
      ''
      'R'
      1
      True
      -1
      False
      'Zielony'
      ''
      'G'
      2
      True
      -1
      False
      'Niebieski'
      ''
      'B'
      3
      True
      -1
      False)
  end
  object Menu: TPopupMenu
  end
end
)";

class QNdxBarResourceTest : public ToolbarFixture {
protected:
    void SetUp() override
    {
        ToolbarFixture::SetUp();
        // Paired with FinalizeDialogControlsUnit in TearDown, which runs before the fixture's own
        // teardown.
        InitializeDialogControlsUnit();
        // The fixture's form gives way to the stored one.
        delete FForm;
        // FForm points at the new form, so Find and the fixture's helpers work on the form that
        // was read.
        FToolbar = new TF_Toolbar(Application);
        FForm = FToolbar;
        ReadResourceText(*FToolbar, kToolbarForm);
        // The fixture's bar and manager pointers are replaced by the components the text created,
        // looked up by name.
        FBar = Find<TdxBarControl>(u"Bar");
        FManager = Find<TdxBarManager>(u"Manager");
    }

    void TearDown() override
    {
        FinalizeDialogControlsUnit();
        ToolbarFixture::TearDown();
    }

    template <typename T>
    T* Find(const char16_t* name) const
    {
        // The test asserts the results are non-null before using them.
        return As<T>(FForm->FindComponent(name));
    }

    TF_Toolbar* FToolbar { nullptr };
};

TEST_F(QNdxBarResourceTest, AStoredToolbarIsReadWithItsItemsInsideTheManagerAndTheBarsOrder)
{
    auto* insert = Find<TdxPullDownBarButton>(u"BtnWstaw");
    auto* view = Find<TdxPullDown2BarButton>(u"BtnWidok");
    auto* combo = Find<TQndxBarLookupCombo>(u"Kolor");
    ASSERT_TRUE(FBar && FManager && insert && view && combo);
    EXPECT_EQ(FBar->GetBarManager(), FManager);
    // The manager holds its three items in the order they are stored, BtnWstaw first. The bar's
    // links instead follow its ItemLinks list: Kolor, BtnWstaw, BtnWidok.
    ASSERT_EQ(FManager->ItemCount(), 3);
    EXPECT_EQ(FManager->Items(0), insert);
    for (TdxBarItem* item : std::initializer_list<TdxBarItem*> { insert, view, combo }) {
        // The items are nested under Manager in the text, yet each one is owned by the form.
        EXPECT_EQ(item->Owner(), FForm) << "items are the form's components";
        EXPECT_EQ(item->GetBarManager(), FManager);
    }
    ASSERT_EQ(FBar->ItemLinkCount(), 3);
    EXPECT_EQ(FBar->ItemLinks(0)->Item(), combo);
    EXPECT_EQ(FBar->ItemLinks(1)->Item(), insert);
    EXPECT_EQ(FBar->ItemLinks(2)->Item(), view);
    // The second link, BtnWstaw, is displayed by the pull-down button's own control class.
    EXPECT_TRUE(FBar->ItemLinks(1)->Control()->Is<TdxPullDownBarButtonControl>());

    EXPECT_EQ(insert->Hint, u"!BWstaw!b element");
    EXPECT_TRUE(insert->QuickPullDown);
    EXPECT_FALSE(insert->GetDrawBlackTriangle());
    EXPECT_TRUE(insert->OnPullDown && insert->OnClick);
    EXPECT_FALSE(view->GetEnabled());
    EXPECT_EQ(view->GetButtonStyle(), bsDropDown);
    EXPECT_EQ(view->GetDropDownMenu(), Find<TPopupMenu>(u"Menu"));
    EXPECT_FALSE(view->GetDropDownEnabled());

    EXPECT_EQ(combo->GetLookUp(), Find<TLookUp>(u"Kolory"));
    EXPECT_EQ(combo->GetDisplayStyle(), dsCaptionGlyph);
    EXPECT_EQ(combo->GetPictureWidth(), 20);
    EXPECT_EQ(combo->GetItemHeight(), 18);
    EXPECT_EQ(combo->Align, iaCenter);
    EXPECT_EQ(combo->DropDownWidth, 90);
    EXPECT_TRUE(combo->GetReadOnly());
    EXPECT_EQ(combo->GetWidth(), 130);
    ASSERT_EQ(combo->Items().Count(), 3);
    // Each entry's object is the lookup item at the same index, so entries and lookup items line
    // up one to one.
    EXPECT_EQ(combo->Items().Objects(2), combo->GetLookUp()->GetItem(2)) << "the entries are the lookup's items";
    // ItemIndex = 1 is stored before Items.Strings, and the entries filled in afterwards do not
    // reset it.
    EXPECT_EQ(combo->GetItemIndex(), 1) << "read before its entries, and kept";
    EXPECT_EQ(combo->GetText(), u"Zielony");
}

TEST_F(QNdxBarResourceTest, TheToolbarIsWrittenBackAsItWasStored)
{
    // Converted to UTF-8 and compared byte for byte, so the order, spacing and non-ASCII captions
    // must all survive the round trip.
    EXPECT_EQ(StringToUtf8(WrittenResourceText(*FForm)), kToolbarForm);
}

// The pull-down button as the binary form holds it, within its manager:
// class and name, then the properties that differ from their defaults,
// the item's first and the button's own after them.
TEST_F(QNdxBarResourceTest, ThePullDownButtonsBinaryFormHoldsItsOwnPropertiesAfterTheItems)
{
    // Only a substring is searched for, so the bytes of the form and the manager around the button
    // are not constrained.
    const std::string expected = std::string("\x14TdxPullDownBarButton"   // class
                                             "\x08" "BtnWstaw")            // name
        + "\x07" "Caption" "\x06\x05" "Wstaw"                              // vaString
        + "\x04" "Hint" "\x06\x11" "!BWstaw!b element"
        + "\x07" "OnClick" "\x07\x0A" "WstawClick"                        // vaIdent
        + "\x0A" "OnPullDown" "\x07\x0D" "WstawPullDown"
        + "\x0D" "QuickPullDown" "\x09"                                   // vaTrue
        + "\x11" "DrawBlackTriangle" "\x08"                               // vaFalse
        + std::string("\x00", 1)                                          // end of properties
        + std::string("\x00", 1);                                         // no children
    TMemoryStream binary;
    // Writes the whole form, with its children, to the memory stream.
    TWriter(binary).WriteDescendent(*FForm);
    // Built with an explicit length, so the zero bytes that end the property and child lists are
    // kept in the string.
    const std::string written(reinterpret_cast<const char*>(binary.Memory()), static_cast<std::size_t>(binary.GetSize()));
    EXPECT_NE(written.find(expected), std::string::npos);
}

TEST_F(QNdxBarResourceTest, TheReadBarClicksAndPullsDownThroughTheMethodsItNames)
{
    // Showing the form and processing messages lays out the bar, so RectOf returns the button's
    // real rectangle.
    FForm->Show();
    Application->ProcessMessages();
    auto* insert = Find<TdxPullDownBarButton>(u"BtnWstaw");
    const TPoint over = Centre(RectOf(*insert));
    AdvanceClock(1000);
    Press(*FBar, over);
    AdvanceClock(10);
    Release(*FBar, over);
    // The width passed to the pull-down handler is the button's width on the bar.
    const std::vector<std::string> log { "pull-down Wstaw " + std::to_string(RectOf(*insert).Width()), "click" };
    EXPECT_EQ(FToolbar->Log, log) << "a quick pull-down, then the click";
}

} // namespace
