#include "objects/StrCrc.h"

#include "platform/os/MessageBox.h"
#include "platform/rtl/CodePage1250.h"
#include "tools/numbers/NoValues.h"

#include <array>
#include <string>

namespace {

constexpr Word Crc16Polynomial = 0xA001;     // CRC-16/ARC, reflected
constexpr Cardinal Crc32Polynomial = 0xEDB88320u; // CRC-32/ISO-HDLC, reflected

constexpr std::array<Cardinal, 256> MakeCrc32Table()
{
    std::array<Cardinal, 256> table {};
    for (Cardinal n = 0; n < 256; ++n) {
        Cardinal c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? (c >> 1) ^ Crc32Polynomial : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<Cardinal, 256> kCrc32Table = MakeCrc32Table();

// Shown directly, not through the message layer, so silent mode does not hide it.
void WarnTooLong(StringView text)
{
    const String message = u"String \"" + String(text) + u"\" is longer than 8192 characters.";
    MessageBoxW(0, message, u"CRC16 Error", MB_OK | MB_ICONERROR);
}

} // namespace

void Crc16Update(Byte value, Word& crc)
{
    crc ^= value;
    for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 1) ? static_cast<Word>((crc >> 1) ^ Crc16Polynomial) : static_cast<Word>(crc >> 1);
}

Cardinal Crc32Update(Byte value, Cardinal crc) { return kCrc32Table[(crc ^ value) & 0xFF] ^ (crc >> 8); }

Word StrCrc16(StringView text)
{
    const std::string bytes = StringToWin1250(text);
    if (bytes.size() > static_cast<std::size_t>(StrCrc16WarningLength))
        WarnTooLong(text);
    Word crc = 0;
    for (char c : bytes)
        Crc16Update(static_cast<Byte>(c), crc);
    return crc;
}

Integer StrCrc32(StringView text)
{
    if (text.empty())
        return NoIntValue;
    Cardinal crc = 0xFFFFFFFFu;
    for (char c : StringToWin1250(text))
        crc = Crc32Update(static_cast<Byte>(c), crc);
    return IdFromCrc(crc ^ 0xFFFFFFFFu);
}
