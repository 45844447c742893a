#include "records/lookups/LookUpPopup.h"

#include "platform/classes/ComponentRef.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowPos.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/LookUp.h"
#include "records/lookups/LookUpList.h"
#include "tools/numbers/NoValues.h"

namespace {

// Captions show themselves in the list; ids and pictures explain themselves in hints.
bool PopupShowsHints(TDisplayStyle style)
{
    return style != dsCaption && style != dsCaptionGlyph && style != dsCaptionPicture;
}

// A pop-up list keeps its column count in 16 bits.
Word PopupColumns(Integer columns)
{
    if (columns < 0 || columns > 0xFFFF) throw ERangeError(u"Range check error (" + IntToStr(columns) + u")");
    return static_cast<Word>(columns);
}

// A form in the middle of a mouse operation gives it up first, and so does the
// window that holds the mouse.
void CancelModes(TWinControl* control)
{
    if (auto* form = As<TCustomForm>(control)) form->SendCancelMode(nullptr);
    if (const HWND capture = GetCapture()) {
        SendMessage(capture, CM_CANCELMODE);
        ReleaseCapture();
    }
}

// Shows the pop-up above all windows, where its window's creation placed it,
// without taking the activation from the form.
void ShowPopup(TLookUpList& list, Cardinal flags)
{
    list.HandleNeeded();
    SetWindowPos(list.GetHandle(), HWND_TOPMOST, list.GetLeft(), list.GetTop(), 0, 0,
        flags | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// Where a pair pop-up lives: Control when it is windowed, else its parent, else
// the application's main form.
TWinControl* PairPopupParent(TControl* control)
{
    if (auto* windowed = As<TWinControl>(control)) return windowed;
    if (control && control->GetParent()) return control->GetParent();
    return Application ? Application->MainForm() : nullptr;
}

} // namespace

void OpenLookUpPopupList(const TLookUpPopupRequest& request)
{
    auto* list = new TLookUpList(request.Control);
    if (!request.Control) list->AnchorRect = request.Anchor;
    list->LookUpReturnStr = request.ReturnStr;
    list->OnSetText = request.OnSetText;
    list->SetDisplayStyle(request.DisplayStyle);
    list->SetColumns(request.Columns);
    list->SetLookUp(request.LookUp);
    if (request.Control) {
        list->PictureWidth = request.PictureWidth;
        list->SetItemHeight(request.ItemHeight);
    }
    list->SetShowHint(request.ShowHint);
    ShowPopup(*list, request.Control ? SWP_NOMOVE : 0);
}

bool IsLookUpPopupList(const TControl* control) { return As<TCustomLookUpList>(control) != nullptr; }

void PopupTextPair(TControl* control, const String& first, const String& second, const TSetTextEvent& onSetText)
{
    CancelModes(As<TWinControl>(control));
    auto* list = new TLookUpList(control);
    list->SetParent(PairPopupParent(control));
    list->OnSetText = onSetText;
    auto* lookUp = new TLookUp(list);
    lookUp->PopupOwned = true;
    lookUp->AddItem(second, u"", NoIntValue, u"");
    lookUp->AddItem(first, u"", NoIntValue, u"");
    list->SetLookUp(lookUp);
    ShowPopup(*list, SWP_NOMOVE);
}

void TCustomLookUp::PopupAt(Integer x, Integer y, Integer width, Integer height, TReturnStr returnStr,
                            const TSetTextEvent& onSetText)
{
    const TComponentRef<TCustomLookUp> self(this);
    UpdateItems();
    // OnUpdateItems may have freed the list: there is nothing left to show.
    if (!self) return;
    TLookUpPopupRequest request;
    request.LookUp = this;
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
    const TComponentRef<TCustomLookUp> self(this);
    const TComponentRef<TWinControl> under(control);
    UpdateItems();
    // OnUpdateItems may have freed the list or the control it was to open under.
    if (!self || !Survives(under, control)) return;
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
