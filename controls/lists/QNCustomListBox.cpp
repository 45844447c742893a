/*
 * Paints each owner-drawn item of a list box. CNDrawItem binds the canvas to the item's device
 * context, PrepareItemColors sets font and brush, and DrawItemSafely calls DrawItem. DrawItem
 * either hands the item to OnDrawItem or fills it and writes its text through the mark-up drawer.
 * F1 goes to TakeHelpKey before any inherited key handling, and hint messages reach the inherited
 * map only when CancelHintWhenSwitchedOff does not cancel them.
 */
#include "controls/lists/QNCustomListBox.h"

#include "controls/base/ControlConventions.h"
#include "platform/graphics/DrawText.h"
#include "platform/ui/Painting.h"
#include "tools/markup/MarkupReplacements.h"
#include "tools/startup/CurrentControl.h"
#include "tools/startup/ToolsUnit.h"

namespace {

// Pixels between the item's edge and its text.
constexpr Integer kItemTextIndent = 2;

} // namespace

KELVO_DEFINE_CLASS(TQNCustomListBox, TCustomListBox)

const TMessageMap& TQNCustomListBox::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNCustomListBox::CMHintShow>(CM_HINTSHOW),
        On<&TQNCustomListBox::CNDrawItem>(CN_DRAWITEM),
    } };
    return map;
}

TQNCustomListBox::~TQNCustomListBox()
{
    ForgetCurrentControl(this);
}

void TQNCustomListBox::CMHintShow(TMessage& message)
{
    // A hint that is not cancelled still gets the platform's own handling from the inherited map.
    if (!CancelHintWhenSwitchedOff(message)) DispatchInherited(inherited::MessageMap(), message);
}

void TQNCustomListBox::KeyDown(Word& key, TShiftState shift)
{
    // Only a key that TakeHelpKey does not take reaches the inherited handling.
    if (!TakeHelpKey(*this, key)) inherited::KeyDown(key, shift);
}

void TQNCustomListBox::CNDrawItem(TMessage& message)
{
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    // Set before the early return, so the message counts as handled even without a device context.
    message.Result = 1;
    if (!item.hDC) return;
    const TOwnerDrawState state = OwnerDrawState(item.itemState);
    TCanvas& canvas = Canvas();
    TCanvasBinding binding(canvas, *item.hDC);
    PrepareItemColors(item, state);
    // A negative ID means there is no item to draw, so only the background is filled.
    if (item.itemID >= 0)
        DrawItemSafely(item.itemID, item.rcItem, state);
    else
        canvas.FillRect(item.rcItem);
    // Drawn last, so the focus rectangle lies over the item's own painting.
    if (state.Contains(odFocused)) DrawFocusRect(canvas, item.rcItem);
}

void TQNCustomListBox::PrepareItemColors(const DRAWITEMSTRUCT& item, TOwnerDrawState state)
{
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(&GetFont());
    canvas.Brush().SetColor(GetColor());
    canvas.Brush().SetStyle(bsSolid);
    // Unselected, disabled or item-less rows keep the control's colour and font.
    if (item.itemID < 0 || !state.Contains(odSelected) || state.Contains(odDisabled)) return;
    canvas.Brush().SetColor(clHighlight);
    // With ListWindowColors on, a selected item gets the highlight brush but its text keeps
    // clWindowText.
    canvas.Font().SetColor(ListWindowColors ? clWindowText : clHighlightText);
}

void TQNCustomListBox::DrawItemSafely(Integer index, const TRect& rect, TOwnerDrawState state)
{
    // One item that cannot be drawn must not leave the rest of the list unpainted.
    try {
        DrawItem(index, rect, state);
    } catch (...) {
    }
}

void TQNCustomListBox::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state)
{
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    TCanvas& canvas = Canvas();
    canvas.FillRect(rect);
    // An index past the list's end leaves only the filled background.
    if (index >= Count()) return;
    // The indent is on the side the text is read from.
    TRect textRect = rect;
    if (UseRightToLeftAlignment())
        textRect.Right -= kItemTextIndent;
    else
        textRect.Left += kItemTextIndent;
    const String& text = Items().Strings(index);
    // One line, centred vertically, with "&" drawn as itself rather than as an accelerator mark.
    MarkupDrawText(canvas, text.c_str(), static_cast<Integer>(text.size()), textRect,
                   DrawTextBiDiModeFlags(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX));
}
