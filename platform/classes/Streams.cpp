#include "platform/classes/Streams.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TStream, TObject)

void TStream::ReadBuffer(void* buffer, Integer count)
{
    if (count != 0 && Read(buffer, count) != count) throw EReadError(u"Stream read error");
}

void TStream::WriteBuffer(const void* buffer, Integer count)
{
    if (count != 0 && Write(buffer, count) != count) throw EWriteError(u"Stream write error");
}

Int64 TStream::CopyFrom(TStream& source, Int64 count)
{
    constexpr Int64 MaxBufferSize = 0xF000;
    if (count == 0) {
        source.SetPosition(0);
        count = source.GetSize();
    }
    if (count <= 0) return 0;
    std::vector<Byte> buffer(static_cast<std::size_t>(std::min(count, MaxBufferSize)));
    for (Int64 left = count; left > 0;) {
        const auto chunk = static_cast<Integer>(std::min(left, MaxBufferSize));
        source.ReadBuffer(buffer.data(), chunk);
        WriteBuffer(buffer.data(), chunk);
        left -= chunk;
    }
    return count;
}

Int64 TStream::GetSize()
{
    const Int64 position = Seek(0, soFromCurrent);
    const Int64 size = Seek(0, soFromEnd);
    Seek(position, soFromBeginning);
    return size;
}

void TStream::SetSize(Int64) {}

void TStream::SeekError()
{
    throw EStreamError(u"Stream seek error");
}
