#pragma once

#include "platform/rtl/Geometry.h"

// After gtest: X.h's None would break its templates.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <string>
#include <vector>

// A second connection to the X server that plays the person: it finds the
// program's X windows by their titles and sends them keys and clicks.
class TXPerson {
public:
    explicit TXPerson(const char* display) : FDisplay(XOpenDisplay(display)) {}
    ~TXPerson()
    {
        if (FDisplay) XCloseDisplay(FDisplay);
    }
    TXPerson(const TXPerson&) = delete;
    TXPerson& operator=(const TXPerson&) = delete;

    Display* Connection() const { return FDisplay; }

    // The viewable top-level X window titled Title; 0 while there is none.
    Window FindWindow(const std::string& title) const
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(FDisplay, DefaultRootWindow(FDisplay), &root, &parent, &children, &count);
        Window found = 0;
        for (unsigned int i = 0; i < count && !found; ++i) {
            const std::string shown = Utf8Property(children[i], "_NET_WM_NAME");
            XWindowAttributes attributes;
            XGetWindowAttributes(FDisplay, children[i], &attributes);
            if (shown == title && attributes.map_state == IsViewable) found = children[i];
        }
        if (children) XFree(children);
        return found;
    }

    // A property of eight-bit items as its bytes; empty when the window has none.
    std::string Utf8Property(Window window, const char* property) const
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(FDisplay, window, XInternAtom(FDisplay, property, False), 0, 1024, False, AnyPropertyType,
            &type, &format, &count, &after, &data);
        std::string text = data && format == 8 ? std::string(reinterpret_cast<const char*>(data), count) : std::string();
        if (data) XFree(data);
        return text;
    }

    void PressKey(Window window, KeySym keySym, unsigned int state = 0) const
    {
        PressKeyCode(window, XKeysymToKeycode(FDisplay, keySym), state);
    }

    void PressKeyCode(Window window, unsigned int keyCode, unsigned int state = 0) const
    {
        for (const int type : { KeyPress, KeyRelease }) {
            XEvent event {};
            event.xkey.type = type;
            event.xkey.display = FDisplay;
            event.xkey.root = DefaultRootWindow(FDisplay);
            event.xkey.state = state;
            event.xkey.keycode = keyCode;
            event.xkey.same_screen = True;
            Send(window, type == KeyPress ? KeyPressMask : KeyReleaseMask, event);
        }
    }

    // The window that has the X input focus; the keyboard's keys go there.
    Window FocusWindow() const
    {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(FDisplay, &focus, &revert);
        return focus;
    }

    // A key code the keyboard map leaves without symbols, as input tools use to
    // type what the map lacks; 0 when every code has some.
    unsigned int SpareKeyCode() const
    {
        int first = 0, last = 0, perCode = 0;
        XDisplayKeycodes(FDisplay, &first, &last);
        KeySym* map = XGetKeyboardMapping(FDisplay, static_cast<KeyCode>(first), last - first + 1, &perCode);
        unsigned int spare = 0;
        for (int code = last; code >= first && spare == 0; --code) {
            const KeySym* symbols = map + (code - first) * perCode;
            if (std::all_of(symbols, symbols + perCode, [](KeySym s) { return s == NoSymbol; }))
                spare = static_cast<unsigned int>(code);
        }
        XFree(map);
        return spare;
    }

    // Gives KeyCode the one symbol KeySym (NoSymbol: none), as such a tool does.
    void MapKeyCode(unsigned int keyCode, KeySym keySym) const
    {
        XChangeKeyboardMapping(FDisplay, static_cast<int>(keyCode), 1, &keySym, 1);
        XSync(FDisplay, False);
    }

    // Point is in the window's coordinates (the form's frame included).
    void Click(Window window, TPoint point, unsigned int button = Button1) const
    {
        Press(window, point, button);
        Release(window, point, button);
    }

    void Press(Window window, TPoint point, unsigned int button = Button1) const { SendButton(window, point, button, true); }
    void Release(Window window, TPoint point, unsigned int button = Button1) const { SendButton(window, point, button, false); }

    // The pointer moved to Point with the buttons and keys of State held.
    void MoveTo(Window window, TPoint point, unsigned int state = 0) const
    {
        XEvent event {};
        event.xmotion.type = MotionNotify;
        event.xmotion.state = state;
        event.xmotion.x = point.X;
        event.xmotion.y = point.Y;
        event.xmotion.same_screen = True;
        Send(window, PointerMotionMask, event);
    }

    // The viewable override-redirect windows on the root (tips, menus, drop-downs),
    // with their places on the screen.
    struct TPopupWindow {
        Window Id;
        TRect Bounds;
    };
    std::vector<TPopupWindow> PopupWindows() const
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(FDisplay, DefaultRootWindow(FDisplay), &root, &parent, &children, &count);
        std::vector<TPopupWindow> popups;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(FDisplay, children[i], &attributes) && attributes.override_redirect &&
                attributes.map_state == IsViewable)
                popups.push_back({ children[i], Bounds(attributes.x, attributes.y, attributes.width, attributes.height) });
        }
        if (children) XFree(children);
        return popups;
    }

    // The pixels the server holds in Rect of Window, row by row, as 0xRRGGBB;
    // empty when the window cannot be read.
    std::vector<unsigned long> Pixels(Window window, const TRect& rect) const
    {
        if (rect.Width() <= 0 || rect.Height() <= 0) return {};
        XImage* image = XGetImage(FDisplay, window, rect.Left, rect.Top, static_cast<unsigned int>(rect.Width()),
            static_cast<unsigned int>(rect.Height()), AllPlanes, ZPixmap);
        if (!image) return {};
        std::vector<unsigned long> pixels;
        pixels.reserve(static_cast<std::size_t>(rect.Width() * rect.Height()));
        for (Integer y = 0; y < rect.Height(); ++y)
            for (Integer x = 0; x < rect.Width(); ++x) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
        XDestroyImage(image);
        return pixels;
    }

    // The request the window manager's close button sends.
    void RequestClose(Window window) const
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.message_type = XInternAtom(FDisplay, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(FDisplay, "WM_DELETE_WINDOW", False));
        Send(window, NoEventMask, event);
    }

    void SendButton(Window window, TPoint point, unsigned int button, bool press) const
    {
        XEvent event {};
        event.xbutton.type = press ? ButtonPress : ButtonRelease;
        event.xbutton.button = button;
        // A release reports the button as held up to then.
        event.xbutton.state = press ? 0 : Button1Mask << (button - Button1);
        event.xbutton.x = point.X;
        event.xbutton.y = point.Y;
        event.xbutton.same_screen = True;
        Send(window, press ? ButtonPressMask : ButtonReleaseMask, event);
    }

    void Send(Window window, long mask, XEvent& event) const
    {
        event.xany.window = window;
        XSendEvent(FDisplay, window, False, mask, &event);
        XFlush(FDisplay);
    }

private:
    Display* FDisplay;
};
