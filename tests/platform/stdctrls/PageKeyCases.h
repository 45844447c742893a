#pragma once

#include "platform/ui/InputTypes.h"

// The keys that turn the pages of any page control of three pages, from the first.
struct TPageKeyCase {
    const char* Name;
    Word Key;
    TShiftState Shift;
    bool OnTheTabRow; // else the focus is on a control of the page
    Integer Page; // the active page after the key, from the first
};

inline const TPageKeyCase kPageKeyCases[] = {
    { "Ctrl+Tab on the page", VK_TAB, { ssCtrl }, false, 1 },
    { "Ctrl+Shift+Tab on the page goes round", VK_TAB, { ssCtrl, ssShift }, false, 2 },
    { "Ctrl+PgDn on the page", VK_NEXT, { ssCtrl }, false, 1 },
    { "Ctrl+PgUp on the page goes round", VK_PRIOR, { ssCtrl }, false, 2 },
    { "Ctrl+PgDn on the tab row", VK_NEXT, { ssCtrl }, true, 1 },
    { "Ctrl+Tab on the tab row", VK_TAB, { ssCtrl }, true, 1 },
    { "Right on the tab row", VK_RIGHT, {}, true, 1 },
    { "Down on the tab row", VK_DOWN, {}, true, 1 },
    { "Left on the tab row goes round", VK_LEFT, {}, true, 2 },
    { "Up on the tab row", VK_UP, {}, true, 2 },
    { "Right on the page is the page's", VK_RIGHT, {}, false, 0 },
    { "PgDn without Ctrl", VK_NEXT, {}, true, 0 },
    { "Ctrl+Alt+PgDn", VK_NEXT, { ssCtrl, ssAlt }, false, 0 },
};
