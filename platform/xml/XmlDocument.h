#pragma once

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"
#include "platform/xml/XmlNode.h"

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

// A malformed document, a file that cannot be read or written, or a node operation
// that XML does not allow. Line and Column (1-based) locate a parse error; both are
// 0 when the error has no position.
class EXmlError : public Exception {
public:
    explicit EXmlError(String message, Integer line = 0, Integer column = 0)
        : Exception(std::move(message)), Line(line), Column(column) {}
    Integer Line;
    Integer Column;
};

// An XML document in memory. Text is UTF-8 in files and byte strings, UTF-16 in
// the API. Loading replaces the whole content; a load that fails leaves the
// document empty, never half loaded.
class TXmlDocument {
public:
    // Elements nested deeper than this are refused on loading.
    static constexpr Integer MaxDepth = MaxXmlDepth;

    TXmlDocument();
    ~TXmlDocument();
    TXmlDocument(const TXmlDocument&) = delete;
    TXmlDocument& operator=(const TXmlDocument&) = delete;

    void LoadFromFile(StringView fileName);
    void SaveToFile(StringView fileName) const;
    void LoadFromString(StringView text);
    String SaveToString() const;
    // The UTF-8 forms of the string pair, for data that arrives as bytes.
    void LoadFromUtf8(std::string_view bytes);
    std::string SaveToUtf8() const;

    void Clear();

    // The document node: the parent of the top-level element(s).
    TXmlNode Root() const;
    // The first top-level element; none in an empty document.
    TXmlNode DocumentElement() const;

private:
    std::unique_ptr<pugi::xml_document> FDocument;
};
