#pragma once

// The lookup lists, their items and the lists built on them.
#include "records/ActionsLookUp.h"
#include "records/CustomLookUp.h"
#include "records/CustomLookUpGroup.h"
#include "records/CustomLookUpItem.h"
#include "records/LookUp.h"
#include "records/LookUpClient.h"
#include "records/LookUpComboBox0.h"
#include "records/LookUpItem.h"
#include "records/LookUpItems.h"
#include "records/LookUpListBox0.h"
#include "records/LookUpUnit.h"
#include "records/SubLookUp.h"
#include "records/SubSetItems.h"
