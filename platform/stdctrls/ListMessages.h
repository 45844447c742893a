#pragma once

#include "platform/ui/Messages.h"

// List box messages.
constexpr Cardinal LB_SETCURSEL = 0x0186;
constexpr Cardinal LB_GETCURSEL = 0x0188;
constexpr Cardinal LB_GETCOUNT = 0x018B;
constexpr Cardinal LB_GETTOPINDEX = 0x018E;
constexpr Cardinal LB_SETTOPINDEX = 0x0197;
// The answer of a list box message that fails.
constexpr LRESULT LB_ERR = -1;

// List box notifications, in WM_COMMAND's (and CN_COMMAND's) high word.
constexpr Word LBN_SELCHANGE = 1;
constexpr Word LBN_DBLCLK = 2;

// Combo box messages.
constexpr Cardinal CB_GETCOUNT = 0x0146;
constexpr Cardinal CB_GETCURSEL = 0x0147;
constexpr Cardinal CB_SETCURSEL = 0x014E;
constexpr Cardinal CB_SHOWDROPDOWN = 0x014F;
constexpr Cardinal CB_GETDROPPEDSTATE = 0x0157;
constexpr LRESULT CB_ERR = -1;

// Combo box notifications.
constexpr Word CBN_SELCHANGE = 1;
constexpr Word CBN_EDITCHANGE = 5;
constexpr Word CBN_DROPDOWN = 7;
constexpr Word CBN_CLOSEUP = 8;

// The wParam of a notification: the control id (none here) and the code.
constexpr WPARAM NotifyCode(Word code) { return static_cast<WPARAM>(code) << 16; }
