#include "platform/os/StringTable.h"

#include "resources/ProgramResources.h"

#include <gtest/gtest.h>

namespace {

// Entries whose text is easy to get subtly wrong: blanks that matter, mark-up next to
// placeholders, parentheses, "|" and non-ASCII letters (written as code points so that
// a look-alike character in the table cannot pass).
struct TProgramTextCase {
    Word Id;
    const char* Why;
    String Expected;
};

const TProgramTextCase kProgramTexts[] = {
    { 1005, "Polish letters in a caption", u"{Firm} {Program} - B\u0142\u0105d" },
    { 1946, "boolean letters, true ones first", u"TtPpFfNn" },
    { 3183, "two blanks before the last !B",
      u"Wprowadzony tekst !B%S!b nie wyst\u0119puje w li\u015Bcie tekst\u00F3w zwi\u0105zanych z polem  !B%S!b." },
    { 3507, "two blanks after Pole", u"Pole  !B%S!b: !B%S!b" },
    { 3188, "trailing blank before the appended id", u"Nieznany b\u0142\u0105d nr: " },
    { 3538, "trailing blank",
      u"Plik !B%S!b nie mo\u017Ce by\u0107 skasowany. Sprawd\u017A czy plik nie jest przeznaczony tylko do "
      u"odczytu. Sprawd\u017A czy przypadkiem nie pr\u00F3bujesz skasowa\u0107 pliku z p\u0142yty CD lub DVD. " },
    { 3064, "opens with a mark-up reset",
      u"!bPlik !B%S!b zosta\u0142 utworzony w nowszej wersji programu. Aby go otworzy\u0107 musisz "
      u"zaktualizowa\u0107 program. W tym celu w menu !BPomoc!b wybierz polecenie !BAktualizacje!b." },
    { 3172, "range placeholders and units",
      u"W polu podana zosta\u0142a liczba !B%G!b nie mieszcz\u0105ca si\u0119 w dopuszczalnym zakresie %G .. %G !B%S!b." },
    { 3210, "quoted parentheses",
      u"Liczba lewych nawias\u00F3w '(' jest wi\u0119ksza od liczby prawych nawias\u00F3w ')'" },
    { 3213, "signs and parentheses in the example",
      u"Nieprawid\u0142owa kombinacja operator\u00F3w lub znak\u00F3w !B%S!b. U\u017Cyj nawias\u00F3w do rozdzielenie "
      u"operator\u00F3w np. 20--20 zast\u0105p 20-(-20)" },
    { 3485, "false display text", u"Fa\u0142sz" },
    { 3506, "a bare placeholder", u"%S" },
    { 3044, "integer placeholder", u"Nieznany b\u0142\u0105d %D w obiekcie TObjectStream." },
    { 64683, "name and description split by |", u"QNDBEdit|Represents an QNDB edit control with embedded buttons" },
    { 65397, "platform format placeholder", u"List capacity out of bounds (%d)" },
};

class ProgramStringsTest : public ::testing::Test {
protected:
    // Parsing succeeds only when no id appears twice and every entry is well formed.
    void SetUp() override { ASSERT_NO_THROW(FTable = TStringTable::Parse(StringTableSource())); }

    TStringTable FTable;
};

TEST_F(ProgramStringsTest, TrickyEntriesHoldTheirExactText)
{
    for (const TProgramTextCase& entry : kProgramTexts)
        EXPECT_EQ(FTable.Get(entry.Id), entry.Expected) << "id " << entry.Id << ": " << entry.Why;
}

TEST_F(ProgramStringsTest, IdsLeftWithoutEntryLoadEmpty)
{
    EXPECT_EQ(FTable.Get(724), u"") << "the title suffix";
    EXPECT_EQ(FTable.Get(3170), u"") << "a gap among the check results";
}

TEST_F(ProgramStringsTest, InstalledTableServesLoadStr)
{
    InstallStringTable(StringTableSource());

    EXPECT_EQ(LoadStr(3216), u"Dzielenie przez zero");
    EXPECT_EQ(LoadStr(3 << 16 | 3216), u"Dzielenie przez zero") << "the message kind in the high word";
}

} // namespace
