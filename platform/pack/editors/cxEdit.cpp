/*
 * Wraps an inner edit in a container control. Keys reach the container before the inner edit, and
 * a key the container zeroes goes no further. Clicks and mouse events reach the container's
 * handlers in container coordinates. The container keeps its own properties, made on first use,
 * and an optional in-place copy that takes precedence. Only changes to the active set reach the
 * inner edit. Colors come from the style of the current state, then from Style, then from
 * defaults. OnEditing is asked once per value set.
 */
#include "platform/pack/editors/cxEdit.h"

#include "platform/pack/editors/cxButtonEditProperties.h"
#include "platform/pack/editors/cxEditRepositoryItems.h"
#include "platform/ui/Focus.h"
#include "platform/ui/InputTypes.h"

#include <algorithm>
#include <cstdlib>

KELVO_DEFINE_CLASS(TcxCustomInnerEdit, TCustomEdit)
KELVO_DEFINE_CLASS(TcxCustomEdit, TCustomControl)

const TMessageMap& TcxCustomEdit::MessageMap()
{
    // The map chains to the inherited map; each handler below passes its message on first.
    static const TMessageMap map { &inherited::MessageMap(),
        {
            On<&TcxCustomEdit::CMMouseEnter>(CM_MOUSEENTER),
            On<&TcxCustomEdit::CMMouseLeave>(CM_MOUSELEAVE),
            On<&TcxCustomEdit::CMEnabledChanged>(CM_ENABLEDCHANGED),
        } };
    return map;
}

TcxCustomInnerEdit::TcxCustomInnerEdit(TcxCustomEdit& container) : TCustomEdit(&container), FContainer(container)
{
    // The container sizes the inner edit itself in LayoutInnerEdit.
    SetBorderStyle(bsNone);
    SetAutoSize(false);
    AutoSelect = true;
}

void TcxCustomInnerEdit::KeyDown(Word& key, TShiftState shift)
{
    FContainer.KeyDown(key, shift);
    // A key the container zeroed goes no further.
    if (key != 0) inherited::KeyDown(key, shift);
}

void TcxCustomInnerEdit::KeyUp(Word& key, TShiftState shift)
{
    FContainer.KeyUp(key, shift);
    if (key != 0) inherited::KeyUp(key, shift);
}

void TcxCustomInnerEdit::KeyPress(WideChar& key)
{
    FContainer.KeyPress(key);
    if (key != 0) inherited::KeyPress(key);
}

void TcxCustomInnerEdit::Click()
{
    inherited::Click();
    if (FContainer.OnClick) FContainer.OnClick(&FContainer);
}

void TcxCustomInnerEdit::DblClick()
{
    inherited::DblClick();
    if (FContainer.OnDblClick) FContainer.OnDblClick(&FContainer);
}

void TcxCustomInnerEdit::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseDown(button, shift, x, y);
    // The inner edit's offset is added; a press at 5,3 in an inner edit placed at 2,0 reports 7,3.
    if (FContainer.OnMouseDown) FContainer.OnMouseDown(&FContainer, button, shift, x + GetLeft(), y + GetTop());
}

void TcxCustomInnerEdit::MouseMove(TShiftState shift, Integer x, Integer y)
{
    inherited::MouseMove(shift, x, y);
    if (FContainer.OnMouseMove) FContainer.OnMouseMove(&FContainer, shift, x + GetLeft(), y + GetTop());
}

void TcxCustomInnerEdit::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseUp(button, shift, x, y);
    if (FContainer.OnMouseUp) FContainer.OnMouseUp(&FContainer, button, shift, x + GetLeft(), y + GetTop());
}

void TcxCustomInnerEdit::DoEnter()
{
    inherited::DoEnter();
    // Gaining or losing focus changes the style state, so colors are recomputed.
    FContainer.StyleChanged();
}

