// The XML record form of collections: an element named after the collection's class
// holding one object element per item; the fields of descendants (a sorted
// collection's "Duplicates") are typed values on that element.
#include "objects/ObjectCollection.h"

#include "objects/XmlCursor.h"
#include "objects/XmlRecordForms.h"

#include <vector>

namespace {

constexpr StringView RegCodeAttribute = u"RegCode";

// The item elements of Element in order; typed values of the collection are not items.
std::vector<TXmlNode> ItemElements(TXmlNode element)
{
    std::vector<TXmlNode> items;
    const Integer count = element.GetChildCount();
    for (Integer i = 0; i < count; ++i) {
        TXmlNode child = element.GetChild(i);
        if (!IsXmlValueNode(child))
            items.push_back(child);
    }
    return items;
}

} // namespace

std::unique_ptr<TStreamableObject> TObjectCollection::GetItemXml(TXmlCursor& cursor)
{
    return GetXmlObject(cursor);
}

void TObjectCollection::PutItemXml(TXmlCursor& cursor, TStreamableObject* item)
{
    PutXmlObject(cursor, item);
}

void TObjectCollection::StoreXml(TXmlCursor& cursor)
{
    TXmlCurrentNodeKeeper keeper(cursor);
    TXmlNode element = cursor.CurrentOrRoot().AddChild(GetClassName());
    cursor.SetCurrentNode(element);
    const Integer count = FCount;
    for (Integer i = 0; i < count; ++i) {
        PutItemXml(cursor, FItems[static_cast<std::size_t>(i)]);
        cursor.SetCurrentNode(element);
        ReportItemProgress(i + 1, count);
    }
    StoreXmlFields(cursor);
}

bool TObjectCollection::IsInnerXmlElement(TXmlNode element) const
{
    // Items always carry their code; the inner element never does, whatever class
    // wrote it: a descendant read back as the class its code registered names it after
    // itself, older files after "TObjectCollection" or "TCustomSortedCollection".
    return !element.HasAttribute(RegCodeAttribute);
}

void TObjectCollection::LoadXml(TXmlCursor& cursor)
{
    const TXmlNode element = cursor.CurrentOrRoot();
    const std::vector<TXmlNode> items = ItemElements(element);
    if (items.size() == 1 && IsInnerXmlElement(items.front())) {
        cursor.SetCurrentNode(items.front());
        LoadXml(cursor);
        return;
    }
    const auto count = static_cast<Integer>(items.size());
    {
        TXmlCurrentNodeKeeper keeper(cursor);
        for (Integer i = 0; i < count; ++i) {
            cursor.SetCurrentNode(items[static_cast<std::size_t>(i)]);
            InsertLoaded(GetItemXml(cursor));
            ReportItemProgress(i + 1, count);
        }
    }
    cursor.SetCurrentNode(XmlNextNode(element));
    LoadXmlFields(element);
    Modified = false;
    Changed();
}
