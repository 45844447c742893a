#include "controls/tabs/CustomQNTabSet0.h"
#include "controls/tabs/TabEntryText.h"
#include "controls/tabs/TabObject.h"
#include "controls/tabs/Tabs.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/IntConversions.h"

#include <memory>
#include <vector>

// A form keeps a strip's tabs in two parts, both always written:
// "Tabs.Strings", the entry texts, and "Tabs.Objects", one record per tab: the
// entry text built from the object's Caption and SecondText, Predefined,
// ImageIndex, has-glyph and, with a glyph, a block value (vaBinary, a 4-byte
// length and the bitmap's stream form), then the tab's id when it is not the
// tab's position (older forms never have it; their ids are the positions).

namespace {

struct TStoredTab {
    Integer Id { -1 };
    TTabEntryParts Entry;
    bool Predefined { true };
    Integer ImageIndex { -1 };
    std::unique_ptr<TBitmap> Glyph;
};

[[noreturn]] void DamagedTabRecord(const String& what) { throw EReadError(u"Tab record damaged: " + what); }

std::unique_ptr<TBitmap> ReadStoredGlyph(TReader& reader)
{
    if (reader.ReadValue() != vaBinary) DamagedTabRecord(u"the glyph is not a block value");
    if (reader.BytesLeft() < 4) DamagedTabRecord(u"the glyph's length is cut off");
    Integer length = 0;
    reader.Read(&length, 4);
    if (length < 0 || length > reader.BytesLeft()) DamagedTabRecord(u"the glyph runs past the data");
    TMemoryStream data;
    data.SetSize(length);
    reader.Read(data.Memory(), length);
    data.SetPosition(0);
    auto glyph = std::make_unique<TBitmap>();
    try {
        glyph->LoadFromStream(data);
    } catch (const Exception& error) {
        DamagedTabRecord(u"the glyph cannot be loaded (" + error.Message() + u")");
    }
    return glyph;
}

bool IsStoredTabId(TValueType type) { return type == vaInt8 || type == vaInt16 || type == vaInt32; }

TStoredTab ReadStoredTab(TReader& reader, Integer position)
{
    TStoredTab tab;
    tab.Entry = ParseTabEntryText(reader.ReadString());
    tab.Predefined = reader.ReadBoolean();
    tab.ImageIndex = reader.ReadInteger();
    if (reader.ReadBoolean()) tab.Glyph = ReadStoredGlyph(reader);
    // A record begins with its entry text, so an integer here is the id.
    tab.Id = IsStoredTabId(reader.NextValue()) ? reader.ReadInteger() : position;
    return tab;
}

void WriteStoredGlyph(TWriter& writer, const TBitmap& glyph)
{
    TMemoryStream data;
    glyph.SaveToStream(data);
    const auto length = static_cast<Integer>(data.GetSize());
    writer.WriteValue(vaBinary);
    writer.Write(&length, 4);
    writer.Write(data.Memory(), length);
}

void WriteStoredTab(TWriter& writer, TTabObject& tab, Integer position)
{
    writer.WriteString(BuildTabEntryText({ tab.Caption, tab.SecondText, tab.GetEnabled() }));
    writer.WriteBoolean(tab.Predefined);
    writer.WriteInteger(tab.GetImageIndex());
    const TBitmap* glyph = tab.GetGlyph();
    writer.WriteBoolean(glyph != nullptr);
    if (glyph) WriteStoredGlyph(writer, *glyph);
    if (tab.Id != position) writer.WriteInteger(tab.Id);
}

// Read whole before the list changes, so a damaged resource changes nothing.
void ReadTabStrings(TReader& reader, TTabs& tabs)
{
    std::vector<String> lines;
    reader.ReadListBegin();
    while (!reader.EndOfList()) lines.push_back(reader.ReadString());
    reader.ReadListEnd();
    tabs.BeginUpdate();
    tabs.SetAsideForLoad();
    for (const String& line : lines) {
        const Integer index = tabs.Add(line);
        tabs.TabObject(index)->LoadStored(true, index, nullptr);
    }
    tabs.EndUpdate();
}

std::vector<TStoredTab> ReadStoredTabs(TReader& reader, Integer tabCount)
{
    std::vector<TStoredTab> stored;
    reader.ReadListBegin();
    while (!reader.EndOfList()) stored.push_back(ReadStoredTab(reader, static_cast<Integer>(stored.size())));
    reader.ReadListEnd();
    if (static_cast<Integer>(stored.size()) != tabCount)
        DamagedTabRecord(u"there are " + IntToStr(static_cast<Integer>(stored.size())) + u" records for "
            + IntToStr(tabCount) + u" tabs");
    return stored;
}

// The tabs and their records come in together or not at all: a damaged record
// puts back the tabs the "Strings" part replaced.
void ReadTabObjects(TReader& reader, TTabs& tabs)
{
    std::vector<TStoredTab> stored;
    try {
        stored = ReadStoredTabs(reader, tabs.Count());
    } catch (...) {
        tabs.RestoreSetAside();
        throw;
    }
    tabs.DropSetAside();
    tabs.BeginUpdate();
    for (Integer i = 0; i < tabs.Count(); ++i) {
        TStoredTab& tab = stored[static_cast<std::size_t>(i)];
        TTabObject* object = tabs.TabObject(i);
        object->Id = tab.Id;
        object->Caption = tab.Entry.Caption;
        object->SecondText = tab.Entry.SecondText;
        object->Predefined = tab.Predefined;
        object->LoadStored(tab.Entry.Enabled, tab.ImageIndex, std::move(tab.Glyph));
    }
    tabs.EndUpdate();
}

const TPublishedProperties& TabsProperties()
{
    static const TPublishedProperties properties { {}, {}, [](TPersistent& instance, TFiler& filer) {
        auto& tabs = static_cast<TTabs&>(instance);
        filer.DefineProperty(u"Strings", [&tabs](TReader& reader) { ReadTabStrings(reader, tabs); },
            [&tabs](TWriter& writer) {
                writer.WriteListBegin();
                for (Integer i = 0; i < tabs.Count(); ++i) writer.WriteString(tabs.Strings(i));
                writer.WriteListEnd();
            },
            true);
        filer.DefineProperty(u"Objects", [&tabs](TReader& reader) { ReadTabObjects(reader, tabs); },
            [&tabs](TWriter& writer) {
                writer.WriteListBegin();
                for (Integer i = 0; i < tabs.Count(); ++i) WriteStoredTab(writer, *tabs.TabObject(i), i);
                writer.WriteListEnd();
            },
            true);
    } };
    return properties;
}

} // namespace

void TTabs::SetAsideForLoad()
{
    FSetAside.emplace();
    FSetAsideCurrent = TabSet ? TabSet->FCurrent : -1;
    for (Integer i = 0; i < Count(); ++i) {
        FSetAside->push_back({ Strings(i), std::unique_ptr<TObject>(GetObject(i)) });
        TStringList::PutObject(i, nullptr);
    }
    Clear();
}

void TTabs::RestoreSetAside()
{
    if (!FSetAside) return;
    BeginUpdate();
    Clear();
    for (TSetAsideTab& tab : *FSetAside) TStringList::AddObject(tab.Text, tab.Object.release());
    FSetAside.reset();
    if (TabSet) TabSet->FCurrent = FSetAsideCurrent;
    EndUpdate();
}

// The tabs' two parts take the place of the string list's own "Strings".
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TTabs, TStringList, TabsProperties)
