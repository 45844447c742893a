#pragma once

#include "platform/ui/Messages.h"

class TCustomLookUpList;

// The one open pop-up list and the thread hooks that feed it the keyboard and
// the mouse. The hooks are installed while a pop-up is registered and removed
// when it leaves, so a list freed later (deferred) cannot take the hooks of one
// opened meanwhile.
class TLookUpPopupState {
public:
    static TCustomLookUpList* Open() { return FOpen; }
    // List becomes the open pop-up; one open before (or set aside by a pick in
    // progress) is closed.
    static void Register(TCustomLookUpList* list);
    // List is open no longer (also when it was only set aside).
    static void Unregister(const TCustomLookUpList* list);
    // List is being freed: no reference names it any more.
    static void Forget(const TCustomLookUpList* list);

    // A key asked List to close; the keyboard hook closes it once the key is delivered.
    static void RequestClose(TCustomLookUpList* list) { FCloseRequest = list; }

    // Hides a pop-up at once and frees it when the message loop comes to it.
    static void Close(TCustomLookUpList* list);
    // The left-button and move messages still queued for the thread.
    static void RemovePendingMouseMessages();

    // While a pick runs its handler the open pop-up is set aside, so the hooks
    // pass everything on; afterwards it is open again unless it went meanwhile.
    class TSuspension {
    public:
        TSuspension();
        ~TSuspension();
        TSuspension(const TSuspension&) = delete;
        TSuspension& operator=(const TSuspension&) = delete;

    private:
        TCustomLookUpList* FPrevious;
    };

private:
    static void InstallHooks();
    static void RemoveHooks();
    static LRESULT KeyboardHook(Integer code, WPARAM wParam, LPARAM lParam);
    static LRESULT CallWndProcHook(Integer code, WPARAM wParam, LPARAM lParam);
    static LRESULT MouseHook(Integer code, WPARAM wParam, LPARAM lParam);

    static inline TCustomLookUpList* FOpen { nullptr };
    static inline TCustomLookUpList* FSuspended { nullptr };
    static inline TCustomLookUpList* FCloseRequest { nullptr };
};
