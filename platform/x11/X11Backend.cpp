#include "platform/x11/X11Backend.h"

#include "platform/graphics/Surface.h"
#include "platform/os/SystemMetrics.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowHandles.h"
#include "platform/x11/X11Keys.h"
#include "platform/x11/X11Screenshot.h"
#include "platform/x11/X11WindowProperties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>
#include <poll.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr long kEventMask = ExposureMask | StructureNotifyMask | ButtonPressMask | ButtonReleaseMask |
    PointerMotionMask | KeyPressMask | KeyReleaseMask;

// A window that asks for a failed request (reading an unmapped window, say) is
// not a reason to end the program, as Xlib's own handler would.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

struct TXWindow {
    Window Id { 0 };
    // Drawn on by Present; owned.
    cairo_surface_t* Surface { nullptr };
    TRect Bounds;
    bool Popup { false };
    bool Mapped { false };
    // A minimised form's window is asked to become an icon, and is one once the
    // window manager has unmapped it: only a map after that restores the form,
    // not the late MapNotify of the window's own first map.
    enum class TIconState { NotAsked, Asked, Icon };
    TIconState IconState { TIconState::NotAsked };
    // Counts the windows shown: the highest is the newest.
    unsigned long ShownOrder { 0 };
};

struct TButtonOfX {
    unsigned int XButton;
    TMouseButton Button;
};

constexpr TButtonOfX kButtons[] = { { Button1, mbLeft }, { Button2, mbMiddle }, { Button3, mbRight } };

struct TWheelOfX {
    unsigned int XButton;
    Integer Delta;
};

// Buttons 4 and 5 are the wheel turned away from and towards the user.
constexpr TWheelOfX kWheel[] = { { Button4, WHEEL_DELTA }, { Button5, -WHEEL_DELTA } };

unsigned int Extent(Integer size) { return static_cast<unsigned int>(std::max(size, 1)); }

class TX11Backend : public TDisplayBackend {
public:
    TX11Backend(Display* display, TX11Options options);
    ~TX11Backend() override;
    TX11Backend(const TX11Backend&) = delete;
    TX11Backend& operator=(const TX11Backend&) = delete;

    bool Interactive() const override { return true; }
    void WindowShown(const TDisplayWindow& window) override;
    void WindowHidden(HWND handle) override;
    // With a window manager the window becomes an icon; without, it is hidden.
    void WindowMinimized(HWND handle) override;
    void WindowMoved(HWND handle, const TRect& bounds) override;
    void WindowRetitled(HWND handle, const String& caption) override;
    void WindowsRestacked(const std::vector<HWND>& bottomUp) override;
    void WindowActivated(HWND handle) override;
    void Present(HWND handle, const TSurface& screen, const TRect& window) override;
    void WaitForEvents(Cardinal timeoutMs) override;

private:
    void HandleEvent(const XEvent& event);
    void HandleButton(HWND handle, const TXWindow& window, const XButtonEvent& event, bool pressed);
    void HandleKey(XKeyEvent& event, bool pressed);
    void HandleClientMessage(HWND handle, const XClientMessageEvent& event);
    void HandleConfigure(HWND handle, TXWindow& window, const XConfigureEvent& event);
    // Gives the active form's window the X input focus once it is on the screen.
    void FocusActiveWindow();
    // A modal form (a message box, say) is a dialog that stays over the form shown
    // before it.
    void MarkAsDialog(Window id);
    void TakeScreenshotOnce(const TXWindow& window);
    void RequestClose(Window id);
    void Destroy(TXWindow& window);
    // The window system's handle of an X window; 0 for none of ours.
    HWND HandleOf(Window id) const;

    Display* FDisplay;
    Window FRoot;
    Visual* FVisual;
    Atom FProtocols;
    Atom FDeleteWindow;
    Atom FWindowType;
    Atom FDialogType;
    TX11Options FOptions;
    std::map<HWND, TXWindow> FWindows;
    unsigned long FShownCount { 0 };
    // The first form shown: the one the screenshot is of.
    HWND FScreenshotWindow { 0 };
    bool FScreenshotTaken { false };
    HWND FActive { 0 };
};

