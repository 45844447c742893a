#include "platform/stdctrls/MemoLines.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/TextRenderer.h"
#include "platform/stdctrls/CustomMemo.h"

#include <algorithm>

namespace {

constexpr StringView kCrLf = u"\r\n";

bool IsLineBreak(WideChar c) { return c == u'\r' || c == u'\n'; }

// A form stores the lines as "Lines.Strings", one string each; read back, they
// are joined by line breaks, so a text that does not end in one comes back as it
// was (the list cannot hold a break after the last line).
const TPublishedProperties& MemoStringsProperties()
{
    static const TPublishedProperties properties { {}, {}, [](TPersistent& instance, TFiler& filer) {
        auto& lines = static_cast<TMemoStrings&>(instance);
        filer.DefineProperty(u"Strings",
            [&lines](TReader& reader) {
                String text;
                reader.ReadListBegin();
                for (bool first = true; !reader.EndOfList(); first = false)
                    text += (first ? String() : String(kCrLf)) + reader.ReadString();
                reader.ReadListEnd();
                lines.SetText(text);
            },
            [&lines](TWriter& writer) {
                writer.WriteListBegin();
                for (Integer i = 0; i < lines.Count(); ++i) writer.WriteString(lines.Strings(i));
                writer.WriteListEnd();
            },
            lines.Count() > 0);
    } };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TMemoStrings, TStrings, MemoStringsProperties)

std::vector<TMemoSpan> SplitMemoLines(StringView text)
{
    std::vector<TMemoSpan> lines;
    const auto length = static_cast<Integer>(text.size());
    Integer start = 0;
    Integer i = 0;
    while (i < length) {
        if (!IsLineBreak(text[static_cast<std::size_t>(i)])) {
            ++i;
            continue;
        }
        lines.push_back({ start, i - start });
        const bool crLf = text.substr(static_cast<std::size_t>(i), 2) == kCrLf;
        i += crLf ? 2 : 1;
        start = i;
    }
    lines.push_back({ start, length - start });
    return lines;
}

Integer MemoSpanAt(const std::vector<TMemoSpan>& spans, Integer position)
{
    const auto after = std::ranges::upper_bound(spans, position, {}, &TMemoSpan::Start);
    return std::max<Integer>(0, static_cast<Integer>(after - spans.begin()) - 1);
}

bool IsMemoBlank(WideChar c) { return c == u' ' || c == u'\t'; }

std::vector<TMemoSpan> WrapMemoLine(const TFont& font, StringView text, TMemoSpan line, Integer width)
{
    const auto at = [text](Integer position) { return text[static_cast<std::size_t>(position)]; };
    const auto advance = [&font, text](Integer from, Integer to) {
        return TextRenderer::Advance(font, String(text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from))));
    };
    std::vector<TMemoSpan> rows;
    Integer start = line.Start;
    const Integer end = line.End();
    while (advance(start, end) > width) {
        // The longest run from Start that fits, found by halving: advances grow with the run.
        Integer fits = start + 1;
        for (Integer low = start + 2, high = end - 1; low <= high;) {
            const Integer middle = low + (high - low) / 2;
            if (advance(start, middle) <= width) {
                fits = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        Integer breakAt = fits;
        if (!IsMemoBlank(at(fits))) {
            while (breakAt > start && !IsMemoBlank(at(breakAt - 1))) --breakAt;
            // One word longer than a row is broken where the row is full.
            if (breakAt == start) breakAt = fits;
        }
        while (breakAt < end && IsMemoBlank(at(breakAt))) ++breakAt;
        if (breakAt == end) break;
        rows.push_back({ start, breakAt - start });
        start = breakAt;
    }
    rows.push_back({ start, end - start });
    return rows;
}

String ToCrLfLineBreaks(StringView text)
{
    String result;
    result.reserve(text.size());
    const std::vector<TMemoSpan> lines = SplitMemoLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) result += kCrLf;
        result += text.substr(static_cast<std::size_t>(lines[i].Start), static_cast<std::size_t>(lines[i].Length));
    }
    return result;
}

// --- TMemoStrings

std::vector<TMemoSpan> TMemoStrings::Lines() const { return SplitMemoLines(FMemo.GetText()); }

Integer TMemoStrings::GetCount() const
{
    const std::vector<TMemoSpan> lines = Lines();
    const bool endsEmpty = lines.back().Length == 0;
    return static_cast<Integer>(lines.size()) - (endsEmpty ? 1 : 0);
}

void TMemoStrings::CheckIndex(Integer index, Integer count) const
{
    if (index < 0 || index >= count) IndexError(index);
}

String TMemoStrings::Get(Integer index) const
{
    CheckIndex(index, GetCount());
    const TMemoSpan line = Lines()[static_cast<std::size_t>(index)];
    return FMemo.GetText().substr(static_cast<std::size_t>(line.Start), static_cast<std::size_t>(line.Length));
}

void TMemoStrings::Put(Integer index, const String& s)
{
    CheckIndex(index, GetCount());
    const TMemoSpan line = Lines()[static_cast<std::size_t>(index)];
    Replace(line.Start, line.Length, s);
}

void TMemoStrings::Insert(Integer index, const String& s)
{
    CheckIndex(index, GetCount() + 1);
    const std::vector<TMemoSpan> lines = Lines();
    if (static_cast<std::size_t>(index) < lines.size()) {
        Replace(lines[static_cast<std::size_t>(index)].Start, 0, s + String(kCrLf));
        return;
    }
    // After a last line that has no break of its own.
    Replace(lines.back().End(), 0, String(kCrLf) + s);
}

void TMemoStrings::Delete(Integer index)
{
    CheckIndex(index, GetCount());
    const std::vector<TMemoSpan> lines = Lines();
    const auto i = static_cast<std::size_t>(index);
    const Integer end = i + 1 < lines.size() ? lines[i + 1].Start : lines[i].End();
    Replace(lines[i].Start, end - lines[i].Start, String());
}

void TMemoStrings::Clear() { Replace(0, static_cast<Integer>(FMemo.GetText().size()), String()); }

String TMemoStrings::GetText() const { return FMemo.GetText(); }

void TMemoStrings::SetText(StringView text)
{
    Replace(0, static_cast<Integer>(FMemo.GetText().size()), ToCrLfLineBreaks(text));
}

void TMemoStrings::Replace(Integer start, Integer length, const String& text)
{
    String changed = FMemo.GetText();
    changed.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), text);
    const bool modified = FMemo.GetModified();
    FMemo.SetText(changed);
    FMemo.SetModified(modified);
}
