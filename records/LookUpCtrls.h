#pragma once

// The lookup lists, their items and the lists built on them.
#include "records/lookups/ActionsLookUp.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/CustomLookUpGroup.h"
#include "records/lookups/CustomLookUpItem.h"
#include "records/lookups/LookUp.h"
#include "records/lookups/LookUpComboBox0.h"
#include "records/lookups/LookUpItem.h"
#include "records/lookups/LookUpItems.h"
#include "records/lookups/LookUpListBox0.h"
#include "records/lookups/LookUpUnit.h"
#include "records/lookups/SubLookUp.h"
#include "records/lookups/SubSetItems.h"
#include "tools/pick/LookUpClient.h"
