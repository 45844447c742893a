/*
 * Maps X keysyms and state masks to the window system's virtual keys, characters and shift states,
 * using small constant tables searched in order. VirtualKeyOfKeySym tries the contiguous ranges
 * before the single-key table. CharOfKeySym tries the numeric ranges before the Latin-2 and keypad
 * table. KeyEventShiftState starts from ShiftStateOfX and then corrects for the modifier key the
 * event itself is about.
 */
#include "platform/x11/X11Keys.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include <algorithm>
#include <iterator>

namespace {

// Keysyms from First to Last map in order onto keys from FirstKey on.
struct TKeySymRange {
    unsigned long First;
    unsigned long Last;
    Word FirstKey;
};

// Lower- and upper-case letters both give the upper-case letter's key, since virtual keys have no
// case.
constexpr TKeySymRange kKeyRanges[] = {
    { XK_a, XK_z, 'A' },
    { XK_A, XK_Z, 'A' },
    { XK_0, XK_9, '0' },
    { XK_F1, XK_F24, VK_F1 },
};

struct TKeySymKey {
    unsigned long KeySym;
    Word Key;
};

// The keypad's navigation keysyms, ISO_Left_Tab and both left and right modifier keys share the
// main keys' codes.
constexpr TKeySymKey kKeys[] = {
    { XK_BackSpace, VK_BACK }, { XK_Tab, VK_TAB }, { XK_ISO_Left_Tab, VK_TAB }, { XK_Return, VK_RETURN },
    { XK_KP_Enter, VK_RETURN }, { XK_Escape, VK_ESCAPE }, { XK_space, VK_SPACE }, { XK_Cancel, VK_CANCEL },
    { XK_Execute, VK_EXECUTE }, { XK_Prior, VK_PRIOR }, { XK_KP_Prior, VK_PRIOR }, { XK_Next, VK_NEXT },
    { XK_KP_Next, VK_NEXT }, { XK_End, VK_END }, { XK_KP_End, VK_END }, { XK_Home, VK_HOME },
    { XK_KP_Home, VK_HOME }, { XK_Left, VK_LEFT }, { XK_KP_Left, VK_LEFT }, { XK_Up, VK_UP },
    { XK_KP_Up, VK_UP }, { XK_Right, VK_RIGHT }, { XK_KP_Right, VK_RIGHT }, { XK_Down, VK_DOWN },
    { XK_KP_Down, VK_DOWN }, { XK_Insert, VK_INSERT }, { XK_KP_Insert, VK_INSERT }, { XK_Delete, VK_DELETE },
    { XK_KP_Delete, VK_DELETE }, { XK_Shift_L, VK_SHIFT }, { XK_Shift_R, VK_SHIFT },
    { XK_Control_L, VK_CONTROL }, { XK_Control_R, VK_CONTROL }, { XK_Alt_L, VK_MENU }, { XK_Alt_R, VK_MENU },
};

struct TKeySymChar {
    unsigned long KeySym;
    WideChar Character;
};

// Latin-2 keysyms are not Unicode; these are the Polish letters among them.
constexpr TKeySymChar kChars[] = {
    { XK_Aogonek, u'Ą' }, { XK_aogonek, u'ą' }, { XK_Cacute, u'Ć' }, { XK_cacute, u'ć' },
    { XK_Eogonek, u'Ę' }, { XK_eogonek, u'ę' }, { XK_Lstroke, u'Ł' }, { XK_lstroke, u'ł' },
    { XK_Nacute, u'Ń' }, { XK_nacute, u'ń' }, { XK_Sacute, u'Ś' }, { XK_sacute, u'ś' },
    { XK_Zacute, u'Ź' }, { XK_zacute, u'ź' }, { XK_Zabovedot, u'Ż' }, { XK_zabovedot, u'ż' },
    { XK_KP_Decimal, u'.' }, { XK_KP_Separator, u',' }, { XK_KP_Add, u'+' }, { XK_KP_Subtract, u'-' },
    { XK_KP_Multiply, u'*' }, { XK_KP_Divide, u'/' }, { XK_KP_Equal, u'=' },
};

struct TMaskShift {
    unsigned int Mask;
    TShiftStateItem Item;
};

// Mod1 is read as Alt; the other modifier masks are not looked at.
constexpr TMaskShift kMasks[] = {
    { ShiftMask, ssShift }, { ControlMask, ssCtrl }, { Mod1Mask, ssAlt },
    { Button1Mask, ssLeft }, { Button2Mask, ssMiddle }, { Button3Mask, ssRight },
};

struct TModifierKey {
    Word Key;
    TShiftStateItem Item;
};

constexpr TModifierKey kModifierKeys[] = { { VK_SHIFT, ssShift }, { VK_CONTROL, ssCtrl }, { VK_MENU, ssAlt } };

// Keysyms 0x01000100 and up are 0x01000000 plus the Unicode code point.
constexpr unsigned long kUnicodeKeySyms = 0x01000000;

} // namespace

Word VirtualKeyOfKeySym(unsigned long keySym)
{
    for (const TKeySymRange& range : kKeyRanges)
        if (keySym >= range.First && keySym <= range.Last) return static_cast<Word>(range.FirstKey + (keySym - range.First));
    const auto* found = std::ranges::find(kKeys, keySym, &TKeySymKey::KeySym);
    return found != std::end(kKeys) ? found->Key : 0;
}

WideChar CharOfKeySym(unsigned long keySym)
{
    // Printable ASCII and Latin-1 keysyms equal their code points, so they are returned unchanged;
    // control codes 0x00-0x1F and 0x7F-0x9F give no character here.
    if ((keySym >= 0x20 && keySym <= 0x7E) || (keySym >= 0xA0 && keySym <= 0xFF)) return static_cast<WideChar>(keySym);
    // Example: XK_KP_7 gives u'0' + 7, which is '7'.
    if (keySym >= XK_KP_0 && keySym <= XK_KP_9) return static_cast<WideChar>(u'0' + (keySym - XK_KP_0));
    // Only the basic plane fits one WideChar. Keysyms above 0x0100FFFF fall through to the table
    // and give 0. Example: 0x010020AC gives code point 0x20AC.
    if (keySym >= kUnicodeKeySyms + 0x100 && keySym <= kUnicodeKeySyms + 0xFFFF) {
        const unsigned long codePoint = keySym - kUnicodeKeySyms;
        // Surrogate halves are no characters of their own.
        return codePoint >= 0xD800 && codePoint <= 0xDFFF ? 0 : static_cast<WideChar>(codePoint);
    }
    const auto* found = std::ranges::find(kChars, keySym, &TKeySymChar::KeySym);
    return found != std::end(kChars) ? found->Character : 0;
}

TShiftState ShiftStateOfX(unsigned int state)
{
    TShiftState shift;
    for (const TMaskShift& mask : kMasks)
        if (state & mask.Mask) shift.Include(mask.Item);
    return shift;
}

TShiftState KeyEventShiftState(Word virtualKey, unsigned int state, bool pressed)
{
    TShiftState shift = ShiftStateOfX(state);
    // Only the Shift, Control and Alt keys adjust the state; any other key gets the mask's state
    // unchanged.
    const auto* modifier = std::ranges::find(kModifierKeys, virtualKey, &TModifierKey::Key);
    if (modifier == std::end(kModifierKeys)) return shift;
    // Example: pressing Shift with nothing held comes with a state lacking ShiftMask, and the
    // result includes ssShift. Releasing it comes with ShiftMask set, and ssShift is taken out.
    if (pressed)
        shift.Include(modifier->Item);
    else
        shift.Exclude(modifier->Item);
    return shift;
}
