#pragma once

#include <X11/Xlib.h>

#include <string>

// Reads a mapped window's pixels back from the X server (XGetImage) and writes
// them as a PNG file; False when the server or the file refuses.
bool WriteX11WindowPng(Display* display, Window window, const std::string& fileName);
