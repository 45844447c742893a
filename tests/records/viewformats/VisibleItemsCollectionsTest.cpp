/*
 * Tests that TVisibleItemsCollections keeps one owned item collection per output (screen, printer,
 * file, Excel) and answers null for an output that has none. All, No and any value outside the
 * outputs raise ERangeError. The second test checks that replacing and clearing collections frees
 * only the collections, not the items inserted into them.
 */
#include "records/viewformats/VisibleItemsCollections.h"

#include "objects/ObjectCollection.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(VisibleItemsCollectionsTest, OneCollectionPerOutputAndNoneForTheOthers)
{
    TVisibleItemsCollections lists;
    EXPECT_EQ(lists.GetItems(iv_Screen), nullptr);
    auto printer = std::make_unique<TObjectCollection>();
    TObjectCollection* kept = printer.get();
    // SetItems takes the collection; the raw pointer saved before the move lets the test check
    // that GetItems hands back that same object.
    lists.SetItems(iv_Printer, std::move(printer));
    EXPECT_EQ(lists.GetItems(iv_Printer), kept);
    EXPECT_EQ(lists.GetItems(iv_Excel), nullptr);
    // All and No are visibility bits, not outputs, so asking for them is a range error; so is the
    // cast ReadOnly value given to SetItems below.
    EXPECT_THROW(lists.GetItems(iv_All), ERangeError);
    EXPECT_THROW(lists.GetItems(iv_No), ERangeError);
    EXPECT_THROW(lists.SetItems(static_cast<TDisplayDevice>(iv_ReadOnly), nullptr), ERangeError);
}

TEST(VisibleItemsCollectionsTest, ClearAndReplacingLeaveTheItemsAlone)
{
    TLinesItem shown;
    TLinesItem printed;
    {
        TVisibleItemsCollections lists;
        for (TDisplayDevice output : { iv_Screen, iv_File }) {
            auto items = std::make_unique<TObjectCollection>();
            items->Insert(&shown);
            lists.SetItems(output, std::move(items));
        }
        auto replaced = std::make_unique<TObjectCollection>();
        replaced->Insert(&printed);
        // This replaces Screen's first collection while File still holds its own, so shown sits in
        // two collections that get freed without freeing it.
        lists.SetItems(iv_Screen, std::move(replaced));
        lists.Clear();
        EXPECT_EQ(lists.GetItems(iv_Screen), nullptr);
        EXPECT_EQ(lists.GetItems(iv_File), nullptr);
        auto again = std::make_unique<TObjectCollection>();
        again->Insert(&printed);
        // This collection, set after Clear, is freed when lists leaves scope at the closing brace,
        // again without touching printed.
        lists.SetItems(iv_Excel, std::move(again));
    }
    // Still whole: the sanitizer tree reports a double free otherwise.
    EXPECT_EQ(shown.GetLineCount(), 1);
    EXPECT_EQ(printed.GetLineCount(), 1);
}

} // namespace
