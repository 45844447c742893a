#include "tools/ErrorItemParams.h"

#include <cstring>
#include <memory>

namespace {

// A plain copy of Source's ids and lists, whatever Source's own AssignTo copies.
std::unique_ptr<TParamsObject> PlainCopy(const TParamsObject& source)
{
    std::unique_ptr<TParamsObject> copy = std::make_unique<TParamsObject>();
    source.TParamsObject::AssignTo(copy);
    return copy;
}

template <typename T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SameBits(const TIdentParam& a, const TIdentParam& b) { return a == b; }

// The params object tells no length of these lists, and a getter past the end answers
// a value that a list may hold as well. Two copies that differ only in one appended
// marker differ first where the list ends.
template <typename T, typename TAdd, typename TGet>
Integer ListLength(const TParamsObject& source, const T& marker1, const T& marker2, TAdd add, TGet get)
{
    std::unique_ptr<TParamsObject> first = PlainCopy(source);
    std::unique_ptr<TParamsObject> second = PlainCopy(source);
    ((*first).*add)(marker1);
    ((*second).*add)(marker2);
    Integer index = 0;
    while (SameBits(((*first).*get)(index), ((*second).*get)(index)))
        ++index;
    return index;
}

} // namespace

TParamCounts CountParams(const TParamsObject& source)
{
    TParamCounts counts;
    counts.Strings = source.StrParamCount();
    counts.Integers = ListLength<Integer>(source, 1, 2, &TParamsObject::AddIntParam, &TParamsObject::GetIntParam);
    counts.Doubles = ListLength<Double>(source, 1.0, 2.0, &TParamsObject::AddDoubleParam, &TParamsObject::GetDoubleParam);
    counts.Idents = ListLength<TIdentParam>(source, TIdentParam { 1, 0, 0 }, TIdentParam { 2, 0, 0 },
        &TParamsObject::AddIdentParam, &TParamsObject::GetIdentParam);
    return counts;
}

void AppendParams(TParamsObject& dest, const TParamsObject& source)
{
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
