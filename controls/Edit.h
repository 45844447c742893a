#pragma once

// The unit of the framework's edits: the edit with buttons and the numeric edit.
#include "controls/CustomQNEdit.h"
#include "controls/QNCustomNumEdit.h"
