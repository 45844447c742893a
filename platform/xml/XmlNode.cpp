#include "platform/xml/XmlNode.h"

#include "platform/rtl/IntConversions.h"
#include "platform/rtl/Utf.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlNames.h"

#include <pugixml.hpp>

namespace {

pugi::xml_node Wrap(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

TXmlNode Unwrap(pugi::xml_node node) { return TXmlNode(node.internal_object()); }

pugi::xml_node FirstElement(pugi::xml_node parent)
{
    pugi::xml_node child = parent.first_child();
    while (child && child.type() != pugi::node_element) child = child.next_sibling();
    return child;
}

pugi::xml_node NextElement(pugi::xml_node node)
{
    pugi::xml_node next = node.next_sibling();
    while (next && next.type() != pugi::node_element) next = next.next_sibling();
    return next;
}

void RequireValidName(StringView name, const char16_t* what)
{
    if (!IsValidXmlName(name))
        throw EXmlError(u"\"" + String(name) + u"\" is not a valid XML " + what + u" name");
}

} // namespace

String TXmlNode::GetName() const
{
    return Utf8ToString(Wrap(FNode).name());
}

bool TXmlNode::HasAttribute(StringView name) const
{
    return !Wrap(FNode).attribute(StringToUtf8(name).c_str()).empty();
}

String TXmlNode::GetAttribute(StringView name) const
{
    return Utf8ToString(Wrap(FNode).attribute(StringToUtf8(name).c_str()).value());
}

void TXmlNode::SetAttribute(StringView name, StringView value)
{
    pugi::xml_node node = Wrap(FNode);
    if (node.type() != pugi::node_element) throw EXmlError(u"Attributes belong to elements only");
    RequireValidName(name, u"attribute");
    const std::string key = StringToUtf8(name);
    pugi::xml_attribute attribute = node.attribute(key.c_str());
    if (!attribute) attribute = node.append_attribute(key.c_str());
    attribute.set_value(StringToUtf8(value).c_str());
}

String TXmlNode::GetText() const
{
    return Utf8ToString(Wrap(FNode).text().get());
}

void TXmlNode::SetText(StringView value)
{
    pugi::xml_node node = Wrap(FNode);
    if (node.type() != pugi::node_element) throw EXmlError(u"Text belongs to elements only");
    node.text().set(StringToUtf8(value).c_str());
}

Integer TXmlNode::GetChildCount() const
{
    Integer count = 0;
    for (pugi::xml_node child = FirstElement(Wrap(FNode)); child; child = NextElement(child)) ++count;
    return count;
}

TXmlNode TXmlNode::GetChild(Integer index) const
{
    if (index < 0) return {};
    pugi::xml_node child = FirstElement(Wrap(FNode));
    for (; child && index > 0; --index) child = NextElement(child);
    return Unwrap(child);
}

TXmlNode TXmlNode::FindChild(StringView name) const
{
    const std::string key = StringToUtf8(name);
    for (pugi::xml_node child = FirstElement(Wrap(FNode)); child; child = NextElement(child))
        if (key == child.name()) return Unwrap(child);
    return {};
}

Integer TXmlNode::GetIndex() const
{
    pugi::xml_node node = Wrap(FNode);
    if (node.type() != pugi::node_element) return -1;
    Integer index = 0;
    for (pugi::xml_node child = FirstElement(node.parent()); child != node; child = NextElement(child)) ++index;
    return index;
}

TXmlNode TXmlNode::GetParent() const
{
    return Unwrap(Wrap(FNode).parent());
}

TXmlNode TXmlNode::GetNextSibling() const
{
    pugi::xml_node node = Wrap(FNode);
    if (node.type() != pugi::node_element) return {};
    return Unwrap(NextElement(node));
}

TXmlNode TXmlNode::AddChild(StringView name)
{
    pugi::xml_node node = Wrap(FNode);
    if (node.type() != pugi::node_element && node.type() != pugi::node_document)
        throw EXmlError(u"Cannot add an element \"" + String(name) + u"\" to no node");
    RequireValidName(name, u"element");
    // What a document may not load, it may not hold.
    Integer depth = 1;
    for (pugi::xml_node above = node; above.type() == pugi::node_element; above = above.parent())
        ++depth;
    if (depth > MaxXmlDepth)
        throw EXmlError(u"XML elements cannot be nested deeper than " + IntToStr(MaxXmlDepth) + u" levels");
    return Unwrap(node.append_child(StringToUtf8(name).c_str()));
}

void TXmlNode::RemoveChild(TXmlNode child)
{
    pugi::xml_node node = Wrap(child.FNode);
    if (!node || node.parent() != Wrap(FNode)) return;
    Wrap(FNode).remove_child(node);
}
