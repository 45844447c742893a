#include "platform/ui/Forms.h"

#include "platform/ui/Screen.h"

namespace {

// The platform's design density, for forms made before the screen exists.
constexpr Integer kDefaultPixelsPerInch = 96;

} // namespace

Integer TCustomForm::ScreenPixelsPerInch() { return Screen ? Screen->PixelsPerInch() : kDefaultPixelsPerInch; }
