#pragma once

#include <string_view>

// The program's string table in STRINGTABLE syntax (UTF-8), as compiled into the binary.
std::string_view StringTableSource();

// The simple text editor's form in the text form of component resources (UTF-8).
std::string_view F_SimpleTextEditorResourceText();

// The languages data module in the text form of component resources (UTF-8).
std::string_view DM_LanguagesResourceText();

// The bitmap resource "CHECKBOX": the check boxes' glyph strip as a BMP file.
std::string_view CheckBoxBitmapResource();
