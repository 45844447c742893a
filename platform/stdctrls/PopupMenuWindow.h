#pragma once

#include "platform/classes/GuardedRef.h"
#include "platform/ui/CustomControl.h"

#include <vector>

class TMenuItem;
class TPopupMenu;

// The window a pop-up menu shows on an interactive display: the visible items one
// under another. It holds the mouse while it shows: a click on an enabled item
// chooses it, a click anywhere else closes the menu and goes no further.
class TPopupMenuWindow : public TCustomControl {
    KELVO_CLASS(TPopupMenuWindow, TCustomControl)

    explicit TPopupMenuWindow(TPopupMenu& menu);
    ~TPopupMenuWindow() override;

    // Shows the menu with its top left corner at the screen point (moved as little
    // as needed to lie on the monitor) and waits until it closes; the item chosen,
    // nullptr for none.
    TMenuItem* Track(TPoint point);

protected:
    // A top-most tool pop-up with a border.
    void CreateParams(TCreateParams& params) override;
    void Paint() override;
    void MouseMove(TShiftState shift, Integer x, Integer y) override;
    void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

private:
    Integer RowHeight();
    // The item row under the client point; -1 outside the rows.
    Integer RowAt(TPoint point);
    void Close(TMenuItem* chosen);

    void MenuFreed();

    TGuardedRef<TPopupMenu> FMenu { [this] { MenuFreed(); } };
    std::vector<TMenuItem*> FItems;
    Integer FHot { -1 };
    bool FClosed { false };
    TMenuItem* FChosen { nullptr };
};

// The pop-up menu service of an interactive display.
TMenuItem* TrackPopupMenuWindow(TPopupMenu& menu, TPoint point);
