/*
 * Checks the published-names table against the class info. Each row's listed names, together with
 * the names of the row it names in AlsoAs, must be found on its class, and its withdrawn names
 * must be absent. A row marked Exact may publish nothing beyond its list and the names every
 * control has. Each registered class that no other registered class inherits from needs a row or a
 * left-out reason. Each test gathers the offending names per row and reports them joined, so one
 * run lists every gap instead of stopping at the first.
 */
#include "tests/records/PublishedNamesTable.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/Utf.h"
#include "tests/records/LibraryUnitsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class PublishedNamesTest : public LibraryUnitsFixture {};

// Linear search of the table, comparing Name as a std::string. It returns nullptr when no row
// matches, which the caller asserts against.
const TPublishedNamesRow* PublishedNamesRowNamed(const char* name)
{
    for (const TPublishedNamesRow& row : PublishedNamesRows())
        if (std::string(row.Name) == name) return &row;
    return nullptr;
}

// Puts ", " only between names, so {"A", "B"} gives "A, B" and an empty vector gives "".
std::string JoinedNames(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// What every component and control publishes, on top of an exact list.
// Text is the platform control's alias of Caption, never stored.
const char16_t* const kEveryControlsNames[] = { u"Name", u"Tag", u"Left", u"Top", u"Width", u"Height", u"Cursor",
    u"Hint", u"HelpContext", u"HelpType", u"HelpKeyword", u"Text" };

TEST_F(PublishedNamesTest, EachClassPublishesTheNamesOfItsListAndNoneItWithdraws)
{
    for (const TPublishedNamesRow& row : PublishedNamesRows()) {
        std::vector<std::string> missing;
        // Collects, as UTF-8 for the failure message, the names FindPropInfo does not find on this
        // row's class.
        auto check = [&](std::initializer_list<const char16_t*> names) {
            for (const char16_t* name : names)
                if (!FindPropInfo(row.Info, name)) missing.push_back(StringToUtf8(name));
        };
        check(row.Published);
        // A row with AlsoAs must publish the ancestor row's names as well. An unknown row name
        // stops the test with ASSERT, since those names could not be checked.
        if (row.AlsoAs) {
            const TPublishedNamesRow* base = PublishedNamesRowNamed(row.AlsoAs);
            ASSERT_NE(base, nullptr) << row.AlsoAs;
            check(base->Published);
        }
        EXPECT_TRUE(missing.empty()) << row.Name << " does not publish " << JoinedNames(missing);

        // A withdrawn name that FindPropInfo still finds is reported as extra.
        std::vector<std::string> extra;
        for (const char16_t* name : row.NotPublished)
            if (FindPropInfo(row.Info, name)) extra.push_back(StringToUtf8(name));
        EXPECT_TRUE(extra.empty()) << row.Name << " publishes " << JoinedNames(extra);
    }
}

TEST_F(PublishedNamesTest, AnExactListLeavesOnlyTheNamesEveryControlHas)
{
    for (const TPublishedNamesRow& row : PublishedNamesRows()) {
        if (!row.Exact) continue;
        std::vector<std::string> extra;
        // SameText matches case-insensitively. A property of the class passes if it is in the
        // row's own list or in kEveryControlsNames; any other property is extra.
        for (const TPropertyInfo* info : GetPropertyList(row.Info)) {
            auto same = [&](const char16_t* name) { return SameText(info->Name, name); };
            if (std::any_of(row.Published.begin(), row.Published.end(), same)) continue;
            if (std::any_of(std::begin(kEveryControlsNames), std::end(kEveryControlsNames), same)) continue;
            extra.push_back(StringToUtf8(info->Name));
        }
        EXPECT_TRUE(extra.empty()) << row.Name << " also publishes " << JoinedNames(extra);
    }
}

// A class the units register is in the table, or left out for a reason. An
// ancestor that came in with a class registered on it is checked through that
// class's row.
TEST_F(PublishedNamesTest, EveryClassTheUnitsRegisterHasARowOrAReason)
{
    std::vector<std::string> unlisted;
    const std::vector<const TClassInfo*> classes = LibraryClasses();
    // A class that another registered class inherits from counts as an ancestor and is skipped.
    // The check is quadratic in the number of registered classes.
    const auto isAncestor = [&](const TClassInfo* info) {
        return std::any_of(classes.begin(), classes.end(),
            [&](const TClassInfo* other) { return other != info && other->InheritsFrom(*info); });
    };
    for (const TClassInfo* info : classes) {
        if (isAncestor(info)) continue;
        // A row matches by identity of the class-info object. A left-out entry matches by class
        // name.
        const auto named = [&](const TPublishedNamesRow& row) { return &row.Info == info; };
        const auto leftOut = [&](const TLeftOutClass& c) { return String(c.ClassName) == info->Name; };
        if (std::any_of(PublishedNamesRows().begin(), PublishedNamesRows().end(), named)) continue;
        if (std::any_of(LeftOutClasses().begin(), LeftOutClasses().end(), leftOut)) continue;
        unlisted.push_back(StringToUtf8(info->Name));
    }
    EXPECT_TRUE(unlisted.empty()) << "no row and no reason: " << JoinedNames(unlisted);
}

} // namespace