TX11Backend::TX11Backend(Display* display, TX11Options options)
    : FDisplay(display)
    , FRoot(DefaultRootWindow(display))
    , FVisual(DefaultVisual(display, DefaultScreen(display)))
    , FProtocols(XInternAtom(display, "WM_PROTOCOLS", False))
    , FDeleteWindow(XInternAtom(display, "WM_DELETE_WINDOW", False))
    , FWindowType(XInternAtom(display, "_NET_WM_WINDOW_TYPE", False))
    , FDialogType(XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False))
    , FOptions(std::move(options))
{
    XSetErrorHandler(IgnoreXError);
    const int screen = DefaultScreen(display);
    const TRect bounds = Rect(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
    SetDisplayMonitors({ { bounds, bounds, true, 96 } });
}

TX11Backend::~TX11Backend()
{
    for (auto& [handle, window] : FWindows) Destroy(window);
    XCloseDisplay(FDisplay);
    ResetDisplayMonitors();
}

void TX11Backend::WindowShown(const TDisplayWindow& shown)
{
    // Shown twice without a hide in between: the new window replaces the old.
    WindowHidden(shown.Handle);
    XSetWindowAttributes attributes {};
    attributes.override_redirect = shown.Popup ? True : False;
    attributes.background_pixel = WhitePixel(FDisplay, DefaultScreen(FDisplay));
    attributes.event_mask = kEventMask;
    const TRect& bounds = shown.Bounds;
    TXWindow window;
    window.Id = XCreateWindow(FDisplay, FRoot, bounds.Left, bounds.Top, Extent(bounds.Width()), Extent(bounds.Height()),
        0, CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    window.Bounds = bounds;
    window.Popup = shown.Popup;
    window.ShownOrder = ++FShownCount;
    if (!shown.Popup) {
        XSetWMProtocols(FDisplay, window.Id, &FDeleteWindow, 1);
        // The program placed its form; the window manager should leave it there.
        XSizeHints hints {};
        hints.flags = USPosition | USSize;
        hints.x = bounds.Left;
        hints.y = bounds.Top;
        hints.width = bounds.Width();
        hints.height = bounds.Height();
        const auto* form = As<TCustomForm>(FindControl(shown.Handle));
        // A dialog's frame does not size.
        if (form && form->GetBorderStyle() == bsDialog) {
            hints.flags |= PMinSize | PMaxSize;
            hints.min_width = hints.max_width = hints.width;
            hints.min_height = hints.max_height = hints.height;
        }
        XSetWMNormalHints(FDisplay, window.Id, &hints);
        SetX11WindowName(FDisplay, window.Id, shown.Caption);
        SetX11WindowClass(FDisplay, window.Id, Application ? Application->ExeName() : String());
        SetX11InputHint(FDisplay, window.Id);
        if (form && form->IsModal()) MarkAsDialog(window.Id);
        if (FScreenshotWindow == 0) FScreenshotWindow = shown.Handle;
    }
    window.Surface = cairo_xlib_surface_create(FDisplay, window.Id, FVisual, Extent(bounds.Width()), Extent(bounds.Height()));
    XMapRaised(FDisplay, window.Id);
    FWindows.emplace(shown.Handle, window);
}

void TX11Backend::WindowHidden(HWND handle)
{
    const auto found = FWindows.find(handle);
    if (found == FWindows.end()) return;
    Destroy(found->second);
    FWindows.erase(found);
}

void TX11Backend::WindowMinimized(HWND handle)
{
    const auto found = FWindows.find(handle);
    const int screen = DefaultScreen(FDisplay);
    const std::string selection = "WM_S" + std::to_string(screen);
    const bool windowManager = XGetSelectionOwner(FDisplay, XInternAtom(FDisplay, selection.c_str(), False)) != 0;
    if (found == FWindows.end() || found->second.Popup || !windowManager) return WindowHidden(handle);
    found->second.IconState = TXWindow::TIconState::Asked;
    XIconifyWindow(FDisplay, found->second.Id, screen);
    XFlush(FDisplay);
}

void TX11Backend::Destroy(TXWindow& window)
{
    cairo_surface_destroy(window.Surface);
    XDestroyWindow(FDisplay, window.Id);
}

void TX11Backend::WindowMoved(HWND handle, const TRect& bounds)
{
    const auto found = FWindows.find(handle);
    // The X window reported this itself (ConfigureNotify): nothing to tell it.
    if (found == FWindows.end() || found->second.Bounds == bounds) return;
    TXWindow& window = found->second;
    window.Bounds = bounds;
    XMoveResizeWindow(FDisplay, window.Id, bounds.Left, bounds.Top, Extent(bounds.Width()), Extent(bounds.Height()));
    cairo_xlib_surface_set_size(window.Surface, Extent(bounds.Width()), Extent(bounds.Height()));
}

void TX11Backend::WindowRetitled(HWND handle, const String& caption)
{
    const auto found = FWindows.find(handle);
    if (found != FWindows.end() && !found->second.Popup) SetX11WindowName(FDisplay, found->second.Id, caption);
}

void TX11Backend::WindowsRestacked(const std::vector<HWND>& bottomUp)
{
    // XRestackWindows takes the windows from the top down. Pop-ups are
    // override-redirect windows and keep the order; the window manager may keep
    // its own for the forms.
    std::vector<Window> topDown;
    for (auto it = bottomUp.rbegin(); it != bottomUp.rend(); ++it)
        if (const auto found = FWindows.find(*it); found != FWindows.end()) topDown.push_back(found->second.Id);
    if (topDown.empty()) return;
    XRestackWindows(FDisplay, topDown.data(), static_cast<int>(topDown.size()));
    XFlush(FDisplay);
}

void TX11Backend::WindowActivated(HWND handle)
{
    FActive = handle;
    FocusActiveWindow();
}

void TX11Backend::FocusActiveWindow()
{
    const auto found = FWindows.find(FActive);
    // An unmapped window cannot take the focus; its MapNotify comes back here.
    if (found == FWindows.end() || !found->second.Mapped) return;
    XSetInputFocus(FDisplay, found->second.Id, RevertToParent, CurrentTime);
    XFlush(FDisplay);
}

void TX11Backend::MarkAsDialog(Window id)
{
    const long type = static_cast<long>(FDialogType);
    XChangeProperty(FDisplay, id, FWindowType, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&type), 1);
    const TXWindow* owner = nullptr;
    for (const auto& [handle, window] : FWindows)
        if (!window.Popup && (!owner || window.ShownOrder > owner->ShownOrder)) owner = &window;
    if (owner) XSetTransientForHint(FDisplay, id, owner->Id);
}

void TX11Backend::Present(HWND handle, const TSurface& screen, const TRect& placement)
{
    const auto found = FWindows.find(handle);
    if (found == FWindows.end()) return;
    const TXWindow& window = found->second;
    cairo_t* cairo = cairo_create(window.Surface);
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cairo, screen.Handle(), -placement.Left, -placement.Top);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    cairo_surface_flush(window.Surface);
    XFlush(FDisplay);
    if (handle == FScreenshotWindow) TakeScreenshotOnce(window);
}

