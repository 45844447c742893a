/*
 * Turns a marked-up text into plain text in two passes. MarkupToPlainText reads the text once,
 * looks up each code's action and symbol effect in PlainCodes, and hands every character that
 * stays to a TPlainTextWriter. With ApplySymbols the writer converts each character under the
 * current symbol and step state, and it flags the characters that escapes produced. The written
 * text and those flags then go to StripLinkMarks, which treats flagged characters as plain text.
 */
#include "tools/markup/MarkupPlainText.h"

#include "objects/SymbolFont.h"
#include "platform/rtl/Math.h"
#include "tools/markup/MarkupCodes.h"
#include "tools/markup/MarkupLinks.h"

#include <vector>

namespace {

enum class TPlainCodeAction {
    Keep,             // both characters stay as ordinary text
    Literal,          // "!!" gives one "!", "!¤" one "¤"
    Remove,           // the code vanishes
    RemoveArgument,   // the code vanishes with its argument when a "¤" ends it
};

// Change a code makes to the writer's state; only consumed codes reach Apply, so a kept code never
// changes it.
enum class TSymbolEffect { None, SymbolOn, SymbolOff, Reset, StepUp, StepDown, StepNormal };

struct TPlainCode {
    WideChar Code;
    TPlainCodeAction Action;
    TSymbolEffect Effect;
};

// Searched front to back by PlainCodeFor, so the first entry for a character wins; a character
// with no entry gets KeptCode and stays as text.
constexpr TPlainCode PlainCodes[] = {
    { u'!', TPlainCodeAction::Literal, TSymbolEffect::None },
    { MarkupArgumentEnd, TPlainCodeAction::Literal, TSymbolEffect::None },
    // Font names: nothing to show of them.
    { u'H', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u'h', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u'B', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u'b', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u'I', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u'i', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u'U', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u'u', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u'S', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u's', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u'c', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u'l', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u'f', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u'g', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u'p', TPlainCodeAction::Remove, TSymbolEffect::None },
    { u'~', TPlainCodeAction::Remove, TSymbolEffect::SymbolOff },
    { u'_', TPlainCodeAction::Remove, TSymbolEffect::Reset },
    { u'^', TPlainCodeAction::Remove, TSymbolEffect::SymbolOn },
    { u'+', TPlainCodeAction::Remove, TSymbolEffect::StepUp },
    { u'-', TPlainCodeAction::Remove, TSymbolEffect::StepDown },
    { u'=', TPlainCodeAction::Remove, TSymbolEffect::StepNormal },
    { u'C', TPlainCodeAction::RemoveArgument, TSymbolEffect::None },
    { u'G', TPlainCodeAction::RemoveArgument, TSymbolEffect::None },
    { u'P', TPlainCodeAction::RemoveArgument, TSymbolEffect::None },
    { u'F', TPlainCodeAction::RemoveArgument, TSymbolEffect::None },
    { u'L', TPlainCodeAction::RemoveArgument, TSymbolEffect::None },
};

constexpr TPlainCode KeptCode { 0, TPlainCodeAction::Keep, TSymbolEffect::None };

const TPlainCode& PlainCodeFor(WideChar code)
{
    for (const TPlainCode& entry : PlainCodes) {
        if (entry.Code == code)
            return entry;
    }
    return KeptCode;
}

// The part of the drawing state that decides how a character is written. It
// marks the characters that escapes gave, which no link mark may take.
class TPlainTextWriter {
public:
    TPlainTextWriter(bool applySymbols, std::size_t capacity)
        : FApplySymbols(applySymbols)
    {
        // Each step writes at most as many characters as it reads (a kept code two for two, an
        // escape one for two), so this capacity is never exceeded.
        FText.reserve(capacity);
        FLiteral.reserve(capacity);
    }

    void Write(WideChar ch, bool literal = false)
    {
        if (FApplySymbols) {
            if (FSymbol)
                ch = SymbolFontChar(ch);
            // The symbol map is applied first, then the shift. Only the sign of the step count is
            // passed, so "!+!+" shifts digits the same as one "!+", and "!+!-" gives no shift.
            ch = ShiftDigit(ch, Sign(FStep));
        }
        FText += ch;
        // One flag per written character, index-aligned with FText, which is the pairing
        // StripLinkMarks takes.
        FLiteral.push_back(literal);
    }

    void Apply(TSymbolEffect effect)
    {
        switch (effect) {
        case TSymbolEffect::None: break;
        case TSymbolEffect::SymbolOn: FSymbol = true; break;
        case TSymbolEffect::SymbolOff: FSymbol = false; break;
        case TSymbolEffect::Reset: FSymbol = false; FStep = 0; break;
        case TSymbolEffect::StepUp: ++FStep; break;
        case TSymbolEffect::StepDown: --FStep; break;
        case TSymbolEffect::StepNormal: FStep = 0; break;
        }
    }

    const String& Text() const { return FText; }
    const std::vector<bool>& Literal() const { return FLiteral; }

private:
    bool FApplySymbols;
    bool FSymbol { false };
    // 64 bits: a text cannot hold enough "!+" to overflow it.
    Int64 FStep { 0 };
    String FText;
    std::vector<bool> FLiteral;
};

} // namespace

String MarkupToPlainText(StringView text, bool applySymbols)
{
    const TMarkupArgumentEnds argumentEnds(text);
    TPlainTextWriter writer(applySymbols, text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsMarkupCodeAt(text, i)) {
            writer.Write(text[i++]);
            continue;
        }
        const TPlainCode& code = PlainCodeFor(text[i + 1]);
        std::size_t argumentEnd = TMarkupArgumentEnds::None;
        if (code.Action == TPlainCodeAction::RemoveArgument)
            argumentEnd = argumentEnds.From(i + 2);
        // A RemoveArgument code with no "¤" after it is not taken as a code: "!Cred" comes out as
        // "!C" followed by "red".
        if (code.Action == TPlainCodeAction::Keep
            || (code.Action == TPlainCodeAction::RemoveArgument && argumentEnd == TMarkupArgumentEnds::None)) {
            writer.Write(text[i]);
            writer.Write(text[i + 1]);
            i += 2;
            continue;
        }
        // The second character is written and flagged literal: "a!!b" gives "a!b" with flags
        // false, true, false, so StripLinkMarks never takes that "!" as the start of a mark.
        if (code.Action == TPlainCodeAction::Literal)
            writer.Write(text[i + 1], true);
        writer.Apply(code.Effect);
        // Resumes after the "¤" that ends the argument: for "!Cred¤x" the end is at 5, so reading
        // resumes at 6 with "x".
        i = code.Action == TPlainCodeAction::RemoveArgument ? argumentEnd + 1 : i + 2;
    }
    return StripLinkMarks(writer.Text(), writer.Literal());
}
