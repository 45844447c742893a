#pragma once

#include <string_view>

// The text of resources/test/DM_Test.txt, compiled in.
std::string_view DM_TestResourceText();

// The host's style module of the page-control painter (resources/test/DM_Styles.txt).
std::string_view DM_StylesResourceText();
// The host's glyph module of the boolean glyphs (resources/test/DM_Glyphs.txt).
std::string_view DM_GlyphsResourceText();
// A form with a record of string fields and a plain field (resources/test/F_Adres.txt).
std::string_view F_AdresResourceText();
