/*
 * Keeps the buttons of a button editor and its text settings. The properties own TcxEditButtons,
 * which owns each TcxEditButton. A change of kind or visibility, an added button or a clear is
 * reported as Changed on the owning properties, which is how editors learn of it. New properties
 * start with one ellipsis button. Assigning copies the buttons, the text limits and the click
 * handler.
 */
#include "platform/pack/editors/cxButtonEditProperties.h"

#include "platform/pack/editors/cxButtonEdit.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TcxEditButton, TPersistent)
KELVO_DEFINE_CLASS(TcxCustomButtonEditProperties, TcxCustomEditProperties)

void TcxEditButton::SetKind(TcxEditButtonKind value)
{
    // An equal value sends no change notice.
    if (value == FKind) return;
    FKind = value;
    Changed();
}

void TcxEditButton::SetVisible(bool value)
{
    if (value == FVisible) return;
    FVisible = value;
    Changed();
}

// A button with no collection has index -1.
Integer TcxEditButton::GetIndex() const { return FOwner ? FOwner->IndexOf(this) : -1; }

void TcxEditButton::Assign(const TPersistent* source)
{
    const auto* button = As<TcxEditButton>(source);
    // A source that is not a button goes to the base Assign.
    if (!button) {
        inherited::Assign(source);
        return;
    }
    SetKind(button->FKind);
    SetVisible(button->FVisible);
}

void TcxEditButton::Changed()
{
    // A button without a collection reports nothing.
    if (FOwner) FOwner->FOwner.Changed();
}

TcxEditButton* TcxEditButtons::Items(Integer index) const
{
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FItems[static_cast<std::size_t>(index)].get();
}

TcxEditButton* TcxEditButtons::Add()
{
    // The button gets this collection as its owner, so its own changes reach the properties.
    FItems.push_back(std::make_unique<TcxEditButton>(this));
    FOwner.Changed();
    return FItems.back().get();
}

void TcxEditButtons::Clear()
{
    if (FItems.empty()) return;
    FItems.clear();
    FOwner.Changed();
}

void TcxEditButtons::Assign(const TcxEditButtons& source)
{
    // The change notices from each Add and the final Changed all fall between BeginUpdate and
    // EndUpdate.
    FOwner.BeginUpdate();
    FItems.clear();
    for (const auto& button : source.FItems) Add()->Assign(button.get());
    FOwner.Changed();
    FOwner.EndUpdate();
}

Integer TcxEditButtons::IndexOf(const TcxEditButton* button) const
{
    const auto at = std::ranges::find_if(FItems, [button](const auto& item) { return item.get() == button; });
    return at == FItems.end() ? -1 : static_cast<Integer>(at - FItems.begin());
}

TcxCustomButtonEditProperties::TcxCustomButtonEditProperties()
{
    // A new button is bkDown by default, so this first one is switched to an ellipsis.
    FButtons.Add()->SetKind(bkEllipsis);
}

// Negative lengths clamp to 0, which means no limit, so -5 stores 0.
void TcxCustomButtonEditProperties::SetMaxLength(Integer value) { SetEditProperty(*this, FMaxLength, std::max(value, 0)); }

void TcxCustomButtonEditProperties::SetCharCase(TEditCharCase value) { SetEditProperty(*this, FCharCase, value); }

const TClassInfo& TcxCustomButtonEditProperties::GetContainerClass() const { return TcxButtonEdit::ClassInfo(); }

void TcxCustomButtonEditProperties::DoAssign(const TcxCustomEditProperties& source)
{
    inherited::DoAssign(source);
    // A source of another properties class passes on only the base settings.
    const auto* buttonEdit = As<TcxCustomButtonEditProperties>(&source);
    if (!buttonEdit) return;
    FButtons.Assign(buttonEdit->FButtons);
    SetMaxLength(buttonEdit->FMaxLength);
    SetCharCase(buttonEdit->FCharCase);
    OnButtonClick = buttonEdit->OnButtonClick;
}
