#pragma once

#include "platform/classes/Object.h"

// An object that can copy the state of another (Assign).
class TPersistent : public TObject {
    KELVO_CLASS(TPersistent, TObject)

    // Copies Source into this object. The default asks Source to do it (AssignTo);
    // when neither side knows the other, raises EConvertError
    // "Cannot assign a <source class> to a <this class>" (nil as source: "nil").
    virtual void Assign(const TPersistent* source);

    // The object that owns this one in a component tree, or nullptr.
    virtual TPersistent* GetOwner() const { return nullptr; }

protected:
    virtual void AssignTo(TPersistent* dest) const;

private:
    [[noreturn]] void AssignError(const TPersistent* source) const;
};
