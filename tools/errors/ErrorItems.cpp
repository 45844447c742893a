/*
 * Implements the error item. The 12-bit context is packed above four flag bits in Flags. The item
 * can be copied into a plain params object or into another error item. Its object form is written
 * by Store and read by Load. Store writes the params part (both ids, then four counted lists) and
 * then the item fields; Load reads them back in exactly that order, so the two must always change
 * together. LoadParams checks each list count against the stream before reading that list.
 */
#include "tools/errors/ErrorItems.h"

#include "objects/ObjectStream.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"
#include "tools/errors/ErrorItemParams.h"

#include <limits>

KELVO_DEFINE_STREAMABLE(TErrorItem, TStreamableObject)

namespace {

// The bytes that an ident parameter takes in the stream: Integer, Word, Integer, and
// the Boolean that says whether its ten bytes are a value (which "%I" shows as a number).
constexpr Int64 IdentStreamSize = 11;
// ExtendedToIdent and IdentToExtended move exactly ten bytes, so the ident round trip of a value
// depends on the 80-bit layout; any other layout stops the build here.
static_assert(std::numeric_limits<Extended>::digits == 64, "Extended must be the 80-bit format");

// Words travel as SmallInt. The cast keeps the 16-bit pattern, so 65535 is written as -1, and
// ReadWord turns it back into 65535.
void WriteWord(TObjectStream& writer, Word value) { writer.WriteSmallInt(static_cast<SmallInt>(value)); }

Word ReadWord(TObjectStream& reader)
{
    SmallInt value = 0;
    reader.ReadSmallInt(value);
    return static_cast<Word>(value);
}

// A count of items of BytesEach bytes that the rest of the stream must hold.
Integer ReadCount(TObjectStream& reader, Int64 bytesEach)
{
    Integer count = 0;
    reader.ReadInteger(count);
    reader.CheckCount(count, bytesEach);
    return count;
}

} // namespace

void CheckErrorContext(Word context)
{
    // The 12 context bits hold 0..4095. For example, 4095 passes and 4096 raises.
    if (context >= ErrorContextLimit)
        throw ERangeError(u"Error context " + IntToStr(context) + u" does not fit in 12 bits");
}

void TErrorItem::SetContext(Word context)
{
    CheckErrorContext(context);
    // Masking with 0x000F keeps bits 0..3 (the start flags and the two item flags), and the
    // shifted context fills bits 4..15. For example, Flags 13 with context 5 gives 13 | (5 << 4) =
    // 93.
    Flags = static_cast<Word>((Flags & 0x000F) | (context << ErrorItemContextShift));
}

void TErrorItem::SetItemFlags(bool flag1, bool flag2)
{
    // Both bits are cleared first so that a false argument turns off a bit set earlier. Bit 0 and
    // the context bits are left untouched.
    Flags = static_cast<Word>(Flags & ~(ErrorItemFlag1Bit | ErrorItemFlag2Bit));
    if (flag1)
        Flags |= ErrorItemFlag1Bit;
    if (flag2)
        Flags |= ErrorItemFlag2Bit;
}

void TErrorItem::AssignTo(std::unique_ptr<TParamsObject>& dest) const
{
    // A destination created here is an error item, so it also receives the item fields. An
    // existing plain params object gets only the params part.
    if (!dest)
        dest = std::make_unique<TErrorItem>();
    dest->ClearParams();
    CopyParamsTo(*dest);
    if (auto* item = dynamic_cast<TErrorItem*>(dest.get()))
        CopyItemFieldsTo(*item);
}

void TErrorItem::AssignTo(std::unique_ptr<TErrorItem>& dest) const
{
    if (!dest)
        dest = std::make_unique<TErrorItem>();
    // No ClearParams is needed here: CopyParamsTo assigns both ids and all four lists whole,
    // replacing what Dest held.
    CopyParamsTo(*dest);
    CopyItemFieldsTo(*dest);
}

void TErrorItem::CopyTo(TStreamableObject*& dest) const
{
    inherited::CopyTo(dest);
    // The item fields are copied only when Dest, after the base copy, is an error item.
    if (auto* item = dynamic_cast<TErrorItem*>(dest)) {
        CopyParamsTo(*item);
        CopyItemFieldsTo(*item);
    }
}

