#pragma once

// The program-wide refresh nesting count: while it is above 0, fields do not
// refresh their bound controls unless forced, and records do not refresh fields.
void BeginUpdate();
// Never goes below 0.
void EndUpdate();
bool IsUpdating();
// Unit start-up sets it back to 0.
void ResetRefreshNesting();
