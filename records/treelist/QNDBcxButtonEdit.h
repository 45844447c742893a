#pragma once

#include "platform/pack/editors/cxButtonEdit.h"
#include "records/treelist/QNDBcxEditProperties.h"
#include "tools/pick/PickEvents.h"

// The cell editor of a field: its first button opens the field's pull-down and
// F1 its help; a text picked in either becomes the editor's value.
class TQNDBcxButtonEdit : public TcxCustomButtonEdit {
    KELVO_CLASS(TQNDBcxButtonEdit, TcxCustomButtonEdit)

    explicit TQNDBcxButtonEdit(TComponent* owner) : TcxCustomButtonEdit(owner) {}

    TQNDBcxEditProperties* GetProperties();
    // nullptr while the editor works with properties of another class.
    TQNDBcxEditProperties* GetActiveProperties();
    bool DefaultButtonsCleared() const { return FDefaultButtonsCleared; }

protected:
    const TClassInfo& GetPropertiesClass() const override { return TQNDBcxEditProperties::ClassInfo(); }
    // The buttons a form resource keeps replace the default one.
    void ReadingFirstTime() override;
    void DoButtonClick(Integer buttonIndex) override;
    void KeyUp(Word& key, TShiftState shift) override;

private:
    TCustomQNField* ActiveField();
    TSetTextEvent PickHandler();
    void PickText(const String& newText, const String& textPrefix);

    bool FDefaultButtonsCleared { false };
    TLiveObjectEntry FLive { this };
};
