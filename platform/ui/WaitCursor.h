#pragma once

#include "platform/ui/Screen.h"

// Shows the hourglass over the whole program for its life and then puts back the
// cursor that Screen showed before, also when an exception leaves the scope.
// Without a Screen object (no application) it does nothing.
class TWaitCursor {
public:
    TWaitCursor()
        : FScreen(Screen), FSaved(FScreen ? FScreen->GetCursor() : crDefault)
    {
        if (FScreen)
            FScreen->SetCursor(crHourGlass);
    }
    ~TWaitCursor()
    {
        // A screen freed and made again meanwhile has its own cursor by now.
        if (FScreen && FScreen == Screen)
            FScreen->SetCursor(FSaved);
    }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    TScreen* FScreen;
    TCursor FSaved;
};
