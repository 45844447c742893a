/*
 * Implements a check box with optional glyphs of its own for each state, a style number limited by
 * CheckBoxGlyph, a read-only mode and radio-like groups. Click, space key-up and double-click all
 * go through Click. Click toggles Checked unless the box is read-only, then fires OnClick and
 * OnChange. A box with a positive GroupIndex that becomes checked broadcasts CM_BUTTONPRESSED to
 * its parent's controls, and the other checked boxes of that group clear themselves. With AutoSize
 * on, the size follows the glyphs and the caption text.
 */
#include "controls/checks/QNCheckBox.h"

#include "controls/base/ControlConventions.h"
#include "controls/base/dxBarForm.h"
#include "platform/classes/PublishedEvents.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ControlProperties.h"
#include "tools/drawing/CheckBoxBitmaps.h"
#include "tools/markup/MarkupReplacements.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Integer kDefaultStyle = 3;

const TPublishedProperties& ExtCheckBoxProperties()
{
    using T = TQNCustomExtCheckBox;
    // Built once inside a lambda so that the common control properties can be added to the list
    // before it is stored.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all { {
        Property(u"Alignment", &T::GetAlignment, &T::SetAlignment)
            .WithNames({ u"taLeftJustify", u"taRightJustify" }).WithDefault(taRightJustify),
        Property(u"AllowAllUp", &T::GetAllowAllUp, &T::SetAllowAllUp).WithDefault(1),
        Property(u"AutoSize", &T::GetAutoSize, &T::SetAutoSize).WithDefault(1),
        Property(u"Checked", &T::GetChecked, &T::SetChecked).WithDefault(0),
        Property(u"Color", &TControl::GetColor, &TControl::SetColor),
        ObjectProperty(u"GlyphChecked", &T::GetGlyphChecked),
        ObjectProperty(u"GlyphUnChecked", &T::GetGlyphUnChecked),
        Property(u"GroupIndex", &T::GetGroupIndex, &T::SetGroupIndex).WithDefault(0),
        Property(u"ParentColor", &TControl::GetParentColor, &TControl::SetParentColor).WithDefault(1),
        Property(u"ParentFont", &TControl::GetParentFont, &TControl::SetParentFont).WithDefault(1),
        Property(u"ParentShowHint", &TControl::GetParentShowHint, &TControl::SetParentShowHint).WithDefault(1),
        Property(u"ReadOnly", &T::GetReadOnly, &T::SetReadOnly).WithDefault(0),
        Property(u"Style", &T::GetStyle, &T::SetStyle).WithDefault(kDefaultStyle),
        EventProperty<T>(u"OnClick", &TControl::OnClick, &T::OnClickMethod),
        TypedEventProperty(u"OnChange", &T::OnChange, &T::OnChangeMethod),
        EventProperty<T>(u"OnEnter", &TWinControl::OnEnter, &T::OnEnterMethod),
        EventProperty<T>(u"OnExit", &TWinControl::OnExit, &T::OnExitMethod),
        TypedEventProperty(u"OnKeyDown", static_cast<TKeyEvent T::*>(&TWinControl::OnKeyDown), &T::OnKeyDownMethod),
        TypedEventProperty(u"OnKeyPress", static_cast<TKeyPressEvent T::*>(&TWinControl::OnKeyPress), &T::OnKeyPressMethod),
        TypedEventProperty(u"OnKeyUp", static_cast<TKeyEvent T::*>(&TWinControl::OnKeyUp), &T::OnKeyUpMethod),
        TypedEventProperty(u"OnMouseDown", static_cast<TMouseEvent T::*>(&TControl::OnMouseDown), &T::OnMouseDownMethod),
        TypedEventProperty(u"OnMouseMove", static_cast<TMouseMoveEvent T::*>(&TControl::OnMouseMove), &T::OnMouseMoveMethod),
        TypedEventProperty(u"OnMouseUp", static_cast<TMouseEvent T::*>(&TControl::OnMouseUp), &T::OnMouseUpMethod),
        }, {}, {} };
        PublishControlProperties(all.Properties,
            { u"DragCursor", u"DragMode", u"ParentCtl3D", u"OnDragDrop", u"OnDragOver", u"OnEndDrag", u"OnStartDrag" });
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS(TQNCustomExtCheckBox, TCustomControl)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNExtCheckBox, TQNCustomExtCheckBox, ExtCheckBoxProperties)

TQNCustomExtCheckBox::TQNCustomExtCheckBox(TComponent* owner)
    : TCustomControl(owner), FGlyphChecked(std::make_unique<TBitmap>()), FGlyphUnChecked(std::make_unique<TBitmap>())
{
    // A new box is 100 by 17 and takes part in tab order.
    SetBounds(0, 0, 100, 17);
    SetDefaultTabStop(true);
}

