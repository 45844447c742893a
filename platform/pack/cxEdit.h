#pragma once

#include "platform/pack/cxEditProperties.h"
#include "platform/stdctrls/CustomEdit.h"
#include "platform/ui/CustomControl.h"

#include <functional>
#include <memory>

class TcxCustomEdit;

// The text part of a pack editor: a border-less edit inside the editor that
// hands its keys to the editor first.
class TcxCustomInnerEdit : public TCustomEdit {
    KELVO_CLASS(TcxCustomInnerEdit, TCustomEdit)

    explicit TcxCustomInnerEdit(TcxCustomEdit& container);

protected:
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyUp(Word& key, TShiftState shift) override;
    void KeyPress(WideChar& key) override;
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
    bool Focused() const;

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
    void Resize() override;
    void Paint() override;

private:
    void WatchProperties(TcxCustomEditProperties& properties);

    std::unique_ptr<TcxCustomEditProperties> FProperties;
    std::unique_ptr<TcxCustomEditProperties> FInplaceProperties;
    TcxCustomInnerEdit* FInnerEdit;
    bool FReadBefore { false };
};
