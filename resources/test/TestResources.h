#pragma once

#include <string_view>

// The text of resources/test/DM_Test.txt, compiled in.
std::string_view DM_TestResourceText();
