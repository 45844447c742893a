#pragma once

#include "platform/rtl/Exceptions.h"

// A picture that cannot be read: damaged, truncated or of a kind not supported.
KELVO_EXCEPTION(EInvalidGraphic, Exception);
