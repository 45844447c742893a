// Feeds arbitrary bytes to the XML record form reader: a document holding a
// collection of registered items. Whatever reads must store again into a form that
// reads back to the same text, so a load and save never changes a file's meaning.
#include "objects/ClassRegistry.h"
#include "objects/ObjectCollection.h"
#include "objects/XmlRecordForms.h"
#include "platform/rtl/IntConversions.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

// An item with one value of each type, read by name as the framework's items do.
class TFuzzItem : public TLinesItem {
    KELVO_STREAMABLE(TFuzzItem, TLinesItem)
    static Integer RegCode() { return 7301; }

    void StoreXml(TXmlCursor& cursor) override
    {
        WriteXmlString(cursor, u"Name", Name);
        WriteXmlInteger(cursor, u"Count", Count);
        WriteXmlBoolean(cursor, u"Visible", Visible);
    }
    void LoadXml(TXmlCursor& cursor) override
    {
        const TXmlNode node = cursor.GetCurrentNode();
        Name = node.FindChild(u"Name").GetText();
        if (TXmlNode count = node.FindChild(u"Count")) Count = StrToInt(count.GetText());
        if (TXmlNode visible = node.FindChild(u"Visible")) Visible = XmlTextToBoolean(visible.GetText());
    }

    String Name;
    Integer Count { 0 };
    bool Visible { false };
};
KELVO_DEFINE_STREAMABLE(TFuzzItem, TLinesItem)

bool RegisterOnce()
{
    RegisterStreamable(TObjectCollection::StreamableClass());
    RegisterStreamable(TFuzzItem::StreamableClass());
    return true;
}

std::unique_ptr<TStreamableObject> ReadObject(const TXmlDocument& document)
{
    TXmlCursor cursor(const_cast<TXmlDocument&>(document), document.DocumentElement());
    return GetXmlObject(cursor);
}

String WriteObject(TStreamableObject& obj)
{
    TXmlDocument document;
    TXmlCursor cursor(document);
    PutXmlObject(cursor, &obj);
    return document.SaveToString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = RegisterOnce();
    (void)registered;

    std::unique_ptr<TStreamableObject> obj;
    try {
        TXmlDocument document;
        document.LoadFromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
        obj = ReadObject(document);
    } catch (const Exception&) {
        return 0; // refused input is fine; a crash or a leak is not
    }

    const String written = WriteObject(*obj);
    TXmlDocument again;
    again.LoadFromString(written);
    std::unique_ptr<TStreamableObject> reread = ReadObject(again);
    if (WriteObject(*reread) != written) __builtin_trap();
    return 0;
}
