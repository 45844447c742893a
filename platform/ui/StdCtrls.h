#pragma once

// The standard controls: edits and memos, buttons and check boxes, list and combo
// boxes, labels and group boxes.
#include "platform/ui/Buttons.h"
#include "platform/ui/CustomComboBox.h"
#include "platform/ui/CustomEdit.h"
#include "platform/ui/CustomListBox.h"
#include "platform/ui/CustomMemo.h"
#include "platform/ui/GroupBoxes.h"
#include "platform/ui/Labels.h"
