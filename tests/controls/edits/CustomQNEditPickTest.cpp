/*
 * Covers how a picked text reaches the edit. The pull-down handler puts it in according to
 * TSetTextMode, and DoPullDown tries OnPullDown, then the lookup's popup, and does nothing when
 * ReadOnly. GetLookUpId maps the text back to an item under each ReturnStr, and GetGlyph and
 * GetPicture say where the glyph comes from. The last test covers a pull-down on a form that has
 * already been released. SetUp shows and focuses the edit, and FLookUp holds items 1 and 12.
 */
#include "controls/edits/CustomQNEdit.h"

#include "tests/controls/EditFixture.h"

#include <gtest/gtest.h>

namespace {

class CustomQNEditPickTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        FEdit = Add<TTestEdit>({ 10, 10, 150, 35 });
        ShowAndFocus(*FEdit);
    }

    TTestEdit* FEdit { nullptr };
    TFakeLookUp FLookUp { { { 1, u"Czerwony", u"kolor krwi", u"R", clRed }, { 12, u"Zielony", u"kolor trawy", u"G", clGreen } } };
};

struct TPickCase {
    const char* Name;
    TSetTextMode Mode;
    const char16_t* Pick;
    const char16_t* Prefix;
    const char16_t* TextAfter; // of "abc|def", the caret at "|"
    // The caret and selection the pick must leave behind.
    Integer SelStart, SelLength;
};

// In every row the text starts as "abcdef" with the caret at 3. Inserting "XY" gives "abcXYdef"
// with the caret at 3 + 2 = 5, and a line break becomes a blank, giving 6. Replacing selects what
// was put in: "XY" is 2 characters, and "XXY" after the prefix "X" is 3. A prefix the pick does
// not start with makes an insert select the whole 8-character text. A pick of line breaks only
// changes nothing.
const TPickCase kPickCases[] = {
    { "insert at the caret", stmInsert, u"XY", u"", u"abcXYdef", 5, 0 },
    { "insert blanks a line break", stmInsert, u"X\nY", u"", u"abcX Ydef", 6, 0 },
    { "replace selects the pick", stmReplace, u"XY", u"", u"XY", 0, 2 },
    { "replace behind a prefix the pick holds", stmReplace, u"XY", u"X", u"XXY", 0, 3 },
    { "insert without the prefix hands the whole text on", stmInsert, u"XY", u"=", u"abcXYdef", 0, 8 },
    { "nothing chosen: insert", stmInsert, u"\n\n", u"", u"abcdef", 3, 0 },
    { "nothing chosen: replace", stmReplace, u"\n\n", u"", u"abcdef", 3, 0 },
};

TEST_F(CustomQNEditPickTest, PickHandlersPutThePickInByTheMode)
{
    for (const TPickCase& c : kPickCases) {
        SCOPED_TRACE(c.Name);
        FEdit->Setup.Mode = c.Mode;
        FEdit->SetText(u"abcdef");
        FEdit->SetSelStart(3);
        // The handler the edit gives to pickers is called directly, with the edit as sender, to
        // skip any popup.
        FEdit->GetPullDownHandler()(FEdit, c.Pick, c.Prefix);
        EXPECT_EQ(FEdit->GetText(), c.TextAfter);
        EXPECT_EQ(FEdit->GetSelStart(), c.SelStart);
        EXPECT_EQ(FEdit->GetSelLength(), c.SelLength);
    }
}

TEST_F(CustomQNEditPickTest, AnInsertIntoALongTextKeepsAllOfTheRest)
{
    FEdit->Setup.Mode = stmInsert;
    const String head(200, u'a');
    const String tail(250, u'z');
    FEdit->SetText(head + tail);
    FEdit->SetSelStart(200);
    FEdit->GetPullDownHandler()(FEdit, u"[pole]", u"");
    EXPECT_EQ(FEdit->GetText(), head + u"[pole]" + tail);
    // 206 is the 200 characters of the head plus the 6 of "[pole]".
    EXPECT_EQ(FEdit->GetSelStart(), 206);
}

TEST_F(CustomQNEditPickTest, APullDownGoesToTheHookThenTheLookUpThenTheHelp)
{
    std::vector<String> hooked;
    FEdit->OnPullDown = [&](TObject*, const TSetTextEvent& onSetText, const String& text, Integer x, Integer, Integer w,
                            Integer) {
        // x and w are written as single digits, which holds for the 1 and 3 this test passes.
        hooked.push_back(text + u" " + String(1, static_cast<char16_t>(u'0' + x)) + u" " + String(1, static_cast<char16_t>(u'0' + w)));
        onSetText(nullptr, u"Zielony", u"");
    };
    Type(u"zi");
    // The hook gets the typed "zi" with x 1 and w 3, and its answer replaces the text.
    FEdit->DoPullDown(1, 2, 3, 4);
    EXPECT_EQ(hooked, (std::vector<String> { u"zi 1 3" }));
    EXPECT_EQ(FEdit->GetText(), u"Zielony");

    // With the hook cleared and a lookup set, the pull-down goes to the lookup's popup.
    FEdit->OnPullDown = nullptr;
    FEdit->SetLookUpList(&FLookUp);
    FEdit->Setup.ReturnStr = rsIdStr;
    FEdit->DoPullDown(1, 2, 3, 4);
    EXPECT_EQ(FLookUp.Popups, (std::vector<String> { u"Zielony" }));
    EXPECT_EQ(FLookUp.LastReturnStr, rsIdStr);
    // Calling the handler the lookup was given, as a choice in the popup would, sets the text to
    // the id string "G".
    FLookUp.LastHandler(nullptr, u"G", u"");
    EXPECT_EQ(FEdit->GetText(), u"G");

    FEdit->SetReadOnly(true);
    FEdit->DoPullDown(1, 2, 3, 4);
    EXPECT_EQ(FLookUp.Popups.size(), 1u) << "a ReadOnly edit pulls nothing down";
}

