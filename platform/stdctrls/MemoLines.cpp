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

bool IsHighSurrogate(WideChar c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(WideChar c) { return c >= 0xDC00 && c <= 0xDFFF; }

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

namespace {

// Finds the rows of one line one at a time, measuring only as far as a row
// reaches, so that wrapping from some row on costs what those rows cost.
class TRowBreaker {
public:
    TRowBreaker(const TFont& font, StringView text, TMemoSpan line, Integer width)
        : FFont(font), FText(text), FEnd(line.End()), FWidth(width)
    {
    }

    // The row that starts at Start; the line's last row ends at the line's end.
    TMemoSpan RowFrom(Integer start)
    {
        MeasureFrom(start);
        if (Advance(FEnd) <= FWidth) return { start, FEnd - start };
        // The longest run from Start that fits, found by halving: advances grow with the run.
        Integer fits = start + 1;
        for (Integer low = start + 2, high = std::min(FEnd - 1, FMeasuredEnd); low <= high;) {
            const Integer middle = low + (high - low) / 2;
            if (Advance(middle) <= FWidth) {
                fits = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        // A row never ends inside a pair of surrogates: a character wider than a row is a row.
        if (InsidePair(fits)) fits += fits - 1 > start ? -1 : 1;
        if (fits >= FEnd) return { start, FEnd - start };
        Integer breakAt = fits;
        if (!IsMemoBlank(At(fits))) {
            while (breakAt > start && !IsMemoBlank(At(breakAt - 1))) --breakAt;
            // One word longer than a row is broken where the row is full.
            if (breakAt == start) breakAt = fits;
        }
        while (breakAt < FEnd && IsMemoBlank(At(breakAt))) ++breakAt;
        return { start, breakAt - start };
    }

private:
    WideChar At(Integer position) const { return FText[static_cast<std::size_t>(position)]; }
    bool InsidePair(Integer position) const
    {
        return position < FEnd && IsHighSurrogate(At(position - 1)) && IsLowSurrogate(At(position));
    }

    // The advance of the run from the measured start to Position (not past what was measured).
    Integer Advance(Integer position) const
    {
        if (position > FMeasuredEnd) return FWidth + 1;
        return FPrefix[static_cast<std::size_t>(position - FStart)];
    }

    // Measures from Start until the run is wider than a row or the line ends,
    // doubling the stretch each time, so a row costs about its own length.
    void MeasureFrom(Integer start)
    {
        FStart = start;
        for (Integer stretch = 128;; stretch *= 2) {
            FMeasuredEnd = std::min(FEnd, start + stretch);
            const StringView run = FText.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(FMeasuredEnd - start));
            TextRenderer::AdvancesFrom(FFont, String(run), 0, FPrefix);
            if (FMeasuredEnd == FEnd || FPrefix.back() > FWidth) return;
        }
    }

    const TFont& FFont;
    StringView FText;
    Integer FEnd;
    Integer FWidth;
    Integer FStart { 0 };
    Integer FMeasuredEnd { 0 };
    // FPrefix[i]: the advance of the first i code units from FStart.
    std::vector<Integer> FPrefix;
};

} // namespace

std::vector<TMemoSpan> WrapMemoLine(const TFont& font, StringView text, TMemoSpan line, Integer width)
{
    TRowBreaker breaker(font, text, line, width);
    std::vector<TMemoSpan> rows;
    for (Integer start = line.Start;;) {
        const TMemoSpan row = breaker.RowFrom(start);
        rows.push_back(row);
        if (row.End() >= line.End()) return rows;
        start = row.End();
    }
}

std::vector<TMemoSpan> RewrapMemoLine(const TFont& font, StringView text, TMemoSpan line, Integer width,
    const std::vector<TMemoSpan>& oldRows, Integer editStart, Integer editEnd, Integer delta)
{
    // A shorter word can move up two rows before the edit; the rows before stay.
    const Integer kept = std::max(0, MemoSpanAt(oldRows, editStart) - 2);
    std::vector<TMemoSpan> rows(oldRows.begin(), oldRows.begin() + kept);
    TRowBreaker breaker(font, text, line, width);
    for (Integer start = kept > 0 ? oldRows[static_cast<std::size_t>(kept)].Start : line.Start;;) {
        const TMemoSpan row = breaker.RowFrom(start);
        rows.push_back(row);
        if (row.End() >= line.End()) return rows;
        start = row.End();
        if (start < editEnd) continue;
        // Past the edit, a row that starts where one started before goes on as before.
        const Integer old = MemoSpanAt(oldRows, start - delta);
        if (oldRows[static_cast<std::size_t>(old)].Start != start - delta) continue;
        for (auto at = oldRows.begin() + old; at != oldRows.end(); ++at) rows.push_back({ at->Start + delta, at->Length });
        return rows;
    }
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

const std::vector<TMemoSpan>& TMemoStrings::Lines() const { return FMemo.TextLines(); }

Integer TMemoStrings::GetCount() const
{
    const std::vector<TMemoSpan>& lines = Lines();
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
    const std::vector<TMemoSpan>& lines = Lines();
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
    const std::vector<TMemoSpan>& lines = Lines();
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
