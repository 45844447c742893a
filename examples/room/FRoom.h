#pragma once

#include "platform/ui/Forms.h"
#include "platform/rtl/Types.h"

class TCustomQNDBRecord;
class TCustomQNField;

// The example's main form, read from its text-form resource F_Room.txt: a room
// record (area as a formula, name, heated, use from a lookup list) shown by bound
// controls. The values come back from the user's settings at creation and are
// saved there when the form closes.
class TF_Room : public TForm {
    KELVO_CLASS(TF_Room, TForm)

    explicit TF_Room(TComponent* owner);

    // The handler that the resource names.
    void AreaGetText(TCustomQNField* sender, String& text, bool displayText, bool& useDefaultProc);

private:
    void SaveSettings() const;

    TCustomQNDBRecord* FRec { nullptr };
};

extern TF_Room* F_Room;

// Where the form keeps its values: user settings (store 2), this section.
inline constexpr const char16_t* RoomSettingsSection = u"Room";

// Registers the form class and its resource; the main block calls them around the run.
void InitializeRoomUnit();
void FinalizeRoomUnit();
