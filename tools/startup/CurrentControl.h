#pragma once

class TComponent;

// The program-wide current-control reference: nullptr at start. The framework never
// points it at anything; it is there for host code. Controls of the library and
// base forms set it back to nullptr when the component it points at goes away.
extern TComponent* CurrentControl;

// Component is going away: CurrentControl forgets it when it points at it.
void ForgetCurrentControl(const TComponent* component);
