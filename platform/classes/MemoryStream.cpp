#include "platform/classes/Streams.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

KELVO_DEFINE_CLASS(TMemoryStream, TStream)
KELVO_DEFINE_CLASS(TStringStream, TMemoryStream)

namespace {

const char16_t* const OutOfMemoryText = u"Out of memory while expanding memory stream";

void Resize(std::vector<Byte>& data, Int64 size)
{
    try {
        data.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        throw EStreamError(OutOfMemoryText);
    } catch (const std::length_error&) {
        throw EStreamError(OutOfMemoryText);
    }
}

// Whole-stream loads go through ReadBuffer, which counts in Integer.
Integer LoadableSize(TStream& stream)
{
    const Int64 size = stream.GetSize();
    if (size < 0 || size > std::numeric_limits<Integer>::max()) throw EReadError(u"Stream read error");
    return static_cast<Integer>(size);
}

} // namespace

Integer TMemoryStream::Read(void* buffer, Integer count)
{
    const Int64 available = static_cast<Int64>(DataSize()) - FPosition;
    if (count <= 0 || available <= 0) return 0;
    const auto moved = static_cast<Integer>(std::min<Int64>(available, count));
    std::memcpy(buffer, FData.data() + FPosition, static_cast<std::size_t>(moved));
    FPosition += moved;
    return moved;
}

Integer TMemoryStream::Write(const void* buffer, Integer count)
{
    if (count <= 0) return 0;
    const auto size = static_cast<std::size_t>(count);
    // The source may lie in this stream's own memory, which growing would move.
    const auto* source = static_cast<const Byte*>(buffer);
    std::vector<Byte> copy;
    if (!FData.empty() && source >= FData.data() && source < FData.data() + FData.size()) {
        copy.assign(source, source + size);
        source = copy.data();
    }
    Int64 end = 0;
    if (__builtin_add_overflow(FPosition, count, &end)) throw EStreamError(OutOfMemoryText);
    if (end > static_cast<Int64>(DataSize())) Resize(FData, end);
    std::memcpy(FData.data() + FPosition, source, size);
    FPosition = end;
    return count;
}

Int64 TMemoryStream::Seek(Int64 offset, TSeekOrigin origin)
{
    const Int64 bases[] = { 0, FPosition, static_cast<Int64>(DataSize()) };
    if (origin > soFromEnd) SeekError();
    Int64 position = 0;
    if (__builtin_add_overflow(bases[origin], offset, &position) || position < 0) SeekError();
    FPosition = position;
    return position;
}

void TMemoryStream::SetSize(Int64 size)
{
    if (size < 0) throw EWriteError(u"Stream write error");
    Resize(FData, size);
    FPosition = std::min(FPosition, size);
}

void TMemoryStream::Clear()
{
    std::vector<Byte>().swap(FData);
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& stream)
{
    stream.SetPosition(0);
    std::vector<Byte> data;
    Resize(data, LoadableSize(stream));
    if (!data.empty()) stream.ReadBuffer(data.data(), static_cast<Integer>(data.size()));
    FData.swap(data);
    FPosition = std::min(FPosition, static_cast<Int64>(DataSize()));
}

void TMemoryStream::SaveToStream(TStream& stream) const
{
    if (!FData.empty()) stream.WriteBuffer(FData.data(), static_cast<Integer>(FData.size()));
}

void TMemoryStream::LoadFromFile(StringView fileName)
{
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TMemoryStream::SaveToFile(StringView fileName) const
{
    TFileStream file(fileName, fmCreate);
    SaveToStream(file);
}

TStringStream::TStringStream(StringView text)
{
    WriteString(text);
    SetPosition(0);
}

String TStringStream::DataString() const
{
    return Utf8ToString({ reinterpret_cast<const char*>(Memory()), DataSize() });
}

String TStringStream::ReadString(Integer count)
{
    const Int64 available = static_cast<Int64>(DataSize()) - GetPosition();
    const auto wanted = static_cast<Integer>(std::clamp<Int64>(available, 0, std::max(count, 0)));
    std::string bytes(static_cast<std::size_t>(wanted), '\0');
    bytes.resize(static_cast<std::size_t>(Read(bytes.data(), wanted)));
    return Utf8ToString(bytes);
}

void TStringStream::WriteString(StringView text)
{
    const std::string bytes = StringToUtf8(text);
    WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
}
