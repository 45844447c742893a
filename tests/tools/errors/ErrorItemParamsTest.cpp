/*
 * Checks two helpers over a parameters object. CountParams answers the lengths of the string,
 * integer, double and ident lists in that order, and AppendParams puts a source's entries after
 * the destination's own. The fixture fills the lists with the same values the getters answer past
 * the end, so a count or an index that skipped them would show up here.
 */
#include "tools/errors/ErrorItemParams.h"

#include "tools/numbers/NoValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lists whose values are also what the getters answer beyond the end.
TParamsObject ParamsWithMarkers()
{
    TParamsObject params;
    params.AddStrParam(u"");
    params.AddIntParam(NoIntValue);
    params.AddIntParam(NoIntValue);
    params.AddIntParam(1);
    params.AddDoubleParam(NoFloatValue);
    params.AddDoubleParam(std::nan(""));
    params.AddIdentParam({ 0, NoWordValue, NoIntValue });
    return params;
}

} // namespace

TEST(ErrorItemParamsTest, CountsEveryListEvenWhenItHoldsTheBeyondTheEndValues)
{
    EXPECT_EQ(CountParams(TParamsObject()), (TParamCounts { 0, 0, 0, 0 }));
    EXPECT_EQ(CountParams(ParamsWithMarkers()), (TParamCounts { 1, 3, 2, 1 }));
}

TEST(ErrorItemParamsTest, AppendKeepsDestsValuesFirstAndSourcesInOrder)
{
    TParamsObject dest;
    dest.AddStrParam(u"own");
    dest.AddIntParam(5);
    dest.SetMsgId(77);
    const TParamsObject source = ParamsWithMarkers();
    AppendParams(dest, source);

    EXPECT_EQ(CountParams(dest), (TParamCounts { 2, 4, 2, 1 }));
    EXPECT_EQ(dest.GetStrParam(0), u"own");
    EXPECT_EQ(dest.GetIntParam(0), 5);
    // Dest held one integer, so the source's first marker lands at index 1 and its 1 lands at
    // index 3.
    EXPECT_EQ(dest.GetIntParam(1), NoIntValue);
    EXPECT_EQ(dest.GetIntParam(3), 1);
    EXPECT_TRUE(std::isnan(dest.GetDoubleParam(1)));
    // The ids stay Dest's own.
    EXPECT_EQ(dest.GetMsgId(), 77);
}
