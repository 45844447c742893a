/*
 * A multi-line edit on top of TCustomEdit: HandleMessage gives keys, characters, the wheel and the
 * line EM_ messages to the memo's own handlers first, passes the rest to the edit's handling, then
 * steps the caret out of a line break and scrolls it into view. Layout comes from FRowCache, which
 * gives the text lines and the rows they wrap into, rebuilt from the font, the text, FTextVersion
 * and the text width; CMTextChanged raises FTextVersion on each text change. The caret moves only
 * through EM_SETSEL, with the anchor kept as the selection's other end, and FRowEndCaret marks a
 * caret shown at the end of a wrapped row rather than at the start of the next. The view scrolls
 * by FTopRow rows and FScrollX pixels.
 */
#include "platform/stdctrls/CustomMemo.h"
#include "platform/stdctrls/KindProperties.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/TextRenderer.h"
#include "platform/rtl/TextBoundaries.h"
#include "platform/ui/KeyState.h"

#include <algorithm>
#include <iterator>

namespace {

const TPublishedProperties& MemoProperties()
{
    // A memo's resources store its text as Lines.
    static const TPublishedProperties properties = [] {
        // WithNames lists an enum's value names in its order; the defaults 1 and 0 of the bool
        // properties stand for true and false.
        TPublishedProperties all { {
            Property(u"Caption", &TControl::GetCaption, &TControl::SetCaption).StoredWhen([](const TPersistent&) { return false; }),
            Property(u"Alignment", &TCustomEdit::GetAlignment, &TCustomEdit::SetAlignment)
                .WithNames({ u"taLeftJustify", u"taRightJustify", u"taCenter" }).WithDefault(taLeftJustify),
            Property(u"BorderStyle", &TCustomEdit::GetBorderStyle, &TCustomEdit::SetBorderStyle)
                .WithNames({ u"bsNone", u"bsSingle" }).WithDefault(bsSingle),
            Property(u"HideSelection", &TCustomEdit::GetHideSelection, &TCustomEdit::SetHideSelection).WithDefault(1),
            ObjectProperty(u"Lines", &TCustomMemo::GetLines),
            Property(u"MaxLength", &TCustomEdit::GetMaxLength, &TCustomEdit::SetMaxLength).WithDefault(0),
            Property(u"ReadOnly", &TCustomEdit::GetReadOnly, &TCustomEdit::SetReadOnly).WithDefault(0),
            Property(u"ScrollBars", &TCustomMemo::GetScrollBars, &TCustomMemo::SetScrollBars)
                .WithNames({ u"ssNone", u"ssHorizontal", u"ssVertical", u"ssBoth" }).WithDefault(ssNone),
            Property(u"WantReturns", &TCustomMemo::WantReturns).WithDefault(1),
            Property(u"WantTabs", &TCustomMemo::WantTabs).WithDefault(0),
            Property(u"WordWrap", &TCustomMemo::GetWordWrap, &TCustomMemo::SetWordWrap).WithDefault(1),
            EventProperty<TCustomEdit>(u"OnChange", &TCustomEdit::OnChange, &TCustomEdit::OnChangeMethod),
        }, {}, {} };
        PublishTextControlKind(all.Properties);
        return all;
    }();
    return properties;
}

// Rows a notch of the mouse wheel scrolls.
constexpr Integer kWheelRows = 3;

// The window styles of each TScrollStyle, in its order.
constexpr Cardinal kScrollBarStyles[] = { 0, WS_HSCROLL, WS_VSCROLL, WS_HSCROLL | WS_VSCROLL };

constexpr WideChar kMemoBackspace = 0x08;
constexpr WideChar kTab = 0x09;
constexpr WideChar kEnter = 0x0D;
const String kCrLf = u"\r\n";

// A word of a memo also ends at a line break.
bool IsMemoWordCharacter(WideChar c) { return c != u' ' && c != u'\t' && c != u'\r' && c != u'\n'; }

} // namespace

KELVO_DEFINE_CLASS(TCustomMemo, TCustomEdit)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TMemo, TCustomMemo, MemoProperties)

