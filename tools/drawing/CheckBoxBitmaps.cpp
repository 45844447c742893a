#include "tools/drawing/CheckBoxBitmaps.h"

#include "platform/classes/Streams.h"
#include "platform/graphics/Bitmap.h"
#include "resources/ProgramResources.h"
#include "tools/files/FileHelpers.h"

TBitmap* CheckBoxGlyph = nullptr;
TBitmap* CheckBoxScratchBitmap = nullptr;

namespace {

constexpr Integer kCellsPerStyle = 4;

} // namespace

Integer CheckBoxStyleCount(const TBitmap* strip)
{
    if (!strip) return 0;
    // A cell is as wide as the strip is high; a strip without height has none.
    const Integer styleWidth = strip->GetHeight() * kCellsPerStyle;
    return styleWidth > 0 ? strip->GetWidth() / styleWidth : 0;
}

void CreateCheckBoxBitmaps()
{
    if (!CheckBoxGlyph) {
        const std::string_view file = CheckBoxBitmapResource();
        TMemoryStream stream;
        stream.WriteBuffer(file.data(), static_cast<Integer>(file.size()));
        stream.SetPosition(0);
        CheckBoxGlyph = new TBitmap();
        CheckBoxGlyph->LoadFromStream(stream);
    }
    if (!CheckBoxScratchBitmap) CheckBoxScratchBitmap = new TBitmap();
}

void FreeCheckBoxBitmaps()
{
    FreeAndNilObject(CheckBoxScratchBitmap);
    FreeAndNilObject(CheckBoxGlyph);
}
