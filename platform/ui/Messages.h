#pragma once

#include "platform/graphics/Colors.h"
#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

#include <cstdint>

// The platform's message parameter types. A window handle is a plain number;
// 0 names no window.
using HWND = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// One message as a window procedure sees it.
struct TMessage {
    Cardinal Msg { 0 };
    WPARAM WParam { 0 };
    LPARAM LParam { 0 };
    LRESULT Result { 0 };
};

// One message as the queue holds it: the target, the message and where the
// cursor was and what the clock said when it was posted.
struct TMsg {
    HWND hwnd { 0 };
    Cardinal message { 0 };
    WPARAM wParam { 0 };
    LPARAM lParam { 0 };
    Cardinal time { 0 };
    TPoint pt;
};

// Window messages.
constexpr Cardinal WM_NULL = 0x0000;
constexpr Cardinal WM_CREATE = 0x0001;
constexpr Cardinal WM_DESTROY = 0x0002;
constexpr Cardinal WM_MOVE = 0x0003;
constexpr Cardinal WM_SIZE = 0x0005;
constexpr Cardinal WM_ACTIVATE = 0x0006;
constexpr Cardinal WM_SETFOCUS = 0x0007;
constexpr Cardinal WM_KILLFOCUS = 0x0008;
constexpr Cardinal WM_ENABLE = 0x000A;
constexpr Cardinal WM_SETREDRAW = 0x000B;
constexpr Cardinal WM_SETTEXT = 0x000C;
constexpr Cardinal WM_PAINT = 0x000F;
constexpr Cardinal WM_CLOSE = 0x0010;
constexpr Cardinal WM_QUIT = 0x0012;
constexpr Cardinal WM_ERASEBKGND = 0x0014;
constexpr Cardinal WM_SHOWWINDOW = 0x0018;
constexpr Cardinal WM_CANCELMODE = 0x001F;
constexpr Cardinal WM_SETCURSOR = 0x0020;
constexpr Cardinal WM_MOUSEACTIVATE = 0x0021;
constexpr Cardinal WM_CHILDACTIVATE = 0x0022;
constexpr Cardinal WM_DRAWITEM = 0x002B;
constexpr Cardinal WM_MEASUREITEM = 0x002C;
constexpr Cardinal WM_SETFONT = 0x0030;
constexpr Cardinal WM_HELP = 0x0053;
constexpr Cardinal WM_CONTEXTMENU = 0x007B;
constexpr Cardinal WM_NCCALCSIZE = 0x0083;
constexpr Cardinal WM_NCHITTEST = 0x0084;
constexpr Cardinal WM_NCPAINT = 0x0085;
constexpr Cardinal WM_GETDLGCODE = 0x0087;
constexpr Cardinal WM_NCMOUSEMOVE = 0x00A0;
constexpr Cardinal WM_NCLBUTTONDOWN = 0x00A1;
constexpr Cardinal WM_NCLBUTTONUP = 0x00A2;
constexpr Cardinal WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr Cardinal WM_NCRBUTTONDOWN = 0x00A4;
constexpr Cardinal WM_NCRBUTTONUP = 0x00A5;
constexpr Cardinal WM_NCRBUTTONDBLCLK = 0x00A6;
constexpr Cardinal WM_NCMBUTTONDOWN = 0x00A7;
constexpr Cardinal WM_NCMBUTTONUP = 0x00A8;
constexpr Cardinal WM_NCMBUTTONDBLCLK = 0x00A9;
// Button control messages.
constexpr Cardinal BM_GETCHECK = 0x00F0;
constexpr Cardinal BM_SETCHECK = 0x00F1;
constexpr Cardinal BM_CLICK = 0x00F5;
constexpr Cardinal WM_KEYDOWN = 0x0100;
constexpr Cardinal WM_KEYUP = 0x0101;
constexpr Cardinal WM_CHAR = 0x0102;
constexpr Cardinal WM_SYSKEYDOWN = 0x0104;
constexpr Cardinal WM_SYSKEYUP = 0x0105;
constexpr Cardinal WM_SYSCHAR = 0x0106;
constexpr Cardinal WM_COMMAND = 0x0111;
constexpr Cardinal WM_SYSCOMMAND = 0x0112;
constexpr Cardinal WM_TIMER = 0x0113;
constexpr Cardinal WM_HSCROLL = 0x0114;
constexpr Cardinal WM_VSCROLL = 0x0115;
constexpr Cardinal WM_MOUSEMOVE = 0x0200;
constexpr Cardinal WM_LBUTTONDOWN = 0x0201;
constexpr Cardinal WM_LBUTTONUP = 0x0202;
constexpr Cardinal WM_LBUTTONDBLCLK = 0x0203;
constexpr Cardinal WM_RBUTTONDOWN = 0x0204;
constexpr Cardinal WM_RBUTTONUP = 0x0205;
constexpr Cardinal WM_RBUTTONDBLCLK = 0x0206;
constexpr Cardinal WM_MBUTTONDOWN = 0x0207;
constexpr Cardinal WM_MBUTTONUP = 0x0208;
constexpr Cardinal WM_MBUTTONDBLCLK = 0x0209;
constexpr Cardinal WM_MOUSEWHEEL = 0x020A;
constexpr Cardinal WM_CAPTURECHANGED = 0x0215;
constexpr Cardinal WM_MDIACTIVATE = 0x0222;
constexpr Cardinal WM_MOUSELEAVE = 0x02A3;
constexpr Cardinal WM_CUT = 0x0300;
constexpr Cardinal WM_COPY = 0x0301;
constexpr Cardinal WM_PASTE = 0x0302;
constexpr Cardinal WM_CLEAR = 0x0303;
constexpr Cardinal WM_UNDO = 0x0304;
constexpr Cardinal WM_USER = 0x0400;

