/*
 * Registers the bound group box with only its field property published.
 */
#include "records/dbcontrols/QNDBGroupBox.h"

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomQNDBGroupBox, TCustomQNGroupBox, QNFieldOnlyProperties<TCustomQNDBGroupBox>)
