#pragma once

#include "platform/rtl/Types.h"

namespace pugi {
struct xml_node_struct;
}

// Elements nested deeper than this are refused, on loading and on adding alike.
constexpr Integer MaxXmlDepth = 256;

// A handle to one element (or the document node) of a TXmlDocument. It is a plain
// value: copying it copies the reference, not the element, and it stays valid
// while the element is in its document. A default handle is "none".
//
// Children, indexes and siblings count elements only; text, comments and
// declarations between them are not nodes of this API.
class TXmlNode {
public:
    TXmlNode() = default;
    explicit TXmlNode(pugi::xml_node_struct* node) : FNode(node) {}

    bool IsNone() const { return FNode == nullptr; }
    explicit operator bool() const { return FNode != nullptr; }
    bool operator==(const TXmlNode& other) const = default;

    // The element's name; empty for the document node and for none.
    String GetName() const;

    bool HasAttribute(StringView name) const;
    // The attribute's text; empty when the element has no such attribute.
    String GetAttribute(StringView name) const;
    // Adds the attribute or replaces its value.
    void SetAttribute(StringView name, StringView value);

    // The element's own text (its first text child); empty when it has none.
    String GetText() const;
    // Replaces the element's text, keeping its child elements.
    void SetText(StringView value);

    Integer GetChildCount() const;
    // The child element at Index (0-based); none when Index is out of range.
    TXmlNode GetChild(Integer index) const;
    // The first child element named Name; none when there is none.
    TXmlNode FindChild(StringView name) const;
    // The position among the parent's child elements; -1 for the document node and none.
    Integer GetIndex() const;
    // The parent element or the document node; none for the document node itself.
    TXmlNode GetParent() const;
    // The next element with the same parent; none after the last.
    TXmlNode GetNextSibling() const;
    // Appends a new child element named Name and answers it. Raises EXmlError on none,
    // for a name that is not a valid XML name and for a child deeper than MaxXmlDepth.
    TXmlNode AddChild(StringView name);
    // Removes Child (an element of this node) with everything below it; handles to
    // them become invalid. Nothing happens when Child is not a child of this node.
    void RemoveChild(TXmlNode child);

    pugi::xml_node_struct* Handle() const { return FNode; }

private:
    pugi::xml_node_struct* FNode { nullptr };
};
