#pragma once

#include "platform/rtl/Types.h"

#include <memory>

class TSurface;

// The screen as a person would see it: the virtual desktop in the desktop colour
// with the visible top-level windows on it, bottom to top (stay-on-top windows
// above the rest, the active form above its peers), each with its visible child
// windows clipped to the parent's client area. Windows that need painting are
// painted first.
std::unique_ptr<TSurface> ComposeScreen();
// Writes ComposeScreen's picture as a PNG file; EWriteError when it cannot.
void WriteScreenPng(const String& fileName);
