/*
 * Support for the edit tests: a program fixture that shows a form and drives the edits on it with
 * injected keys, characters and clicks, and test doubles for the edits and their lookup list.
 * TConfiguredEdit overrides an edit's virtual answers with the values in its public Setup, so a
 * test can set up an edit like a field-bound one without a field. TFakeLookUp stands in as a
 * lookup source and records the pop-ups requested and the items drawn, for tests to check
 * afterwards. NumEditFixture adds a number edit and the decimal separator it expects.
 */
#pragma once

#include "tests/platform/ui/TestOutput.h"
#include "tests/platform/ui/WindowTestSupport.h"
#include "tests/tools/startup/ProgramFixture.h"

#include "controls/edits/Edit.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/os/MessageBox.h"
#include "platform/stdctrls/Clipboard.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyState.h"
#include "tools/numbers/NoValues.h"
#include "tools/pick/LookUpSource.h"
#include "tools/startup/ToolsUnit.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// What a test edit answers from its virtual operations; the defaults are the
// stand-alone edit's.
struct TEditSetup {
    Byte ValueType { 0 };
    String ErrorMsg {};
    bool Required { false };
    TBtnStyleAll BtnStyle { btnsNo };
    TReturnStr ReturnStr { rsCaption };
    TSetTextMode Mode { stmReplace };
    // The default range is ±1.1E17, with a step of 1 and one decimal place.
    Double Min { -1.1E17 };
    Double Max { 1.1E17 };
    Double Increment { 1.0 };
    Byte Decimals { 1 };
    Byte DisplayLength { 0 };
};

// An edit of class Base whose answers come from Setup, as the field-bound edit's
// come from its field.
template <typename Base>
class TConfiguredEdit : public Base {
public:
    explicit TConfiguredEdit(TComponent* owner) : Base(owner) {}

    TEditSetup Setup;

    // LookUpList is a member of Base, so it is reached through this.
    void SetLookUpList(TLookUpSource* lookUp) { this->LookUpList = lookUp; }

    // Each of these overrides returns its Setup field, so changing Setup changes the edit's answer
    // the next time it is asked.
    String GetErrorMsg() const override { return Setup.ErrorMsg; }
    TBtnStyleAll GetBtnStyle() const override { return Setup.BtnStyle; }
    Byte GetValueType() const override { return Setup.ValueType; }
    bool IsRequired() const override { return Setup.Required; }
    TSetTextMode GetSetTextMode() const override { return Setup.Mode; }
    TReturnStr GetLookUpReturnStr() const override { return Setup.ReturnStr; }
};

using TTestEdit = TConfiguredEdit<TCustomQNEdit>;

// Adds the number edit's range, step, decimals and display length, again taken from Setup.
class TTestNumEdit : public TConfiguredEdit<TQNCustomNumEdit> {
public:
    explicit TTestNumEdit(TComponent* owner) : TConfiguredEdit(owner) {}

    Double GetMinValue() const override { return Setup.Min; }
    Double GetMaxValue() const override { return Setup.Max; }
    Double GetIncrement() const override { return Setup.Increment; }
    Byte GetDecimals() const override { return Setup.Decimals; }
    Byte GetDisplayLength() const override { return Setup.DisplayLength; }
};

// A lookup list of a few items, each with a glyph of its own colour; it records
// the pop-ups asked of it and draws an item as its colour with a frame.
class TFakeLookUp : public TLookUpSource {
public:
    struct TItem {
        Integer Id;
        String Caption;
        String Hint;
        String IdStr;
        TColor Color;
    };

