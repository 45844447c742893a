#include "platform/ui/StaticControlsUnit.h"

#include "platform/classes/ClassInfo.h"
#include "platform/ui/Bevels.h"
#include "platform/ui/GroupBoxes.h"
#include "platform/ui/Images.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Panels.h"
#include "platform/ui/SpeedButtons.h"
#include "platform/ui/TrackBars.h"

namespace {

const TClassInfo* const kClasses[] = {
    &TPanel::ClassInfo(), &TLabel::ClassInfo(), &TGroupBox::ClassInfo(), &TBevel::ClassInfo(),
    &TSpeedButton::ClassInfo(), &TImage::ClassInfo(), &TTrackBar::ClassInfo(),
};

} // namespace

void InitializeStaticControlsUnit()
{
    for (const TClassInfo* info : kClasses) RegisterClass(*info);
}

void FinalizeStaticControlsUnit()
{
    for (const TClassInfo* info : kClasses) UnRegisterClass(*info);
}
