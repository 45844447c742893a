#include "tools/markup/MarkupLinks.h"

#include "tools/markup/MarkupCodes.h"

#include <vector>

namespace {

// The text as a list of characters that deletions unlink, so that removing links
// one by one (the first "!L", then the first "!l", again and again) costs time in
// proportion to the text instead of a rescan from its start for every link.
// Nodes are numbered 1..N in text order; 0 and N + 1 are the ends of the list.
class TLinkStripper {
public:
    explicit TLinkStripper(StringView text)
        : FText(text)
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
            FNextEnd[i] = Char(i) == MarkupArgumentEnd ? i : FNextEnd[i + 1];
    }

    String Run()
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
        for (std::size_t i = FNext[0]; i != FTail; i = FNext[i])
            result += Char(i);
        return result;
    }

private:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    WideChar Char(std::size_t node) const { return FText[node - 1]; }

    bool IsPair(std::size_t node, WideChar second) const
    {
        return node != 0 && node != FTail && FNext[node] != FTail && Char(node) == MarkupCodeStart
            && Char(FNext[node]) == second;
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
            if (Char(node) == MarkupArgumentEnd)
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
    std::size_t FTail;
    std::vector<std::size_t> FNext;
    std::vector<std::size_t> FPrev;
    std::vector<bool> FAlive;
    // Per node: the first "¤" at or after it, skipped forward past removed ones.
    std::vector<std::size_t> FNextEnd;
};

// Up to three times: the first "¤" that a character other than "¤" follows is
// removed with everything up to the next "¤".
void DropArgumentPieces(String& text)
{
    for (int round = 0; round < 3; ++round) {
        const std::size_t start = text.find(MarkupArgumentEnd);
        if (start == String::npos)
            return;
        if (start + 1 >= text.size() || text[start + 1] == MarkupArgumentEnd)
            continue;
        const std::size_t end = text.find(MarkupArgumentEnd, start + 1);
        text.erase(start, end == String::npos ? 1 : end - start + 1);
    }
}

} // namespace

String StripLinkMarkup(StringView text)
{
    String result = TLinkStripper(text).Run();
    DropArgumentPieces(result);
    return result;
}
