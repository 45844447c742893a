#include "platform/classes/Component.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class TGlyphHolder : public TComponent {
    KELVO_CLASS(TGlyphHolder, TComponent)
    explicit TGlyphHolder(TComponent* owner) : TComponent(owner) {}
    TBitmap* GetGlyph() const { return FGlyph.get(); }

private:
    std::unique_ptr<TBitmap> FGlyph { std::make_unique<TBitmap>() };
};

const TPublishedProperties& GlyphHolderProperties()
{
    static const TPublishedProperties properties { { ObjectProperty(u"Glyph", &TGlyphHolder::GetGlyph) }, {}, {} };
    return properties;
}

std::vector<Byte> Written(TGlyphHolder& holder)
{
    TMemoryStream stream;
    TWriter(stream).WriteDescendent(holder);
    return { stream.Memory(), stream.Memory() + stream.GetSize() };
}

bool Contains(const std::vector<Byte>& bytes, const std::vector<Byte>& part)
{
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TGlyphHolder, TComponent, GlyphHolderProperties)

// "Glyph.Data" as a binary value: vaBinary, the value's length, then the BMP
// file's length and the file (a 1 x 1 picture of 24 bits: 14 + 40 + 4 bytes).
TEST(BitmapStreamingTest, ABitmapIsStoredAsItsBmpFile)
{
    TGlyphHolder holder(nullptr);
    holder.SetName(u"Holder");
    holder.GetGlyph()->SetSize(1, 1);
    holder.GetGlyph()->Canvas().SetPixel(0, 0, clNavy);
    const std::vector<Byte> golden { 10, 'G', 'l', 'y', 'p', 'h', '.', 'D', 'a', 't', 'a', 0x0A, 62, 0, 0, 0,
                                     58, 0, 0, 0, 'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,
                                     40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0 };
    const std::vector<Byte> bytes = Written(holder);
    EXPECT_TRUE(Contains(bytes, golden));

    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    stream.SetPosition(0);
    TGlyphHolder copy(nullptr);
    TReader(stream).ReadRootComponent(&copy);
    ASSERT_EQ(copy.GetGlyph()->GetWidth(), 1);
    EXPECT_EQ(copy.GetGlyph()->Surface().Pixel(0, 0), clNavy);
}

TEST(BitmapStreamingTest, AnEmptyBitmapIsNotStoredAndDamagedDataRaises)
{
    TGlyphHolder holder(nullptr);
    holder.SetName(u"Holder");
    std::vector<Byte> bytes = Written(holder);
    EXPECT_FALSE(Contains(bytes, { 'D', 'a', 't', 'a' }));

    holder.GetGlyph()->SetSize(1, 1);
    bytes = Written(holder);
    const std::vector<Byte> name { 'D', 'a', 't', 'a' };
    const auto data = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(data, bytes.end());
    // The file's length (after the name, vaBinary and the value's length) claims more than the value holds.
    *(data + 4 + 1 + 4) = 200;
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    stream.SetPosition(0);
    TGlyphHolder copy(nullptr);
    EXPECT_THROW(TReader(stream).ReadRootComponent(&copy), Exception);
}
