#pragma once

#include "platform/pack/editors/cxButtonEditProperties.h"
#include "platform/pack/editors/cxEdit.h"

// An editor with the buttons of its properties at its right; a click on one
// runs DoButtonClick with its index.
class TcxCustomButtonEdit : public TcxCustomEdit {
    KELVO_CLASS(TcxCustomButtonEdit, TcxCustomEdit)

    explicit TcxCustomButtonEdit(TComponent* owner);

    TcxCustomButtonEditProperties* GetProperties();
    TcxCustomButtonEditProperties* GetActiveProperties();

    // The rectangle of the button at Index (client coordinates); empty for a
    // hidden one or an index out of range.
    TRect ButtonRect(Integer index);
    // The button under a client point, -1 for none.
    Integer ButtonAt(TPoint point);
    // The button held down by the mouse now, -1 for none.
    Integer PressedButton() const { return FPressedButton; }

    static constexpr Integer ButtonWidth = 17;

protected:
    const TClassInfo& GetPropertiesClass() const override { return TcxCustomButtonEditProperties::ClassInfo(); }
    // Fires the active properties' OnButtonClick.
    virtual void DoButtonClick(Integer buttonIndex);
    TRect InnerEditRect() const override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

private:
    Integer VisibleButtonCount() const;
    const TcxCustomButtonEditProperties* ShownProperties() const;
    void PaintButton(Integer index, const TcxEditButton& button);

    Integer FPressedButton { -1 };
};

struct TPublishedProperties;
// What a button editor publishes (BeepOnEnter, the styles, Text), for its
// classes that forms keep.
const TPublishedProperties& PublishedButtonEditProperties();

// The button editor as forms and cells use it.
class TcxButtonEdit : public TcxCustomButtonEdit {
    KELVO_CLASS(TcxButtonEdit, TcxCustomButtonEdit)

    explicit TcxButtonEdit(TComponent* owner) : TcxCustomButtonEdit(owner) {}
};
