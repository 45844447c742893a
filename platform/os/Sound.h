#pragma once

#include "platform/os/MessageBox.h"
#include "platform/rtl/Types.h"

#include <cstdint>
#include <functional>
#include <vector>

// The sound service. Headless, every sound asked for is recorded and none is
// played; a display backend may install a service that plays them.

// PlaySound's flags.
constexpr Cardinal SND_SYNC = 0x0000;
constexpr Cardinal SND_ASYNC = 0x0001;
constexpr Cardinal SND_NODEFAULT = 0x0002;
constexpr Cardinal SND_NOSTOP = 0x0010;
constexpr Cardinal SND_NOWAIT = 0x00002000;
constexpr Cardinal SND_ALIAS = 0x00010000;

// One sound: a beep of a message-box type (MB_OK or an MB_ICON* value) or a
// sound by name (with SND_ALIAS a system sound such as "MenuPopup").
struct TSoundRequest {
    enum TKind { Beep, Named };
    TKind Kind { Beep };
    Cardinal BeepType { 0 };
    String Sound;
    Cardinal Flags { 0 };
    friend bool operator==(const TSoundRequest&, const TSoundRequest&) = default;
};

// A service answers True when it played (or recorded) the sound.
using TSoundService = std::function<bool(const TSoundRequest& request)>;

// The platform's beep for a kind of message: MB_OK, MB_ICONHAND, MB_ICONASTERISK,
// MB_ICONEXCLAMATION or MB_ICONQUESTION.
bool MessageBeep(Cardinal type);
// Plays Sound; Module must be 0.
bool PlaySoundW(StringView sound, std::intptr_t module, Cardinal flags);

// Installs a service; an empty one restores the headless recorder.
void SetSoundService(TSoundService service);

// The sounds the headless recorder has received, oldest first.
const std::vector<TSoundRequest>& SoundRequests();
void ClearSoundRequests();
