#include "platform/ui/KeyState.h"

#include <array>

namespace {

struct TKeyInfo {
    bool Down { false };
    bool Toggled { false };
};

std::array<TKeyInfo, 256>& Keys()
{
    static std::array<TKeyInfo, 256> keys;
    return keys;
}

struct TStateKey {
    Word VirtualKey;
    TShiftStateItem Item;
};

constexpr TStateKey kModifierKeys[] = { { VK_SHIFT, ssShift }, { VK_MENU, ssAlt }, { VK_CONTROL, ssCtrl } };
constexpr TStateKey kButtonKeys[] = { { VK_LBUTTON, ssLeft }, { VK_RBUTTON, ssRight }, { VK_MBUTTON, ssMiddle } };

struct TMouseKeyFlag {
    WPARAM Flag;
    TShiftStateItem Item;
};

constexpr TMouseKeyFlag kMouseKeyFlags[] = {
    { MK_SHIFT, ssShift }, { MK_CONTROL, ssCtrl }, { MK_LBUTTON, ssLeft }, { MK_RBUTTON, ssRight }, { MK_MBUTTON, ssMiddle },
};

bool IsDown(Word virtualKey) { return Keys()[virtualKey & 0xFF].Down; }

} // namespace

SmallInt GetKeyState(Integer virtualKey)
{
    if (virtualKey < 0 || virtualKey > 0xFF) return 0;
    const TKeyInfo& key = Keys()[static_cast<std::size_t>(virtualKey)];
    return static_cast<SmallInt>((key.Down ? 0x8000 : 0) | (key.Toggled ? 1 : 0));
}

SmallInt GetAsyncKeyState(Integer virtualKey) { return GetKeyState(virtualKey); }

void SetKeyDown(Word virtualKey, bool down)
{
    TKeyInfo& key = Keys()[virtualKey & 0xFF];
    if (down && !key.Down) key.Toggled = !key.Toggled;
    key.Down = down;
}

void SetModifierKeys(TShiftState shift)
{
    for (const TStateKey& modifier : kModifierKeys) SetKeyDown(modifier.VirtualKey, shift.Contains(modifier.Item));
}

TShiftState KeysToShiftState(WPARAM keys)
{
    TShiftState shift;
    for (const TMouseKeyFlag& entry : kMouseKeyFlags)
        if ((keys & entry.Flag) != 0) shift.Include(entry.Item);
    if (IsDown(VK_MENU)) shift.Include(ssAlt);
    return shift;
}

WPARAM ShiftStateToKeys(TShiftState shift)
{
    WPARAM keys = 0;
    for (const TMouseKeyFlag& entry : kMouseKeyFlags)
        if (shift.Contains(entry.Item)) keys |= entry.Flag;
    return keys;
}

TShiftState CurrentShiftState()
{
    TShiftState shift;
    for (const TStateKey& modifier : kModifierKeys)
        if (IsDown(modifier.VirtualKey)) shift.Include(modifier.Item);
    for (const TStateKey& button : kButtonKeys)
        if (IsDown(button.VirtualKey)) shift.Include(button.Item);
    return shift;
}