TQNCustomExtCheckBox::~TQNCustomExtCheckBox() = default;

const TMessageMap& TQNCustomExtCheckBox::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNCustomExtCheckBox::WMEraseBkgnd>(WM_ERASEBKGND),
        On<&TQNCustomExtCheckBox::WMKeyUp>(WM_KEYUP),
        On<&TQNCustomExtCheckBox::WMLButtonDblClk>(WM_LBUTTONDBLCLK),
        On<&TQNCustomExtCheckBox::CMMouseEnter>(CM_MOUSEENTER),
        On<&TQNCustomExtCheckBox::CMMouseLeave>(CM_MOUSELEAVE),
        On<&TQNCustomExtCheckBox::CMButtonPressed>(CM_BUTTONPRESSED),
        On<&TQNCustomExtCheckBox::CMHintShow>(CM_HINTSHOW),
        On<&TQNCustomExtCheckBox::CMSizeChange>(CM_FONTCHANGED),
        On<&TQNCustomExtCheckBox::CMSizeChange>(CM_TEXTCHANGED),
        On<&TQNCustomExtCheckBox::CMInvalidating>(WM_SIZE),
        On<&TQNCustomExtCheckBox::CMInvalidating>(WM_SETFOCUS),
        On<&TQNCustomExtCheckBox::CMInvalidating>(WM_KILLFOCUS),
        On<&TQNCustomExtCheckBox::CMInvalidating>(CM_ENABLEDCHANGED),
    } };
    return map;
}

// --- properties

void TQNCustomExtCheckBox::SetChecked(bool value)
{
    const bool previous = FChecked;
    if (value != FChecked) {
        // Unchecking is refused for a negative GroupIndex, and for a positive one without
        // AllowAllUp. Example: GroupIndex 2 with AllowAllUp false keeps the box checked, while
        // GroupIndex 0 always allows it.
        const bool refused = FChecked && FGroupIndex != 0 && (FGroupIndex < 1 || !FAllowAllUp);
        if (!refused) {
            FChecked = value;
            Invalidate();
            if (FGroupIndex > 0 && FChecked) ReleaseGroup();
        }
    }
    // OnClick fires whenever the requested value differs from the state on entry, whether or not
    // the change was refused.
    if (ClickNotify && value != previous) FireClick();
}

void TQNCustomExtCheckBox::ReleaseGroup()
{
    TWinControl* parent = GetParent();
    if (!parent) return;
    // WParam carries the group number and LParam the sender, so the sender can skip itself.
    TMessage message { CM_BUTTONPRESSED, static_cast<WPARAM>(FGroupIndex), reinterpret_cast<LPARAM>(this), 0 };
    parent->Broadcast(message);
}

void TQNCustomExtCheckBox::SetAutoSize(bool value)
{
    if (value == FAutoSize) return;
    FAutoSize = value;
    // Turning AutoSize off keeps the current size.
    if (FAutoSize) AdjustSize();
}

void TQNCustomExtCheckBox::SetAlignment(TQNCBAlignment value)
{
    if (value == FAlignment) return;
    FAlignment = value;
    Invalidate();
}

void TQNCustomExtCheckBox::SetGlyph(std::unique_ptr<TBitmap>& glyph, const TBitmap* value)
{
    // The glyph's image is assigned from value, then size and picture follow.
    glyph->Assign(value);
    if (FAutoSize) AdjustSize();
    Invalidate();
}

void TQNCustomExtCheckBox::SetGlyphChecked(const TBitmap* value) { SetGlyph(FGlyphChecked, value); }

void TQNCustomExtCheckBox::SetGlyphUnChecked(const TBitmap* value) { SetGlyph(FGlyphUnChecked, value); }

// Example: with a strip of 4 styles, 9 becomes 4 and 0 becomes 1.
void TQNCustomExtCheckBox::SetStyle(Integer value)
{
    // A strip without styles keeps the lowest style; nothing is drawn from it.
    FStyle = std::clamp(value, 1, std::max(1, CheckBoxStyleCount(CheckBoxGlyph)));
    Invalidate();
}

void TQNCustomExtCheckBox::SetReadOnly(bool value)
{
    if (value == FReadOnly) return;
    FReadOnly = value;
    Invalidate();
}

// --- size

