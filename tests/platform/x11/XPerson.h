#pragma once

#include "platform/rtl/Geometry.h"

// After gtest: X.h's None would break its templates.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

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
            XTextProperty name;
            if (!XGetWMName(FDisplay, children[i], &name)) continue;
            const std::string shown(reinterpret_cast<const char*>(name.value), name.nitems);
            XFree(name.value);
            XWindowAttributes attributes;
            XGetWindowAttributes(FDisplay, children[i], &attributes);
            if (shown == title && attributes.map_state == IsViewable) found = children[i];
        }
        if (children) XFree(children);
        return found;
    }

    void PressKey(Window window, KeySym keySym, unsigned int state = 0) const
    {
        for (const int type : { KeyPress, KeyRelease }) {
            XEvent event {};
            event.xkey.type = type;
            event.xkey.display = FDisplay;
            event.xkey.root = DefaultRootWindow(FDisplay);
            event.xkey.state = state;
            event.xkey.keycode = XKeysymToKeycode(FDisplay, keySym);
            event.xkey.same_screen = True;
            Send(window, type == KeyPress ? KeyPressMask : KeyReleaseMask, event);
        }
    }

    // Point is in the window's coordinates (the form's frame included).
    void Click(Window window, TPoint point) const
    {
        for (const int type : { ButtonPress, ButtonRelease }) {
            XEvent event {};
            event.xbutton.type = type;
            event.xbutton.button = Button1;
            event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
            event.xbutton.x = point.X;
            event.xbutton.y = point.Y;
            event.xbutton.same_screen = True;
            Send(window, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, event);
        }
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

    void Send(Window window, long mask, XEvent& event) const
    {
        event.xany.window = window;
        XSendEvent(FDisplay, window, False, mask, &event);
        XFlush(FDisplay);
    }

private:
    Display* FDisplay;
};
