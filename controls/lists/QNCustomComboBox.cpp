/*
 * TQNCustomComboBox is a combo box with its own read-only flag, border style, help key and markup
 * item drawing. Changing the read-only flag or the border style recreates the window, so
 * CreateParams applies the new style. Loaded fills in a drop-down count, and the destructor
 * removes the box as the current control.
 */
#include "controls/lists/QNCustomComboBox.h"

#include "controls/base/ControlConventions.h"
#include "tools/markup/MarkupReplacements.h"
#include "tools/startup/CurrentControl.h"

namespace {

constexpr Integer kLoadedDropDownCount = 8;
constexpr Integer kComboTextIndent = 2;

} // namespace

KELVO_DEFINE_CLASS(TQNCustomComboBox, TCustomComboBox)

const TMessageMap& TQNCustomComboBox::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNCustomComboBox::CMHintShow>(CM_HINTSHOW),
    } };
    return map;
}

TQNCustomComboBox::~TQNCustomComboBox()
{
    // The current-control record forgets this box so it holds no pointer to a destroyed control.
    ForgetCurrentControl(this);
}

void TQNCustomComboBox::CMHintShow(TMessage& message)
{
    if (!CancelHintWhenSwitchedOff(message)) DispatchInherited(inherited::MessageMap(), message);
}

void TQNCustomComboBox::SetReadOnly(bool value)
{
    if (value == FReadOnly) return;
    FReadOnly = value;
    // Turning read-only on also disables the box; turning it off does not enable it again.
    if (value) SetEnabled(false);
    RecreateWnd();
}

void TQNCustomComboBox::SetBorderStyle(TQNBorderStyle value)
{
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}

void TQNCustomComboBox::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    // bsSingle keeps the inherited client edge. The other styles drop it, and bsFlat adds a plain
    // border instead.
    if (FBorderStyle == TQNBorderStyle::bsSingle) return;
    params.ExStyle &= ~WS_EX_CLIENTEDGE;
    if (FBorderStyle == TQNBorderStyle::bsFlat) params.Style |= WS_BORDER;
}

void TQNCustomComboBox::Loaded()
{
    inherited::Loaded();
    // A drop-down count below 1 after loading becomes 8.
    if (GetDropDownCount() < 1) SetDropDownCount(kLoadedDropDownCount);
}

void TQNCustomComboBox::KeyDown(Word& key, TShiftState shift)
{
    if (!TakeHelpKey(*this, key)) inherited::KeyDown(key, shift);
}

void TQNCustomComboBox::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state)
{
    // The text flags are updated before either the handler or the built-in drawing runs.
    UpdateTextFlags(Canvas());
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    TCanvas& canvas = Canvas();
    canvas.FillRect(rect);
    // An index past the last item gets only the filled background.
    if (index >= Items().Count()) return;
    MarkupTextOut(canvas, rect.Left + kComboTextIndent, rect.Top, Items().Strings(index));
}
