#pragma once

// The services unit: program identity, start-up, settings, texts and templates.
#include "tools/CommandLineSwitches.h"
#include "tools/ControlPlacement.h"
#include "tools/Download.h"
#include "tools/MsgCaptions.h"
#include "tools/NoValues.h"
#include "tools/ProgramIdentity.h"
#include "tools/SettingsStores.h"
#include "tools/Startup.h"
#include "tools/Templates.h"
#include "tools/TextUtils.h"
#include "tools/ToolsUnit.h"
