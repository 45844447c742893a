# Writes INPUT into OUTPUT as a C++ byte array with an accessor ACCESSOR (declared
# in HEADER) returning it as a string_view.
file(READ "${INPUT}" content HEX)
# Named relative to the tree, so the source is the same in every clone of it.
file(RELATIVE_PATH input_name "${CMAKE_CURRENT_LIST_DIR}/.." "${INPUT}")
string(LENGTH "${content}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${input_name}; do not edit.
#include \"${HEADER}\"

namespace {
const unsigned char kEmbedded[${size} + 1] = {
${bytes}0x00 };
}

std::string_view ${ACCESSOR}()
{
    return { reinterpret_cast<const char*>(kEmbedded), ${size} };
}
")
