// Feeds arbitrary bytes, as an errors file, to the errors-file reader, and formats
// every item read as the errors writer would show it. Whatever the bytes, reading
// ends with the items or a framework error, never a crash or a leak.
#include "fuzz/FuzzInputFile.h"
#include "objects/ClassRegistry.h"
#include "platform/os/StringTable.h"
#include "resources/ProgramResources.h"
#include "tools/errors/ErrorItems.h"
#include "tools/errors/ErrorsFile.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool initialised = [] {
        InstallStringTable(StringTableSource());
        InitializeClassRegistryUnit();
        RegisterStreamable(TErrorItem::StreamableClass());
        return true;
    }();
    (void)initialised;
    static const std::filesystem::path path = FuzzInputPath("kelvo-errorsfile-fuzz");
    if (!WriteFuzzInput(path, data, size))
        return 0;

    try {
        for (const auto& item : ReadErrorsFile(path.u16string()))
            item->GetText();
    } catch (const Exception&) {
        // A damaged file is refused with a framework error: that is the expected way out.
    }
    return 0;
}
