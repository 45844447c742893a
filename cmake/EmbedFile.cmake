# Writes INPUT into OUTPUT as a C++ byte array named SYMBOL with an accessor returning a string_view.
file(READ "${INPUT}" content HEX)
string(LENGTH "${content}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.
#include \"resources/ProgramResources.h\"

namespace {
const unsigned char ${SYMBOL}[${size} + 1] = {
${bytes}0x00 };
}

std::string_view StringTableSource()
{
    return { reinterpret_cast<const char*>(${SYMBOL}), ${size} };
}
")
