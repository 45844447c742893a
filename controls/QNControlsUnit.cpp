/*
 * Registers the published panel, label, speed button and shape classes with the class registry,
 * and unregisters the same list on finalisation.
 */
#include "controls/QNControls.h"

#include "controls/static/QNShape.h"
#include "platform/classes/ClassInfo.h"

namespace {

const TClassInfo* const kPublishedClasses[] = {
    &TQNPanel0::ClassInfo(), &TQNPanel::ClassInfo(), &TQNLabel::ClassInfo(), &TQNSpeedButton::ClassInfo(),
    &TQNShape::ClassInfo(),
};

} // namespace

void InitializeQNControlsUnit()
{
    for (const TClassInfo* info : kPublishedClasses) RegisterClass(*info);
}

void FinalizeQNControlsUnit()
{
    for (const TClassInfo* info : kPublishedClasses) UnRegisterClass(*info);
}
