/*
 * Registers the bound speed button's class with its field-following published properties.
 */
#include "records/dbcontrols/QNDBSpeedButton.h"

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBSpeedButton, TQNSpeedButton, FollowingControlProperties<TQNDBSpeedButton>)