    // Builds one 12 x 12 glyph for each item, filled with the item's colour. FGlyphs stays in the
    // same order as FItems, so an item's index is also its glyph's index.
    explicit TFakeLookUp(std::vector<TItem> items, TLookUpDrawStyle drawStyle = ldsStandard)
        : FItems(std::move(items)), FDrawStyle(drawStyle)
    {
        for (const TItem& item : FItems) {
            auto glyph = std::make_unique<TBitmap>(12, 12);
            glyph->Canvas().Brush().SetColor(item.Color);
            glyph->Canvas().FillRect({ 0, 0, 12, 12 });
            // A white corner pixel is the glyph's transparent background.
            glyph->Canvas().SetPixel(0, 11, clWhite);
            FGlyphs.push_back(std::move(glyph));
        }
    }

    Integer IdOfCaption(const String& text) const override { return Find(&TItem::Caption, text); }
    Integer IdOfHint(const String& text) const override { return Find(&TItem::Hint, text); }
    Integer IdOfIdStr(const String& text) const override { return Find(&TItem::IdStr, text); }
    // Text that is empty or holds anything other than ASCII digits gives -1. A number with no
    // matching item gives NoIntValue instead. For example, "12a" gives -1, and "7" gives
    // NoIntValue when no item has Id 7.
    Integer IdOfIdText(const String& text) const override
    {
        if (text.empty() || text.find_first_not_of(u"0123456789") != String::npos) return -1;
        const Integer id = std::stoi(std::string(text.begin(), text.end()));
        for (const TItem& item : FItems)
            if (item.Id == id) return id;
        return NoIntValue;
    }
    TBitmap* GlyphOf(Integer id) const override { return BitmapOf(id); }
    TBitmap* PictureOf(Integer id) const override { return BitmapOf(id); }
    // Shows no pop-up. It only records the text, the return string and the handler, so a test can
    // call LastHandler to act as the user's choice.
    void PopupFor(TWinControl*, TReturnStr returnStr, const TSetTextEvent& onSetText, const String& text,
        Integer) override
    {
        Popups.push_back(text);
        LastReturnStr = returnStr;
        LastHandler = onSetText;
    }
    // Records the id, then fills the item rectangle inset by 2 pixels on each side with the item's
    // colour, leaving a 2-pixel frame of whatever was underneath.
    void DrawItemOf(TWinControl*, TCanvas& canvas, TDisplayStyle, Integer id, Integer, const TRect& rect,
        TAlignment, TOwnerDrawState, Integer) override
    {
        DrawnIds.push_back(id);
        canvas.Brush().SetColor(ItemOf(id)->Color);
        canvas.FillRect({ rect.Left + 2, rect.Top + 2, rect.Right - 2, rect.Bottom - 2 });
    }
    TLookUpDrawStyle DrawStyle() const override { return FDrawStyle; }

    Integer GetCount() const override { return static_cast<Integer>(FItems.size()); }
    // The index lookups return -1 for no match, while the Id lookups return NoIntValue.
    Integer IndexOfCaption(const String& text) const override { return IndexOf(&TItem::Caption, text); }
    Integer IndexOfHint(const String& text) const override { return IndexOf(&TItem::Hint, text); }
    Integer IndexOfIdStr(const String& text) const override { return IndexOf(&TItem::IdStr, text); }
    Integer IndexOfId(Integer id) const override
    {
        for (std::size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i].Id == id) return static_cast<Integer>(i);
        return -1;
    }
    // at() throws for an index outside the items.
    String ItemCaption(Integer index) const override { return FItems.at(index).Caption; }
    String ItemIdStr(Integer index) const override { return FItems.at(index).IdStr; }
    Int64 ItemId(Integer index) const override { return FItems.at(index).Id; }
    TBitmap* ItemGlyph(Integer index) const override { return FGlyphs.at(index).get(); }
    TBitmap* ItemPicture(Integer index) const override { return FGlyphs.at(index).get(); }
    Int64 ItemGlyphId(Integer index) const override { return FItems.at(index).Id; }
    Int64 ItemPictureId(Integer index) const override { return FItems.at(index).Id; }

    // Public records that tests read after driving the edit.
    std::vector<String> Popups;
    TReturnStr LastReturnStr { rsNo };
    TSetTextEvent LastHandler;
    std::vector<Integer> DrawnIds;

