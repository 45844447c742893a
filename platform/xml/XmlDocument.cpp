#include "platform/xml/XmlDocument.h"

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IntConversions.h"
#include "platform/rtl/Utf.h"

#include <pugixml.hpp>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// Two-space indent and an explicit declaration, so that the files read well. The
// values are escaped by EscapeForSaving, because the library's own escaping writes
// a carriage return in text raw and a reader would turn it into a line feed.
constexpr unsigned SaveFlags = pugi::format_indent | pugi::format_no_declaration | pugi::format_no_escapes;
constexpr const char* Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr const char* Indent = "  ";

struct TTextPosition {
    Integer Line { 1 };
    Integer Column { 1 };
};

TTextPosition PositionAt(std::string_view bytes, std::ptrdiff_t offset)
{
    TTextPosition position;
    const std::size_t end = std::min<std::size_t>(bytes.size(), offset < 0 ? 0 : offset);
    for (std::size_t i = 0; i < end; ++i) {
        if (bytes[i] == '\n') {
            ++position.Line;
            position.Column = 1;
        } else if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) {
            ++position.Column; // continuation bytes do not start a character
        }
    }
    return position;
}

// The depth of the deepest element, walked without recursion so that a hostile
// document cannot exhaust the stack here.
Integer DeepestElement(const pugi::xml_node& root)
{
    Integer deepest = 0;
    Integer depth = 1;
    pugi::xml_node node = root.first_child();
    while (node) {
        if (node.type() == pugi::node_element && depth > deepest) deepest = depth;
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (!node.next_sibling()) {
            node = node.parent();
            --depth;
            if (node == root) return deepest;
        }
        node = node.next_sibling();
    }
    return deepest;
}

// Markup characters become entities; so do the control characters that a reader
// would change (every line break in an attribute, a carriage return in text).
std::string Escaped(const char* value, bool attribute)
{
    std::string out;
    for (const char* p = value; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        switch (c) {
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        case '"':
            out += attribute ? "&quot;" : "\"";
            continue;
        default: break;
        }
        const bool keepRaw = c >= 0x20 || (c == '\n' && !attribute) || (c == '\t' && !attribute);
        if (keepRaw)
            out += *p;
        else
            out += "&#" + std::to_string(c) + ";";
    }
    return out;
}

void EscapeForSaving(pugi::xml_node root)
{
    for (pugi::xml_node node = root.first_child(); node;) {
        if (node.type() == pugi::node_pcdata) node.set_value(Escaped(node.value(), false).c_str());
        for (pugi::xml_attribute attribute : node.attributes())
            attribute.set_value(Escaped(attribute.value(), true).c_str());
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling()) node = node.parent();
        if (node == root) break;
        node = node.next_sibling();
    }
}

std::string ReadWholeFile(StringView fileName)
{
    std::ifstream file(NativeFileName(fileName), std::ios::binary);
    if (!file) throw EXmlError(u"Cannot open file \"" + String(fileName) + u"\"");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) throw EXmlError(u"Cannot read file \"" + String(fileName) + u"\"");
    return std::move(bytes).str();
}

// Writes next to the target and renames over it, so a failed save leaves the old file.
void ReplaceWholeFile(StringView fileName, const std::string& bytes)
{
    if (!ReplaceFileContents(NativeFileName(fileName), bytes))
        throw EXmlError(u"Cannot write file \"" + String(fileName) + u"\"");
}

} // namespace

TXmlDocument::TXmlDocument() : FDocument(std::make_unique<pugi::xml_document>()) {}

TXmlDocument::~TXmlDocument() = default;

void TXmlDocument::LoadFromFile(StringView fileName)
{
    Clear();
    const std::string bytes = ReadWholeFile(fileName);
    LoadFromUtf8(bytes);
}

void TXmlDocument::SaveToFile(StringView fileName) const
{
    ReplaceWholeFile(fileName, SaveToUtf8());
}

void TXmlDocument::LoadFromString(StringView text)
{
    LoadFromUtf8(StringToUtf8(text));
}

String TXmlDocument::SaveToString() const
{
    return Utf8ToString(SaveToUtf8());
}

void TXmlDocument::LoadFromUtf8(std::string_view bytes)
{
    Clear();
    const pugi::xml_parse_result result =
        FDocument->load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result) {
        Clear();
        const TTextPosition at = PositionAt(bytes, result.offset);
        throw EXmlError(u"XML error at line " + IntToStr(at.Line) + u", column " + IntToStr(at.Column) + u": " +
                            Utf8ToString(result.description()),
                        at.Line, at.Column);
    }
    if (DeepestElement(*FDocument) > MaxDepth) {
        Clear();
        throw EXmlError(u"XML elements are nested deeper than " + IntToStr(MaxDepth) + u" levels");
    }
}

std::string TXmlDocument::SaveToUtf8() const
{
    pugi::xml_document escaped;
    escaped.reset(*FDocument);
    EscapeForSaving(escaped);
    std::ostringstream out;
    out << Declaration;
    escaped.save(out, Indent, SaveFlags, pugi::encoding_utf8);
    return std::move(out).str();
}

void TXmlDocument::Clear()
{
    FDocument->reset();
}

TXmlNode TXmlDocument::Root() const
{
    return TXmlNode(FDocument->internal_object());
}

TXmlNode TXmlDocument::DocumentElement() const
{
    return TXmlNode(FDocument->document_element().internal_object());
}
