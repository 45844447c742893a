/*
 * The list box's selection, layout and window messages. ItemIndex, Selected and MultiSelect work
 * on the selection marks and caret index held in the TListItems list, and each change ends in
 * Invalidate so PaintWindow draws the new state. Layout comes from TItemColumns while Columns is
 * above 0, else from TItemRows built over FHeights, which may ask the control for heights through
 * CN_MEASUREITEM. Edits of the items come back through OnListChange to ItemsChanged, which
 * re-checks TopIndex and the Shift anchor against the new count.
 */
#include "platform/stdctrls/CustomListBox.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/stdctrls/ItemPainting.h"
#include "platform/stdctrls/ListMessages.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TCustomListBox, TWinControl)
KELVO_DEFINE_CLASS(TListBox, TCustomListBox)

const TMessageMap& TCustomListBox::MessageMap()
{
    // The inherited map is the parent; WM_SETFOCUS and WM_KILLFOCUS share one handler, since both
    // only need a repaint after the usual handling.
    static const TMessageMap map { &inherited::MessageMap(),
        {
            On<&TCustomListBox::CNDrawItem>(CN_DRAWITEM),
            On<&TCustomListBox::CNMeasureItem>(CN_MEASUREITEM),
            On<&TCustomListBox::CNCommand>(CN_COMMAND),
            On<&TCustomListBox::WMGetDlgCode>(WM_GETDLGCODE),
            On<&TCustomListBox::WMFocusChanged>(WM_SETFOCUS),
            On<&TCustomListBox::WMFocusChanged>(WM_KILLFOCUS),
            On<&TCustomListBox::LBGetCount>(LB_GETCOUNT),
            On<&TCustomListBox::LBGetCurSel>(LB_GETCURSEL),
            On<&TCustomListBox::LBSetCurSel>(LB_SETCURSEL),
            On<&TCustomListBox::LBGetTopIndex>(LB_GETTOPINDEX),
            On<&TCustomListBox::LBSetTopIndex>(LB_SETTOPINDEX),
        } };
    return map;
}

TCustomListBox::TCustomListBox(TComponent* owner) : TWinControl(owner), FItems(std::make_unique<TListItems>())
{
    // Clicks come from the selection notification, not from the mouse.
    SetControlStyle({ csSetCaption, csDoubleClicks });
    SetBounds(0, 0, 121, 97);
    SetDefaultTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    // Every change of the items reaches ItemsChanged; the lambda holds this, so the destructor
    // clears the hook before anything else.
    FItems->OnListChange = [this] { ItemsChanged(); };
}

TCustomListBox::~TCustomListBox()
{
    // Cleared first, so a change of the list during teardown no longer calls back into this
    // control.
    FItems->OnListChange = nullptr;
    DestroyChildren();
}

// With MultiSelect the current item is the caret's, whatever is marked; otherwise it is the first
// marked item.
Integer TCustomListBox::GetItemIndex() const { return FMultiSelect ? List().CaretIndex() : List().FirstSelected(); }

void TCustomListBox::SetItemIndex(Integer value)
{
    // Any index outside 0..Count-1, and every index on an empty list, becomes -1. With 3 items, 5
    // clears the selection in single mode.
    if (value < 0 || value >= Count()) value = -1;
    // In MultiSelect only the caret moves and the marks stay; single mode keeps exactly the one
    // mark.
    if (FMultiSelect) {
        List().SetCaretIndex(value);
    } else {
        List().ClearSelectedMarks();
        List().SetSelectedMark(value, true);
        List().SetCaretIndex(value);
    }
    // Shift ranges start from FAnchor, so setting the item in code also resets where a range
    // begins.
    FAnchor = value;
    ScrollIntoView(value);
    Invalidate();
}

void TCustomListBox::SetMultiSelect(bool value)
{
    if (value == FMultiSelect) return;
    FMultiSelect = value;
    // A single selection keeps only the item with the caret.
    if (!FMultiSelect) {
        const Integer caret = List().CaretIndex();
        List().ClearSelectedMarks();
        List().SetSelectedMark(caret, true);
    }
    Invalidate();
}

bool TCustomListBox::GetSelected(Integer index) const
{
    if (index < 0 || index >= Count()) throw EListError(Format(u"List index out of bounds (%d)", { index }));
    return List().IsSelected(index);
}