// rsNo reads the text as an id just as rsId does. An id or caption with no item gives NoIntValue,
// while a text that is not a number gives -1.
TEST_F(CustomQNEditPickTest, TheLookUpIdFollowsTheReturnedText)
{
    struct TCase {
        const char* Name;
        TReturnStr ReturnStr;
        const char16_t* Text;
        Integer Id;
    };
    const TCase cases[] = {
        { "caption", rsCaption, u"Zielony", 12 },
        { "hint", rsHint, u"kolor krwi", 1 },
        { "id string", rsIdStr, u"G", 12 },
        { "id", rsId, u"12", 12 },
        { "no return text reads the id", rsNo, u"1", 1 },
        { "an id no item has", rsId, u"7", NoIntValue },
        { "no number", rsId, u"siedem", -1 },
        { "an unknown caption", rsCaption, u"Biały", NoIntValue },
    };
    FEdit->SetLookUpList(&FLookUp);
    for (const TCase& c : cases) {
        FEdit->Setup.ReturnStr = c.ReturnStr;
        FEdit->SetText(c.Text);
        EXPECT_EQ(FEdit->GetLookUpId(), c.Id) << c.Name;
    }
}

TEST_F(CustomQNEditPickTest, TheGlyphComesFromTheEventOrTheCaptionsItem)
{
    FEdit->SetLookUpList(&FLookUp);
    FEdit->SetText(u"Zielony");
    EXPECT_EQ(FEdit->GetGlyph(), FLookUp.GlyphOf(12));
    EXPECT_EQ(FEdit->GetPicture(), FLookUp.PictureOf(12));
    FEdit->SetText(u"Biały");
    EXPECT_EQ(FEdit->GetGlyph(), nullptr);

    TBitmap own(4, 4);
    // With useDefaultProc set to false, the event's glyph is taken over the item's.
    FEdit->OnGetGlyph = [&](TObject*, TBitmap*& glyph, bool& useDefaultProc) {
        glyph = &own;
        useDefaultProc = false;
    };
    EXPECT_EQ(FEdit->GetGlyph(), &own);
    // This handler leaves useDefaultProc at the value the edit passes in.
    FEdit->OnGetGlyph = [&](TObject*, TBitmap*& glyph, bool&) { glyph = &own; };
    FEdit->SetText(u"Czerwony");
    EXPECT_EQ(FEdit->GetGlyph(), FLookUp.GlyphOf(1)) << "left to the default, the event's glyph is not taken";
}

TEST_F(CustomQNEditPickTest, AFoundItemWithANegativeIdGivesItsGlyphButNoPicture)
{
    // Both items are found by caption even though their ids are negative.
    TFakeLookUp lookUp { { { -1, u"Brak", u"", u"-", clGray }, { -7, u"Inny", u"", u"X", clBlue } } };
    FEdit->SetLookUpList(&lookUp);
    for (const char16_t* caption : { u"Brak", u"Inny" }) {
        SCOPED_TRACE(std::string(caption, caption + 4));
        FEdit->SetText(caption);
        const Integer id = lookUp.IdOfCaption(caption);
        ASSERT_NE(lookUp.GlyphOf(id), nullptr);
        EXPECT_EQ(FEdit->GetGlyph(), lookUp.GlyphOf(id));
        // The item is found and has a glyph, but a negative id yields no picture.
        EXPECT_EQ(FEdit->GetPicture(), nullptr);
    }
}

} // namespace

namespace {

// The pull-down lets pending messages run first; one of them frees the form.
TEST_F(CustomQNEditPickTest, AFormClosedBeforeThePullDownOpensIsLeftAlone)
{
    Integer pullDowns = 0;
    FEdit->OnPullDown = [&](TObject*, const TSetTextEvent&, const String&, Integer, Integer, Integer, Integer) {
        ++pullDowns;
    };
    // The live id outlives the edit, unlike a pointer, so FindLiveObject can tell afterwards
    // whether the edit is gone.
    const TLiveObjectId id = FEdit->LiveId();
    // Release frees the form later through the message queue, which DoPullDown lets run.
    FForm->Release();
    FEdit->DoPullDown(0, 0, 10, 10);
    EXPECT_EQ(FindLiveObject(id), nullptr);
    // The hook was not called, because the edit was freed before the pull-down would open.
    EXPECT_EQ(pullDowns, 0);
}

} // namespace
