#pragma once

#include "platform/classes/Component.h"

#include <vector>

class TCustomLookUp;

// A component that lookup lists join through their LookUpGroup; it keeps the
// list of its members without owning them.
class TCustomLookUpGroup : public TComponent {
    KELVO_CLASS(TCustomLookUpGroup, TComponent)

    explicit TCustomLookUpGroup(TComponent* owner) : TComponent(owner) {}
    // The members are told nothing: their group reference is simply cleared.
    ~TCustomLookUpGroup() override;

    Integer MemberCount() const { return static_cast<Integer>(FMembers.size()); }
    TCustomLookUp* Members(Integer index) const { return FMembers.at(static_cast<std::size_t>(index)); }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TCustomLookUp;
    // Only a list's LookUpGroup setter calls these.
    void AddMember(TCustomLookUp* lookUp);
    void RemoveMember(TCustomLookUp* lookUp);
    void ForgetMembers();

    std::vector<TCustomLookUp*> FMembers;
};
