#pragma once

// The view formats: which outputs (screen, printer, file, spreadsheet) show a
// record, a field or another object, and the links that make trees of them.
#include "records/CustomItemViewFormat.h"
#include "records/CustomItemViewVisibilityFormat.h"
#include "records/CustomObjectValueViewFormat.h"
#include "records/CustomObjectViewVisibilityFormat.h"
#include "records/DBRecordViewFormat.h"
#include "records/QNFieldValueViewFormat.h"
#include "records/QNFieldViewVisibilityFormat.h"
#include "records/ViewFormatObjectLink.h"
#include "records/ViewFormatTypes.h"
#include "records/VisibleItemsCollections.h"

// Registers the record model's format classes with the object stream (163, 167, 168).
void RegisterViewFormatClasses();
