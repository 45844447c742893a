#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Strings.h"
#include "platform/classes/Writer.h"

#include <vector>

namespace {

// A form stores a string list property as "<Prop>.Strings", one string each.
const TPublishedProperties& StringsProperties()
{
    static const TPublishedProperties properties { {}, {}, [](TPersistent& instance, TFiler& filer) {
        auto& strings = static_cast<TStrings&>(instance);
        filer.DefineProperty(u"Strings",
            [&strings](TReader& reader) {
                // Read whole before the list changes, so it changes once.
                std::vector<String> lines;
                reader.ReadListBegin();
                while (!reader.EndOfList()) lines.push_back(reader.ReadString());
                reader.ReadListEnd();
                strings.BeginUpdate();
                strings.Clear();
                for (const String& line : lines) strings.Add(line);
                strings.EndUpdate();
            },
            [&strings](TWriter& writer) {
                writer.WriteListBegin();
                for (Integer i = 0; i < strings.Count(); ++i) writer.WriteString(strings.Strings(i));
                writer.WriteListEnd();
            },
            strings.Count() > 0);
    } };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TStrings, TPersistent, StringsProperties)
