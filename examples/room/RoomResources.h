#pragma once

#include <string_view>

// The text of examples/room/F_Room.txt, compiled in.
std::string_view F_RoomResourceText();
