// Feeds arbitrary bytes to the hive file parser. A file that parses must format into a
// file that parses again to the same text, so a rewrite never damages or changes a hive.
#include "platform/os/RegistryFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr StringView rootName = u"HKEY_CURRENT_USER";
    const TRegistryFileContents contents =
        ParseRegistryFile(std::string_view(reinterpret_cast<const char*>(data), size), rootName);
    if (!contents.Root) return 0;

    const std::string written = FormatRegistryFile(*contents.Root, rootName);
    const TRegistryFileContents reread = ParseRegistryFile(written, rootName);
    if (!reread.Root) __builtin_trap();
    if (FormatRegistryFile(*reread.Root, rootName) != written) __builtin_trap();
    return 0;
}
