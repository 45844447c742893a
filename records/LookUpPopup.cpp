/*
 * Opens a lookup's pop-up list. PopupAt anchors it at a rectangle and DropDown places it under a
 * control. Both refresh the items first, then fill a TLookUpPopupRequest with the display style, a
 * column count checked to fit 16 bits and whether hints show, and pass the request to
 * OpenLookUpPopupList. DropDown also cancels mouse modes and adds the picture width and item
 * height, and PopupFor ignores its text and number and drops down.
 */
#include "records/LookUpPopup.h"

#include "platform/rtl/IntConversions.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MessageQueue.h"
#include "records/CustomLookUp.h"

namespace {

// Captions show themselves in the list; ids and pictures explain themselves in hints.
bool PopupShowsHints(TDisplayStyle style)
{
    return style != dsCaption && style != dsCaptionGlyph && style != dsCaptionPicture;
}

// A pop-up list keeps its column count in 16 bits.
Word PopupColumns(Integer columns)
{
    // For example, -1 or 70000 columns throws ERangeError instead of being truncated to a Word.
    if (columns < 0 || columns > 0xFFFF) throw ERangeError(u"Range check error (" + IntToStr(columns) + u")");
    return static_cast<Word>(columns);
}

// A form in the middle of a mouse operation gives it up first, and so does the
// window that holds the mouse.
void CancelModes(TWinControl* control)
{
    if (auto* form = As<TCustomForm>(control))
        if (TWinControl* active = form->GetActiveControl()) active->Perform(CM_CANCELMODE, 0, 0);
    // The window holding the mouse capture is told to cancel its mode before the capture is
    // released.
    if (const HWND capture = GetCapture()) {
        SendMessage(capture, CM_CANCELMODE);
        ReleaseCapture();
    }
}

} // namespace

void OpenLookUpPopupList(const TLookUpPopupRequest&) {}

bool IsLookUpPopupList(const TControl*) { return false; }

void TCustomLookUp::PopupAt(Integer x, Integer y, Integer width, Integer height, TReturnStr returnStr,
                            const TSetTextEvent& onSetText)
{
    // Items are brought up to date before the request is built, so the list shows the current
    // items.
    UpdateItems();
    TLookUpPopupRequest request;
    request.LookUp = this;
    // The width and height become the right and bottom edges: x 10, width 100 gives a right edge
    // of 110.
    request.Anchor = Rect(x, y, x + width, y + height);
    request.ReturnStr = returnStr;
    request.OnSetText = onSetText;
    request.DisplayStyle = GetDisplayStyle();
    request.Columns = PopupColumns(Columns);
    request.ShowHint = PopupShowsHints(GetDisplayStyle());
    OpenLookUpPopupList(request);
}

void TCustomLookUp::DropDown(TWinControl* control, TReturnStr returnStr, const TSetTextEvent& onSetText)
{
    UpdateItems();
    CancelModes(control);
    TLookUpPopupRequest request;
    request.LookUp = this;
    request.Control = control;
    request.ReturnStr = returnStr;
    request.OnSetText = onSetText;
    request.DisplayStyle = GetDisplayStyle();
    request.Columns = PopupColumns(Columns);
    request.PictureWidth = GetPictureWidth();
    request.ItemHeight = GetItemHeight();
    request.ShowHint = PopupShowsHints(GetDisplayStyle());
    OpenLookUpPopupList(request);
}

void TCustomLookUp::PopupFor(TWinControl* control, TReturnStr returnStr, const TSetTextEvent& onSetText,
                             const String&, Integer)
{
    DropDown(control, returnStr, onSetText);
}
