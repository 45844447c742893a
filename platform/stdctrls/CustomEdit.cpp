/*
 * Implements an edit control of the EDIT window class. Its window styles come from the alignment,
 * character case, read-only, password, selection and border settings, so changing most of these
 * recreates the window, and AdjustHeight sizes the control to its font when AutoSize is on.
 * Selection, clipboard, undo and length-limit requests go out as edit messages through Perform.
 * The text is held both in Text and in FBuffer. CMTextChanged case-converts a text set from
 * outside and copies it into the buffer, while CommitBufferText pushes the buffer's edits back to
 * Text, with FEditing marking those writes so CMTextChanged skips them. EditProperties is the
 * published property table that TEdit streams and that other classes can draw on through
 * PublishEditProperties.
 */
#include "platform/stdctrls/CustomEdit.h"
#include "platform/stdctrls/KindProperties.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/graphics/TextRenderer.h"
#include "platform/rtl/CaseMapping.h"

#include <algorithm>
#include <limits>

namespace {

const TPublishedProperties& EditProperties()
{
    // An edit's resources store its text as Text.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all { {
            Property(u"Caption", &TControl::GetCaption, &TControl::SetCaption).StoredWhen([](const TPersistent&) { return false; }),
            Property(u"Text", &TControl::GetText, &TControl::SetText),
            Property(u"AutoSelect", &TCustomEdit::AutoSelect).WithDefault(1),
            Property(u"AutoSize", &TCustomEdit::GetAutoSize, &TCustomEdit::SetAutoSize).WithDefault(1),
            Property(u"BorderStyle", &TCustomEdit::GetBorderStyle, &TCustomEdit::SetBorderStyle)
                .WithNames({ u"bsNone", u"bsSingle" }).WithDefault(bsSingle),
            ColorProperty(u"Color", &TControl::GetColor, &TControl::SetColor).WithDefault(clWindow)
                .StoredWhen([](const TPersistent& p) { return static_cast<const TControl&>(p).IsColorStored(); }),
            Property(u"CharCase", &TCustomEdit::GetCharCase, &TCustomEdit::SetCharCase)
                .WithNames({ u"ecNormal", u"ecUpperCase", u"ecLowerCase" }).WithDefault(ecNormal),
            Property(u"HideSelection", &TCustomEdit::GetHideSelection, &TCustomEdit::SetHideSelection).WithDefault(1),
            Property(u"MaxLength", &TCustomEdit::GetMaxLength, &TCustomEdit::SetMaxLength).WithDefault(0),
            Property(u"ReadOnly", &TCustomEdit::GetReadOnly, &TCustomEdit::SetReadOnly).WithDefault(0),
            EventProperty<TCustomEdit>(u"OnChange", &TCustomEdit::OnChange, &TCustomEdit::OnChangeMethod),
        }, {}, {} };
        // PublishTextControlKind extends the list after the edit's own entries are in place.
        PublishTextControlKind(all.Properties);
        return all;
    }();
    return properties;
}

// The ES_ style of each alignment, in TAlignment's order.
constexpr Cardinal kAlignmentStyles[] = { ES_LEFT, ES_RIGHT, ES_CENTER };
// The ES_ style of each character case, in TEditCharCase's order.
constexpr Cardinal kCharCaseStyles[] = { 0, ES_UPPERCASE, ES_LOWERCASE };

} // namespace

KELVO_DEFINE_CLASS(TCustomEdit, TWinControl)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TEdit, TCustomEdit, EditProperties)

void PublishEditProperties(std::vector<TPropertyInfo>& list, std::initializer_list<StringView> names)
{
    // Copies only the named entries of the edit's table into another class's list.
    AppendNamedProperties(list, EditProperties().Properties, names);
}

const TMessageMap& TCustomEdit::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TCustomEdit::CMTextChanged>(CM_TEXTCHANGED),
        On<&TCustomEdit::CMFontChanged>(CM_FONTCHANGED),
        On<&TCustomEdit::CMEnabledChanged>(CM_ENABLEDCHANGED),
        On<&TCustomEdit::WMSetFocus>(WM_SETFOCUS),
        On<&TCustomEdit::WMKillFocus>(WM_KILLFOCUS),
        On<&TCustomEdit::WMLButtonDown>(WM_LBUTTONDOWN),
        On<&TCustomEdit::WMLButtonDblClk>(WM_LBUTTONDBLCLK),
        On<&TCustomEdit::WMMouseMove>(WM_MOUSEMOVE),
    } };
    return map;
}

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner)
{
    SetControlStyle({ csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight });
    SetBounds(0, 0, 121, 25);
    SetDefaultTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
}

TCustomEdit::~TCustomEdit() = default;

void TCustomEdit::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    // The enum values index the style tables: an alignment of value 1 adds ES_RIGHT, and ecNormal
    // adds no case style.
    params.Style |= WS_TABSTOP | ES_AUTOHSCROLL | kAlignmentStyles[FAlignment] | kCharCaseStyles[FCharCase];
    if (FReadOnly) params.Style |= ES_READONLY;
    if (FPasswordChar != 0) params.Style |= ES_PASSWORD;
    if (!FHideSelection) params.Style |= ES_NOHIDESEL;
    if (FBorderStyle == bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
    params.WindowClass.lpszClassName = u"EDIT";
    params.WindowClass.style |= CS_DBLCLKS;
}

void TCustomEdit::CreateWnd()
{
    inherited::CreateWnd();
    // The height is set once the window exists, and again whenever the font, the border or
    // AutoSize changes.
    AdjustHeight();
}

void TCustomEdit::DoEnter()
{
    // Entering with the left button down is a click, which places the caret instead.
    if (AutoSelect && !GetControlState().Contains(csLButtonDown)) SelectAll();
    inherited::DoEnter();
}

