#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/Events.h"
#include "platform/classes/GuardedRef.h"

#include <vector>

class TCustomActionList;
class TImageList;

// A command that menus, buttons and lists show by its caption, hint and image and
// run through Execute. It lies in an action list (its parent in a resource) but
// belongs to its form.
class TCustomAction : public TComponent {
    KELVO_CLASS(TCustomAction, TComponent)

    explicit TCustomAction(TComponent* owner);
    ~TCustomAction() override;

    String Caption;
    String Hint;
    Integer ImageIndex { -1 };
    bool Enabled { true };
    bool Visible { true };
    // The check mark of the check boxes and radio buttons that show the action.
    bool Checked { false };

    TCustomActionList* GetActionList() const { return FActionList; }
    // Leaves the old list and joins the new one.
    void SetActionList(TCustomActionList* value);
    // The action list's image list; nullptr without one.
    TImageList* Images() const;

    // Fires OnUpdate, which brings Enabled, Visible and the texts up to date;
    // answers whether a handler ran.
    virtual bool Update();
    // Updates the action, then fires OnExecute when it is enabled; answers whether
    // a handler ran.
    virtual bool Execute();

    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;
    String OnExecuteMethod;
    String OnUpdateMethod;

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TCustomActionList;

    TCustomActionList* FActionList { nullptr };
};

// The published action of forms.
class TAction : public TCustomAction {
    KELVO_CLASS(TAction, TCustomAction)

    explicit TAction(TComponent* owner) : TCustomAction(owner) {}
};

// Holds a form's actions in order and the image list their ImageIndex refers to.
class TCustomActionList : public TComponent {
    KELVO_CLASS(TCustomActionList, TComponent)

    explicit TCustomActionList(TComponent* owner) : TComponent(owner) {}
    ~TCustomActionList() override;

    Integer ActionCount() const { return static_cast<Integer>(FActions.size()); }
    // EListError outside 0..ActionCount-1.
    TCustomAction* Actions(Integer index) const;

    TImageList* GetImages() const;
    void SetImages(TImageList* value);

    // The actions of Root, which a resource stores inside the list.
    void GetChildren(const TGetChildProc& proc, TComponent* root) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TCustomAction;

    std::vector<TCustomAction*> FActions;
    TGuardedRef<TImageList> FImages;
};

class TActionList : public TCustomActionList {
    KELVO_CLASS(TActionList, TCustomActionList)

    explicit TActionList(TComponent* owner) : TCustomActionList(owner) {}
};
