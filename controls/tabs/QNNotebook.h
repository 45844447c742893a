#pragma once

#include "platform/classes/GuardedRef.h"
#include "platform/stdctrls/Notebooks.h"

class TCustomQNTabSet0;

// A notebook tied to a tab strip both ways: the strip turns the pages (as its
// LinkedControl) and a request to show a page selects the strip's tab of the
// same number. Tab ids and page numbers are the same numbers.
class TQNNotebook : public TNotebook {
    KELVO_CLASS(TQNNotebook, TNotebook)

    explicit TQNNotebook(TComponent* owner) : TNotebook(owner) {}

    TCustomQNTabSet0* GetQNTabSet() const;
    void SetQNTabSet(TCustomQNTabSet0* value);

    // With a strip, a page of this notebook selects the tab with the page's number
    // and becomes current; anything else is the plain notebook's.
    void ShowControl(TControl* control) override;

private:
    TGuardedRef<TCustomQNTabSet0> FQNTabSet;
};
