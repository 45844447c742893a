#pragma once

// The standard controls: edits and memos, buttons and check boxes, list and combo
// boxes, labels and group boxes.
#include "platform/stdctrls/Buttons.h"
#include "platform/stdctrls/CustomComboBox.h"
#include "platform/stdctrls/CustomEdit.h"
#include "platform/stdctrls/CustomListBox.h"
#include "platform/stdctrls/CustomMemo.h"
#include "platform/stdctrls/GroupBoxes.h"
#include "platform/stdctrls/Labels.h"