TSize TQNCustomExtCheckBox::GlyphSize() const
{
    const Integer cell = CheckBoxGlyph ? CheckBoxGlyph->GetHeight() : 0;
    const auto side = [cell](const TBitmap& own, Integer (TBitmap::*dimension)() const) {
        // An empty own glyph counts as the strip's cell height. Example: checked glyph empty,
        // unchecked 20 by 18, cell 13 gives a size of 20 by 18.
        return own.Empty() ? cell : (own.*dimension)();
    };
    return { std::max(side(*FGlyphChecked, &TBitmap::GetWidth), side(*FGlyphUnChecked, &TBitmap::GetWidth)),
             std::max(side(*FGlyphChecked, &TBitmap::GetHeight), side(*FGlyphUnChecked, &TBitmap::GetHeight)) };
}

void TQNCustomExtCheckBox::AdjustSize()
{
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(&GetFont());
    const String& caption = GetCaption();
    // "Wg" measures a line with ascender and descender. The width is that of the widest caption
    // line split at CR LF.
    const TSize size = CheckBoxAutoSize(GlyphSize(), canvas.TextHeight(u"Wg"), !caption.empty(),
                                        MaxLineTextWidth(canvas, caption, u"\r\n"));
    SetBounds(GetLeft(), GetTop(), size.cx, size.cy);
}

// --- input

void TQNCustomExtCheckBox::Click()
{
    // ClickNotify is off during the toggle so SetChecked fires no OnClick. OnClick then fires
    // exactly once, even for a read-only box, and OnChange comes last with the final state.
    ClickNotify = false;
    if (!FReadOnly) SetChecked(!FChecked);
    ClickNotify = true;
    FireClick();
    if (CanFocus()) SetFocus();
    if (OnChange) OnChange(this, FChecked);
}

void TQNCustomExtCheckBox::ActionChange(const TCustomAction& action, bool checkDefaults)
{
    inherited::ActionChange(action, checkDefaults);
    // When defaults are being checked, a box that is already checked keeps its state.
    if (checkDefaults && FChecked) return;
    // The action's check is applied without firing OnClick, and the previous notify setting is
    // restored.
    const bool notify = std::exchange(ClickNotify, false);
    SetChecked(action.Checked);
    ClickNotify = notify;
}

void TQNCustomExtCheckBox::KeyDown(Word& key, TShiftState shift)
{
    if (TakeHelpKey(*this, key)) return;
    inherited::KeyDown(key, shift);
}

void TQNCustomExtCheckBox::WMKeyUp(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // Space toggles on key-up, after the inherited handling.
    if (message.WParam == VK_SPACE) Click();
}

void TQNCustomExtCheckBox::WMLButtonDblClk(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // The second press of a double-click toggles the box again.
    Click();
}

void TQNCustomExtCheckBox::SetHot(bool value)
{
    if (value == FHot) return;
    FHot = value;
    Invalidate();
}

void TQNCustomExtCheckBox::CMMouseEnter(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    SetHot(true);
}

void TQNCustomExtCheckBox::CMMouseLeave(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    SetHot(false);
}

void TQNCustomExtCheckBox::CMButtonPressed(TMessage& message)
{
    // A read-only box of the group keeps its check.
    const bool sender = message.LParam == reinterpret_cast<LPARAM>(this);
    // Only other boxes of the same group that are checked and not read-only react. The state is
    // written directly, so no refusal rule applies and no click fires.
    if (message.WParam != static_cast<WPARAM>(FGroupIndex) || FReadOnly || sender || !FChecked) return;
    FChecked = false;
    Invalidate();
}

void TQNCustomExtCheckBox::CMHintShow(TMessage& message)
{
    if (!CancelHintWhenSwitchedOff(message)) DispatchInherited(inherited::MessageMap(), message);
}

void TQNCustomExtCheckBox::CMSizeChange(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // A font change always resizes. A text change resizes only once the window exists.
    if (FAutoSize && (message.Msg == CM_FONTCHANGED || HandleAllocated())) AdjustSize();
    Invalidate();
}

void TQNCustomExtCheckBox::CMInvalidating(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
}

// The background is reported as erased and nothing is drawn here.
void TQNCustomExtCheckBox::WMEraseBkgnd(TMessage& message) { message.Result = 1; }

// --- unit

namespace {

// Only the published check-box class is registered by name.
const TClassInfo* const kCheckBoxClasses[] = { &TQNExtCheckBox::ClassInfo() };

} // namespace

void InitializeQNCheckBoxUnit()
{
    for (const TClassInfo* info : kCheckBoxClasses) RegisterClass(*info);
}

void FinalizeQNCheckBoxUnit()
{
    for (const TClassInfo* info : kCheckBoxClasses) UnRegisterClass(*info);
}
