#pragma once

#include "platform/pack/editors/cxEditProperties.h"
#include "platform/pack/editors/cxEditStyle.h"
#include "platform/stdctrls/CustomEdit.h"
#include "platform/ui/CustomControl.h"

#include <functional>
#include <memory>

class TcxCustomEdit;

// The user is about to change the editor's text; CanEdit False keeps it as it is.
using TcxEditEditingEvent = std::function<void(TObject* sender, bool& canEdit)>;

// The states an editor has a style for.
enum TcxEditStyleState { essNormal, essDisabled, essFocused, essHot };

// The text part of a pack editor: a border-less edit inside the editor that
// hands its keys to the editor first, and its clicks and mouse events to the
// editor's events (in the editor's coordinates).
class TcxCustomInnerEdit : public TCustomEdit {
    KELVO_CLASS(TcxCustomInnerEdit, TCustomEdit)

    explicit TcxCustomInnerEdit(TcxCustomEdit& container);

protected:
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyUp(Word& key, TShiftState shift) override;
    void KeyPress(WideChar& key) override;
    void Click() override;
    void DblClick() override;
    void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void MouseMove(TShiftState shift, Integer x, Integer y) override;
    void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void DoEnter() override;
    void DoExit() override;

private:
    TcxCustomEdit& FContainer;
};

// A pack editor: a text part over the settings of its properties. Standing
// alone it uses its own Properties; in a cell it works with a copy of the
// cell's properties (ActiveProperties), so later changes of the cell's
// properties do not reach an editor that is open.
class TcxCustomEdit : public TCustomControl {
    KELVO_CLASS(TcxCustomEdit, TCustomControl)
    KELVO_MESSAGE_MAP()

    explicit TcxCustomEdit(TComponent* owner);
    ~TcxCustomEdit() override;

    TcxCustomEditProperties* GetProperties();
    void SetProperties(const TcxCustomEditProperties* value) { GetProperties()->Assign(value); }
    TcxCustomEditProperties* GetActiveProperties();
    // The editor goes into a cell with a copy of Source (of Source's class).
    void SetInplaceProperties(const TcxCustomEditProperties& source);
    bool IsInplace() const { return FInplaceProperties != nullptr; }

    // The value the editor holds; setting it shows its edit text.
    virtual Variant GetEditValue();
    virtual void SetEditValue(const Variant& value);
    String GetEditText() const { return FInnerEdit->GetText(); }
    void SetEditText(const String& value) { FInnerEdit->SetText(value); }
    TcxCustomInnerEdit& InnerEdit() const { return *FInnerEdit; }
    bool GetModified() const { return FInnerEdit->GetModified(); }

    void SetFocus() override;
    // The editor counts as focused while its text part has the focus.
    bool Focused() const;

    // The looks by state; the plain Style stands in for what another leaves at clDefault.
    TcxEditStyle* GetStyle() const { return FStyles[essNormal].get(); }
    TcxEditStyle* GetStyleDisabled() const { return FStyles[essDisabled].get(); }
    TcxEditStyle* GetStyleFocused() const { return FStyles[essFocused].get(); }
    TcxEditStyle* GetStyleHot() const { return FStyles[essHot].get(); }
    TcxEditStyleState StyleState() const;
    // The colours the editor shows now.
    TColor ShownColor() const;
    TColor ShownTextColor() const;

    // Enter beeps as in a plain edit.
    bool BeepOnEnter { true };
    // Asked once before the user's first change after each value set.
    TcxEditEditingEvent OnEditing;
    String OnEditingMethod;
    // The method names of the control events a stored editor binds.
    String OnClickMethod, OnDblClickMethod, OnMouseDownMethod, OnMouseMoveMethod, OnMouseUpMethod;
    String OnEnterMethod, OnExitMethod, OnKeyDownMethod, OnKeyPressMethod, OnKeyUpMethod;

    // Keys the cell that opened the editor takes before the editor does
    // (Enter, Esc); True when taken.
    std::function<bool(Word key, TShiftState shift)> InplaceKeyHandler;
    // The focus left the editor's text part.
    TNotifyEvent InplaceExit;

    void SetParentComponent(TComponent* parent) override;

protected:
    friend class TcxCustomInnerEdit;

    virtual const TClassInfo& GetPropertiesClass() const { return TcxCustomEditProperties::ClassInfo(); }
    // The active properties changed: the text part follows them.
    virtual void PropertiesChanged();
    // The text a value shows while it is edited.
    virtual String EditTextOf(const Variant& value);
    // Called once, when the editor is first read from a form resource, before
    // its stored properties are.
    virtual void ReadingFirstTime() {}
    // Where the text part lies, in client coordinates.
    virtual TRect InnerEditRect() const { return GetClientRect(); }
    void LayoutInnerEdit();

    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(WideChar& key) override;
    void Resize() override;
    void Paint() override;

private:
    void CMMouseEnter(TMessage& message);
    void CMMouseLeave(TMessage& message);
    void CMEnabledChanged(TMessage& message);
    // OnEditing's answer, asked once until the next value is set.
    bool CanEdit();
    void StyleChanged();

    void WatchProperties(TcxCustomEditProperties& properties);

    std::unique_ptr<TcxCustomEditProperties> FProperties;
    std::unique_ptr<TcxCustomEditProperties> FInplaceProperties;
    TcxCustomInnerEdit* FInnerEdit;
    std::unique_ptr<TcxEditStyle> FStyles[4];
    bool FReadBefore { false };
    bool FHot { false };
    // OnEditing was asked since the value was set, with this answer.
    bool FEditingAsked { false };
    bool FEditingAllowed { true };
};
