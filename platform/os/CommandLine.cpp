#include "platform/os/CommandLine.h"

#include "platform/rtl/Utf.h"

#include <unistd.h>

#include <string>

namespace {

std::vector<String>& Arguments()
{
    static std::vector<String> arguments;
    return arguments;
}

} // namespace

void SetCommandLine(int argc, char** argv)
{
    std::vector<String> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(Utf8ToString(argv[i] ? argv[i] : ""));
    SetCommandLine(std::move(arguments));
}

void SetCommandLine(std::vector<String> arguments) { Arguments() = std::move(arguments); }

Integer ParamCount() { return static_cast<Integer>(Arguments().size()); }

String ParamStr(Integer index)
{
    if (index == 0)
        return ExeFileName();
    if (index < 0 || index > ParamCount())
        return {};
    return Arguments()[static_cast<std::size_t>(index - 1)];
}

String ExeFileName()
{
    // readlink does not terminate the text and truncates silently, so grow the
    // buffer until the link fits with room to spare.
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        if (static_cast<std::size_t>(length) < buffer.size())
            return Utf8ToString(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
        buffer.resize(buffer.size() * 2);
    }
}
