#pragma once

#include "platform/rtl/Types.h"

// Edit control styles (TCreateParams::Style).
constexpr Cardinal ES_LEFT = 0x0000;
constexpr Cardinal ES_CENTER = 0x0001;
constexpr Cardinal ES_RIGHT = 0x0002;
constexpr Cardinal ES_MULTILINE = 0x0004;
constexpr Cardinal ES_UPPERCASE = 0x0008;
constexpr Cardinal ES_LOWERCASE = 0x0010;
constexpr Cardinal ES_PASSWORD = 0x0020;
constexpr Cardinal ES_AUTOVSCROLL = 0x0040;
constexpr Cardinal ES_AUTOHSCROLL = 0x0080;
constexpr Cardinal ES_NOHIDESEL = 0x0100;
constexpr Cardinal ES_OEMCONVERT = 0x0400;
constexpr Cardinal ES_READONLY = 0x0800;
constexpr Cardinal ES_WANTRETURN = 0x1000;
constexpr Cardinal ES_NUMBER = 0x2000;

// Space an edit and a memo keep between the client edge and the text.
constexpr Integer EditTextMargin = 1;

// How an edit changes the case of the text it is given.
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
