// The plain-text form of marked-up text and the removal of link marks over any text.
#include "fuzz/FuzzText.h"
#include "tools/markup/MarkupLinks.h"
#include "tools/markup/MarkupPlainText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const String text = FuzzTextOf(data, size);
    // Removing codes never makes a text longer.
    for (bool applySymbols : { false, true }) {
        if (MarkupToPlainText(text, applySymbols).size() > text.size())
            __builtin_trap();
    }
    if (StripLinkMarkup(text).size() > text.size())
        __builtin_trap();
    return 0;
}
