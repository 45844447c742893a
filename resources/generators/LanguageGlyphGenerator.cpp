// Draws the languages module's flags and writes them, as a BMP strip in hex, into
// the Bitmap value of the image list in the module's resource text, in place.
// Usage: generator <DM_Languages.txt>
#include "platform/classes/Streams.h"
#include "resources/generators/LanguageGlyphs.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kHexPerLine = 64;

std::vector<std::string> ReadLines(const std::string& fileName)
{
    std::ifstream file(fileName);
    if (!file) throw std::runtime_error("cannot read " + fileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::string StripHex()
{
    TMemoryStream stream;
    DrawLanguageGlyphStrip()->SaveToStream(stream);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (Int64 i = 0; i < stream.GetSize(); ++i) {
        const Byte byte = stream.Memory()[i];
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

// The value's lines as the text form writes a binary value, the closing brace on the last.
std::vector<std::string> BitmapValue(const std::string& indent)
{
    const std::string hex = StripHex();
    std::vector<std::string> lines { indent + "Bitmap = {" };
    for (std::size_t at = 0; at < hex.size(); at += kHexPerLine)
        lines.push_back(indent + "  " + hex.substr(at, kHexPerLine));
    lines.back() += "}";
    return lines;
}

// Replaces the Bitmap value inside "object ImageList: TImageList".
void ReplaceBitmapValue(std::vector<std::string>& lines)
{
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find("object ImageList: TImageList") == std::string::npos) ++at;
    while (at < lines.size() && lines[at].find("Bitmap = {") == std::string::npos) ++at;
    std::size_t end = at;
    while (end < lines.size() && lines[end].find('}') == std::string::npos) ++end;
    if (end >= lines.size()) throw std::runtime_error("no Bitmap value of an ImageList");
    const std::string indent = lines[at].substr(0, lines[at].find('B'));
    const std::vector<std::string> value = BitmapValue(indent);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.begin() + static_cast<std::ptrdiff_t>(end + 1));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), value.begin(), value.end());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <DM_Languages.txt>\n";
        return 2;
    }
    try {
        std::vector<std::string> lines = ReadLines(argv[1]);
        ReplaceBitmapValue(lines);
        std::ostringstream text;
        for (const std::string& line : lines) text << line << '\n';
        std::ofstream(argv[1], std::ios::binary | std::ios::trunc) << text.str();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
