#include "objects/ObjectStreamErrors.h"

#include "platform/os/StringTable.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

namespace {

struct TBuiltInText {
    Integer Id;
    const char16_t* Text;
};

// The library's texts, used when the program's string table has no entry for them.
constexpr TBuiltInText kBuiltInTexts[] = {
    { 3044, u"Nieznany błąd %D w obiekcie TObjectStream." },
    { 3045, u"Attempt to register !B%S!b with registration code 0" },
    { 3046, u"Attempt to register a NIL class with registration code %D" },
    { 3047, u"Attempt to register non streamable class !B%S!b with registration code %D" },
    { 3048, u"Attempt to register !B%S!b and !B%S!b under the same registration code %D" },
    { 3049, u"Attempt to read from stream, but no registered classes" },
    { 3050, u"Attempt to read unregistered class %D from stream" },
    { 3051, u"Attempt to read invalid class !B%S!b from stream" },
    { 3052, u"Attempt to write to stream, but no registered classes" },
    { 3053, u"Attempt to write unregistered class !B%S!b to stream" },
    { 3054, u"Attempt to write invalid class !B%S!b to stream" },
    { 3055, u"!B%S!b returned an invalid registration code in WriteParentCode" },
    { 3056, u"Got !B%S!b but expected !B%S!b" },
    { 3057, u"Nieznany błąd %D w obiekcie TCollection." },
    { 3058, u"Próba wstawienia NIL pointer do !B%S!b" },
    { 3059, u"Przepełnienie stosu." },
    { 3060, u"Stos" },
    { 3063, u"!bZła wersja pliku !B%S!b. Plik przeznaczony dla wersji !B%S!b." },
    { 3064, u"!bPlik !B%S!b został utworzony w nowszej wersji programu. Aby go otworzyć musisz "
            u"zaktualizować program. W tym celu w menu !BPomoc!b wybierz polecenie !BAktualizacje!b." },
    { 64489, u"List index out of range" },
    { 64491, u"Class mismatch." },
    { 65397, u"List capacity out of bounds (%d)" },
    { 65398, u"List count out of bounds (%d)" },
};

// Texts of the damaged-input codes, which have no string-table entry.
constexpr TBuiltInText kDamagedInputTexts[] = {
    { osReadPastEnd, u"Attempt to read %D bytes from stream, but only %D are left" },
    { osCountExceedsData, u"Stream holds %D bytes, too few for %D items" },
    { osNestingTooDeep, u"Objects nested deeper than %D levels in stream" },
    { osDamagedHeader, u"The header of file %S is damaged" },
};

const char16_t* FindText(std::span<const TBuiltInText> texts, Integer id)
{
    const auto found = std::find_if(texts.begin(), texts.end(), [id](const TBuiltInText& t) { return t.Id == id; });
    return found == texts.end() ? nullptr : found->Text;
}

// The code's own text for codes LowestCode..-1 (string UnknownTextId + |code|), then
// the extra texts, else the unknown-error text with the code as its argument.
String CodedMessage(Integer code, Integer lowestCode, Integer unknownTextId, std::span<const TBuiltInText> extraTexts,
    std::initializer_list<TVarRec> args)
{
    if (code >= lowestCode && code <= -1)
        return Format(ObjectsText(unknownTextId - code), args);
    if (const char16_t* extra = FindText(extraTexts, code))
        return Format(extra, args);
    return Format(ObjectsText(unknownTextId), { code });
}

} // namespace

String ObjectsText(Integer id)
{
    String text = LoadStr(id);
    if (!text.empty())
        return text;
    const char16_t* builtIn = FindText(kBuiltInTexts, id);
    return builtIn ? String(builtIn) : String();
}

EObjectStream::EObjectStream(Integer code, std::initializer_list<TVarRec> args)
    : EStreamError(CodedMessage(code, -12, 3044, kDamagedInputTexts, args)), FCode(code)
{
}

ECollectionError::ECollectionError(Integer code, std::initializer_list<TVarRec> args)
    : EListError(CodedMessage(code, -3, 3057, {}, args)), FCode(code)
{
}

EObjectStream::EObjectStream(String message, Integer code) : EStreamError(std::move(message)), FCode(code) {}

void RaiseClassMismatch()
{
    throw EObjectStream(ObjectsText(ClassMismatchTextId));
}

void RaiseRangeCheckError()
{
    throw ERangeError(u"Range check error");
}