void PublishMemoProperties(std::vector<TPropertyInfo>& list, std::initializer_list<StringView> names)
{
    // Names are looked up in the memo's own published list.
    AppendNamedProperties(list, MemoProperties().Properties, names);
}

const TPublishedProperties& MemoPublishedProperties() { return MemoProperties(); }

const TMessageMap& TCustomMemo::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TCustomMemo::CMTextChanged>(CM_TEXTCHANGED),
        On<&TCustomMemo::CMWantSpecialKey>(CM_WANTSPECIALKEY),
        On<&TCustomMemo::WMLButtonDown>(WM_LBUTTONDOWN),
        On<&TCustomMemo::WMLButtonDblClk>(WM_LBUTTONDBLCLK),
        On<&TCustomMemo::WMMouseMove>(WM_MOUSEMOVE),
    } };
    return map;
}

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner), FLines(std::make_unique<TMemoStrings>(*this))
{
    // Without csFixedHeight the memo's height can be set freely; AutoSize is off for the same
    // reason.
    SetControlStyle(GetControlStyle() - TControlStyle { csFixedHeight });
    SetAutoSize(false);
    SetBounds(0, 0, 185, 89);
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    // The scroll bar styles are indexed by FScrollBars, so ssBoth adds both WS_HSCROLL and
    // WS_VSCROLL.
    params.Style |= ES_MULTILINE | ES_AUTOVSCROLL | kScrollBarStyles[FScrollBars];
    // Wrapped text never scrolls across, so ES_AUTOHSCROLL from the edit's styles is taken away.
    if (FWordWrap) params.Style &= ~ES_AUTOHSCROLL;
}

void TCustomMemo::DoEnter()
{
    // A multi-line edit keeps its selection on entry: AutoSelect is for one line.
    TWinControl::DoEnter();
}

void TCustomMemo::SetWordWrap(bool value)
{
    if (value == FWordWrap) return;
    FWordWrap = value;
    // Wrapped rows start at the left edge, so the sideways scroll goes; RecreateWnd then rebuilds
    // the window with the new styles.
    FScrollX = 0;
    RecreateWnd();
    ScrollCaretIntoView();
}

void TCustomMemo::SetScrollBars(TScrollStyle value)
{
    if (value == FScrollBars) return;
    FScrollBars = value;
    RecreateWnd();
}

TPoint TCustomMemo::GetCaretPos() const
{
    const std::vector<TMemoSpan>& lines = TextLines();
    const Integer line = MemoSpanAt(lines, Caret());
    return Point(Caret() - lines[static_cast<std::size_t>(line)].Start, line);
}

void TCustomMemo::SetCaretPos(TPoint value)
{
    const std::vector<TMemoSpan>& lines = TextLines();
    // Y is clamped to the lines and X to the line's length, then the caret moves there with
    // nothing selected.
    const TMemoSpan line = lines[static_cast<std::size_t>(std::clamp<Integer>(value.Y, 0, static_cast<Integer>(lines.size()) - 1))];
    MoveCaretTo(line.Start + std::clamp(value.X, 0, line.Length), false);
}

// --- The caret and the selection

Integer TCustomMemo::Anchor() const { return Caret() == GetSelStart() ? GetSelStart() + GetSelLength() : GetSelStart(); }

void TCustomMemo::MoveCaretTo(Integer position, bool extend)
{
    // Without Extend both ends fall on Position, which drops the selection; EM_SETSEL takes the
    // anchor in WParam and the caret in LParam.
    const Integer anchor = extend ? Anchor() : position;
    Perform(EM_SETSEL, static_cast<WPARAM>(anchor), position);
}

void TCustomMemo::MoveCaretInRow(const std::vector<TMemoSpan>& rows, Integer row, Integer position, bool extend)
{
    MoveCaretTo(position, extend);
    const auto next = static_cast<std::size_t>(row) + 1;
    // A position equal to the next row's start is shared by the end of this row and the start of
    // the next; FRowEndCaret records that the caret stands at this row's end.
    FRowEndCaret = next < rows.size() && rows[next].Start == position ? position : -1;
}

