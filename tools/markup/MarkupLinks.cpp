#include "tools/markup/MarkupLinks.h"

#include "tools/markup/MarkupCodes.h"

#include <utility>
#include <vector>

namespace {

// The text as a list of characters that deletions unlink, so that removing links
// one by one (the first "!L", then the first "!l", again and again) costs time in
// proportion to the text instead of a rescan from its start for every link.
// Nodes are numbered 1..N in text order; 0 and N + 1 are the ends of the list.
class TLinkStripper {
public:
    TLinkStripper(StringView text, const std::vector<bool>& literal)
        : FText(text)
        , FLiteral(literal)
        , FTail(text.size() + 1)
        , FNext(text.size() + 2)
        , FPrev(text.size() + 2)
        , FAlive(text.size() + 2, true)
        , FNextEnd(text.size() + 2, None)
    {
        for (std::size_t i = 0; i <= FTail; ++i) {
            FNext[i] = i + 1;
            FPrev[i] = i == 0 ? 0 : i - 1;
        }
        for (std::size_t i = FTail; i-- > 1;)
            FNextEnd[i] = IsArgumentEnd(i) ? i : FNextEnd[i + 1];
    }

    // The text left, and which of its characters are literal.
    String Run(std::vector<bool>& literal)
    {
        std::size_t linkStart = 1;
        std::size_t linkEnd = 1;
        for (;;) {
            linkStart = FindPair(linkStart, u'L');
            if (linkStart == FTail)
                break;
            const std::size_t targetEnd = AliveArgumentEnd(FNext[linkStart] + 1);
            if (targetEnd != None)
                Remove(linkStart, targetEnd, linkStart, linkEnd);
            linkEnd = FindPair(linkEnd, u'l');
            if (linkEnd == FTail)
                break;
            Remove(linkEnd, FNext[linkEnd], linkStart, linkEnd);
        }
        String result;
        literal.clear();
        for (std::size_t i = FNext[0]; i != FTail; i = FNext[i]) {
            result += Char(i);
            literal.push_back(IsLiteral(i));
        }
        return result;
    }

private:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    WideChar Char(std::size_t node) const { return FText[node - 1]; }
    bool IsLiteral(std::size_t node) const { return FLiteral[node - 1]; }
    bool IsArgumentEnd(std::size_t node) const { return Char(node) == MarkupArgumentEnd && !IsLiteral(node); }

    bool IsPair(std::size_t node, WideChar second) const
    {
        if (node == 0 || node == FTail || FNext[node] == FTail) return false;
        const std::size_t next = FNext[node];
        return Char(node) == MarkupCodeStart && !IsLiteral(node) && Char(next) == second && !IsLiteral(next);
    }

    // The first node at or after From where "!" Second starts; the tail when none.
    std::size_t FindPair(std::size_t from, WideChar second) const
    {
        std::size_t node = from == 0 ? FNext[0] : from;
        while (node != FTail && !IsPair(node, second))
            node = FNext[node];
        return node;
    }

    // The first "¤" still in the text at or after node From. A removed "¤" points
    // on to the next one; the chain walked is shortened for later searches.
    std::size_t AliveArgumentEnd(std::size_t from)
    {
        std::size_t end = FNextEnd[from];
        while (end != None && !FAlive[end])
            end = FNextEnd[end];
        for (std::size_t node = from; node != None && node != end;) {
            const std::size_t next = FNextEnd[node];
            FNextEnd[node] = end;
            node = next;
        }
        return end;
    }

    // Unlinks the nodes First..Last and keeps both search positions valid: a
    // position inside the removed piece falls back to the node before it, and the
    // two characters that now meet may form the pair a position looks for.
    void Remove(std::size_t first, std::size_t last, std::size_t& linkStart, std::size_t& linkEnd)
    {
        const std::size_t before = FPrev[first];
        const std::size_t after = FNext[last];
        for (std::size_t node = first;; node = FNext[node]) {
            FAlive[node] = false;
            if (IsArgumentEnd(node))
                FNextEnd[node] = FNextEnd[node + 1];
            if (node == last)
                break;
        }
        FNext[before] = after;
        FPrev[after] = before;
        Reposition(linkStart, u'L', before, last);
        Reposition(linkEnd, u'l', before, last);
    }

    void Reposition(std::size_t& position, WideChar second, std::size_t before, std::size_t last) const
    {
        if (position != FTail && !FAlive[position])
            position = before;
        else if (position > last && IsPair(before, second))
            position = before;
    }

    StringView FText;
    const std::vector<bool>& FLiteral;
    std::size_t FTail;
    std::vector<std::size_t> FNext;
    std::vector<std::size_t> FPrev;
    std::vector<bool> FAlive;
    // Per node: the first "¤" at or after it, skipped forward past removed ones.
    std::vector<std::size_t> FNextEnd;
};

// Up to three times: the first "¤" that a character other than "¤" follows is
// removed with everything up to the next "¤". Literal characters are no "¤".
void DropArgumentPieces(String& text, std::vector<bool> kept)
{
    auto findEnd = [&](std::size_t from) {
        for (std::size_t i = from; i < text.size(); ++i)
            if (text[i] == MarkupArgumentEnd && !kept[i]) return i;
        return String::npos;
    };
    for (int round = 0; round < 3; ++round) {
        const std::size_t start = findEnd(0);
        if (start == String::npos)
            return;
        if (start + 1 >= text.size() || (text[start + 1] == MarkupArgumentEnd && !kept[start + 1]))
            continue;
        const std::size_t end = findEnd(start + 1);
        const std::size_t count = end == String::npos ? 1 : end - start + 1;
        text.erase(start, count);
        const auto first = kept.begin() + static_cast<std::ptrdiff_t>(start);
        kept.erase(first, first + static_cast<std::ptrdiff_t>(count));
    }
}

} // namespace

String StripLinkMarks(StringView text, const std::vector<bool>& literal)
{
    std::vector<bool> kept;
    String result = TLinkStripper(text, literal).Run(kept);
    DropArgumentPieces(result, std::move(kept));
    return result;
}

String StripLinkMarkup(StringView text) { return StripLinkMarks(text, MarkupEscapeMask(text)); }