void TErrorItem::CopyItemFieldsTo(TErrorItem& dest) const
{
    dest.Ref1 = Ref1;
    dest.Tag = Tag;
    dest.Ref2 = Ref2;
    dest.FieldCrc = FieldCrc;
    dest.Ref3 = Ref3;
    dest.Ref4 = Ref4;
    dest.Flags = Flags;
    dest.Extra = Extra;
    dest.Level = Level;
}

void TErrorItem::Store(TObjectStream& writer)
{
    StoreParams(writer);
    writer.WriteInteger(Ref1);
    WriteWord(writer, Tag);
    writer.WriteInteger(Ref2);
    writer.WriteInteger(FieldCrc);
    writer.WriteInteger(Ref3);
    writer.WriteInteger(Ref4);
    WriteWord(writer, Flags);
    WriteWord(writer, Extra);
    writer.WriteByte(Level);
}

void TErrorItem::Load(TObjectStream& reader)
{
    inherited::Load(reader);
    LoadParams(reader);
    reader.ReadInteger(Ref1);
    Tag = ReadWord(reader);
    reader.ReadInteger(Ref2);
    reader.ReadInteger(FieldCrc);
    reader.ReadInteger(Ref3);
    reader.ReadInteger(Ref4);
    Flags = ReadWord(reader);
    Extra = ReadWord(reader);
    reader.ReadByte(Level);
}

void TErrorItem::StoreParams(TObjectStream& writer) const
{
    // The counts are taken once, so each count written always matches the number of values that
    // follow it.
    const TParamCounts counts = CountParams(*this);
    writer.WriteInteger(FMsgId);
    writer.WriteInteger(DetailMsgId);
    writer.WriteInteger(counts.Strings);
    for (Integer i = 0; i < counts.Strings; ++i)
        writer.WriteString(GetStrParam(i));
    writer.WriteInteger(counts.Integers);
    for (Integer i = 0; i < counts.Integers; ++i)
        writer.WriteInteger(GetIntParam(i));
    writer.WriteInteger(counts.Doubles);
    for (Integer i = 0; i < counts.Doubles; ++i)
        writer.WriteDouble(GetDoubleParam(i));
    writer.WriteInteger(counts.Idents);
    for (Integer i = 0; i < counts.Idents; ++i) {
        const TIdentParam ident = GetIdentParam(i);
        writer.WriteInteger(ident.A);
        WriteWord(writer, ident.B);
        writer.WriteInteger(ident.C);
        // The flag is stored so that a reader shows a packed value as a number rather than as a
        // bracketed ident.
        writer.WriteBoolean(ident.HoldsValue);
    }
}

// The message id is stored as it is: SetMsgId of a descendant may mean more.
void TErrorItem::LoadParams(TObjectStream& reader)
{
    // Clearing first keeps a reused item from appending the loaded lists to its old ones.
    ClearParams();
    reader.ReadInteger(FMsgId);
    reader.ReadInteger(DetailMsgId);
    // The second argument of ReadCount is the byte size each item of that list takes in the
    // stream: 4 for integers, 8 for doubles and IdentStreamSize for idents.
    for (Integer n = ReadCount(reader, 2); n > 0; --n) {
        String text;
        reader.ReadString(text);
        AddStrParam(text);
    }
    for (Integer n = ReadCount(reader, 4); n > 0; --n) {
        Integer value = 0;
        reader.ReadInteger(value);
        AddIntParam(value);
    }
    for (Integer n = ReadCount(reader, 8); n > 0; --n) {
        Double value = 0;
        reader.ReadDouble(value);
        AddDoubleParam(value);
    }
    for (Integer n = ReadCount(reader, IdentStreamSize); n > 0; --n) {
        TIdentParam ident;
        reader.ReadInteger(ident.A);
        ident.B = ReadWord(reader);
        reader.ReadInteger(ident.C);
        reader.ReadBoolean(ident.HoldsValue);
        AddIdentParam(ident);
    }
}
