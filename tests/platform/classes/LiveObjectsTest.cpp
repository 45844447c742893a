#include "platform/classes/LiveObjects.h"

#include "platform/classes/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class TLiveThing : public TObject {
public:
    TLiveObjectEntry Entry { this };
};

TEST(LiveObjectsTest, AnIdFindsItsObjectWhileItLives)
{
    auto thing = std::make_unique<TLiveThing>();
    const TLiveObjectId id = thing->Entry.Id();
    EXPECT_NE(id, NoLiveObject);
    EXPECT_EQ(FindLiveObject(id), thing.get());
    thing.reset();
    EXPECT_EQ(FindLiveObject(id), nullptr);
}

TEST(LiveObjectsTest, IdsAreNeverGivenOutAgain)
{
    const TLiveObjectId first = TLiveThing().Entry.Id();
    // The next object may well live at the same address.
    TLiveThing second;
    EXPECT_GT(second.Entry.Id(), first);
    EXPECT_EQ(FindLiveObject(first), nullptr);
    EXPECT_EQ(FindLiveObject(second.Entry.Id()), &second);
}

TEST(LiveObjectsTest, UnknownIdsFindNothing)
{
    EXPECT_EQ(FindLiveObject(NoLiveObject), nullptr);
    EXPECT_EQ(FindLiveObject(~TLiveObjectId {}), nullptr);
    UnregisterLiveObject(~TLiveObjectId {});
}

} // namespace
