/*
 * Checks that a TIntSet kept as a component's binary property survives being written, converted to
 * the resource text form and back, and read into a new component. TSubSetHolder's published
 * properties define SubSet as a binary property whose reader and writer are the set's ReadData and
 * WriteData. The fixture registers the holder class, so the reader can create it when loading the
 * root component, and unregisters it afterwards.
 */
#include "tools/intset/IntSet.h"

#include "IntSetTestSupport.h"
#include "platform/classes/Component.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A component that keeps an integer set as the binary value "SubSet", the way
// sub-lookups keep their subsets in form resources.
class TSubSetHolder : public TComponent {
    KELVO_CLASS(TSubSetHolder, TComponent)
    explicit TSubSetHolder(TComponent* owner) : TComponent(owner) {}
    // Stored only through the "SubSet" binary property defined in SubSetHolderProperties.
    TIntSet SubSet;
};

const TPublishedProperties& SubSetHolderProperties()
{
    // The third entry defines the properties the filer reads or writes for an instance; the
    // instance is always a TSubSetHolder because only that class uses this table.
    static const TPublishedProperties properties { {}, {}, [](TPersistent& instance, TFiler& filer) {
        auto& holder = static_cast<TSubSetHolder&>(instance);
        // The inherited properties, such as the component's name, are defined before SubSet, so
        // they are streamed as for any TComponent.
        DefineInheritedProperties(TSubSetHolder::ClassInfo(), instance, filer);
        filer.DefineBinaryProperty(u"SubSet", [&holder](TStream& data) { holder.SubSet.ReadData(data); },
            [&holder](TStream& data) { holder.SubSet.WriteData(data); }, true);
    } };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TSubSetHolder, TComponent, SubSetHolderProperties)

namespace {


class IntSetPropertyTest : public ::testing::Test {
protected:
    // ReadRootComponent can create a TSubSetHolder only while its class is registered.
    void SetUp() override { RegisterClass(TSubSetHolder::ClassInfo()); }
    void TearDown() override { UnRegisterClass(TSubSetHolder::ClassInfo()); }

    static void Write(TSubSetHolder& holder, TMemoryStream& binary)
    {
        // The holder is written as the root component; the stream is then rewound so it can be
        // converted or read from its start.
        TWriter(binary).WriteDescendent(holder);
        binary.SetPosition(0);
    }
};

TEST_F(IntSetPropertyTest, SetSurvivesTheResourceTextForm)
{
    // The members fill both places the set uses: 0..255 in its inline bitmap, the rest (negatives,
    // 256 and above) in chunks.
    const std::vector<Integer> members { -70000, -7, 0, 3, 255, 256, 300, 1 << 20 };
    TSubSetHolder original(nullptr);
    original.SetName(u"Holder");
    for (Integer member : members) original.SubSet.Include(member);

    TMemoryStream binary;
    Write(original, binary);
    TMemoryStream text;
    ObjectBinaryToText(binary, text);
    text.SetPosition(0);
    TMemoryStream again;
    ObjectTextToBinary(text, again);
    // Text form must reproduce the binary form byte for byte, so the set's data passes through it
    // unchanged.
    EXPECT_EQ(BytesOf(again), BytesOf(binary)) << "text form keeps every byte";

    again.SetPosition(0);
    // The loaded root has no owner, so the unique_ptr is its only owner.
    std::unique_ptr<TComponent> loaded(TReader(again).ReadRootComponent(nullptr));
    auto* holder = As<TSubSetHolder>(loaded.get());
    ASSERT_NE(holder, nullptr);
    for (Integer member : members) EXPECT_TRUE(holder->SubSet.Contains(member)) << member;
    // Neighbours of the members, on both sides of the inline and chunk borders, must stay out.
    for (Integer other : { -6, 1, 254, 257, 301 }) EXPECT_FALSE(holder->SubSet.Contains(other)) << other;
}

TEST_F(IntSetPropertyTest, EmptySetReadsBackEmpty)
{
    TSubSetHolder original(nullptr);
    original.SetName(u"Holder");
    TMemoryStream binary;
    Write(original, binary);
    std::unique_ptr<TComponent> loaded(TReader(binary).ReadRootComponent(nullptr));
    auto* holder = As<TSubSetHolder>(loaded.get());
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->SubSet.Contains(0));
    // An empty set must also come back with the same LowBound as the one written.
    EXPECT_EQ(holder->SubSet.LowBound(), original.SubSet.LowBound());
}

} // namespace