void TX11Backend::TakeScreenshotOnce(const TXWindow& window)
{
    // Before the map the server holds none of the window's pixels; the expose after it presents again.
    if (FOptions.ScreenshotFile.empty() || FScreenshotTaken || !window.Mapped) return;
    FScreenshotTaken = true;
    XSync(FDisplay, False);
    if (!WriteX11WindowPng(FDisplay, window.Id, FOptions.ScreenshotFile))
        std::cerr << "Cannot write the X11 screenshot " << FOptions.ScreenshotFile << '\n';
    RequestClose(window.Id);
}

// Sends the window the close request the window manager's close button sends.
void TX11Backend::RequestClose(Window id)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = FProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(FDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(FDisplay, id, False, NoEventMask, &event);
    XFlush(FDisplay);
}

void TX11Backend::WaitForEvents(Cardinal timeoutMs)
{
    XFlush(FDisplay);
    if (XPending(FDisplay) == 0) {
        pollfd connection { ConnectionNumber(FDisplay), POLLIN, 0 };
        poll(&connection, 1, static_cast<int>(timeoutMs));
    }
    while (XPending(FDisplay) > 0) {
        XEvent event;
        XNextEvent(FDisplay, &event);
        HandleEvent(event);
        // Each event is handled before the next is injected: a key is translated
        // with the modifiers of its own moment, not those of a later event.
        PumpMessages();
    }
}

HWND TX11Backend::HandleOf(Window id) const
{
    const auto found = std::ranges::find_if(FWindows, [id](const auto& entry) { return entry.second.Id == id; });
    return found == FWindows.end() ? 0 : found->first;
}

