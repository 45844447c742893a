#include "objects/XmlRecordForms.h"

#include "objects/ClassRegistry.h"
#include "objects/ObjectStream.h"
#include "objects/ObjectStreamErrors.h"
#include "objects/StreamableObject.h"
#include "platform/rtl/IntConversions.h"

namespace {

constexpr const char16_t* RegCodeAttribute = u"RegCode";
constexpr const char16_t* TypeAttribute = u"Typ";
// The element of an empty slot; its code is the object stream's code for no object.
constexpr const char16_t* EmptySlotElementName = u"Empty";

[[noreturn]] void RaiseRangeError() { throw ERangeError(u"Range check error"); }

// Counts the objects being read inside one another, so that a document built
// with deep nesting ends in a clear error instead of exhausting the stack.
class TXmlNestingGuard {
public:
    TXmlNestingGuard()
    {
        if (FDepth >= MaxObjectNesting) throw EObjectStream(osNestingTooDeep, { MaxObjectNesting });
        ++FDepth;
    }
    ~TXmlNestingGuard() { --FDepth; }
    TXmlNestingGuard(const TXmlNestingGuard&) = delete;
    TXmlNestingGuard& operator=(const TXmlNestingGuard&) = delete;

private:
    static thread_local Integer FDepth;
};

thread_local Integer TXmlNestingGuard::FDepth = 0;

Integer ReadRegCode(TXmlNode node)
{
    const Integer code = StrToInt(node.GetAttribute(RegCodeAttribute));
    if (code < 0) RaiseRangeError();
    return code;
}

void WriteXmlValue(TXmlCursor& cursor, StringView name, const char16_t* type, StringView text)
{
    TXmlNode value = cursor.CurrentOrRoot().AddChild(name);
    value.SetAttribute(TypeAttribute, type);
    value.SetText(text);
}

} // namespace

void PutXmlObject(TXmlCursor& cursor, TStreamableObject* obj)
{
    if (obj == nullptr) {
        // An empty slot keeps its place, so that a collection reads back its count.
        cursor.CurrentOrRoot().AddChild(EmptySlotElementName).SetAttribute(RegCodeAttribute, IntToStr(static_cast<Int64>(NoObjectCode)));
        return;
    }
    const TStreamRec* entry = FindStreamRec(static_cast<LongWord>(obj->GetRegCode()));
    if (entry == nullptr) throw EObjectStream(osWriteUnregistered, { obj->GetClassName() });
    TXmlCurrentNodeKeeper keeper(cursor);
    WriteXmlObjectNode(cursor, *obj, static_cast<Integer>(entry->Code));
}

void WriteXmlObjectNode(TXmlCursor& cursor, TStreamableObject& obj, Integer code)
{
    if (code < 0) RaiseRangeError();
    TXmlCurrentNodeKeeper keeper(cursor);
    TXmlNode parent = cursor.CurrentOrRoot();
    TXmlNode element = parent.AddChild(obj.GetClassName());
    try {
        element.SetAttribute(RegCodeAttribute, IntToStr(code));
        cursor.SetCurrentNode(element);
        obj.StoreXml(cursor);
    } catch (...) {
        parent.RemoveChild(element);
        throw;
    }
}

std::unique_ptr<TStreamableObject> GetXmlObject(TXmlCursor& cursor)
{
    const Integer code = ReadRegCode(cursor.GetCurrentNode());
    if (code == static_cast<Integer>(NoObjectCode)) return nullptr;
    const TStreamRec* entry = FindStreamRec(static_cast<LongWord>(code));
    if (entry == nullptr || entry->ClassRef == nullptr) throw EObjectStream(osReadUnregistered, { code });
    if (entry->ClassRef->CreateEmpty == nullptr)
        throw EObjectStream(osReadInvalidClass, { entry->ClassRef->ClassName() });
    TXmlNestingGuard nesting;
    std::unique_ptr<TStreamableObject> obj(entry->ClassRef->CreateEmpty());
    obj->LoadXml(cursor);
    return obj;
}

void WriteXmlString(TXmlCursor& cursor, StringView name, StringView value)
{
    WriteXmlValue(cursor, name, u"String", value);
}

void WriteXmlInteger(TXmlCursor& cursor, StringView name, Integer value)
{
    WriteXmlValue(cursor, name, u"Integer", IntToStr(value));
}

void WriteXmlBoolean(TXmlCursor& cursor, StringView name, bool value)
{
    WriteXmlValue(cursor, name, u"Boolean", XmlBooleanText(value));
}

String XmlBooleanText(bool value)
{
    return value ? u"True" : u"False";
}

bool XmlTextToBoolean(StringView text)
{
    if (text == u"True") return true;
    if (text == u"False") return false;
    throw EConvertError(u"'" + String(text) + u"' is not a valid boolean value");
}

bool IsXmlValueNode(TXmlNode node)
{
    return node.HasAttribute(TypeAttribute) && !node.HasAttribute(RegCodeAttribute);
}

TXmlNode XmlNextNode(TXmlNode node)
{
    for (; node; node = node.GetParent())
        if (TXmlNode next = node.GetNextSibling()) return next;
    return {};
}
