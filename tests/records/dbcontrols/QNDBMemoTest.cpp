/*
 * Tests a memo bound to the Notes text field. The field keeps the memo's lines in one text joined
 * by ¶, and the memo splits that text into lines when it shows it. By default the text is written
 * back when focus leaves the memo, or on every key when SetFieldDataOnChange is set. A default
 * value or display text shown while the memo is focused is never written back. Each test drives
 * the memo through the fixture's focus, key and leave helpers and counts writes in Changes, which
 * counts the field's OnChange.
 */
#include "records/dbcontrols/QNDBMemo.h"

#include "platform/rtl/Utf.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/records/dbcontrols/BoundControlsFixture.h"
#include "tools/drawing/ColorUtils.h"

#include <gtest/gtest.h>

namespace {

class QNDBMemoTest : public BoundControlsFixture {
protected:
    void SetUp() override
    {
        BoundControlsFixture::SetUp();
        // Every test here works on this memo, bound to Notes.
        Memo = Bound<TQNDBMemo>(Notes, { 10, 10, 200, 80 });
    }

    TQNDBMemo* Memo { nullptr };
};

TEST_F(QNDBMemoTest, LinesGoBackJoinedAndTheFieldKeepsThemInOneLine)
{
    // The single field text splits into two memo lines at the ¶.
    Notes->SetText(u"Parter¶Piętro");
    ASSERT_EQ(Memo->GetLines()->Count(), 2);
    EXPECT_EQ(Memo->GetLines()->Strings(1), u"Piętro");
    ShowAndFocus(*Memo);
    Memo->SelectAll();
    Press(VK_DELETE);
    Type(u"Parter");
    // Return starts a second line, and Leave joins both lines with ¶ into the field.
    Press(VK_RETURN);
    Type(u"Strych");
    Leave();
    EXPECT_EQ(Notes->GetText(), u"Parter¶Strych");
    // One change comes from the SetText above and one from the write on leaving.
    EXPECT_EQ(Changes[Notes], 2);
}

TEST_F(QNDBMemoTest, WriteOnChangeWritesTheWholeTextOnEveryKey)
{
    // Each key writes the whole memo text, so the field holds "ab" before any Leave, and the two
    // keys give two changes.
    Memo->SetFieldDataOnChange = true;
    ShowAndFocus(*Memo);
    Type(u"ab");
    EXPECT_EQ(Notes->GetText(), u"ab");
    EXPECT_EQ(Changes[Notes], 2);
}

TEST_F(QNDBMemoTest, TheDefaultStaysShownWhileFocusedAndLeavingWritesNothing)
{
    Notes->OnGetDefaultValue = [](TCustomQNField*, String& text) { text = u"Brak uwag"; };
    // Pushes the handler's default text into the memo without a user edit.
    Notes->RefreshControls(false, false, false);
    ShowAndFocus(*Memo);
    EXPECT_EQ(Memo->GetText(), u"Brak uwag");
    EXPECT_TRUE(Memo->IsDefaultShown());
    Leave();
    // Nothing is written, so the field still reports its default value.
    EXPECT_EQ(Changes[Notes], 0);
    EXPECT_TRUE(Notes->IsDefaultValue());
}

// The memo shows the display text; leaving it unchanged writes nothing back, so a
// value shown with its units or format keeps its value.
TEST_F(QNDBMemoTest, TabbingThroughWritesNothingBack)
{
    struct TShownCase {
        const char* Name;
        const char16_t* Units;
        const char16_t* DisplayFormat;
    };
    // The units, a display format, or both make the shown text differ from the stored text.
    const TShownCase cases[] = { { "Units", u"m", u"" }, { "DisplayFormat", u"", u"%s !=" }, { "Both", u"m", u"  %s %U" } };
    for (const TShownCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Notes->SetUnits(c.Units);
        Notes->SetDisplayFormat(c.DisplayFormat);
        Notes->SetText(u"Parter");
        // Cleared after SetText, so only a write by the memo would count.
        Changes.clear();
        ShowAndFocus(*Memo);
        Leave();
        EXPECT_EQ(Notes->GetAsString(), u"Parter") << "shown as " << StringToUtf8(Memo->GetText());
        EXPECT_EQ(Changes[Notes], 0);
    }
}

TEST_F(QNDBMemoTest, ThePlaceholderShowsOnlyWhileFocusedAndEmpty)
{
    Notes->OnGetDefaultValue = [](TCustomQNField*, String& text) { text = u"Brak uwag"; };
    // The placeholder is expected to be painted in this colour.
    const TColor placeholder = ShiftColor(clGreen, 50, 50, 50);
    ShowAndFocus(*Memo);
    Memo->SelectAll();
    Press(VK_DELETE);
    TPaintedView empty(*Memo);
    // Focused and emptied, the memo paints the placeholder. After one key, none of it is left.
    EXPECT_GT(empty.Count(Memo->GetClientRect(), placeholder), 0);
    Type(u"x");
    TPaintedView typed(*Memo);
    EXPECT_EQ(typed.Count(Memo->GetClientRect(), placeholder), 0);
}

TEST_F(QNDBMemoTest, EnterAndExitKeepTheFieldColoursAndFireTheFieldEvents)
{
    Notes->SetBackGroundColor(clAqua);
    Integer enters = 0;
    Integer exits = 0;
    // A bool adds 1 only when the event concerns this memo.
    Notes->OnControlEnter = [&](TQNField0*, TControl* control) { enters += control == Memo; };
    Notes->OnControlExit = [&](TQNField0*, TControl* control) { exits += control == Memo; };
    ShowAndFocus(*Memo);
    // The memo keeps the field's colour while focused as well as after leaving.
    EXPECT_EQ(Memo->GetColor(), Notes->FieldColor());
    Leave();
    EXPECT_EQ(Memo->GetColor(), Notes->FieldColor());
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

} // namespace
