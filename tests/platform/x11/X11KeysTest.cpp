/*
 * Checks, one table at a time, the pure translations from X key symbols and state masks to the
 * platform's virtual keys, typed characters and shift states, with no X server involved. Each test
 * feeds every row of its case array through one conversion function and tags any mismatch with the
 * row's name, so one failing row does not hide the rest.
 */
#include "platform/x11/X11Keys.h"

#include <gtest/gtest.h>
// After gtest: X.h's None would break its templates.
#include <X11/X.h>
#include <X11/keysym.h>

#include <string>

namespace {

// One row: the keysym fed in and the virtual key expected, where 0 means the keysym gives no
// virtual key.
struct TKeyCase {
    const char* Name;
    unsigned long KeySym;
    Word VirtualKey;
};

TEST(X11KeysTest, KeySymsBecomeVirtualKeys)
{
    // Keypad and shifted-tab keysyms fold onto the main keyboard's virtual keys (keypad enter
    // gives VK_RETURN, ISO_Left_Tab gives VK_TAB), and left and right modifiers share one key
    // each.
    const TKeyCase cases[] = {
        { "small letter", XK_a, 'A' },
        { "capital letter", XK_Z, 'Z' },
        { "digit", XK_7, '7' },
        { "first function key", XK_F1, VK_F1 },
        { "twelfth function key", XK_F12, VK_F12 },
        { "return", XK_Return, VK_RETURN },
        { "keypad enter", XK_KP_Enter, VK_RETURN },
        { "shift tab", XK_ISO_Left_Tab, VK_TAB },
        { "backspace", XK_BackSpace, VK_BACK },
        { "escape", XK_Escape, VK_ESCAPE },
        { "space", XK_space, VK_SPACE },
        { "keypad arrow without num lock", XK_KP_Left, VK_LEFT },
        { "page down", XK_Next, VK_NEXT },
        { "delete", XK_Delete, VK_DELETE },
        { "right shift", XK_Shift_R, VK_SHIFT },
        { "left control", XK_Control_L, VK_CONTROL },
        { "left alt", XK_Alt_L, VK_MENU },
        // These only type their character.
        { "comma", XK_comma, 0 },
        { "polish letter", XK_aogonek, 0 },
        { "keypad digit", XK_KP_1, 0 },
        { "no symbol", NoSymbol, 0 },
    };
    for (const TKeyCase& c : cases)
        EXPECT_EQ(VirtualKeyOfKeySym(c.KeySym), c.VirtualKey) << c.Name;
}

struct TCharCase {
    const char* Name;
    unsigned long KeySym;
    WideChar Character;
};

// A character of 0 means the keysym types nothing here; Return expects 0 because it acts through
// its virtual key instead.
TEST(X11KeysTest, KeySymsTypeTheirCharacters)
{
    const TCharCase cases[] = {
        { "ascii letter", XK_a, u'a' },
        { "ascii sign", XK_asciitilde, u'~' },
        { "latin-1 letter", XK_eacute, u'é' },
        { "polish small a ogonek", XK_aogonek, u'ą' },
        { "polish capital z dot", XK_Zabovedot, u'Ż' },
        { "polish small l stroke", XK_lstroke, u'ł' },
        { "keypad digit", XK_KP_5, u'5' },
        { "keypad separator", XK_KP_Separator, u',' },
        { "unicode keysym", 0x010020AC, u'€' },
        { "unicode surrogate half", 0x0100D800, 0 },
        { "beyond the basic plane", 0x0101F600, 0 },
        { "return types through its key", XK_Return, 0 },
        { "function key", XK_F1, 0 },
    };
    for (const TCharCase& c : cases)
        EXPECT_EQ(CharOfKeySym(c.KeySym), c.Character) << c.Name;
}

struct TStateCase {
    const char* Name;
    unsigned int State;
    TShiftState Shift;
};

TEST(X11KeysTest, StateMasksBecomeShiftStates)
{
    // Only shift, control, Mod1 and the three button bits become shift states; the lock and Mod2
    // bits must drop out.
    const TStateCase cases[] = {
        { "nothing", 0, {} },
        { "shift and control", ShiftMask | ControlMask, { ssShift, ssCtrl } },
        { "alt and left button", Mod1Mask | Button1Mask, { ssAlt, ssLeft } },
        { "middle and right buttons", Button2Mask | Button3Mask, { ssMiddle, ssRight } },
        { "caps lock and num lock are no modifiers", LockMask | Mod2Mask, {} },
    };
    for (const TStateCase& c : cases)
        EXPECT_EQ(ShiftStateOfX(c.State), c.Shift) << c.Name;
}

struct TKeyStateCase {
    const char* Name;
    Word VirtualKey;
    unsigned int State;
    bool Pressed;
    TShiftState Shift;
};

// An X key event's state holds the modifiers as they were before that event, so a modifier adds
// itself on press and removes itself on release, while other keys keep the state unchanged. For
// example, VK_CONTROL released with ShiftMask | ControlMask leaves only ssShift.
TEST(X11KeysTest, ModifierKeysCountThemselvesWhileDown)
{
    const TKeyStateCase cases[] = {
        { "shift going down", VK_SHIFT, 0, true, { ssShift } },
        { "shift coming up", VK_SHIFT, ShiftMask, false, {} },
        { "control up while shift stays", VK_CONTROL, ShiftMask | ControlMask, false, { ssShift } },
        { "alt going down with control held", VK_MENU, ControlMask, true, { ssCtrl, ssAlt } },
        { "a letter keeps the state", 'A', ShiftMask, true, { ssShift } },
        { "a letter coming up keeps it too", 'A', ShiftMask, false, { ssShift } },
    };
    for (const TKeyStateCase& c : cases)
        EXPECT_EQ(KeyEventShiftState(c.VirtualKey, c.State, c.Pressed), c.Shift) << c.Name;
}

} // namespace