// Edit control messages. EM_GETSEL answers the selection's start in the low word
// and its end in the high word (and through wParam and lParam when they point to
// a DWORD each); EM_SETSEL takes start and end, -1 as start removing the selection.
// EM_REPLACESEL's lParam is a null-terminated text; wParam not 0 keeps it undoable.
constexpr Cardinal EM_GETSEL = 0x00B0;
constexpr Cardinal EM_SETSEL = 0x00B1;
constexpr Cardinal EM_GETMODIFY = 0x00B8;
constexpr Cardinal EM_SETMODIFY = 0x00B9;
constexpr Cardinal EM_REPLACESEL = 0x00C2;
constexpr Cardinal EM_LIMITTEXT = 0x00C5;
constexpr Cardinal EM_SETLIMITTEXT = EM_LIMITTEXT;
constexpr Cardinal EM_CANUNDO = 0x00C6;
constexpr Cardinal EM_UNDO = 0x00C7;
constexpr Cardinal EM_SETPASSWORDCHAR = 0x00CC;
constexpr Cardinal EM_EMPTYUNDOBUFFER = 0x00CD;
constexpr Cardinal EM_SETREADONLY = 0x00CF;
constexpr Cardinal EM_GETPASSWORDCHAR = 0x00D2;
constexpr Cardinal EM_GETLIMITTEXT = 0x00D5;
// Multi-line edit messages. Lines are the text's own lines (a wrapped line stays
// one); -1 as a line or character index stands for the caret's line.
// EM_LINESCROLL: wParam characters to the right, lParam lines down.
constexpr Cardinal EM_LINESCROLL = 0x00B6;
constexpr Cardinal EM_SCROLLCARET = 0x00B7;
constexpr Cardinal EM_GETLINECOUNT = 0x00BA;
constexpr Cardinal EM_LINEINDEX = 0x00BB;
constexpr Cardinal EM_LINELENGTH = 0x00C1;
constexpr Cardinal EM_LINEFROMCHAR = 0x00C9;
// The first row shown (rows of wrapped lines counted).
constexpr Cardinal EM_GETFIRSTVISIBLELINE = 0x00CE;

