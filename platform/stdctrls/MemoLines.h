#pragma once

#include "platform/classes/Strings.h"

#include <vector>

class TCustomMemo;
class TFont;

// A stretch of a memo's text: a line without its line break, or a row of a
// line as the memo shows it. Positions are code units.
struct TMemoSpan {
    Integer Start { 0 };
    Integer Length { 0 };
    Integer End() const { return Start + Length; }
};

// The lines of a text, split at CR LF, LF or CR. There is always one line more
// than there are breaks: an empty text, and a text that ends in a break, end
// with an empty line.
std::vector<TMemoSpan> SplitMemoLines(StringView text);

// The index of the span (of spans in text order) that holds Position: the last
// one starting at or before it. A position inside a line break counts for the
// line the break ends; the end of a wrapped row is the next row's start.
Integer MemoSpanAt(const std::vector<TMemoSpan>& spans, Integer position);

// The blanks after which a line is wrapped.
bool IsMemoBlank(WideChar c);

// The rows a line takes in Width pixels: broken after the last blank that fits,
// or inside a word too long for a row. Blanks at a break stay on the row they
// end, unmeasured. A line that fits, or an empty one, is one row.
std::vector<TMemoSpan> WrapMemoLine(const TFont& font, StringView text, TMemoSpan line, Integer width);

// The rows of Line after an edit, from the rows OldRows it had before (in the
// text before the edit): the edit put [EditStart, EditEnd) of Text where Delta
// fewer code units stood. The rows well before the edit are kept, and once a row
// past it starts where one started before, the rest are the old ones moved.
// Equal to WrapMemoLine of the edited line.
std::vector<TMemoSpan> RewrapMemoLine(const TFont& font, StringView text, TMemoSpan line, Integer width,
    const std::vector<TMemoSpan>& oldRows, Integer editStart, Integer editEnd, Integer delta);

// Every line break in Text as CR LF.
String ToCrLfLineBreaks(StringView text);

// A memo's Lines: a view of its text as a list of lines. Every change goes
// straight into the memo's text (and runs its OnChange) but leaves Modified as
// it was, since it is the program's edit, not the user's. Lines do not own
// objects: Objects are always nil.
class TMemoStrings : public TStrings {
    KELVO_CLASS(TMemoStrings, TStrings)

    explicit TMemoStrings(TCustomMemo& memo) : FMemo(memo) {}

    void Clear() override;
    void Delete(Integer index) override;
    void Insert(Integer index, const String& s) override;
    // The memo's text as it stands.
    String GetText() const override;
    // The memo's text becomes Text with its breaks made CR LF.
    void SetText(StringView text) override;

protected:
    String Get(Integer index) const override;
    // The lines, not counting the empty one after a final line break.
    Integer GetCount() const override;
    void Put(Integer index, const String& s) override;

private:
    const std::vector<TMemoSpan>& Lines() const;
    // Puts Text in place of Length code units at Start of the memo's text.
    void Replace(Integer start, Integer length, const String& text);
    void CheckIndex(Integer index, Integer count) const;

    TCustomMemo& FMemo;
};
