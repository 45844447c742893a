#pragma once

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Colors.h"

// The colour names of resources ("clBtnFace", "clRed" ...): false for a name
// that is none (ASCII case folding).
bool IdentToColor(StringView ident, TColor& color);

// A colour property over GetX()/SetX(v): read from a number or a colour name.
template <typename T>
TPropertyInfo ColorProperty(String name, TColor (T::*getter)() const, void (T::*setter)(TColor))
{
    TPropertyInfo info = Property(std::move(name), getter, setter);
    info.IdentToOrdinal = [](StringView ident, Int64& value) {
        TColor color = 0;
        if (!IdentToColor(ident, color)) return false;
        value = color;
        return true;
    };
    return info;
}