// The message ranges that the keyboard and mouse hooks watch.
constexpr Cardinal WM_KEYFIRST = WM_KEYDOWN;
constexpr Cardinal WM_KEYLAST = 0x0109;
constexpr Cardinal WM_MOUSEFIRST = WM_MOUSEMOVE;
constexpr Cardinal WM_MOUSELAST = 0x020E;

// Control messages of the class library.
constexpr Cardinal CM_BASE = 0xB000;
constexpr Cardinal CM_ACTIVATE = CM_BASE + 0;
constexpr Cardinal CM_DEACTIVATE = CM_BASE + 1;
constexpr Cardinal CM_CANCELMODE = CM_BASE + 4;
constexpr Cardinal CM_DIALOGKEY = CM_BASE + 5;
constexpr Cardinal CM_DIALOGCHAR = CM_BASE + 6;
constexpr Cardinal CM_FOCUSCHANGED = CM_BASE + 7;
constexpr Cardinal CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr Cardinal CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr Cardinal CM_HITTEST = CM_BASE + 10;
constexpr Cardinal CM_VISIBLECHANGED = CM_BASE + 11;
constexpr Cardinal CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr Cardinal CM_COLORCHANGED = CM_BASE + 13;
constexpr Cardinal CM_FONTCHANGED = CM_BASE + 14;
constexpr Cardinal CM_CURSORCHANGED = CM_BASE + 15;
constexpr Cardinal CM_CTL3DCHANGED = CM_BASE + 16;
constexpr Cardinal CM_PARENTCTL3DCHANGED = CM_BASE + 17;
constexpr Cardinal CM_TEXTCHANGED = CM_BASE + 18;
constexpr Cardinal CM_MOUSEENTER = CM_BASE + 19;
constexpr Cardinal CM_MOUSELEAVE = CM_BASE + 20;
constexpr Cardinal CM_BUTTONPRESSED = CM_BASE + 24;
constexpr Cardinal CM_SHOWINGCHANGED = CM_BASE + 25;
constexpr Cardinal CM_ENTER = CM_BASE + 26;
constexpr Cardinal CM_EXIT = CM_BASE + 27;
// Asks a control whether it handles a navigation key itself.
constexpr Cardinal CM_WANTSPECIALKEY = CM_BASE + 30;
constexpr Cardinal CM_RELEASE = CM_BASE + 33;
constexpr Cardinal CM_SHOWHINTCHANGED = CM_BASE + 34;
constexpr Cardinal CM_PARENTSHOWHINTCHANGED = CM_BASE + 35;
constexpr Cardinal CM_SYSCOLORCHANGE = CM_BASE + 36;
// A control's value changed (lParam: the control).
constexpr Cardinal CM_CHANGED = CM_BASE + 37;
// Climbs from the control with the focus to its form (wParam: key, lParam: that
// control); a Result other than 0 takes the key.
constexpr Cardinal CM_CHILDKEY = CM_BASE + 46;
constexpr Cardinal CM_HINTSHOW = CM_BASE + 48;
constexpr Cardinal CM_RECREATEWND = CM_BASE + 51;
// The wheel turned over the focused control; climbs to the parents until one takes it.
// The control's reading and alignment mode changed (its own or its parent's).
constexpr Cardinal CM_BIDIMODECHANGED = CM_BASE + 60;
constexpr Cardinal CM_PARENTBIDIMODECHANGED = CM_BASE + 61;
constexpr Cardinal CM_MOUSEWHEEL = CM_BASE + 67;

class TControl;
struct TClassInfo;

// What CM_HINTSHOW hands the control in lParam and OnShowHint gets: the hint the
// application is about to show, for the control and the handler to change.
// CursorRect and CursorPos are in HintControl's client coordinates, HintPos on the
// screen; the hint hides when the mouse leaves CursorRect or after HideTimeout ms,
// and a ReshowTimeout above 0 asks again after that many ms.
struct THintInfo {
    TControl* HintControl { nullptr };
    const TClassInfo* HintWindowClass { nullptr };
    TPoint HintPos;
    Integer HintMaxWidth { 0 };
    TColor HintColor { 0 };
    TRect CursorRect;
    TPoint CursorPos;
    Integer ReshowTimeout { 0 };
    Integer HideTimeout { 0 };
    String HintStr;
    void* HintData { nullptr };
};

