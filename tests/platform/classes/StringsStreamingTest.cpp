#include "platform/classes/Component.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Strings.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class TLinesHolder : public TComponent {
    KELVO_CLASS(TLinesHolder, TComponent)
    explicit TLinesHolder(TComponent* owner) : TComponent(owner) {}
    TStringList* GetLines() const { return FLines.get(); }

private:
    std::unique_ptr<TStringList> FLines { std::make_unique<TStringList>() };
};

const TPublishedProperties& LinesHolderProperties()
{
    static const TPublishedProperties properties { { ObjectProperty(u"Lines", &TLinesHolder::GetLines) }, {}, {} };
    return properties;
}

std::vector<Byte> BytesOf(TMemoryStream& stream) { return { stream.Memory(), stream.Memory() + stream.GetSize() }; }

bool Contains(const std::vector<Byte>& bytes, const std::vector<Byte>& part)
{
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TLinesHolder, TComponent, LinesHolderProperties)

// "Lines.Strings" as a list of strings: vaList, each string (vaString, length,
// characters), vaNull.
TEST(StringsStreamingTest, AListIsStoredAsItsStrings)
{
    TLinesHolder holder(nullptr);
    holder.SetName(u"Holder");
    holder.GetLines()->Add(u"a");
    holder.GetLines()->Add(u"bc");
    TMemoryStream stream;
    TWriter(stream).WriteDescendent(holder);
    const std::vector<Byte> golden { 13, 'L', 'i', 'n', 'e', 's', '.', 'S', 't', 'r', 'i', 'n', 'g', 's',
                                     0x01, 0x06, 1, 'a', 0x06, 2, 'b', 'c', 0x00 };
    EXPECT_TRUE(Contains(BytesOf(stream), golden));

    TLinesHolder copy(nullptr);
    copy.GetLines()->Add(u"old");
    Integer changes = 0;
    copy.GetLines()->OnChange = [&changes](TObject*) { ++changes; };
    stream.SetPosition(0);
    TReader(stream).ReadRootComponent(&copy);
    EXPECT_EQ(copy.GetLines()->Count(), 2);
    EXPECT_EQ(copy.GetLines()->Strings(1), u"bc");
    EXPECT_EQ(changes, 1) << "the lines are replaced in one change";
}

TEST(StringsStreamingTest, AnEmptyListIsNotStored)
{
    TLinesHolder holder(nullptr);
    holder.SetName(u"Holder");
    TMemoryStream stream;
    TWriter(stream).WriteDescendent(holder);
    const std::vector<Byte> name { 'S', 't', 'r', 'i', 'n', 'g', 's' };
    EXPECT_FALSE(Contains(BytesOf(stream), name));
}
