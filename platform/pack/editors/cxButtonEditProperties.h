#pragma once

#include "platform/pack/editors/cxEditProperties.h"
#include "platform/stdctrls/EditStyles.h"

#include <functional>
#include <memory>
#include <vector>

// What an editor button shows: a glyph, a down arrow, an ellipsis or a text.
enum TcxEditButtonKind { bkGlyph, bkDown, bkEllipsis, bkText };

class TcxEditButtons;

// One button at the right of a button editor.
class TcxEditButton : public TPersistent {
    KELVO_CLASS(TcxEditButton, TPersistent)

    explicit TcxEditButton(TcxEditButtons* owner = nullptr) : FOwner(owner) {}

    TcxEditButtonKind GetKind() const { return FKind; }
    void SetKind(TcxEditButtonKind value);
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool value);
    Integer GetIndex() const;

    void Assign(const TPersistent* source) override;

private:
    void Changed();

    TcxEditButtons* FOwner;
    TcxEditButtonKind FKind { bkDown };
    bool FVisible { true };
};

// The buttons of a button editor, left to right; they report changes to their
// properties.
class TcxEditButtons {
public:
    explicit TcxEditButtons(TcxCustomEditProperties& owner) : FOwner(owner) {}

    Integer Count() const { return static_cast<Integer>(FItems.size()); }
    // Index 0..Count-1; EListError otherwise.
    TcxEditButton* Items(Integer index) const;
    TcxEditButton* Add();
    void Clear();
    void Assign(const TcxEditButtons& source);
    Integer IndexOf(const TcxEditButton* button) const;

private:
    friend class TcxEditButton;
    TcxCustomEditProperties& FOwner;
    std::vector<std::unique_ptr<TcxEditButton>> FItems;
};

class TcxCustomEdit;
// A button of an editor was clicked (its index among the buttons).
using TcxEditButtonClickEvent = std::function<void(TObject* sender, Integer buttonIndex)>;

// The settings of an edit with buttons: one ellipsis button to start with, the
// longest text the user may type and the case of what is typed.
class TcxCustomButtonEditProperties : public TcxCustomEditProperties {
    KELVO_CLASS(TcxCustomButtonEditProperties, TcxCustomEditProperties)

    TcxCustomButtonEditProperties();

    TcxEditButtons& Buttons() { return FButtons; }
    const TcxEditButtons& Buttons() const { return FButtons; }
    // 0: no limit.
    Integer GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(Integer value);
    TEditCharCase GetCharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);

    const TClassInfo& GetContainerClass() const override;

    TcxEditButtonClickEvent OnButtonClick;

protected:
    void DoAssign(const TcxCustomEditProperties& source) override;

private:
    TcxEditButtons FButtons { *this };
    Integer FMaxLength { 0 };
    TEditCharCase FCharCase { ecNormal };
};