void TCustomListBox::SetSelected(Integer index, bool value)
{
    if (index < 0 || index >= Count()) throw EListError(Format(u"List index out of bounds (%d)", { index }));
    if (!FMultiSelect) {
        // Single mode maps onto ItemIndex: selecting makes Index current, deselecting clears only
        // when Index is current. With ItemIndex 2, SetSelected(4, false) sets 2 again, which still
        // scrolls it into view.
        SetItemIndex(value ? index : (index == GetItemIndex() ? -1 : GetItemIndex()));
        return;
    }
    List().SetSelectedMark(index, value);
    Invalidate();
}

Integer TCustomListBox::GetSelCount() const { return FMultiSelect ? List().SelectedCount() : -1; }

Integer TCustomListBox::ValidTopIndex(Integer value) const
{
    // Count 0 gives 0 (max keeps the upper bound from going below the lower one); in columns the
    // value snaps to its column's first item.
    value = std::clamp(value, 0, std::max(0, Count() - 1));
    return MultiColumn() ? ColumnLayout().ColumnStart(value) : value;
}

void TCustomListBox::SetTopIndex(Integer value)
{
    value = ValidTopIndex(value);
    if (value == FTopIndex) return;
    FTopIndex = value;
    Invalidate();
}

Integer TCustomListBox::GetItemHeight() const
{
    if (OwnerDrawn()) return FHeights.GetItemHeight();
    TCanvas measure;
    measure.Font().Assign(&GetFont());
    // The standard style measures the font with a canvas of its own; "Wy" spans capital and
    // descender.
    return measure.TextHeight(u"Wy");
}

void TCustomListBox::SetItemHeight(Integer value)
{
    // Repaints only when FHeights reports that the height changed.
    if (FHeights.SetItemHeight(value)) Invalidate();
}

void TCustomListBox::SetStyle(TListBoxStyle value)
{
    if (value == FStyle) return;
    FStyle = value;
    // Measured heights depend on the style, so they are measured again on the next layout.
    FHeights.Forget();
    Invalidate();
}

void TCustomListBox::SetColumns(Integer value)
{
    value = std::max(0, value);
    if (value == FColumns) return;
    FColumns = value;
    // Passing TopIndex back through SetTopIndex snaps it to the new column layout; SetTopIndex
    // returns early when nothing moves, hence the explicit Invalidate.
    SetTopIndex(FTopIndex);
    Invalidate();
}

// Width 100 with 2 columns gives (100 + 2 - 3) / 2 = 49.
Integer TCustomListBox::ColumnWidth() const { return MultiColumn() ? (GetWidth() + FColumns - 3) / FColumns : 0; }

TItemColumns TCustomListBox::ColumnLayout() const
{
    return TItemColumns(Count(), FTopIndex, ColumnWidth(), GetItemHeight(), ClientHeight());
}

Integer TCustomListBox::ItemUnder(TPoint point)
{
    if (MultiColumn()) return ColumnLayout().ItemAt(point);
    // Above the client area the rows answer the item before the top one (-1 when the top is item
    // 0).
    return point.Y < 0 ? FTopIndex - 1 : Rows().ItemAtY(point.Y);
}

Integer TCustomListBox::ItemAtPos(TPoint pos, bool existing)
{
    if (!GetClientRect().Contains(pos)) return -1;
    const Integer index = ItemUnder(pos);
    // Index equals Count past the last item; Existing turns that into -1, otherwise it is returned
    // as is.
    return index >= Count() && existing ? -1 : index;
}

TRect TCustomListBox::ItemRect(Integer index)
{
    if (MultiColumn()) return ColumnLayout().ItemRect(index);
    return Rows().ItemRect(index, ClientWidth());
}

void TCustomListBox::ForEachVisibleItem(const std::function<void(Integer index, const TRect& rect)>& paint)
{
    const TRect client = GetClientRect();
    if (MultiColumn()) {
        const TItemColumns columns = ColumnLayout();
        // Columns stop at the last item whose column fits the client width, rows at the last one
        // that fits its height.
        for (Integer index = FTopIndex, last = columns.LastVisible(client.Width()); index <= last; ++index)
            paint(index, columns.ItemRect(index));
        return;
    }
    TItemRows rows = Rows();
    for (Integer index = FTopIndex, last = rows.LastVisible(client.Height()); index <= last; ++index)
        paint(index, rows.ItemRect(index, client.Width()));
}

void TCustomListBox::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state)
{
    DrawOwnerDrawnItem(OnDrawItem, this, FCanvas, index, rect, state, Items());
}