private:
    // Member selects which string field to compare. The first matching item wins, so duplicate
    // captions resolve to the earliest item.
    Integer Find(String TItem::*member, const String& text) const
    {
        for (const TItem& item : FItems)
            if (item.*member == text) return item.Id;
        return NoIntValue;
    }
    Integer IndexOf(String TItem::*member, const String& text) const
    {
        for (std::size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i].*member == text) return static_cast<Integer>(i);
        return -1;
    }
    const TItem* ItemOf(Integer id) const
    {
        for (const TItem& item : FItems)
            if (item.Id == id) return &item;
        return nullptr;
    }
    // Returns null for an id that no item has.
    TBitmap* BitmapOf(Integer id) const
    {
        for (std::size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i].Id == id) return FGlyphs[i].get();
        return nullptr;
    }

    std::vector<TItem> FItems;
    std::vector<std::unique_ptr<TBitmap>> FGlyphs;
    TLookUpDrawStyle FDrawStyle;
};

// The program's units and a shown form at (100, 100), 300 x 200, with a plain
// edit to leave to; the edits are driven by injected keys and mouse clicks.
class EditFixture : public ProgramFixture {
protected:
    // Pending messages and clipboard contents from the previous test are cleared before the form
    // exists, so they cannot reach the new controls.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        DrainMessageQueue();
        Clipboard().Clear();
        FForm = new TForm(Application);
        FForm->SetBounds(100, 100, 300, 200);
        // FOther gives the focus somewhere to go, so Tab away from an edit runs that edit's exit.
        FOther = Add<TEdit>({ 10, 150, 150, 175 });
    }

    void TearDown() override
    {
        // Releases any modifier keys left held, such as Ctrl from Press, so they do not carry over
        // into the next test.
        SetModifierKeys({});
        Clipboard().Clear();
        DrainMessageQueue();
        ProgramFixture::TearDown();
    }

    // The form owns each added control and frees it with itself. The bounds are set before the
    // parent.
    template <typename T>
    T* Add(TRect bounds)
    {
        auto* control = new T(FForm);
        control->SetBoundsRect(bounds);
        control->SetParent(FForm);
        return control;
    }

    // Shows the form with the focus in Edit.
    void ShowAndFocus(TWinControl& edit)
    {
        // Messages are processed after Show and again after SetFocus, so the window is visible
        // before it takes the focus and the focus change has arrived before the test goes on.
        FForm->Show();
        Application->ProcessMessages();
        edit.SetFocus();
        Application->ProcessMessages();
    }

    void Type(const String& text)
    {
        // Each character is processed before the next is injected, so the edit handles them one at
        // a time, as if typed.
        for (WideChar c : text) {
            InjectChar(c);
            Application->ProcessMessages();
        }
    }

    void Press(Word key, TShiftState shift = {}) { PressKey(key, shift); }

    // Tab: the focus goes on to the next control, so the edit's exit runs.
    void Leave() { Press(VK_TAB); }

    // Point is in Control's client coordinates and is turned into screen coordinates. The down and
    // the up are each processed on their own.
    void ClickAt(const TControl& control, TPoint point)
    {
        InjectMouseDown(mbLeft, control.ClientToScreen(point));
        Application->ProcessMessages();
        InjectMouseUp(mbLeft, control.ClientToScreen(point));
        Application->ProcessMessages();
    }

    TForm* FForm { nullptr };
    TEdit* FOther { nullptr };
};

// A number edit of value type 7 on the form, with "," as the decimal separator.
class NumEditFixture : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        // The separator is set before the edit is created.
        LocaleDecimalSeparator = u",";
        FEdit = Add<TTestNumEdit>({ 10, 10, 150, 35 });
        FEdit->Setup.ValueType = 7;
    }

    TTestNumEdit* FEdit { nullptr };
};