void TcxCustomInnerEdit::DoExit()
{
    inherited::DoExit();
    FContainer.StyleChanged();
    if (FContainer.InplaceExit) FContainer.InplaceExit(&FContainer);
}

TcxCustomEdit::TcxCustomEdit(TComponent* owner) : TCustomControl(owner), FInnerEdit(new TcxCustomInnerEdit(*this))
{
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
    SetParentColor(false);
    // A change to any state's style recolors the editor.
    for (auto& style : FStyles) {
        style = std::make_unique<TcxEditStyle>();
        style->OnChanged = [this](TObject*) { StyleChanged(); };
    }
    FInnerEdit->SetParent(this);
    // No properties exist yet, so this first layout is top-aligned.
    LayoutInnerEdit();
    StyleChanged();
}

TcxCustomEdit::~TcxCustomEdit()
{
    // Clearing InplaceExit before the children go keeps the inner edit's DoExit from calling it.
    InplaceExit = nullptr;
    DestroyChildren();
}

TcxCustomEditProperties* TcxCustomEdit::GetProperties()
{
    // Own properties are made of GetPropertiesClass on the first call, then watched and applied.
    if (!FProperties) {
        FProperties = CreateEditProperties(GetPropertiesClass());
        WatchProperties(*FProperties);
        PropertiesChanged();
    }
    return FProperties.get();
}

TcxCustomEditProperties* TcxCustomEdit::GetActiveProperties()
{
    return FInplaceProperties ? FInplaceProperties.get() : GetProperties();
}

void TcxCustomEdit::SetInplaceProperties(const TcxCustomEditProperties& source)
{
    // The copy takes the source's class and replaces any earlier in-place set.
    FInplaceProperties = CreateEditProperties(source.ClassType());
    FInplaceProperties->Assign(&source);
    WatchProperties(*FInplaceProperties);
    PropertiesChanged();
}

void TcxCustomEdit::WatchProperties(TcxCustomEditProperties& properties)
{
    properties.OnPropertiesChanged = [this, &properties](TObject*) {
        // A change to the set that is not active is ignored, for example own properties while an
        // in-place copy is active.
        if (&properties == GetActiveProperties()) PropertiesChanged();
    };
}

void TcxCustomEdit::PropertiesChanged()
{
    TcxCustomEditProperties* properties = GetActiveProperties();
    FInnerEdit->SetReadOnly(properties->GetReadOnly());
    FInnerEdit->SetAlignment(properties->Alignment().GetHorz());
    // Only button-edit properties carry a length limit and a character case.
    if (const auto* buttonEdit = As<TcxCustomButtonEditProperties>(properties)) {
        FInnerEdit->SetMaxLength(buttonEdit->GetMaxLength());
        FInnerEdit->SetCharCase(buttonEdit->GetCharCase());
    }
    LayoutInnerEdit();
    Invalidate();
}

Variant TcxCustomEdit::GetEditValue() { return Variant(GetEditText()); }

void TcxCustomEdit::SetEditValue(const Variant& value)
{
    SetEditText(EditTextOf(value));
    // A new value is unmodified and makes OnEditing be asked again.
    FInnerEdit->SetModified(false);
    FEditingAsked = false;
}

bool TcxCustomEdit::CanEdit()
{
    // The first answer holds until SetEditValue clears FEditingAsked.
    if (FEditingAsked) return FEditingAllowed;
    FEditingAsked = true;
    FEditingAllowed = true;
    if (OnEditing) OnEditing(this, FEditingAllowed);
    return FEditingAllowed;
}

TcxEditStyleState TcxCustomEdit::StyleState() const
{
    // Disabled wins over focused, and focused wins over hot.
    if (!GetEnabled()) return essDisabled;
    if (FInnerEdit->Focused()) return essFocused;
    return FHot ? essHot : essNormal;
}

