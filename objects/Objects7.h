#pragma once

// The object library: streamable objects, the object stream and its class registry,
// the file header, lines items, tree items, collections and their XML forms, the
// data model base.
#include "objects/ClassRegistry.h"
#include "objects/DatModel.h"
#include "objects/FileHeader.h"
#include "objects/LinesItem.h"
#include "objects/ObjectCollection.h"
#include "objects/ObjectStream.h"
#include "objects/SortedCollection.h"
#include "objects/StrCrc.h"
#include "objects/StreamableObject.h"
#include "objects/TreeItem.h"
#include "objects/XmlRecordForms.h"

// The object library unit: registers its streamable classes with the class registry.
void InitializeObjects7Unit();
