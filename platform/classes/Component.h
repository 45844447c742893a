#pragma once

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"
#include "platform/classes/RuntimeValues.h"
#include "platform/classes/WatcherList.h"
#include "platform/rtl/Set.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

enum class TComponentStateFlag {
    csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor,
    csUpdating, csFixups, csFreeNotification, csInline, csDesignInstance
};
using TComponentState = TSet<TComponentStateFlag, 16>;

enum class TOperation { opInsert, opRemove };

class TComponent;
class TGuardedRefBase;
// Takes one child component that GetChildren hands over.
using TGetChildProc = std::function<void(TComponent* child)>;

// A component owns the components created with it as owner and frees them with
// itself. Components that keep a reference to one they do not own ask for a free
// notification and clear the reference in Notification(opRemove).
//
// An owner hears of every component inserted into or removed from it. It passes the
// notification on only to those of its components that watch the component (either
// side of a FreeNotification), or that own such a watcher, last first: a component
// nobody watches costs its owner nothing to insert or remove.
//
// The destructor first marks the component destroying, then tells every component
// that asked for a free notification, frees its owned components (last first) and
// leaves its owner. By then the derived parts are gone: others see a TComponent.
// Classes whose Notification must see owned components go before their own
// members are destroyed call DestroyComponents() in their destructor.
class TComponent : public TPersistent {
    KELVO_CLASS(TComponent, TPersistent)

    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* GetOwner() const override { return FOwner; }
    TComponent* Owner() const { return FOwner; }
    Integer ComponentCount() const;
    // Index 0..ComponentCount-1; EListError otherwise.
    TComponent* Components(Integer index) const;
    Integer ComponentIndex() const;
    TComponent* FindComponent(StringView name) const; // ASCII case folding, nullptr when absent

    const String& GetName() const { return FName; }
    // EComponentError for a name that is not an identifier ("'%s' is not a valid component
    // name") or that the owner already has ("A component named %s already exists").
    virtual void SetName(const String& name);

    const TComponentState& ComponentState() const { return FComponentState; }
    bool IsLoading() const { return FComponentState.Contains(TComponentStateFlag::csLoading); }
    bool IsDestroying() const { return FComponentState.Contains(TComponentStateFlag::csDestroying); }
    bool IsDesigning() const { return FComponentState.Contains(TComponentStateFlag::csDesigning); }
    void SetDesigning(bool value, bool setChildren = true);

    // Makes this the component's owner; a component that has another owner leaves it
    // first. A name the new owner already has raises EComponentError.
    void InsertComponent(TComponent* component);
    // Gives up ownership without freeing the component.
    void RemoveComponent(TComponent* component);
    // Frees the owned components, last first. Only those watched by free notification
    // are announced to this owner's Notification on the way.
    void DestroyComponents();
    // Marks this component and everything it owns csDestroying.
    void Destroying();

    // Component will hear of this one's destruction. The link is kept on both sides, so
    // whichever goes first leaves the other nothing stale. Components of one owner hear
    // of each other through the owner's Notification, which the link routes.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    // Children as the writer stores them: each component whose Owner is Root and
    // which belongs below this one in a resource goes to Proc. None by default.
    virtual void GetChildren(const TGetChildProc& proc, TComponent* root);
    // Components that live inside another one (controls in their parent) answer True;
    // the reader then places them with SetParentComponent.
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* parent);

    Integer Tag { 0 };

    // Property shows Value, which the component took from elsewhere while the program
    // runs: a stored form leaves Property out while it still holds Value.
    void MarkRuntimeValue(StringView property, TRuntimeValues::TValue value);
    // Property still holds the value marked for it.
    bool HoldsRuntimeValue(const TPropertyInfo& property) const;

protected:
    // Told of components inserted into or removed from this owner, and of every
    // component this one asked to be notified about when it goes away. The inherited
    // one drops the free-notification link and passes the call on to the owned
    // components that watch the component or own a watcher of it, last first.
    virtual void Notification(TComponent* component, TOperation operation);
    // Called after the component was read from a resource and its references were fixed up.
    virtual void Loaded();
    // The owner calls it just before it frees the component, while the component is
    // still whole. It must not throw.
    virtual void BeforeDestruction() noexcept {}
    // Component streaming sets and clears these.
    void SetComponentState(TComponentStateFlag flag, bool on);
    // For a root's GetChildren: hands over the owned components that do not lie
    // inside another one (HasParent False), in creation order.
    void GetComponentsWithoutParent(const TGetChildProc& proc) const;

    friend class TReader;
    friend class TWriter;
    friend class TGuardedRefBase;

private:
    void Insert(TComponent* component);
    void Remove(TComponent* component);
    void ValidateRename(TComponent* component, const String& currentName, const String& newName) const;
    void NotifyFreeNotifies();
    // Every guarded reference to this component goes nil, its holder told.
    void ClearGuardedRefs();
    // The owned components to pass a notification about Component on to, in order.
    std::vector<TComponent*> WatchingComponents(const TComponent* component) const;
    void IndexName(TComponent* component);
    void UnindexName(TComponent* component);
    void DropSiblingWatches();
    // Closes the gaps that removals left in FComponents.
    void Pack() const;

    TComponent* FOwner { nullptr };
    String FName;
    TComponentState FComponentState;
    // One slot per owned component in the order of coming. A component that leaves
    // only empties its slot, so that freeing the components of a large owner in any
    // order moves no others; the gaps are closed before anyone reads the list.
    struct TSlot {
        TComponent* Component;
        std::uint64_t Order; // the component's FOrder, kept for a gap too
    };
    mutable std::vector<TSlot> FComponents;
    mutable std::size_t FGaps { 0 };
    // The slot of the owned component of that order; end() when it has left.
    std::vector<TSlot>::iterator FindSlot(std::uint64_t order) const;
    TWatcherList FFreeNotifies;
    // Components of the same owner linked by FreeNotification, both sides kept; in no
    // order, as the owner sorts whom it tells.
    std::unordered_set<TComponent*> FSiblingWatches;
    // Position among the owner's components: rises with every insert.
    std::uint64_t FOrder { 0 };
    std::uint64_t FNextOrder { 0 };
    // The owned components by upper-cased name; names are unique among them.
    std::unique_ptr<std::unordered_map<String, TComponent*>> FNameIndex;
    // Head of the list of guarded references to this component (GuardedRef.h).
    TGuardedRefBase* FGuardedRefs { nullptr };
    // None until the first mark: most components never take a value from elsewhere.
    std::unique_ptr<TRuntimeValues> FRuntimeValues;
};

// The creation and destruction events of roots (forms, data modules), each fired
// the first time only; Fired remembers that it ran.
void FireCreateEvent(bool& fired, const TNotifyEvent& event, TObject* sender);
// For destruction: nothing can pass an exception on, and there is no one to report it to.
void FireDestroyEvent(bool& fired, const TNotifyEvent& event, TObject* sender) noexcept;