Integer TCustomMemo::CaretRow(const std::vector<TMemoSpan>& rows) const
{
    const Integer row = MemoSpanAt(rows, Caret());
    // The row cache gives a shared position to the later row; only when it is FRowEndCaret does
    // the caret count as at the end of the row before.
    const bool atEndOfRowBefore = Caret() == FRowEndCaret && row > 0 && rows[static_cast<std::size_t>(row)].Start == Caret();
    return atEndOfRowBefore ? row - 1 : row;
}

void TCustomMemo::StepOutOfLineBreak(Integer before)
{
    const String& text = GetText();
    const auto caret = static_cast<std::size_t>(Caret());
    // Only a caret between a CR and its LF moves: to before the CR when it came from the right,
    // else past the LF. In "ab\r\ncd" a caret at 3 that was at 4 goes to 2.
    if (caret == 0 || caret >= text.size() || text[caret - 1] != u'\r' || text[caret] != u'\n') return;
    const bool extend = GetSelLength() > 0;
    MoveCaretTo(Caret() < before ? Caret() - 1 : Caret() + 1, extend);
}

// --- The window's messages

void TCustomMemo::DefaultHandler(TMessage& message) { HandleRepaintingChangedRows(message); }

void TCustomMemo::HandleMessage(TMessage& message)
{
    // A message taken by the memo or its scroll handling skips the edit's handling and everything
    // after it.
    if (HandleMemoMessage(message) || HandleScrollMessage(message)) return;
    const Integer before = Caret();
    inherited::DefaultHandler(message);
    // Any move made by the edit drops the end-of-row placement.
    if (Caret() != before) FRowEndCaret = -1;
    if (message.Msg == WM_KEYDOWN) StepOutOfLineBreak(before);
    if (Caret() != before) ScrollCaretIntoView();
}

bool TCustomMemo::HandleMemoMessage(TMessage& message)
{
    // Each answers True when it took the message; False leaves it to the edit.
    using THandler = bool (*)(TCustomMemo& memo, TMessage& message);
    struct TEntry {
        Cardinal Msg;
        THandler Handler;
    };
    static const TEntry kHandlers[] = {
        { WM_GETDLGCODE, [](TCustomMemo& memo, TMessage& m) {
            // The edit's dialog code comes first; DLGC_WANTTAB is only added to it.
            memo.TCustomEdit::DefaultHandler(m);
            if (memo.WantTabs) m.Result |= DLGC_WANTTAB;
            return true;
        } },
        { WM_KEYDOWN, [](TCustomMemo& memo, TMessage& m) { return memo.HandleMemoKey(static_cast<Word>(m.WParam), CurrentShiftState()); } },
        { WM_CHAR, [](TCustomMemo& memo, TMessage& m) { return memo.HandleMemoChar(static_cast<WideChar>(m.WParam)); } },
        { WM_MOUSEWHEEL, [](TCustomMemo& memo, TMessage& m) {
            // The wheel delta in the high word is signed and positive away from the user: one
            // notch of 120 scrolls -120 * 3 / 120 = -3 rows, up.
            memo.ScrollRows(-static_cast<SmallInt>(HIWORD(m.WParam)) * kWheelRows / WHEEL_DELTA);
            m.Result = 1;
            return true;
        } },
        { EM_GETLINECOUNT, [](TCustomMemo& memo, TMessage& m) {
            // Counts text lines, not wrapped rows.
            m.Result = static_cast<LRESULT>(memo.TextLines().size());
            return true;
        } },
        { EM_LINEFROMCHAR, [](TCustomMemo& memo, TMessage& m) {
            const auto position = static_cast<std::intptr_t>(m.WParam);
            // A negative WParam asks for the line of the selection's start.
            m.Result = MemoSpanAt(memo.TextLines(), position < 0 ? memo.GetSelStart() : static_cast<Integer>(position));
            return true;
        } },
        { EM_LINEINDEX, [](TCustomMemo& memo, TMessage& m) {
            const std::vector<TMemoSpan>& lines = memo.TextLines();
            const auto line = static_cast<std::intptr_t>(m.WParam);
            // A negative WParam means the caret's line; a line past the last answers -1.
            const std::intptr_t index = line < 0 ? MemoSpanAt(lines, memo.Caret()) : line;
            m.Result = index < static_cast<std::intptr_t>(lines.size()) ? lines[static_cast<std::size_t>(index)].Start : -1;
            return true;
        } },
        { EM_LINELENGTH, [](TCustomMemo& memo, TMessage& m) {
            m.Result = memo.LineLength(static_cast<Integer>(static_cast<std::intptr_t>(m.WParam)));
            return true;
        } },
        { EM_LINESCROLL, [](TCustomMemo& memo, TMessage& m) {
            if (!memo.FWordWrap) {
                // Without wrapping, WParam counts characters, each the width of "x", and FScrollX
                // stays at 0 or more; LParam counts rows either way.
                const Integer step = TextRenderer::Advance(memo.GetFont(), u"x");
                memo.FScrollX = std::max(0, memo.FScrollX + static_cast<Integer>(static_cast<std::intptr_t>(m.WParam)) * step);
            }
            memo.ScrollRows(static_cast<Integer>(m.LParam));
            m.Result = 1;
            return true;
        } },
        { EM_SCROLLCARET, [](TCustomMemo& memo, TMessage& m) {
            memo.ScrollCaretIntoView();
            m.Result = 1;
            return true;
        } },
        { EM_GETFIRSTVISIBLELINE, [](TCustomMemo& memo, TMessage& m) {
            // The first visible line is counted in rows, wrapped ones included.
            m.Result = memo.FTopRow;
            return true;
        } },
    };
    const auto found = std::ranges::find(kHandlers, message.Msg, &TEntry::Msg);
    return found != std::end(kHandlers) && found->Handler(*this, message);
}

