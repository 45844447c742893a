#pragma once

#include "platform/ui/Forms.h"

// Program-wide switches that the base forms and every control of the library
// consult. Host code may change them at any time.
// While False, no control of the library and no base form shows a hint.
extern bool ShowControlHints;
// While True, a base form that is an MDI child refuses to close.
extern bool LockMDIChildClose;

// The base class of the framework's dialog forms. Its own hint never shows, it
// keeps help off for controls inside a container whose HelpContext is -1, it can
// close on Esc, and it scales its size constraints to the screen's density when
// loaded. The virtual operations without behaviour are extension points for
// host forms.
class TdxBar_Form : public TForm {
    KELVO_CLASS(TdxBar_Form, TForm)
    KELVO_MESSAGE_MAP()

    explicit TdxBar_Form(TComponent* owner) : TForm(owner) {}
    // Forgets CurrentControl when it is the form or one of its components.
    ~TdxBar_Form() override;

    // Esc closes the form, when CloseQuery agrees.
    bool CloseOnEscape { false };
    bool GetLocked() const { return FLocked; }

    // Each notifies LockChanged once per real change; nested calls do nothing.
    virtual void Lock();
    virtual void Unlock();
    virtual void FormSignal(Integer param);
    // Climbs the chain of owning base forms; ends at the first owner that is not one.
    virtual void PropagateToOwner(bool value);
    // The platform's dynamic hooks, as plain virtual functions.
    virtual void FormHook1();
    virtual void FormHook2();
    virtual void FormHook3(bool value);
    virtual void PropagateHookToOwner();

    // False for an MDI child while LockMDIChildClose is on, whatever OnCloseQuery said.
    bool CloseQuery() override;

protected:
    virtual void LockChanged(bool unlocked);

    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    // A form without a parent has nothing to align it.
    void RequestAlign() override;
    // OnResize first, then the size is cut to the maximum constraints.
    void Resize() override;

private:
    void CMHintShow(TMessage& message);
    void CMDialogKey(TMessage& message);
    void WMHelp(TMessage& message);
    void ScaleConstraints();

    bool FLocked { false };
};
