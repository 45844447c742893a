#pragma once

// The unit of the framework's edits: the edit with buttons and the numeric edit.
#include "controls/edits/CustomQNEdit.h"
#include "controls/edits/QNCustomNumEdit.h"