LRESULT TCustomMemo::LineLength(Integer position) const
{
    const std::vector<TMemoSpan>& lines = TextLines();
    const auto lineAt = [&lines](Integer at) { return lines[static_cast<std::size_t>(MemoSpanAt(lines, at))]; };
    // A position at 0 or beyond gives the length of its whole line.
    if (position >= 0) return lineAt(position).Length;
    // -1: what the lines of the selection hold besides the selection itself.
    const Integer selEnd = GetSelStart() + GetSelLength();
    // Line "hello world" starting at 0 with the selection 2..8 gives 2 + (11 - 8) = 5.
    return (GetSelStart() - lineAt(GetSelStart()).Start) + (lineAt(selEnd).End() - selEnd);
}

void TCustomMemo::CMTextChanged(TMessage& message)
{
    // A new version makes the row cache rebuild; positions may have shifted, so the end-of-row
    // placement goes too.
    ++FTextVersion;
    FRowEndCaret = -1;
    DispatchInherited(inherited::MessageMap(), message);
    // A text set from outside puts the caret at the start; the view follows it.
    if (Caret() == 0 && GetSelLength() == 0) {
        FTopRow = 0;
        FScrollX = 0;
    }
}

void TCustomMemo::CMWantSpecialKey(TMessage& message)
{
    // Escape still reaches the form's cancel button.
    if (message.WParam == VK_RETURN && WantReturns) {
        message.Result = 1;
        return;
    }
    DispatchInherited(inherited::MessageMap(), message);
}

// --- Keys and characters

