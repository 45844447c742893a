#include "platform/os/Sound.h"

namespace {

std::vector<TSoundRequest>& RecordedSounds()
{
    static std::vector<TSoundRequest> sounds;
    return sounds;
}

bool RecordSound(const TSoundRequest& request)
{
    RecordedSounds().push_back(request);
    return true;
}

TSoundService& SoundServiceSlot()
{
    static TSoundService service = RecordSound;
    return service;
}

bool Play(const TSoundRequest& request)
{
    // A copy, so that a service may replace itself while it runs.
    const TSoundService service = SoundServiceSlot();
    return service(request);
}

} // namespace

bool MessageBeep(Cardinal type) { return Play({ TSoundRequest::Beep, type, {}, 0 }); }

bool PlaySoundW(StringView sound, std::intptr_t module, Cardinal flags)
{
    if (module != 0) return false;
    return Play({ TSoundRequest::Named, 0, String(sound), flags });
}

void SetSoundService(TSoundService service) { SoundServiceSlot() = service ? std::move(service) : RecordSound; }

const std::vector<TSoundRequest>& SoundRequests() { return RecordedSounds(); }

void ClearSoundRequests() { RecordedSounds().clear(); }
