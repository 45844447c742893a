#include "platform/os/Sound.h"

#include <gtest/gtest.h>

namespace {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { ClearSoundRequests(); }
    void TearDown() override
    {
        SetSoundService({});
        ClearSoundRequests();
    }
};

TEST_F(SoundTest, HeadlessBeepsAndSystemSoundsAreRecordedInOrder)
{
    const Cardinal types[] = { MB_OK, MB_ICONHAND, MB_ICONASTERISK, MB_ICONEXCLAMATION, MB_ICONQUESTION };
    for (Cardinal type : types) EXPECT_TRUE(MessageBeep(type));
    EXPECT_TRUE(PlaySoundW(u"MenuPopup", 0, SND_ALIAS | SND_ASYNC | SND_NODEFAULT | SND_NOSTOP | SND_NOWAIT));

    const std::vector<TSoundRequest>& sounds = SoundRequests();
    ASSERT_EQ(sounds.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(sounds[i].Kind, TSoundRequest::Beep);
        EXPECT_EQ(sounds[i].BeepType, types[i]);
    }
    EXPECT_EQ(sounds[5], (TSoundRequest { TSoundRequest::Named, 0, u"MenuPopup", SND_ALIAS | SND_ASYNC | SND_NODEFAULT | SND_NOSTOP | SND_NOWAIT }));

    ClearSoundRequests();
    EXPECT_TRUE(SoundRequests().empty());
}

TEST_F(SoundTest, AnInstalledServiceTakesTheSoundsUntilItIsRemoved)
{
    std::vector<TSoundRequest> played;
    SetSoundService([&](const TSoundRequest& request) {
        played.push_back(request);
        return false;
    });
    EXPECT_FALSE(MessageBeep(MB_ICONHAND)) << "the service's answer";
    EXPECT_FALSE(PlaySoundW(u"MenuPopup", 1, SND_ALIAS)) << "a module is not a sound source here";
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].BeepType, MB_ICONHAND);
    EXPECT_TRUE(SoundRequests().empty());

    SetSoundService({});
    MessageBeep(MB_OK);
    EXPECT_EQ(SoundRequests().size(), 1u) << "the recorder is back";
}

} // namespace
