#pragma once

#include "platform/ui/Messages.h"

// Window styles.
constexpr Cardinal WS_OVERLAPPED = 0x00000000;
constexpr Cardinal WS_POPUP = 0x80000000;
constexpr Cardinal WS_CHILD = 0x40000000;
constexpr Cardinal WS_MINIMIZE = 0x20000000;
constexpr Cardinal WS_VISIBLE = 0x10000000;
constexpr Cardinal WS_DISABLED = 0x08000000;
constexpr Cardinal WS_CLIPSIBLINGS = 0x04000000;
constexpr Cardinal WS_CLIPCHILDREN = 0x02000000;
constexpr Cardinal WS_MAXIMIZE = 0x01000000;
constexpr Cardinal WS_CAPTION = 0x00C00000;
constexpr Cardinal WS_BORDER = 0x00800000;
constexpr Cardinal WS_DLGFRAME = 0x00400000;
constexpr Cardinal WS_VSCROLL = 0x00200000;
constexpr Cardinal WS_HSCROLL = 0x00100000;
constexpr Cardinal WS_SYSMENU = 0x00080000;
constexpr Cardinal WS_THICKFRAME = 0x00040000;
constexpr Cardinal WS_GROUP = 0x00020000;
constexpr Cardinal WS_TABSTOP = 0x00010000;
constexpr Cardinal WS_MINIMIZEBOX = 0x00020000;
constexpr Cardinal WS_MAXIMIZEBOX = 0x00010000;

// Extended window styles.
constexpr Cardinal WS_EX_DLGMODALFRAME = 0x00000001;
constexpr Cardinal WS_EX_TOPMOST = 0x00000008;
constexpr Cardinal WS_EX_TRANSPARENT = 0x00000020;
constexpr Cardinal WS_EX_TOOLWINDOW = 0x00000080;
constexpr Cardinal WS_EX_WINDOWEDGE = 0x00000100;
constexpr Cardinal WS_EX_CLIENTEDGE = 0x00000200;
constexpr Cardinal WS_EX_CONTROLPARENT = 0x00010000;
constexpr Cardinal WS_EX_APPWINDOW = 0x00040000;

// Window class styles.
constexpr Cardinal CS_VREDRAW = 0x0001;
constexpr Cardinal CS_HREDRAW = 0x0002;
constexpr Cardinal CS_DBLCLKS = 0x0008;
constexpr Cardinal CS_OWNDC = 0x0020;
constexpr Cardinal CS_SAVEBITS = 0x0800;

// GetWindowLongW's indexes.
constexpr Integer GWL_STYLE = -16;
constexpr Integer GWL_EXSTYLE = -20;

struct TWndClass {
    Cardinal style { 0 };
    String lpszClassName;
};

// What a control asks of the window it creates; CreateParams fills it in.
struct TCreateParams {
    String Caption;
    Cardinal Style { 0 };
    Cardinal ExStyle { 0 };
    Integer X { 0 };
    Integer Y { 0 };
    Integer Width { 0 };
    Integer Height { 0 };
    HWND WndParent { 0 };
    TWndClass WindowClass;
};
