// Feeds arbitrary bytes to the integer set's readers: the first byte chooses the whole
// binary value of a form stream or the bare property data. Whatever the bytes, reading
// ends with a set or EReadError; a set that was read writes data that reads back to
// the same bytes.
#include "platform/classes/Streams.h"
#include "platform/rtl/Exceptions.h"
#include "tools/intset/IntSet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::vector<Byte> DataOf(const TIntSet& set)
{
    TMemoryStream stream;
    set.WriteData(stream);
    return std::vector<Byte>(stream.Memory(), stream.Memory() + stream.GetSize());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    TMemoryStream stream;
    if (size > 1)
        stream.WriteBuffer(data + 1, static_cast<Integer>(size - 1));
    stream.SetPosition(0);
    TIntSet set;
    try {
        if (data[0] & 1)
            set.ReadBinaryValue(stream);
        else
            set.ReadData(stream);
    } catch (const EReadError&) {
        return 0;
    }
    const std::vector<Byte> written = DataOf(set);
    TMemoryStream again;
    again.WriteBuffer(written.data(), static_cast<Integer>(written.size()));
    again.SetPosition(0);
    TIntSet reread;
    reread.ReadData(again);
    if (DataOf(reread) != written)
        std::abort();
    return 0;
}
