#include "tools/startup/CurrentControl.h"

TComponent* CurrentControl = nullptr;

void ForgetCurrentControl(const TComponent* component)
{
    if (CurrentControl == component) CurrentControl = nullptr;
}
