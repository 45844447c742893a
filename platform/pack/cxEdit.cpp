/*
 * An editor that holds a border-less inner edit as its text part and keeps it in step with the
 * active properties: the in-place copy when one is set, otherwise its own properties, made on
 * first use. Keys typed in the inner edit go to the editor first, whose KeyDown offers them to
 * InplaceKeyHandler; a key set to 0 there is not handled by the inner edit. Property changes run
 * through PropertiesChanged, which copies read-only, alignment and, for button-edit properties,
 * max length and case onto the inner edit and lays it out again.
 */
#include "platform/pack/cxEdit.h"

#include "platform/pack/cxButtonEditProperties.h"
#include "platform/pack/cxEditRepositoryItems.h"
#include "platform/ui/Focus.h"

#include <algorithm>
#include <cstdlib>

KELVO_DEFINE_CLASS(TcxCustomInnerEdit, TCustomEdit)
KELVO_DEFINE_CLASS(TcxCustomEdit, TCustomControl)

TcxCustomInnerEdit::TcxCustomInnerEdit(TcxCustomEdit& container) : TCustomEdit(&container), FContainer(container)
{
    // Without a border or auto size, the text part is placed and sized only by LayoutInnerEdit.
    SetBorderStyle(bsNone);
    SetAutoSize(false);
    AutoSelect = true;
}

void TcxCustomInnerEdit::KeyDown(Word& key, TShiftState shift)
{
    // The editor sees the key first; a key it sets to 0 skips the inner edit's own handling.
    FContainer.KeyDown(key, shift);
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

void TcxCustomInnerEdit::DoExit()
{
    inherited::DoExit();
    // The sender is the editor, not the inner edit.
    if (FContainer.InplaceExit) FContainer.InplaceExit(&FContainer);
}

TcxCustomEdit::TcxCustomEdit(TComponent* owner) : TCustomControl(owner), FInnerEdit(new TcxCustomInnerEdit(*this))
{
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
    SetParentColor(false);
    // The inner edit gets its parent before the first layout places it.
    FInnerEdit->SetParent(this);
    LayoutInnerEdit();
}

TcxCustomEdit::~TcxCustomEdit()
{
    // Cleared before the children go, so an exit the inner edit reports while being destroyed
    // reaches no handler.
    InplaceExit = nullptr;
    DestroyChildren();
}

TcxCustomEditProperties* TcxCustomEdit::GetProperties()
{
    if (!FProperties) {
        // The class comes from a virtual, and the new set is watched and applied at once.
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
    // A new object of Source's own class, so later changes to Source do not reach this copy.
    FInplaceProperties = CreateEditProperties(source.ClassType());
    FInplaceProperties->Assign(&source);
    WatchProperties(*FInplaceProperties);
    PropertiesChanged();
}

void TcxCustomEdit::WatchProperties(TcxCustomEditProperties& properties)
{
    // Both sets are watched, but only changes to the active one update the text part; changing the
    // own properties while in place shows nothing.
    properties.OnPropertiesChanged = [this, &properties](TObject*) {
        if (&properties == GetActiveProperties()) PropertiesChanged();
    };
}

void TcxCustomEdit::PropertiesChanged()
{
    TcxCustomEditProperties* properties = GetActiveProperties();
    FInnerEdit->SetReadOnly(properties->GetReadOnly());
    FInnerEdit->SetAlignment(properties->Alignment().GetHorz());
    // Only button-edit properties carry max length and case; with other classes those inner edit
    // settings stay as they were.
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
    // A value set by code does not count as modified by the user.
    FInnerEdit->SetModified(false);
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
    // FReadBefore makes ReadingFirstTime run only once, even when the parent is set again during
    // reading.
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
    // For an area 21 high and a line of 17, top is Top + 2.
    case taVCenter: top = area.Top + (area.Height() - height) / 2; break;
    }
    FInnerEdit->SetBounds(area.Left, top, area.Width(), height);
}

void TcxCustomEdit::KeyDown(Word& key, TShiftState shift)
{
    if (InplaceKeyHandler && InplaceKeyHandler(key, shift)) {
        // A zeroed key also tells the inner edit, which called this, to skip the key.
        key = 0;
        return;
    }
    inherited::KeyDown(key, shift);
}

void TcxCustomEdit::Resize()
{
    inherited::Resize();
    LayoutInnerEdit();
}

void TcxCustomEdit::Paint()
{
    // The whole client area takes the editor's color; the inner edit draws its text over it.
    Canvas().Brush().SetColor(GetColor());
    Canvas().FillRect(GetClientRect());
}
