#include "platform/x11/X11WindowProperties.h"

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Utf.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

bool FitsLatin1(const String& text)
{
    return std::ranges::all_of(text, [](WideChar c) { return c <= 0xFF; });
}

void SetTextProperty(Display* display, Window window, Atom property, Atom type, const std::string& bytes)
{
    XChangeProperty(display, window, property, type, 8, PropModeReplace, reinterpret_cast<const unsigned char*>(bytes.data()),
        static_cast<int>(bytes.size()));
}

} // namespace

void SetX11WindowName(Display* display, Window window, const String& caption)
{
    const Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
    const std::string utf8 = StringToUtf8(caption);
    SetTextProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), utf8String, utf8);
    if (!FitsLatin1(caption)) {
        SetTextProperty(display, window, XA_WM_NAME, utf8String, utf8);
        return;
    }
    std::string latin1;
    for (WideChar c : caption) latin1.push_back(static_cast<char>(c));
    SetTextProperty(display, window, XA_WM_NAME, XA_STRING, latin1);
}

void SetX11WindowClass(Display* display, Window window, const String& programFile)
{
    std::string name = StringToUtf8(ChangeFileExt(ExtractFileName(programFile), u""));
    if (name.empty()) name = "program";
    std::string className = name;
    className[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(className[0])));
    XClassHint hint;
    hint.res_name = name.data();
    hint.res_class = className.data();
    XSetClassHint(display, window, &hint);
}

void SetX11InputHint(Display* display, Window window)
{
    XWMHints hints {};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    XSetWMHints(display, window, &hints);
}
