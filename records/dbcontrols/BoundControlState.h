#pragma once

class TControl;
class TCustomQNField;

// What a bound control takes of its field's state: the help context, the
// visibility by the field's rule (always visible while designing) and the
// enabled state.
void ShowFieldState(TControl& control, const TCustomQNField& field);
