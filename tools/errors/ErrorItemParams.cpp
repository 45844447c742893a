/*
 * Counts and copies the four typed parameter lists of a params object, using only its public
 * accessors and add operations.
 */
#include "tools/errors/ErrorItemParams.h"

TParamCounts CountParams(const TParamsObject& source)
{
    return TParamCounts { source.StrParamCount(), source.IntParamCount(), source.DoubleParamCount(),
        source.IdentParamCount() };
}

void AppendParams(TParamsObject& dest, const TParamsObject& source)
{
    // The counts are taken before the loops start, so when Dest and Source are the same object
    // each loop stops at the original length instead of running over the items it appends.
    const TParamCounts counts = CountParams(source);
    for (Integer i = 0; i < counts.Strings; ++i)
        dest.AddStrParam(source.GetStrParam(i));
    for (Integer i = 0; i < counts.Integers; ++i)
        dest.AddIntParam(source.GetIntParam(i));
    for (Integer i = 0; i < counts.Doubles; ++i)
        dest.AddDoubleParam(source.GetDoubleParam(i));
    for (Integer i = 0; i < counts.Idents; ++i)
        dest.AddIdentParam(source.GetIdentParam(i));
}
