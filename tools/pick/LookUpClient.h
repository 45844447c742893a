#pragma once

class TCustomLookUp;

// A control or list that shows the items of a lookup list and is one of its
// clients. The list tells it of every change and detaches it when it goes away.
class ILookUpClient {
public:
    // The items changed: repaint or rebuild. Clients that need not hear of it
    // keep the default.
    virtual void LookUpChanged(TCustomLookUp*) {}
    // LookUp is being destroyed: the client forgets it (and leaves its clients).
    virtual void LookUpDestroying(TCustomLookUp* lookUp) = 0;

protected:
    ~ILookUpClient() = default;
};
