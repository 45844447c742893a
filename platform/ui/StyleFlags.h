#pragma once

#include "platform/ui/Controls.h"

#include <initializer_list>

// A control class adds its own items to the style it inherited.
inline void IncludeControlStyle(TControl& control, std::initializer_list<TControlStyleItem> items)
{
    TControlStyle style = control.GetControlStyle();
    for (TControlStyleItem item : items) style.Include(item);
    control.SetControlStyle(style);
}

// Switches one item of the style on or off.
inline void SetControlStyleItem(TControl& control, TControlStyleItem item, bool on)
{
    TControlStyle style = control.GetControlStyle();
    if (on)
        style.Include(item);
    else
        style.Exclude(item);
    control.SetControlStyle(style);
}
