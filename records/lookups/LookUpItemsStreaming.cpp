#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/LookUpItem.h"
#include "records/lookups/LookUpItems.h"

#include <limits>
#include <memory>
#include <vector>

// A form keeps the items of a lookup list as "Items.Items": a list of records of
// seven values (caption, hint, id string, id, enabled, image index, has bitmap),
// the bitmap following as a binary value when there is one.

namespace {

[[noreturn]] void InvalidItemValue() { throw EReadError(u"Invalid property value"); }

Integer ReadItemInteger(TReader& reader)
{
    const Int64 value = reader.ReadInt64();
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
        InvalidItemValue();
    return static_cast<Integer>(value);
}

// The binary value's length, then the bitmap as its own "Data" holds it: the
// length of the bitmap file and the file.
std::unique_ptr<TBitmap> ReadItemBitmap(TReader& reader)
{
    if (reader.ReadValue() != vaBinary) InvalidItemValue();
    Integer length = 0;
    reader.Read(&length, 4);
    Integer fileSize = 0;
    if (length < 4 || length > reader.BytesLeft()) throw EReadError(u"Stream read error");
    reader.Read(&fileSize, 4);
    if (fileSize != length - 4) throw EReadError(u"Stream read error");
    TMemoryStream file;
    file.SetSize(fileSize);
    reader.Read(file.Memory(), fileSize);
    file.SetPosition(0);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromStream(file);
    return bitmap;
}

void WriteItemBitmap(TWriter& writer, const TBitmap& bitmap)
{
    TMemoryStream file;
    bitmap.SaveToStream(file);
    const auto fileSize = static_cast<Integer>(file.GetSize());
    const Integer length = fileSize + 4;
    writer.WriteValue(vaBinary);
    writer.Write(&length, 4);
    writer.Write(&fileSize, 4);
    writer.Write(file.Memory(), fileSize);
}

// One record read whole, so that a damaged one leaves no half-filled item behind.
std::unique_ptr<TLookUpItem> ReadItemRecord(TReader& reader)
{
    const String caption = reader.ReadString();
    const String hint = reader.ReadString();
    const String idStr = reader.ReadString();
    const Integer id = ReadItemInteger(reader);
    const bool enabled = reader.ReadBoolean();
    const Integer imageIndex = ReadItemInteger(reader);
    std::unique_ptr<TBitmap> bitmap = reader.ReadBoolean() ? ReadItemBitmap(reader) : nullptr;
    auto item = std::make_unique<TLookUpItem>();
    item->LoadStored(caption, hint, idStr, id, enabled, imageIndex, std::move(bitmap));
    return item;
}

void WriteItemRecord(TWriter& writer, const TCustomLookUpItem& item)
{
    const auto* stored = As<TLookUpItem>(&item);
    writer.WriteString(stored ? stored->StoredCaption() : item.GetCaption());
    writer.WriteString(stored ? stored->StoredHint() : item.GetHint());
    writer.WriteString(item.GetIdStr());
    writer.WriteInteger(item.GetId());
    writer.WriteBoolean(item.GetEnabled());
    writer.WriteInteger(item.GetImageIndex());
    const TBitmap* bitmap = stored ? stored->Bitmap() : nullptr;
    writer.WriteBoolean(bitmap != nullptr);
    if (bitmap) WriteItemBitmap(writer, *bitmap);
}

// The list of an inherited lookup is its ancestor's: it is written empty and its
// records are passed over.
bool IsInheritedLookUp(const TLookUpItems& items)
{
    return items.LookUp() && items.LookUp()->ComponentState().Contains(TComponentStateFlag::csAncestor);
}

void ReadItems(TReader& reader, TLookUpItems& items)
{
    reader.ReadListBegin();
    const bool inherited = IsInheritedLookUp(items);
    while (!reader.EndOfList()) {
        std::unique_ptr<TLookUpItem> item = ReadItemRecord(reader);
        if (inherited) continue;
        items.Add(item.get());
        item.release();
    }
    reader.ReadListEnd();
}

void WriteItems(TWriter& writer, const TLookUpItems& items)
{
    writer.WriteListBegin();
    if (!IsInheritedLookUp(items))
        for (Integer i = 0; i < items.Count(); ++i) WriteItemRecord(writer, *items.Item(i));
    writer.WriteListEnd();
}

const TPublishedProperties& LookUpItemsProperties()
{
    static const TPublishedProperties properties { {}, {}, [](TPersistent& instance, TFiler& filer) {
        auto& items = static_cast<TLookUpItems&>(instance);
        filer.DefineProperty(u"Items", [&items](TReader& reader) { ReadItems(reader, items); },
            [&items](TWriter& writer) { WriteItems(writer, items); }, true);
    } };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TLookUpItems, TPersistent, LookUpItemsProperties)
