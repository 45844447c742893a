// The edit's pick, help and pull-down hooks, its glyphs and lookup id, and the
// spin clicks.
#include "controls/edits/CustomQNEdit.h"

#include "controls/edits/EntryHelp.h"
#include "controls/edits/PickHandlers.h"
#include "platform/os/Sound.h"
#include "platform/ui/Application.h"
#include "tools/numbers/NoValues.h"
#include "tools/pick/LookUpSource.h"

// The id of the lookup item whose caption equals the text, or NoIntValue without a lookup source;
// ItemBitmap dereferences GetLookUp() only after that check has passed.
Integer TCustomQNEdit::CaptionItemId() const
{
    const TLookUpSource* lookUp = GetLookUp();
    return lookUp ? lookUp->IdOfCaption(GetText()) : NoIntValue;
}

// The handler runs first, with useDefaultProc True and bitmap nullptr; if it clears
// useDefaultProc, its bitmap, even nullptr, is the answer. Otherwise the item found by caption
// gives its bitmap through BitmapOf when its id is at least LowestId, and no such item gives
// nullptr.
TBitmap* TCustomQNEdit::ItemBitmap(const TGetGlyphEvent& event, TBitmap* (TLookUpSource::*bitmapOf)(Integer) const,
    Integer lowestId) const
{
    TBitmap* bitmap = nullptr;
    bool useDefaultProc = true;
    if (event) event(const_cast<TCustomQNEdit*>(this), bitmap, useDefaultProc);
    if (!useDefaultProc) return bitmap;
    const Integer id = CaptionItemId();
    return id != NoIntValue && id >= lowestId ? (GetLookUp()->*bitmapOf)(id) : nullptr;
}

// Any found item gives its glyph; a picture is only taken for an id above -1.
TBitmap* TCustomQNEdit::GetGlyph() const { return ItemBitmap(OnGetGlyph, &TLookUpSource::GlyphOf, NoIntValue); }

TBitmap* TCustomQNEdit::GetPicture() const { return ItemBitmap(OnGetPicture, &TLookUpSource::PictureOf, 0); }

// Finds the item by whichever part of it the text holds, per the return kind: caption, hint or
// IdStr. rsId, rsNo and any other kind read the text as an id, and no lookup source gives -1.
Integer TCustomQNEdit::GetLookUpId() const
{
    const TLookUpSource* lookUp = GetLookUp();
    if (!lookUp) return -1;
    switch (GetLookUpReturnStr()) {
    case rsCaption: return lookUp->IdOfCaption(GetText());
    case rsHint: return lookUp->IdOfHint(GetText());
    case rsIdStr: return lookUp->IdOfIdStr(GetText());
    case rsId:
    case rsNo: break;
    }
    return lookUp->IdOfIdText(GetText());
}

// SetTextMode decides how picked text reaches the edit: stmInsert inserts it and any other mode
// applies it. Both returned handlers capture this, so they act on this edit.
TSetTextEvent TCustomQNEdit::GetPullDownHandler()
{
    if (GetSetTextMode() == stmInsert)
        return [this](TObject* sender, const String& newText, const String& textPrefix) {
            InsertPullDownText(sender, newText, textPrefix);
        };
    return [this](TObject* sender, const String& newText, const String& textPrefix) {
        ApplyPullDownText(sender, newText, textPrefix);
    };
}

void TCustomQNEdit::ApplyPullDownText(TObject*, const String& newText, const String& textPrefix)
{
    ApplyPickedText(*this, newText, textPrefix);
}

void TCustomQNEdit::InsertPullDownText(TObject* sender, const String& newText, const String& textPrefix)
{
    // ApplyPullDownText goes to InsertPickedText as its means of applying text.
    InsertPickedText(*this, sender, newText, textPrefix, [this](TObject* s, const String& text, const String& prefix) {
        ApplyPullDownText(s, text, prefix);
    });
}

void TCustomQNEdit::DoHelp()
{
    const TSetTextEvent handler = GetPullDownHandler();
    // Capturing the handler by reference holds because RunEntryHelp calls the lambda before it
    // returns. The lambda answers True only when a lookup list popped up, so only then is the next
    // WM_HELP swallowed.
    RunEntryHelp(*this, GetReadOnly(), OnHelp, handler, [this, &handler] {
        TLookUpSource* lookUp = GetLookUp();
        if (!lookUp) return false;
        lookUp->PopupFor(this, GetLookUpReturnStr(), handler, GetText(), 0);
        return true;
    });
}

void TCustomQNEdit::DoPullDown(Integer x, Integer y, Integer w, Integer h)
{
    if (GetReadOnly()) return;
    if (CanFocus()) SetFocus();
    const TLiveObjectId self = LiveId();
    Application->ProcessMessages();
    // The pending messages may have closed the form and freed the edit.
    if (!FindLiveObject(self)) return;
    const TSetTextEvent handler = GetPullDownHandler();
    // OnPullDown comes first, then the lookup popup; with neither, DoHelp runs, which calls OnHelp
    // or shows the hint's help.
    if (OnPullDown) {
        OnPullDown(this, handler, GetText(), x, y, w, h);
    } else if (TLookUpSource* lookUp = GetLookUp()) {
        lookUp->PopupFor(this, GetLookUpReturnStr(), handler, GetText(), 0);
    } else {
        DoHelp();
    }
}

void TCustomQNEdit::UpClick() { RunSpinEvent(OnUpClick); }

void TCustomQNEdit::DownClick() { RunSpinEvent(OnDownClick); }

void TCustomQNEdit::RunSpinEvent(const TNotifyEvent& event)
{
    // ReadOnly beeps instead of stepping, yet OnAfterUpDownClick still runs after the beep.
    if (GetReadOnly())
        ErrorBeep();
    else if (event)
        event(this);
    if (OnAfterUpDownClick) OnAfterUpDownClick(this);
}

void TCustomQNEdit::ErrorBeep() { MessageBeep(MB_ICONHAND); }
