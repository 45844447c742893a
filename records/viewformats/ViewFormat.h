#pragma once

// The view formats: which outputs (screen, printer, file, spreadsheet) show a
// record, a field or another object, and the links that make trees of them.
#include "records/fields/ViewFormatTypes.h"
#include "records/viewformats/CustomItemViewFormat.h"
#include "records/viewformats/CustomItemViewVisibilityFormat.h"
#include "records/viewformats/CustomObjectValueViewFormat.h"
#include "records/viewformats/CustomObjectViewVisibilityFormat.h"
#include "records/viewformats/DBRecordViewFormat.h"
#include "records/viewformats/QNFieldValueViewFormat.h"
#include "records/viewformats/QNFieldViewVisibilityFormat.h"
#include "records/viewformats/ViewFormatObjectLink.h"
#include "records/viewformats/VisibleItemsCollections.h"

// Registers the record model's format classes with the object stream (163, 167, 168).
void RegisterViewFormatClasses();
