#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/Events.h"
#include "platform/rtl/Geometry.h"

#include <memory>
#include <vector>

class TControl;
class TWinControl;

// Limits on a control's size; 0 means no limit. Every change is applied to the
// control's bounds at once.
class TSizeConstraints : public TPersistent {
    KELVO_CLASS(TSizeConstraints, TPersistent)

    explicit TSizeConstraints(TControl* control) : FControl(control) {}

    Integer GetMinWidth() const { return FMinWidth; }
    Integer GetMaxWidth() const { return FMaxWidth; }
    Integer GetMinHeight() const { return FMinHeight; }
    Integer GetMaxHeight() const { return FMaxHeight; }
    // A negative limit raises ERangeError. A minimum above the maximum raises the
    // maximum to it, and a maximum below the minimum lowers the minimum, so the pair
    // never contradicts itself.
    void SetMinWidth(Integer value);
    void SetMaxWidth(Integer value);
    void SetMinHeight(Integer value);
    void SetMaxHeight(Integer value);

    // The size that satisfies the limits, nearest to the one asked for.
    Integer ConstrainWidth(Integer width) const;
    Integer ConstrainHeight(Integer height) const;

private:
    void SetLimit(Integer value, Integer TSizeConstraints::*own, Integer TSizeConstraints::*partner, bool ownIsMinimum);
    void Change();

    TControl* FControl;
    Integer FMinWidth { 0 };
    Integer FMaxWidth { 0 };
    Integer FMinHeight { 0 };
    Integer FMaxHeight { 0 };
};

// A visual element of a window: bounds relative to its parent, visibility, texts
// and help. The window system grows below this interface; callers use only it.
class TControl : public TComponent {
    KELVO_CLASS(TControl, TComponent)

    explicit TControl(TComponent* owner);
    ~TControl() override;

    Integer GetLeft() const { return FLeft; }
    Integer GetTop() const { return FTop; }
    Integer GetWidth() const { return FWidth; }
    Integer GetHeight() const { return FHeight; }
    void SetLeft(Integer value) { SetBounds(value, FTop, FWidth, FHeight); }
    void SetTop(Integer value) { SetBounds(FLeft, value, FWidth, FHeight); }
    void SetWidth(Integer value) { SetBounds(FLeft, FTop, value, FHeight); }
    void SetHeight(Integer value) { SetBounds(FLeft, FTop, FWidth, value); }
    // Moves and sizes in one step. The size is brought within Constraints first;
    // a negative size becomes 0, since no window can have one.
    virtual void SetBounds(Integer left, Integer top, Integer width, Integer height);
    TRect GetBoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& rect) { SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height()); }

    TSizeConstraints& Constraints() { return *FConstraints; }
    const TSizeConstraints& Constraints() const { return *FConstraints; }

    TWinControl* GetParent() const { return FParent; }
    // Moves the control into Parent's child list (nullptr: into none). A control
    // cannot become a child of itself or of one of its own children
    // (EInvalidOperation); the control stays where it was.
    void SetParent(TWinControl* parent);

    bool GetVisible() const { return FVisible; }
    void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }

    // Caption and Text are one text under the platform's two names.
    const String& GetCaption() const { return FText; }
    void SetCaption(const String& value) { FText = value; }
    const String& GetText() const { return FText; }
    void SetText(const String& value) { FText = value; }

    bool GetShowHint() const { return FShowHint; }
    void SetShowHint(bool value) { FShowHint = value; }

    String Hint;
    Integer HelpContext { 0 };

    TNotifyEvent OnResize;

protected:
    // After the width or the height changed; fires OnResize.
    virtual void Resize();
    // After Visible changed.
    virtual void VisibleChanged() {}

private:
    friend class TSizeConstraints;
    // The limits changed: the current size is brought within them.
    void ConstraintsChanged() { SetBounds(FLeft, FTop, FWidth, FHeight); }

    TWinControl* FParent { nullptr };
    std::unique_ptr<TSizeConstraints> FConstraints;
    Integer FLeft { 0 };
    Integer FTop { 0 };
    Integer FWidth { 0 };
    Integer FHeight { 0 };
    String FText;
    bool FVisible { true };
    bool FEnabled { true };
    bool FShowHint { false };
};

// A control that holds other controls. It frees its child controls with itself,
// whoever owns them, as the platform does.
class TWinControl : public TControl {
    KELVO_CLASS(TWinControl, TControl)

    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    Integer ControlCount() const { return static_cast<Integer>(FControls.size()); }
    // Index 0..ControlCount-1, in the order the children arrived; EListError otherwise.
    TControl* Controls(Integer index) const;
    // True when Control is this control or lies anywhere below it.
    bool ContainsControl(const TControl* control) const;

protected:
    // Frees the child controls and then the owned components while this object is
    // still whole, so their destructors and the Notification calls they cause reach
    // a live parent and owner. A descendant whose members those calls may reach
    // calls it in its own destructor.
    void DestroyChildren();

private:
    friend class TControl;
    void InsertChild(TControl* control) { FControls.push_back(control); }
    void RemoveChild(TControl* control);

    std::vector<TControl*> FControls;
};
