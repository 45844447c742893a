/*
 * Registers one fixed table of component classes when the unit starts and unregisters the same
 * table when it finishes, so both calls always cover the same classes.
 */
#include "platform/stdctrls/StaticControlsUnit.h"

#include "platform/classes/ClassInfo.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/ActnList.h"
#include "platform/stdctrls/Bevels.h"
#include "platform/stdctrls/GroupBoxes.h"
#include "platform/stdctrls/Images.h"
#include "platform/stdctrls/Labels.h"
#include "platform/stdctrls/Panels.h"
#include "platform/stdctrls/SpeedButtons.h"
#include "platform/stdctrls/TrackBars.h"

namespace {

// A class added here is both registered and unregistered, in this order.
const TClassInfo* const kClasses[] = {
    &TPanel::ClassInfo(), &TLabel::ClassInfo(), &TGroupBox::ClassInfo(), &TBevel::ClassInfo(),
    &TSpeedButton::ClassInfo(), &TImage::ClassInfo(), &TTrackBar::ClassInfo(), &TImageList::ClassInfo(),
    &TActionList::ClassInfo(), &TAction::ClassInfo(),
};

} // namespace

void InitializeStaticControlsUnit()
{
    // Registration follows the table's order.
    for (const TClassInfo* info : kClasses) RegisterClass(*info);
}

void FinalizeStaticControlsUnit()
{
    for (const TClassInfo* info : kClasses) UnRegisterClass(*info);
}
