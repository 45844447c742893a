#include "platform/classes/Filer.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Streams.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicsErrors.h"

namespace {

// A form stores a bitmap property as "<Prop>.Data": the length of the BMP file
// (four bytes, little-endian) and the file.
const TPublishedProperties& BitmapProperties()
{
    static const TPublishedProperties properties { {}, {}, [](TPersistent& instance, TFiler& filer) {
        auto& bitmap = static_cast<TBitmap&>(instance);
        filer.DefineBinaryProperty(u"Data",
            [&bitmap](TStream& stream) {
                Integer size = 0;
                stream.ReadBuffer(&size, 4);
                if (size < 0 || size > stream.GetSize() - stream.GetPosition())
                    throw EInvalidGraphic(u"Bitmap data is damaged");
                TMemoryStream file;
                file.SetSize(size);
                stream.ReadBuffer(file.Memory(), size);
                file.SetPosition(0);
                bitmap.LoadFromStream(file);
            },
            [&bitmap](TStream& stream) {
                TMemoryStream file;
                bitmap.SaveToStream(file);
                const auto size = static_cast<Integer>(file.GetSize());
                stream.WriteBuffer(&size, 4);
                stream.WriteBuffer(file.Memory(), size);
            },
            !bitmap.Empty());
    } };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TBitmap, TPersistent, BitmapProperties)