bool TCustomMemo::HandleMemoKey(Word key, TShiftState shift)
{
    const bool extend = shift.Contains(ssShift);
    const bool ctrl = shift.Contains(ssCtrl);

    switch (key) {
    // True means the memo moved the caret itself; False lets the edit handle the key.
    case VK_UP: MoveByRows(-1, extend); return true;
    case VK_DOWN: MoveByRows(1, extend); return true;
    case VK_PRIOR:
        // Page keys scroll the view a screenful and move the caret by as many rows, so it keeps
        // its place on screen.
        ScrollRows(-VisibleRows());
        MoveByRows(-VisibleRows(), extend);
        return true;
    case VK_NEXT:
        ScrollRows(VisibleRows());
        MoveByRows(VisibleRows(), extend);
        return true;
    case VK_HOME: {
        const std::vector<TMemoSpan> rows = Rows();
        // Home goes to the start of the caret's row (Ctrl: of the text).
        MoveCaretTo(ctrl ? 0 : rows[static_cast<std::size_t>(CaretRow(rows))].Start, extend);
        return true;
    }
    case VK_END: {
        const std::vector<TMemoSpan> rows = Rows();
        if (ctrl) {
            MoveCaretTo(static_cast<Integer>(GetText().size()), extend);
        } else {
            const Integer row = CaretRow(rows);
            // MoveCaretInRow keeps a caret at the end of a wrapped row on that row.
            MoveCaretInRow(rows, row, RowCaretEnd(rows, row), extend);
        }
        return true;
    }
    case VK_RETURN:
        // Ctrl+Enter types no character, so the line break goes in here.
        if (ctrl && !extend) TypeText(kCrLf);
        // Without Ctrl, Return goes on to the edit and its WM_CHAR; Shift+Ctrl+Enter is taken but
        // types nothing.
        return ctrl;
    // Delete at the caret removes a whole CR LF pair here; anything else is the edit's.
    case VK_DELETE: return !extend && GetSelLength() == 0 && DeleteLineBreak(true);
    default: return false;
    }
}

bool TCustomMemo::HandleMemoChar(WideChar character)
{
    switch (character) {
    case kEnter:
        // Enter and Tab are always consumed, so the edit never types them; they type only while
        // WantReturns or WantTabs allow.
        if (WantReturns) TypeText(kCrLf);
        return true;
    case kTab:
        if (WantTabs) TypeText(String(1, kTab));
        return true;
    // Backspace is taken only when it would delete a line break, which goes as a pair.
    case kMemoBackspace: return GetSelLength() == 0 && DeleteLineBreak(false);
    default: return false;
    }
}

void TCustomMemo::MoveByRows(Integer delta, bool extend)
{
    const std::vector<TMemoSpan> rows = Rows();
    const Integer row = CaretRow(rows);
    const Integer target = std::clamp<Integer>(row + delta, 0, static_cast<Integer>(rows.size()) - 1);
    // At the first or last row nothing moves, which keeps FRowEndCaret as it is.
    if (target == row) return;
    const Integer x = PositionX(rows[static_cast<std::size_t>(row)], Caret());
    // The caret keeps its pixel column: the target row's position nearest that X.
    MoveCaretInRow(rows, target, PositionAtX(rows, target, x), extend);
}

void TCustomMemo::TypeText(const String& text)
{
    if (GetReadOnly()) return;
    // The length after replacing the selection. Text of 10 with 2 selected and 2 typed stays 10;
    // above MaxLength nothing is inserted, none of it cut.
    const auto length = static_cast<Integer>(GetText().size()) - GetSelLength() + static_cast<Integer>(text.size());
    if (GetMaxLength() > 0 && length > GetMaxLength()) return;
    // WParam 1 asks for an undoable replacement, as on the platform.
    Perform(EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(text.c_str()));
}

bool TCustomMemo::DeleteLineBreak(bool forward)
{
    const String& text = GetText();
    // Forward looks at the pair starting at the caret, backward at the pair ending there.
    const Integer start = forward ? Caret() : Caret() - 2;
    if (start < 0 || static_cast<std::size_t>(start) + 2 > text.size() || text.compare(static_cast<std::size_t>(start), 2, kCrLf) != 0)
        return false;
    // ReadOnly still answers True, so the edit does not delete half the pair.
    if (GetReadOnly()) return true;
    Perform(EM_SETSEL, static_cast<WPARAM>(start), start + 2);
    // The pair is selected, then cleared through the edit's WM_CLEAR.
    Perform(WM_CLEAR);
    return true;
}

// --- The mouse: the edit's handlers know one line only, so these replace them.