TColor TcxCustomEdit::ShownColor() const
{
    // If the hot style and Style both leave the color at clDefault on an enabled editor, clWindow
    // is shown.
    const TColor own = FStyles[StyleState()]->GetColor();
    const TColor plain = own != clDefault ? own : GetStyle()->GetColor();
    return plain != clDefault ? plain : !GetEnabled() ? clBtnFace : clWindow;
}

TColor TcxCustomEdit::ShownTextColor() const
{
    const TColor own = FStyles[StyleState()]->GetTextColor();
    const TColor plain = own != clDefault ? own : GetStyle()->GetTextColor();
    return plain != clDefault ? plain : !GetEnabled() ? clGrayText : clWindowText;
}

void TcxCustomEdit::StyleChanged()
{
    SetColor(ShownColor());
    FInnerEdit->SetColor(ShownColor());
    FInnerEdit->GetFont().SetColor(ShownTextColor());
    Invalidate();
}

void TcxCustomEdit::CMMouseEnter(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    FHot = true;
    StyleChanged();
}

void TcxCustomEdit::CMMouseLeave(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    FHot = false;
    StyleChanged();
}

void TcxCustomEdit::CMEnabledChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    FInnerEdit->SetEnabled(GetEnabled());
    StyleChanged();
}

String TcxCustomEdit::EditTextOf(const Variant& value) { return GetActiveProperties()->GetDisplayText(value); }

void TcxCustomEdit::SetFocus()
{
    if (FInnerEdit->CanFocus()) {
        FInnerEdit->SetFocus();
        return;
    }
    inherited::SetFocus();
}

bool TcxCustomEdit::Focused() const { return FInnerEdit->Focused() || TCustomControl::Focused(); }

void TcxCustomEdit::SetParentComponent(TComponent* parent)
{
    // ReadingFirstTime runs once, on the first reading while loading.
    if (IsLoading() && ComponentState().Contains(TComponentStateFlag::csReading) && !FReadBefore) {
        FReadBefore = true;
        ReadingFirstTime();
    }
    inherited::SetParentComponent(parent);
}

void TcxCustomEdit::LayoutInnerEdit()
{
    TRect area = InnerEditRect();
    // The text part keeps the height of one line; the vertical alignment places it.
    const Integer height = std::min(area.Height(), std::abs(GetFont().GetHeight()) + 6);
    Integer top = area.Top;
    // Made in the constructor, the editor has no properties yet: they are made of
    // the class's properties class on first use, which a constructor cannot ask.
    const TcxCustomEditProperties* properties = FInplaceProperties ? FInplaceProperties.get() : FProperties.get();
    switch (properties ? properties->Alignment().GetVert() : taTopJustify) {
    case taTopJustify: break;
    case taBottomJustify: top = area.Bottom - height; break;
    case taVCenter: top = area.Top + (area.Height() - height) / 2; break;
    }
    FInnerEdit->SetBounds(area.Left, top, area.Width(), height);
}

void TcxCustomEdit::KeyDown(Word& key, TShiftState shift)
{
    // A key the in-place handler takes is zeroed, which also keeps the inner edit from acting on
    // it.
    if (InplaceKeyHandler && InplaceKeyHandler(key, shift)) {
        key = 0;
        return;
    }
    // Delete changes the text, so it is dropped when editing is refused.
    if (key == VK_DELETE && !CanEdit()) {
        key = 0;
        return;
    }
    inherited::KeyDown(key, shift);
}

void TcxCustomEdit::KeyPress(WideChar& key)
{
    // Every typed character but Enter and Esc changes the text.
    if (key != u'\r' && key != 27 && !CanEdit()) {
        key = 0;
        return;
    }
    inherited::KeyPress(key);
}

void TcxCustomEdit::Resize()
{
    inherited::Resize();
    // The inner edit is laid out again for the new size.
    LayoutInnerEdit();
}

void TcxCustomEdit::Paint()
{
    // The fill uses the color StyleChanged set.
    Canvas().Brush().SetColor(GetColor());
    Canvas().FillRect(GetClientRect());
}
