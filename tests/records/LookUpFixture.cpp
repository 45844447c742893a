/*
 * Defines the class record of TLookUpTestForm, a TComponent descendant.
 */
#include "tests/records/LookUpFixture.h"

KELVO_DEFINE_CLASS(TLookUpTestForm, TComponent)