void TCustomMemo::WMLButtonDown(TMessage& message)
{
    if (!Focused() && CanFocus()) SetFocus();
    // Shift extends from the anchor; the rest of the click goes to TWinControl's map, past the
    // edit's handlers.
    MoveCaretToPoint(PointFromLParam(message.LParam), KeysToShiftState(message.WParam).Contains(ssShift));
    DispatchInherited(TWinControl::MessageMap(), message);
}

void TCustomMemo::WMLButtonDblClk(TMessage& message)
{
    // A double click selects the word under the mouse.
    const String& text = GetText();
    Integer start = PositionAtPoint(PointFromLParam(message.LParam));
    Integer end = start;
    while (start > 0 && IsMemoWordCharacter(text[static_cast<std::size_t>(start - 1)])) --start;
    while (static_cast<std::size_t>(end) < text.size() && IsMemoWordCharacter(text[static_cast<std::size_t>(end)])) ++end;
    Perform(EM_SETSEL, static_cast<WPARAM>(start), end);
    DispatchInherited(TWinControl::MessageMap(), message);
}

void TCustomMemo::WMMouseMove(TMessage& message)
{
    // Dragging with the left button extends the selection.
    if (GetMouseCapture() && (message.WParam & MK_LBUTTON) != 0) {
        MoveCaretToPoint(PointFromLParam(message.LParam), true);
        ScrollCaretIntoView();
    }
    DispatchInherited(TWinControl::MessageMap(), message);
}

// --- Layout

const std::vector<TMemoSpan>& TCustomMemo::TextLines() const
{
    // The row cache follows every change of the text line by line.
    Rows();
    return FRowCache.Lines();
}

const std::vector<TMemoSpan>& TCustomMemo::Rows() const
{
    // The last pixel column is kept for the caret.
    return FRowCache.Rows(GetFont(), GetText(), FTextVersion, TextArea().Width() - 1, FWordWrap);
}

TRect TCustomMemo::TextArea() const
{
    TRect area = GetClientRect();
    area.Left += EditTextMargin;
    // The right edge never passes the left, so the width is never negative.
    area.Right = std::max(area.Left, area.Right - EditTextMargin);
    area.Top += EditTextMargin;
    return area;
}

// At least 1, so the row and view divisions never divide by zero.
Integer TCustomMemo::RowHeight() const { return std::max(1, TextRenderer::Metrics(GetFont()).Height()); }

Integer TCustomMemo::VisibleRows() const { return std::max(1, TextArea().Height() / RowHeight()); }

Integer TCustomMemo::RowWidth(TMemoSpan row) const
{
    return TextRenderer::Advance(GetFont(), GetText().substr(static_cast<std::size_t>(row.Start), static_cast<std::size_t>(row.Length)));
}

Integer TCustomMemo::RowLeft(TMemoSpan row) const
{
    const TRect area = TextArea();
    // Left alignment ignores the row's width; the others share out the room left in the row.
    if (GetAlignment() == taLeftJustify) return area.Left - FScrollX;
    const Integer room = std::max(0, area.Width() - RowWidth(row) - 1);
    constexpr Integer kShareOfRoom[] = { 0, 2, 1 }; // halves of the room before the text, in TAlignment's order
    // Width 100 and a row of 40 leave 59: right alignment shifts by 59 * 2 / 2 = 59, centring by
    // 59 / 2 = 29.
    return area.Left - FScrollX + room * kShareOfRoom[GetAlignment()] / 2;
}

Integer TCustomMemo::PositionX(TMemoSpan row, Integer position) const
{
    // Positions outside the row are clamped to its ends before measuring.
    const auto length = static_cast<std::size_t>(std::clamp(position - row.Start, 0, row.Length));
    return RowLeft(row) + TextRenderer::Advance(GetFont(), GetText().substr(static_cast<std::size_t>(row.Start), length));
}

