#pragma once

class TControl;

// Brings forward every notebook page and tab sheet that leads to Control, from
// its parent up to the form. False only for no control.
bool ShowControlPage(TControl* control);

// ShowControlPage, then the pending messages run and Control takes the focus
// when it can. True when all this ran; False for no control and when anything
// on the way raised (the exception goes no further).
bool ShowAndFocusControl(TControl* control);
