/*
 * Registers the bound image with only its field property published. Its hint-show messages pass
 * through CancelHintWhenSwitchedOff, and destroying the image removes it as the current control.
 */
#include "records/dbcontrols/QNDBImage.h"

#include "controls/base/ControlConventions.h"
#include "tools/startup/CurrentControl.h"

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBImage, TImage, QNFieldOnlyProperties<TQNDBImage>)

const TMessageMap& TQNDBImage::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNDBImage::CMHintShow>(CM_HINTSHOW),
    } };
    return map;
}

TQNDBImage::~TQNDBImage() { ForgetCurrentControl(this); }

void TQNDBImage::CMHintShow(TMessage& message)
{
    // When the hint is cancelled, the inherited handler does not run.
    if (!CancelHintWhenSwitchedOff(message)) DispatchInherited(inherited::MessageMap(), message);
}
