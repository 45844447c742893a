#include "tests/records/RecordFixture.h"

// Defines the class info of the test classes declared in RecordFixture.h.
KELVO_DEFINE_CLASS(TTestField, TCustomQNField)
KELVO_DEFINE_CLASS(TTestValueField, TCustomQNField)
KELVO_DEFINE_CLASS(TTestRecordForm, TComponent)