void TCustomEdit::Change()
{
    if (OnChange) OnChange(this);
}

// --- Properties

Integer TCustomEdit::GetSelStart() const { return FBuffer.SelStart(); }

// A negative start becomes 0, and start and end are equal, so the selection is empty with the
// caret there.
void TCustomEdit::SetSelStart(Integer value) { Perform(EM_SETSEL, static_cast<WPARAM>(std::max(value, 0)), std::max(value, 0)); }

Integer TCustomEdit::GetSelLength() const { return FBuffer.SelLength(); }

void TCustomEdit::SetSelLength(Integer value)
{
    // MaxInt asks for "to the end"; the sum must not overflow on the way.
    const Int64 end = std::clamp<Int64>(static_cast<Int64>(GetSelStart()) + std::max(value, 0), 0, FBuffer.Length());
    // For example, a start of 3 and a length of MaxInt on 10 characters sum to 3 + MaxInt in 64
    // bits, which is clamped to an end of 10.
    Perform(EM_SETSEL, static_cast<WPARAM>(GetSelStart()), static_cast<LPARAM>(end));
}

String TCustomEdit::GetSelText() const { return FBuffer.SelText(); }

void TCustomEdit::SetSelText(const String& value) { Perform(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(value.c_str())); }

// An end of -1 selects through the end of the text.
void TCustomEdit::SelectAll() { Perform(EM_SETSEL, 0, -1); }

void TCustomEdit::ClearSelection() { Perform(WM_CLEAR); }

void TCustomEdit::CopyToClipboard() { Perform(WM_COPY); }

void TCustomEdit::CutToClipboard() { Perform(WM_CUT); }

void TCustomEdit::PasteFromClipboard() { Perform(WM_PASTE); }

void TCustomEdit::Undo() { Perform(WM_UNDO); }

void TCustomEdit::ClearUndo() { Perform(EM_EMPTYUNDOBUFFER); }

void TCustomEdit::SetReadOnly(bool value) { Perform(EM_SETREADONLY, value ? 1 : 0); }

// A negative limit is sent as 0.
void TCustomEdit::SetMaxLength(Integer value) { Perform(EM_LIMITTEXT, static_cast<WPARAM>(std::max(value, 0))); }

void TCustomEdit::SetPasswordChar(WideChar value) { Perform(EM_SETPASSWORDCHAR, value); }

void TCustomEdit::SetCharCase(TEditCharCase value)
{
    if (value == FCharCase) return;
    // The case is stored first so that ApplyCharCase converts to the new case; the window is then
    // recreated to carry the matching ES_ style.
    FCharCase = value;
    SetText(ApplyCharCase(GetText()));
    RecreateWnd();
}

void TCustomEdit::SetHideSelection(bool value)
{
    if (value == FHideSelection) return;
    FHideSelection = value;
    RecreateWnd();
}

void TCustomEdit::SetBorderStyle(TBorderStyle value)
{
    // An edit knows only the two; the form's other kinds make no sense for it.
    const TBorderStyle style = value == bsNone ? bsNone : bsSingle;
    if (style == FBorderStyle) return;
    FBorderStyle = style;
    RecreateWnd();
    // The height follows the border, since a single border adds to the computed height.
    AdjustHeight();
}

void TCustomEdit::SetAutoSize(bool value)
{
    if (value == FAutoSize) return;
    FAutoSize = value;
    AdjustHeight();
}

void TCustomEdit::SetAlignment(TAlignment value)
{
    if (value == FAlignment) return;
    FAlignment = value;
    RecreateWnd();
}

String TCustomEdit::ApplyCharCase(const String& text) const
{
    switch (FCharCase) {
    case ecUpperCase: return AnsiUpperCase(text);
    case ecLowerCase: return AnsiLowerCase(text);
    case ecNormal: break;
    }
    return text;
}

void TCustomEdit::AdjustHeight()
{
    if (!FAutoSize) return;
    // The client edge takes 2 pixels a side and the text keeps 2 above and below.
    const Integer extra = FBorderStyle == bsSingle ? 8 : 0;
    SetHeight(TextRenderer::Metrics(GetFont()).Height() + extra);
}

// --- The text

void TCustomEdit::CMTextChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // The edit's own changes have already updated the buffer and run Change.
    if (FEditing) return;
    // A text set in code is converted to the edit's case: with ecUpperCase, "abc" becomes "ABC"
    // and is written back under FEditing, so the nested CM_TEXTCHANGED returns early.
    const String converted = ApplyCharCase(GetText());
    if (converted != GetText()) {
        FEditing = true;
        SetText(converted);
        FEditing = false;
    }
    // An outside text replaces the buffer, counts as unmodified and scrolls back to the start, and
    // Change fires for it just as for typing.
    FBuffer.SetText(converted);
    FModified = false;
    FScrollX = 0;
    Invalidate();
    Change();
}

void TCustomEdit::CommitBufferText()
{
    // FEditing keeps CMTextChanged from copying the text back into the buffer and resetting
    // FModified and the scroll.
    FEditing = true;
    SetText(FBuffer.GetText());
    FEditing = false;
    // The caret is scrolled into view after the new text is in place.
    ScrollCaretIntoView();
    Invalidate();
    Change();
}

void TCustomEdit::CMFontChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    AdjustHeight();
    // A new font changes text widths, so the scroll offset is brought back within the layout.
    KeepScrollInLayout();
    Invalidate();
}

void TCustomEdit::Resize()
{
    // A new width can leave the scroll offset out of range, so it is brought back before the
    // inherited resize handling runs.
    KeepScrollInLayout();
    inherited::Resize();
}

void TCustomEdit::CMEnabledChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
}
