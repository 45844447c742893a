/*
 * Defines the button class with the following-control properties; destruction forgets it as
 * CurrentControl.
 */
#include "records/dbcontrols/QNDBBitBtn.h"

#include "tools/startup/CurrentControl.h"

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBBitBtn, TBitBtn, FollowingControlProperties<TQNDBBitBtn>)

TQNDBBitBtn::~TQNDBBitBtn() { ForgetCurrentControl(this); }
