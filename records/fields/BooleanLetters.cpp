#include "records/fields/BooleanLetters.h"

#include "platform/os/StringTable.h"

#include <algorithm>
#include <bitset>

namespace {

// "TtPpFfNn"
constexpr Integer BooleanLettersStringId = 1946;
// The letters before this position read as True; the one at it is written for False.
constexpr std::size_t FalseLetterPosition = 4;

String& LetterText()
{
    static String text;
    return text;
}

std::bitset<256>& TrueLetters()
{
    static std::bitset<256> letters;
    return letters;
}

// A letter that also stands among the false ones is no true letter, so that the
// letter written for False always reads back as False.
void BuildTrueLetters(StringView text)
{
    auto& letters = TrueLetters();
    letters.reset();
    const std::size_t trueCount = std::min(FalseLetterPosition, text.size());
    for (std::size_t i = 0; i < trueCount; ++i)
        if (text[i] < 256) letters.set(text[i]);
    for (std::size_t i = trueCount; i < text.size(); ++i)
        if (text[i] < 256) letters.reset(text[i]);
}

} // namespace

void LoadBooleanLetters()
{
    LetterText() = LoadStr(BooleanLettersStringId);
    BuildTrueLetters(LetterText());
}

void FreeBooleanLetters()
{
    LetterText().clear();
    TrueLetters().reset();
}

const String& BooleanLetterText() { return LetterText(); }

bool IsTrueLetter(WideChar letter) { return letter < 256 && TrueLetters().test(letter); }

String BooleanLetterFor(bool value)
{
    const std::size_t position = value ? 0 : FalseLetterPosition;
    const String& text = LetterText();
    return position < text.size() ? text.substr(position, 1) : String();
}
