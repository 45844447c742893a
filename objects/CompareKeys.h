#pragma once

#include "objects/LinesItem.h"
#include "platform/rtl/Types.h"

#include <memory>

// What a compare object offers a sorted collection: the order of two keys.
class ICompareKeys {
public:
    virtual ~ICompareKeys() = default;
    virtual Integer CompareKeys(TSortKey key1, TSortKey key2) = 0;
};

// A collection's reference to a compare object that it does not own. A compare
// object that is a component (a form's, say) is watched by free notification and
// forgotten when it is destroyed, so that nothing compares through a freed one.
class TCompareObjectRef {
public:
    TCompareObjectRef();
    ~TCompareObjectRef();
    TCompareObjectRef(const TCompareObjectRef&) = delete;
    TCompareObjectRef& operator=(const TCompareObjectRef& other) { return *this = other.Get(); }
    TCompareObjectRef& operator=(ICompareKeys* object);

    ICompareKeys* Get() const { return FObject; }
    operator ICompareKeys*() const { return FObject; }
    ICompareKeys* operator->() const { return FObject; }

private:
    class TWatcher;

    ICompareKeys* FObject { nullptr };
    std::unique_ptr<TWatcher> FWatcher; // made for the first component watched
};
