#pragma once

class TCustomLookUp;
class TCustomLookUpItem;

// A control or list that shows the items of a lookup list and is one of its
// clients. The list tells it of every change and detaches it when it goes away.
class ILookUpClient {
public:
    // The items changed: repaint or rebuild. Clients that need not hear of it
    // keep the default.
    virtual void LookUpChanged(TCustomLookUp*) {}
    // Item was added to LookUp, complete; by default a change as any other.
    virtual void LookUpItemAdded(TCustomLookUp* lookUp, TCustomLookUpItem*) { LookUpChanged(lookUp); }
    // LookUp is being destroyed: the client forgets it (and leaves its clients).
    virtual void LookUpDestroying(TCustomLookUp* lookUp) = 0;

protected:
    ~ILookUpClient() = default;
};