// Notifications a parent reflects back to the child control they concern.
constexpr Cardinal CN_BASE = 0xBC00;
constexpr Cardinal CN_DRAWITEM = CN_BASE + WM_DRAWITEM;
constexpr Cardinal CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM;
constexpr Cardinal CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
constexpr Cardinal CN_KEYUP = CN_BASE + WM_KEYUP;
constexpr Cardinal CN_CHAR = CN_BASE + WM_CHAR;
constexpr Cardinal CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
constexpr Cardinal CN_SYSCHAR = CN_BASE + WM_SYSCHAR;
constexpr Cardinal CN_COMMAND = CN_BASE + WM_COMMAND;
constexpr Cardinal CN_HSCROLL = CN_BASE + WM_HSCROLL;
constexpr Cardinal CN_VSCROLL = CN_BASE + WM_VSCROLL;
// A common control's notification: wParam the control's id, lParam its NMHDR.
constexpr Cardinal WM_NOTIFY = 0x004E;
constexpr Cardinal CN_NOTIFY = CN_BASE + WM_NOTIFY;

// PeekMessage's removal flags.
constexpr Cardinal PM_NOREMOVE = 0x0000;
constexpr Cardinal PM_REMOVE = 0x0001;

// WM_ACTIVATE's states.
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;

// WM_SIZE's kinds.
constexpr WPARAM SIZE_RESTORED = 0;

// WM_NCHITTEST's answers.
constexpr LRESULT HTERROR = -2;
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;
constexpr LRESULT HTHSCROLL = 6;
constexpr LRESULT HTVSCROLL = 7;
constexpr LRESULT HTMINBUTTON = 8;
constexpr LRESULT HTMAXBUTTON = 9;
constexpr LRESULT HTBORDER = 18;
constexpr LRESULT HTCLOSE = 20;

// WM_SYSCOMMAND's commands (wParam).
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_RESTORE = 0xF120;

// What WM_NCCALCSIZE's lParam points to (wParam is 1). Rectangles are in the
// client coordinates of the parent (screen coordinates for a top-level window).
// rgrc[0] comes as the window's rectangle and goes back as its client rectangle;
// rgrc[1] and rgrc[2] hold the window and client rectangles before the change.
struct NCCALCSIZE_PARAMS {
    TRect rgrc[3];
};

// What a WM_HELP request is about; its lParam points to a HELPINFO.
constexpr Integer HELPINFO_WINDOW = 0x0001;
constexpr Integer HELPINFO_MENUITEM = 0x0002;

struct HELPINFO {
    Cardinal cbSize { sizeof(HELPINFO) };
    Integer iContextType { HELPINFO_WINDOW };
    // The control id of the item; windows have no ids here, so 0.
    Integer iCtrlId { 0 };
    HWND hItemHandle { 0 };
    std::uintptr_t dwContextId { 0 };
    TPoint MousePos; // screen coordinates
};

// Two 16-bit halves in one parameter, as mouse and size messages carry them.
constexpr LPARAM MAKELPARAM(Integer low, Integer high)
{
    return static_cast<LPARAM>(static_cast<std::uint32_t>((static_cast<std::uint32_t>(low) & 0xFFFFu) |
        ((static_cast<std::uint32_t>(high) & 0xFFFFu) << 16)));
}
constexpr Word LOWORD(std::uintptr_t value) { return static_cast<Word>(value & 0xFFFFu); }
constexpr Word HIWORD(std::uintptr_t value) { return static_cast<Word>((value >> 16) & 0xFFFFu); }
// The signed coordinates of a mouse message's point.
constexpr TPoint PointFromLParam(LPARAM value)
{
    return { static_cast<SmallInt>(LOWORD(static_cast<std::uintptr_t>(value))),
        static_cast<SmallInt>(HIWORD(static_cast<std::uintptr_t>(value))) };
}
