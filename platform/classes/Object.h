#pragma once

#include "platform/classes/ClassInfo.h"

// Root of the platform's class tree.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static const TClassInfo& ClassInfo();
    virtual const TClassInfo& ClassType() const { return ClassInfo(); }

    String ClassName() const { return ClassType().Name; }
    bool InheritsFrom(const TClassInfo& info) const { return ClassType().InheritsFrom(info); }
    // The platform's "is" test.
    template <typename T>
    bool Is() const
    {
        return InheritsFrom(T::ClassInfo());
    }
};

// The platform's "as": the object as T, or nullptr when it is not one.
template <typename T>
T* As(TObject* object)
{
    return object && object->Is<T>() ? static_cast<T*>(object) : nullptr;
}

template <typename T>
const T* As(const TObject* object)
{
    return object && object->Is<T>() ? static_cast<const T*>(object) : nullptr;
}