Integer TCustomMemo::RowCaretEnd(const std::vector<TMemoSpan>& rows, Integer row) const
{
    // A row broken after a blank ends before that blank; one broken inside a
    // word ends after its last letter (MoveCaretInRow keeps the caret there).
    const auto i = static_cast<std::size_t>(row);
    // Rows "hello " and "world": the first ends in a blank and continues, so its caret end is 5,
    // before the blank.
    const bool continues = i + 1 < rows.size() && rows[i + 1].Start == rows[i].End();
    const bool endsInBlank = rows[i].Length > 0 && IsMemoBlank(GetText()[static_cast<std::size_t>(rows[i].End() - 1)]);
    return rows[i].End() - (continues && endsInBlank ? 1 : 0);
}

Integer TCustomMemo::PositionAtX(const std::vector<TMemoSpan>& rows, Integer row, Integer x) const
{
    const TMemoSpan span = rows[static_cast<std::size_t>(row)];
    const Integer last = RowCaretEnd(rows, row);
    // The first position at or right of X (positions' X grow along the row), then the nearer of it and the one before.
    Integer low = span.Start;
    Integer high = last;
    while (low < high) {
        const Integer middle = low + (high - low) / 2;
        if (PositionX(span, middle) < x)
            low = middle + 1;
        else
            high = middle;
    }
    // On a tie the position on the left wins; the result then goes to NearestCharacterBoundary
    // with the same X measure.
    if (low > span.Start && x - PositionX(span, low - 1) <= PositionX(span, low) - x) --low;
    return NearestCharacterBoundary(GetText(), low, x, [this, span](Integer position) { return PositionX(span, position); });
}

Integer TCustomMemo::RowAtY(const std::vector<TMemoSpan>& rows, Integer y) const
{
    // Division truncates toward zero, so a point above the area needs the extra -1: with row
    // height 16 and top 2, Y 0 gives 0 - 1 = -1.
    const Integer shown = (y - TextArea().Top) / RowHeight() - (y < TextArea().Top ? 1 : 0);
    return std::clamp<Integer>(FTopRow + shown, 0, static_cast<Integer>(rows.size()) - 1);
}

Integer TCustomMemo::PositionAtPoint(TPoint point) const
{
    const std::vector<TMemoSpan> rows = Rows();
    const Integer row = RowAtY(rows, point.Y);
    return PositionAtX(rows, row, point.X);
}

void TCustomMemo::MoveCaretToPoint(TPoint point, bool extend)
{
    const std::vector<TMemoSpan> rows = Rows();
    const Integer row = RowAtY(rows, point.Y);
    MoveCaretInRow(rows, row, PositionAtX(rows, row, point.X), extend);
}

void TCustomMemo::ScrollRows(Integer delta)
{
    const auto rows = static_cast<Integer>(Rows().size());
    // The top row stays within the rows; no change means no repaint.
    const Integer top = std::clamp(FTopRow + delta, 0, std::max(0, rows - 1));
    if (top == FTopRow) return;
    FTopRow = top;
    Invalidate();
}

void TCustomMemo::KeepScrollInLayout()
{
    // Rewrapped rows may be fewer: the top row goes back as far as a full view of the last ones.
    const auto rows = static_cast<Integer>(Rows().size());
    // With 30 rows and 10 visible the top goes back to at most 20.
    FTopRow = std::clamp(FTopRow, 0, std::max(0, rows - VisibleRows()));
    Invalidate();
}

void TCustomMemo::ScrollCaretIntoView()
{
    const std::vector<TMemoSpan> rows = Rows();
    const Integer row = CaretRow(rows);
    // VisibleRows is at least 1, so the bounds never cross. With 10 visible, the caret on row 25
    // and top 5, the top becomes 16.
    FTopRow = std::clamp(FTopRow, row - VisibleRows() + 1, row);
    if (FWordWrap) {
        FScrollX = 0;
    } else {
        const TMemoSpan span = rows[static_cast<std::size_t>(row)];
        const Integer caretX = PositionX(span, Caret()) - RowLeft(span);
        const Integer width = std::max(1, TextArea().Width());
        // The caret stays within [FScrollX, FScrollX + width - 1]: width 100, caret X 250 and
        // scroll 0 give 151.
        FScrollX = std::max(0, std::clamp(FScrollX, caretX - width + 1, caretX));
    }
    Invalidate();
}