void TX11Backend::HandleEvent(const XEvent& event)
{
    if (event.type == MappingNotify) {
        XMappingEvent mapping = event.xmapping;
        XRefreshKeyboardMapping(&mapping);
        return;
    }
    const HWND handle = HandleOf(event.xany.window);
    if (handle == 0) return;
    TXWindow& window = FWindows.at(handle);
    switch (event.type) {
    case MapNotify:
        // The window manager brought the icon back: the form is restored.
        if (window.IconState == TXWindow::TIconState::Icon) {
            window.IconState = TXWindow::TIconState::NotAsked;
            PostMessage(handle, WM_SYSCOMMAND, SC_RESTORE, 0);
        }
        window.Mapped = true;
        NoteWindowPainted(handle);
        if (handle == FActive) FocusActiveWindow();
        break;
    case UnmapNotify:
        window.Mapped = false;
        if (window.IconState == TXWindow::TIconState::Asked) window.IconState = TXWindow::TIconState::Icon;
        break;
    case Expose:
        if (event.xexpose.count == 0) NoteWindowPainted(handle);
        break;
    case ButtonPress:
    case ButtonRelease:
        HandleButton(handle, window, event.xbutton, event.type == ButtonPress);
        break;
    case MotionNotify:
        InjectMouseMove({ window.Bounds.Left + event.xmotion.x, window.Bounds.Top + event.xmotion.y },
            ShiftStateOfX(event.xmotion.state));
        break;
    case KeyPress:
    case KeyRelease: {
        XKeyEvent key = event.xkey;
        HandleKey(key, event.type == KeyPress);
        break;
    }
    case ClientMessage:
        HandleClientMessage(handle, event.xclient);
        break;
    case ConfigureNotify:
        HandleConfigure(handle, window, event.xconfigure);
        break;
    default:
        break;
    }
}

void TX11Backend::HandleButton(HWND, const TXWindow& window, const XButtonEvent& event, bool pressed)
{
    // Our own idea of where the window is, so the point lands on the control drawn there.
    const TPoint point { window.Bounds.Left + event.x, window.Bounds.Top + event.y };
    const TShiftState shift = ShiftStateOfX(event.state);
    if (const auto* wheel = std::ranges::find(kWheel, event.button, &TWheelOfX::XButton); wheel != std::end(kWheel)) {
        if (pressed) InjectMouseWheel(wheel->Delta, point, shift);
        return;
    }
    const auto* button = std::ranges::find(kButtons, event.button, &TButtonOfX::XButton);
    if (button == std::end(kButtons)) return;
    if (pressed)
        InjectMouseDown(button->Button, point, shift);
    else
        InjectMouseUp(button->Button, point, shift);
}

void TX11Backend::HandleKey(XKeyEvent& event, bool pressed)
{
    char text[8];
    KeySym keySym = NoSymbol;
    XLookupString(&event, text, sizeof text, &keySym, nullptr);
    const Word virtualKey = VirtualKeyOfKeySym(keySym);
    const TShiftState shift = KeyEventShiftState(virtualKey, event.state, pressed);
    if (virtualKey != 0) {
        if (pressed)
            InjectKeyDown(virtualKey, shift);
        else
            InjectKeyUp(virtualKey, shift);
        return;
    }
    // A key without a code of its own only types: the window system's translation
    // would not make a character of it. Ctrl and Alt make shortcuts, not text.
    if (!pressed || shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return;
    if (const WideChar character = CharOfKeySym(keySym)) InjectChar(character);
}

void TX11Backend::HandleClientMessage(HWND handle, const XClientMessageEvent& event)
{
    if (event.message_type != FProtocols || static_cast<Atom>(event.data.l[0]) != FDeleteWindow) return;
    if (auto* form = As<TCustomForm>(FindControl(handle))) form->Close();
}

void TX11Backend::HandleConfigure(HWND handle, TXWindow& window, const XConfigureEvent& event)
{
    // A window manager's frame makes the event's coordinates its own; the root's are wanted.
    int left = 0;
    int top = 0;
    Window child = 0;
    XTranslateCoordinates(FDisplay, window.Id, FRoot, 0, 0, &left, &top, &child);
    const TRect bounds = Bounds(left, top, event.width, event.height);
    if (bounds == window.Bounds) return;
    window.Bounds = bounds;
    cairo_xlib_surface_set_size(window.Surface, Extent(bounds.Width()), Extent(bounds.Height()));
    if (TWinControl* control = FindControl(handle)) control->SetBounds(left, top, event.width, event.height);
}

} // namespace

std::unique_ptr<TDisplayBackend> OpenX11Backend(const std::string& displayName, TX11Options options)
{
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (!display) return nullptr;
    return std::make_unique<TX11Backend>(display, std::move(options));
}
