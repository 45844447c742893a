#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Set.h"
#include "platform/ui/Messages.h"

#include <functional>

class TCanvas;
class TObject;
class TWinControl;

// The state of an owner-drawn item, bit for bit the low word of the draw
// message's item state, so the one converts into the other by its bits.
enum TOwnerDrawStateItem {
    odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight, odInactive, odNoAccel,
    odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit
};
using TOwnerDrawState = TSet<TOwnerDrawStateItem, 16>;

// Item states of DRAWITEMSTRUCT.
constexpr Cardinal ODS_SELECTED = 0x0001;
constexpr Cardinal ODS_GRAYED = 0x0002;
constexpr Cardinal ODS_DISABLED = 0x0004;
constexpr Cardinal ODS_CHECKED = 0x0008;
constexpr Cardinal ODS_FOCUS = 0x0010;
constexpr Cardinal ODS_DEFAULT = 0x0020;
constexpr Cardinal ODS_COMBOBOXEDIT = 0x1000;

// Kinds of owner-drawn control.
constexpr Cardinal ODT_LISTBOX = 2;
constexpr Cardinal ODT_COMBOBOX = 3;

// Drawing actions.
constexpr Cardinal ODA_DRAWENTIRE = 0x0001;

// What CN_DRAWITEM's lParam points to. The device context is the canvas of the
// paint that draws the item; itemID -1 asks for an empty item (the edit part of
// a combo box with no selection).
struct DRAWITEMSTRUCT {
    Cardinal CtlType { 0 };
    Cardinal CtlID { 0 };
    Integer itemID { -1 };
    Cardinal itemAction { ODA_DRAWENTIRE };
    Cardinal itemState { 0 };
    HWND hwndItem { 0 };
    TCanvas* hDC { nullptr };
    TRect rcItem;
    std::uintptr_t itemData { 0 };
};

// What CN_MEASUREITEM's lParam points to; the handler sets itemHeight.
struct MEASUREITEMSTRUCT {
    Cardinal CtlType { 0 };
    Cardinal CtlID { 0 };
    Integer itemID { -1 };
    Cardinal itemWidth { 0 };
    Cardinal itemHeight { 0 };
    std::uintptr_t itemData { 0 };
};

using TDrawItemEvent = std::function<void(TWinControl* control, Integer index, TRect rect, TOwnerDrawState state)>;
using TMeasureItemEvent = std::function<void(TWinControl* control, Integer index, Integer& height)>;

// The owner-draw state of a draw message's item state.
TOwnerDrawState OwnerDrawState(Cardinal itemState);
Cardinal ItemStateBits(TOwnerDrawState state);

// The dotted frame of the item that has the focus. It inverts the pixels it
// covers, so drawing it twice takes it away again.
void DrawFocusRect(TCanvas& canvas, const TRect& rect);
