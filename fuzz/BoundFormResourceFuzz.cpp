// Feeds arbitrary text to the reader of a whole form resource in the text form,
// with every unit of the program, the control library and the record model
// started: records and fields, lookups, tab strips and field-bound controls.
// Reading ends with the form or a framework error, never a crash or a leak;
// a form that was read writes itself and reads that back.
#include "controls/ControlUnits.h"
#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "platform/os/CommandLine.h"
#include "platform/os/RegistryHive.h"
#include "platform/ui/Forms.h"
#include "records/RecordUnits.h"
#include "tools/messages/Messages.h"
#include "tools/startup/ProgramUnits.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

void ReadFuzzedForm(TForm& form, TMemoryStream& binary)
{
    binary.SetPosition(0);
    TReader(binary).ReadRootComponent(&form);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 65536) return 0;
    static const bool started = [] {
        SetRegistryFolder((std::filesystem::temp_directory_path() /
            ("kelvo-boundform-fuzz-" + std::to_string(::getpid()))).string());
        SetCommandLine(std::vector<String> {});
        InitializeProgramUnits();
        InitializeControlUnits();
        InitializeRecordUnits();
        MessagesEnabled = false;
        return true;
    }();
    (void)started;
    TMemoryStream text;
    text.WriteBuffer(data, static_cast<Integer>(size));
    text.SetPosition(0);
    TMemoryStream binary;
    auto form = std::make_unique<TForm>(nullptr);
    try {
        ObjectTextToBinary(text, binary);
        ReadFuzzedForm(*form, binary);
    } catch (const Exception&) {
        return 0;
    }
    TMemoryStream written;
    TWriter(written).WriteDescendent(*form);
    auto copy = std::make_unique<TForm>(nullptr);
    try {
        ReadFuzzedForm(*copy, written);
    } catch (const Exception&) {
        // A value the form took and cannot give back; the round trip tests own that.
    }
    return 0;
}