void TCustomListBox::MeasureItem(Integer index, Integer& height)
{
    if (OnMeasureItem) OnMeasureItem(this, index, height);
}

void TCustomListBox::CNDrawItem(TMessage& message)
{
    // LParam carries a pointer to the DRAWITEMSTRUCT; a Result of 1 tells the sender the item was
    // drawn.
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    HandleDrawItem(FCanvas, *this, item,
        [this](Integer index, const TRect& rect, TOwnerDrawState state) { DrawItem(index, rect, state); });
    message.Result = 1;
}

void TCustomListBox::CNMeasureItem(TMessage& message)
{
    // The flag makes FHeights call MeasureItem per item only for lbOwnerDrawVariable.
    FHeights.HandleMeasureItem(message, FStyle == lbOwnerDrawVariable,
        [this](Integer index, Integer& height) { MeasureItem(index, height); });
}

void TCustomListBox::CNCommand(TMessage& message)
{
    // The notification code sits in the high word of WParam.
    const Word code = HIWORD(message.WParam);
    if (code == LBN_SELCHANGE) Click();
    if (code == LBN_DBLCLK) DblClick();
}

void TCustomListBox::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    if (FBorderStyle == bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
    // CS_DBLCLKS lets the window receive double clicks at all.
    params.WindowClass.style |= CS_DBLCLKS;
}

void TCustomListBox::PaintWindow(TCanvas& dc)
{
    const TRect client = GetClientRect();
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(GetColor());
    // The background is filled first with the control's colour; items then paint over it,
    // owner-drawn ones through a draw-item message, standard ones directly.
    dc.FillRect(client);
    ForEachVisibleItem([&](Integer index, const TRect& rect) {
        if (OwnerDrawn())
            SendDrawItem(*this, ODT_LISTBOX, dc, index, rect, ItemState(index));
        else
            PaintStandardItem(dc, rect, Items().Strings(index), ItemState(index), GetFont(), GetColor());
    });
}

// The dialog leaves the arrow keys and typed characters to the list.
void TCustomListBox::WMGetDlgCode(TMessage& message) { message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; }

void TCustomListBox::WMFocusChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // The focus rectangle comes and goes with the focus.
    Invalidate();
}

void TCustomListBox::LBGetCount(TMessage& message) { message.Result = Count(); }

void TCustomListBox::LBGetCurSel(TMessage& message) { message.Result = FMultiSelect ? LB_ERR : GetItemIndex(); }

void TCustomListBox::LBSetCurSel(TMessage& message)
{
    const auto index = static_cast<Integer>(message.WParam);
    SetItemIndex(index);
    // Selecting nothing answers LB_ERR, as does an index out of range.
    message.Result = index >= 0 && index < Count() ? index : LB_ERR;
}

void TCustomListBox::LBGetTopIndex(TMessage& message) { message.Result = FTopIndex; }

void TCustomListBox::LBSetTopIndex(TMessage& message)
{
    const auto index = static_cast<Integer>(message.WParam);
    // max(1, Count) lets 0 through on an empty list.
    if (index < 0 || index >= std::max(1, Count())) {
        message.Result = LB_ERR;
        return;
    }
    SetTopIndex(index);
    message.Result = 0;
}

// Built afresh on each call from the current count, top, style and item height.
TItemRows TCustomListBox::Rows() { return FHeights.Rows(Count(), FTopIndex, FStyle == lbOwnerDrawVariable, GetItemHeight()); }

TOwnerDrawState TCustomListBox::ItemState(Integer index) const
{
    TOwnerDrawState state;
    if (List().IsSelected(index)) state.Include(odSelected);
    // The focus state goes only to the caret's item, and only while the control has the focus.
    if (index == List().CaretIndex() && Focused()) state.Include(odFocused);
    if (!GetEnabled()) state.Include(odDisabled);
    return state;
}

void TCustomListBox::ItemsChanged()
{
    FHeights.Forget();
    // New items can leave TopIndex or the anchor past the end; heights are measured again as well.
    FTopIndex = ValidTopIndex(FTopIndex);
    if (FAnchor >= Count()) FAnchor = -1;
    Invalidate();
}

void TCustomListBox::ScrollIntoView(Integer index)
{
    // -1 has nothing to show; TopShowing gives the top that brings Index into view.
    if (index < 0) return;
    SetTopIndex(MultiColumn() ? ColumnLayout().TopShowing(index, ClientWidth()) : Rows().TopShowing(index, ClientHeight()));
}
