/*
 * Finds the character that a single ampersand marks in a caption, and matches a typed character
 * against it, ignoring case.
 */
#include "platform/ui/Accelerators.h"

#include "platform/rtl/CaseMapping.h"

WideChar GetHotKey(const String& caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1];
        // A doubled ampersand stands for a literal one and is skipped.
        ++i;
    }
    return 0;
}

bool IsAccel(Word charCode, const String& caption)
{
    const WideChar hotKey = GetHotKey(caption);
    if (hotKey == 0 || charCode == 0) return false;
    return AnsiUpperChar(static_cast<WideChar>(charCode)) == AnsiUpperChar(hotKey);
}
