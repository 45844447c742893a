#include "examples/room/FRoom.h"

#include "examples/room/RoomResources.h"
#include "platform/classes/PublishedEvents.h"
#include "platform/classes/ResourceText.h"
#include "records/fields/CustomQNField.h"
#include "records/fields/QNDBRecord.h"
#include "tools/numbers/NumberFormat.h"
#include "tools/numbers/NumberText.h"
#include "tools/startup/SettingsStores.h"

TF_Room* F_Room = nullptr;

namespace {

const TPublishedProperties& RoomProperties()
{
    static const TPublishedProperties properties { {},
        { TypedPublishedMethod(u"AreaGetText", &TF_Room::AreaGetText) },
        {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TF_Room, TForm, RoomProperties)

void InitializeRoomUnit()
{
    RegisterClass(TF_Room::ClassInfo());
    RegisterComponentResource(u"TF_Room", F_RoomResourceText());
}

void FinalizeRoomUnit()
{
    UnregisterComponentResource(u"TF_Room");
    UnRegisterClass(TF_Room::ClassInfo());
}

TF_Room::TF_Room(TComponent* owner) : TForm(owner)
{
    // The components, their properties and their handlers come from the resource.
    if (!InitInheritedComponent(*this, TForm::ClassInfo())) throw EResNotFound(u"Resource TF_Room not found");
    FRec = As<TCustomQNDBRecord>(FindComponent(u"Rec"));
    for (Integer i = 0; i < FRec->GetFieldCount(); ++i)
        FRec->GetField(i)->LoadFromSettings(RoomSettingsSection, UserStore);
    OnClose = [this](TObject*, TCloseAction&) { SaveSettings(); };
}

// Out of the edit the area shows what its formula computes; in it, the formula.
// A display text never shows a box: a formula that does not compute shows as typed.
void TF_Room::AreaGetText(TCustomQNField* sender, String& text, bool displayText, bool& useDefaultProc)
{
    Double value = 0;
    useDefaultProc = !displayText || !NumTextToFloatMsg(sender->GetText(), false, value);
    if (!useDefaultProc) text = FloatToShortNumText(2, value);
}

void TF_Room::SaveSettings() const
{
    for (Integer i = 0; i < FRec->GetFieldCount(); ++i)
        FRec->GetField(i)->SaveToSettings(RoomSettingsSection, UserStore);
}
