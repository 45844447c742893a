#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/Events.h"
#include "platform/classes/GuardedRef.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"
#include "platform/rtl/Geometry.h"
#include "platform/ui/ControlBevels.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/DragTypes.h"
#include "platform/ui/InputTypes.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/WindowHandles.h"
#include "platform/ui/WindowStyles.h"

#include <memory>
#include <optional>
#include <vector>

class TCanvas;
class TContextMenu;
class TControl;
class TCustomAction;
class TDragImageList;
class TWinControl;

// The mouse cursors by number: 0 and below are the stock ones, the platform's
// values; a program adds its own at positive numbers (TScreen::SetCursors).
using TCursor = SmallInt;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;
constexpr TCursor crSize = crSizeAll;

// The reading order and alignment of a control's text, in the platform's order:
// right to left in both, right-to-left reading with the alignment kept, or
// right-to-left reading only (the alignment and scroll bar kept).
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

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
    // The size raised to the minimums only.
    Integer AtLeastMinWidth(Integer width) const { return FMinWidth > 0 && width < FMinWidth ? FMinWidth : width; }
    Integer AtLeastMinHeight(Integer height) const { return FMinHeight > 0 && height < FMinHeight ? FMinHeight : height; }

private:
    void SetLimit(Integer value, Integer TSizeConstraints::*own, Integer TSizeConstraints::*partner, bool ownIsMinimum);
    void Change();

    TControl* FControl;
    Integer FMinWidth { 0 };
    Integer FMaxWidth { 0 };
    Integer FMinHeight { 0 };
    Integer FMaxHeight { 0 };
};

// The parent's sides a control keeps its distance to when the parent is resized.
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind, 4>;

// A visual element of a window: bounds relative to its parent, visibility, texts
// and help, and a window procedure that takes its messages.
class TControl : public TComponent {
    KELVO_CLASS(TControl, TComponent)

    // The root of the message maps; descendants declare theirs with KELVO_MESSAGE_MAP.
    static const TMessageMap& MessageMap();
    virtual const TMessageMap& GetMessageMap() const { return MessageMap(); }

    explicit TControl(TComponent* owner);
    ~TControl() override;

    // The control's message entry. It starts as a call of WndProc; code that
    // subclasses the control keeps the old value and calls it for what it leaves.
    TWndMethod WindowProc;
    // Sends a message straight to WindowProc, past the queue and the hooks.
    LRESULT Perform(Cardinal msg, WPARAM wParam = 0, LPARAM lParam = 0);
    // Hands a message to the handler that the class's message map names for it,
    // or to DefaultHandler.
    void Dispatch(TMessage& message);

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

    // The part inside the window's frame (NonClient.h); a control without a
    // window of its own has no frame.
    TRect GetClientRect() const;
    Integer ClientWidth() const { return GetClientRect().Width(); }
    Integer ClientHeight() const { return GetClientRect().Height(); }
    // Where the client area begins on the screen. A control without a parent is a
    // top-level window whose Left and Top are screen coordinates.
    TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint point) const;
    TPoint ScreenToClient(TPoint point) const;

    // Moves the control to the top or the bottom of its parent's z-order (the
    // last child is on top); a window without a parent moves within its layer of
    // the top-level windows (WindowStacking.h).
    void BringToFront();
    void SendToBack();

    // Painting. Invalidate marks the control for repainting when the message loop
    // is idle (a control without a window marks its rectangle of the parent's
    // window); Update paints what is marked at once; Repaint does both.
    virtual void Invalidate();
    virtual void Update();
    void Repaint();

    TSizeConstraints& Constraints() { return *FConstraints; }
    const TSizeConstraints& Constraints() const { return *FConstraints; }

    TWinControl* GetParent() const { return FParent; }
    // Moves the control into Parent's child list (nullptr: into none). A control
    // cannot become a child of itself or of one of its own children
    // (EInvalidOperation); the control stays where it was.
    void SetParent(TWinControl* parent);
    // In a resource a control lies inside its parent; the parent component must be
    // a windowed control (EInvalidOperation otherwise) or nullptr.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

    bool GetVisible() const { return FVisible; }
    void SetVisible(bool value);
    // Visible as a new control of the class has it: a form stores Visible only
    // when it differs.
    void SetDefaultVisible(bool value)
    {
        FDefaultVisible = value;
        SetVisible(value);
    }
    bool IsVisibleStored() const { return FVisible != FDefaultVisible; }
    // Asks the parents to bring the control into view (a notebook turns to its
    // page), then makes it visible.
    void Show();
    void Hide() { SetVisible(false); }
    // Hides the control and frees it once the message loop is back from the
    // message being handled (ControlRelease.h), so that code running in one of
    // its own handlers can finish. Releasing twice frees it once.
    virtual void Release();

    // A change sends CM_ENABLEDCHANGED.
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool value);

    // Caption and Text are one text under the platform's two names. A change
    // sends CM_TEXTCHANGED.
    const String& GetCaption() const { return FText; }
    void SetCaption(const String& value) { SetText(value); }
    const String& GetText() const { return FText; }
    void SetText(const String& value);

    // Setting it clears ParentShowHint and sends CM_SHOWHINTCHANGED.
    bool GetShowHint() const { return FShowHint; }
    void SetShowHint(bool value);

    // What the class is like and what the control is doing now.
    TControlStyle GetControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle value) { FControlStyle = value; }
    TControlState GetControlState() const { return FControlState; }
    void SetControlState(TControlState value) { FControlState = value; }

    // Font and Color. A change of either sends CM_FONTCHANGED or CM_COLORCHANGED
    // and clears ParentFont or ParentColor. While a Parent* flag is set the control
    // takes the parent's value, now and at every change of it.
    TFont& GetFont() { return *FFont; }
    const TFont& GetFont() const { return *FFont; }
    void SetFont(const TFont* value) { FFont->Assign(value); }
    TColor GetColor() const { return FColor; }
    void SetColor(TColor value);
    bool GetParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    // ParentFont as a new control of the class has it (see IsParentFontStored).
    void SetDefaultParentFont(bool value)
    {
        FDefaultParentFont = value;
        SetParentFont(value);
    }
    bool GetDefaultParentFont() const { return FDefaultParentFont; }
    bool GetParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    bool GetParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value);

    // Right-to-left text. While ParentBiDiMode is set the control reads its
    // parent's mode; setting BiDiMode clears it.
    TBiDiMode GetBiDiMode() const;
    void SetBiDiMode(TBiDiMode value);
    bool GetParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool value);
    // bdRightToLeft: the text is aligned from the right.
    bool UseRightToLeftAlignment() const { return GetBiDiMode() == bdRightToLeft; }
    // Every mode but bdLeftToRight reads from right to left.
    bool UseRightToLeftReading() const { return GetBiDiMode() != bdLeftToRight; }
    // DrawText flags for the control's mode: DT_LEFT and DT_RIGHT swapped under
    // right-to-left alignment, DT_RTLREADING added under right-to-left reading.
    Cardinal DrawTextBiDiModeFlags(Cardinal flags) const;
    Cardinal DrawTextBiDiModeFlagsReadingOnly() const;
    // The control's canvas takes its reading order: ETO_RTLREADING is set in the
    // canvas's TextFlags under right-to-left reading and cleared otherwise.
    void UpdateTextFlags(TCanvas& canvas) const;

    // While a control has the mouse capture, all mouse input comes to it; a
    // control without a window captures through its parent's.
    bool GetMouseCapture() const;
    void SetMouseCapture(bool value);

    // The cursor over the control; crDefault shows the parent's window class's
    // arrow. Screen->Cursor, when not crDefault, overrides it (Screen.cpp).
    TCursor GetCursor() const { return FCursor; }
    void SetCursor(TCursor value);
    String Hint;
    // Hint is one the program works out while it runs (a reference to a live
    // object, say): a stored form leaves it out while Hint is still Value.
    void MarkRuntimeHint(const String& value) { FRuntimeHint = value; }
    bool IsHintStored() const { return Hint != FRuntimeHint; }
    // The same for a colour the program shows while it runs: a stored form leaves
    // Color out while it is still Value (and always while ParentColor is set).
    void MarkRuntimeColor(TColor value) { FRuntimeColor = value; }
    bool IsColorStored() const { return !FParentColor && !(FRuntimeColor && *FRuntimeColor == FColor); }
    Integer HelpContext { 0 };

    // The menu a context request pops up (WM_CONTEXTMENU: the right button
    // released over the control, the context key, Shift+F10); nullptr for none.
    // The control forgets a menu that is freed.
    TContextMenu* GetPopupMenu() const;
    void SetPopupMenu(TContextMenu* value);

    // The action the control shows and runs; nullptr for none (ControlAction.cpp).
    // Assigning one hands its state to the control at once (ActionChange); later
    // changes of the action stay with it. A click runs the action while the
    // control has no OnClick of its own. The control forgets an action that is freed.
    TCustomAction* GetAction() const;
    void SetAction(TCustomAction* value);

    // Anchored to both sides of an axis the control stretches with its parent,
    // to the far side alone it moves, to neither it stays centred. The bounds
    // and the parent's size at the last move in code are the reference.
    TAnchors GetAnchors() const { return FAnchors; }
    void SetAnchors(TAnchors value);

    // Where the control places itself in its parent (ControlAlign.cpp). An aligned
    // control keeps only its size across the side it stands on; a change realigns
    // the parent's children.
    TAlign GetAlign() const { return FAlign; }
    void SetAlign(TAlign value);

    // Drag and drop (DragDrop.cpp). DragCursor shows over a control that accepts
    // the drop, crNoDrop over one that refuses it.
    TDragMode DragMode { dmManual };
    TDragKind DragKind { dkDrag };
    TCursor DragCursor { crDrag };
    // Starts dragging the control (docking it with DragKind dkDock): at once, or
    // once the mouse has moved Threshold pixels (-1: Mouse().DragThreshold) from
    // where it is now. OnStartDrag (or OnStartDock) fires here; the control holds
    // the mouse capture until the drag ends with a release, EndDrag, CancelDrag or
    // Esc. A press the control is still holding is released first. A form cannot
    // be dragged (EInvalidOperation); a second drag does not start while one runs.
    void BeginDrag(bool immediate, Integer threshold = -1);
    // Ends this control's drag, dropping on the control under the mouse or not.
    void EndDrag(bool drop);
    bool Dragging() const;
    // The pictures a drag of the control carries; nullptr for none.
    virtual TDragImageList* GetDragImages() { return nullptr; }
    // Whether a drop of Source at (X, Y) would be taken: OnDragOver answers, with
    // Accept starting True; without a handler the drop is refused.
    virtual void DragOver(TObject* source, Integer x, Integer y, TDragState state, bool& accept);
    // A drop that DragOver accepted; fires OnDragDrop.
    virtual void DragDrop(TObject* source, Integer x, Integer y);

    TNotifyEvent OnResize;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseWheelEvent OnMouseWheel;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;
    TStartDragEvent OnStartDrag;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;
    TStartDockEvent OnStartDock;
    TEndDragEvent OnEndDock;
    TContextPopupEvent OnContextPopup;
    // The root methods a resource bound these events to (ControlProperties.h).
    String OnStartDragMethod, OnDragOverMethod, OnDragDropMethod, OnEndDragMethod;
    String OnStartDockMethod, OnEndDockMethod, OnContextPopupMethod;
    String OnResizeMethod, OnClickMethod, OnDblClickMethod, OnMouseDownMethod, OnMouseMoveMethod, OnMouseUpMethod;

protected:
    // A drag of the control begins: OnStartDrag, which may make the drag object.
    virtual void DoStartDrag(TDragObject*& dragObject);
    // The drag ended on Target (nullptr and 0, 0 when nothing took it): OnEndDrag.
    virtual void DoEndDrag(TObject* target, Integer x, Integer y);
    virtual void DoStartDock(TDragDockObject*& dragObject);
    // The dock drag ended; Target is the site that took the control, or nullptr.
    virtual void DoEndDock(TObject* target, Integer x, Integer y);
    // The drag was cancelled (CancelDrag, Esc, the capture lost), after DoEndDrag.
    virtual void DragCanceled() {}
    // A context request: OnContextPopup, before the pop-up menu.
    virtual void DoContextPopup(TPoint mousePos, bool& handled);
    // A left button press and release inside the control; fires OnClick, or
    // without one runs the action (not while designing).
    virtual void Click();
    // The action's caption, hint, enabled and visible state become the control's.
    // CheckDefaults (the action is still being read with its form) takes each
    // only where the control still has its starting value, so what the form
    // stored for the control stays.
    virtual void ActionChange(const TCustomAction& action, bool checkDefaults);
    // A left double click; fires OnDblClick.
    virtual void DblClick();
    // OnMouseWheel, and unless it handled the turn, DoMouseWheelDown or Up for each
    // whole notch turned so far; True when handled.
    virtual bool DoMouseWheel(TShiftState shift, Integer wheelDelta, TPoint mousePos);
    virtual bool DoMouseWheelDown(TShiftState shift, TPoint mousePos);
    virtual bool DoMouseWheelUp(TShiftState shift, TPoint mousePos);
    // Mouse input at client coordinates; they fire the OnMouse* events.
    virtual void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y);
    virtual void MouseMove(TShiftState shift, Integer x, Integer y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y);

    // Dispatches the message; descendants handle messages before or after it.
    virtual void WndProc(TMessage& message);
    // Messages that no handler takes. A control without a window leaves them be.
    virtual void DefaultHandler(TMessage& message);
    // From a handler: the handling the ancestor's map gives the message
    // (DispatchInherited(inherited::MessageMap(), message)).
    void DispatchInherited(const TMessageMap& map, TMessage& message);

    // After the width or the height changed; fires OnResize.
    virtual void Resize();
    // After Visible changed, before CM_VISIBLECHANGED.
    virtual void VisibleChanged() {}
    // After Enabled changed, before CM_ENABLEDCHANGED.
    virtual void EnabledChanged() {}
    // After SetBounds changed the position or the size, before Resize.
    virtual void BoundsChanged(bool moved, bool resized);
    // Asks the parent to realign its children around this one.
    virtual void RequestAlign();

private:
    friend class TSizeConstraints;
    // The drag reaches the drag and dock events.
    friend class TDragControlObject;
    friend class TDragDockObject;
    friend struct TDragEvents;
    // The limits changed: the current size is brought within them.
    void ConstraintsChanged() { SetBounds(FLeft, FTop, FWidth, FHeight); }
    // A control without a window marks Bounds of its parent's window for repainting.
    void InvalidateParentArea(const TRect& bounds) const;
    void FontChanged();
    // The button and wheel state the mouse messages leave, kept before dispatch.
    void TrackMouseState(TMessage& message);
    void WMMouse(TMessage& message);
    void WMMouseWheel(TMessage& message);
    void CMMouseWheel(TMessage& message);
    void CMHitTest(TMessage& message);
    void CMParentFontChanged(TMessage& message);
    void CMParentColorChanged(TMessage& message);
    void CMParentShowHintChanged(TMessage& message);
    void CMBiDiModeChanged(TMessage& message);
    void CMParentBiDiModeChanged(TMessage& message);
    void WMContextMenu(TMessage& message);
    // A right release turns into a context request, windowless or not.
    void RequestContextMenu(TMessage& message);
    // A request no handler or menu took goes on to the parent.
    void PassContextMenuOn(TMessage& message);
    friend class TWinControl;
    // The parent was resized: anchored bounds follow it.
    void FollowAnchors();
    // The present bounds and parent size become the anchors' reference.
    void KeepAnchorReference();

    TWinControl* FParent { nullptr };
    // In the parent's tab order list (a windowed control); read where the control's
    // own type is no longer known, as in its base destructor.
    bool FInTabList { false };
    TAlign FAlign { alNone };
    TAnchors FAnchors { akLeft, akTop };
    TRect FAnchorBounds;
    TSize FAnchorParentSize;
    bool FFollowingAnchors { false };
    TGuardedRef<TContextMenu> FPopupMenu;
    TGuardedRef<TCustomAction> FAction;
    std::unique_ptr<TSizeConstraints> FConstraints;
    Integer FLeft { 0 };
    Integer FTop { 0 };
    Integer FWidth { 0 };
    Integer FHeight { 0 };
    String FText;
    bool FVisible { true };
    bool FDefaultVisible { true };
    bool FEnabled { true };
    bool FShowHint { false };
    bool FParentShowHint { true };
    TBiDiMode FBiDiMode { bdLeftToRight };
    bool FParentBiDiMode { true };
    std::unique_ptr<TFont> FFont;
    TColor FColor { clWindow };
    bool FParentFont { true };
    bool FDefaultParentFont { true };
    bool FParentColor { true };
    TControlStyle FControlStyle { kDefaultControlStyle };
    TControlState FControlState;
    // Wheel turns short of a whole notch, kept for the next turn.
    Integer FWheelAccumulator { 0 };
    TCursor FCursor { crDefault };
    String FRuntimeHint;
    std::optional<TColor> FRuntimeColor;
};

// A control with a window of its own, which holds other controls. It frees its
// child controls with itself, whoever owns them, as the platform does.
//
// The window is made when it is first needed (GetHandle, HandleNeeded), when a
// form is shown, and for a visible child whose parent has its window; making a
// window makes those of its visible windowed children. Its handle is gone again
// when the control is freed, moves to another parent or is recreated; a new
// window gets a new handle.
class TWinControl : public TControl {
    KELVO_CLASS(TWinControl, TControl)
    KELVO_MESSAGE_MAP()

    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    Integer ControlCount() const { return static_cast<Integer>(FControls.size()); }
    // Index 0..ControlCount-1, bottom of the z-order first; EListError otherwise.
    TControl* Controls(Integer index) const;
    // True when Control is this control or lies anywhere below it.
    bool ContainsControl(const TControl* control) const;
    // Brings the child Control into view: here by asking the own parent to show
    // this control; a notebook or page control turns to the page first.
    virtual void ShowControl(TControl* control);
    // Hands Message to each child control in turn until one sets a Result.
    void Broadcast(TMessage& message);
    // The child controls that Root owns, bottom of the z-order first.
    void GetChildren(const TGetChildProc& proc, TComponent* root) override;

    void Invalidate() override;
    void Update() override;
    // Sends the message (wParam and lParam 0) to every child control.
    void NotifyControls(Cardinal msg);
    // The topmost child control at Pos (client coordinates) that is visible,
    // enabled unless AllowDisabled, and windowless unless AllowWinControls.
    TControl* ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls = false) const;

    // The window's handle, made when there is none. A child whose parents have no
    // window raises EInvalidOperation. While the control is being freed it is 0.
    HWND GetHandle();
    bool HandleAllocated() const { return FHandle != 0; }
    void HandleNeeded();
    // Makes the window anew with fresh CreateParams; nothing happens while there
    // is no window.
    void RecreateWnd();
    // Hides the control and posts its window CM_RELEASE, which frees it when the
    // message loop comes to it: code running in one of its own handlers (a form's
    // button, a pop-up list's click) can still finish. Releasing twice frees it
    // once.
    void Release() override;

    // The styles the window was made with (0 while there is none).
    const TCreateParams& WindowParams() const { return FWindowParams; }

    // The bevels of the non-client area, inside the frame of the window styles
    // (ControlBevels.h). With BevelKind not bkNone each side in BevelEdges takes
    // BevelExtent pixels, which DefWindowProc paints. Every change has the window
    // system calculate and paint the frame anew.
    TBevelEdges GetBevelEdges() const { return FBevelEdges; }
    void SetBevelEdges(TBevelEdges value);
    TBevelCut GetBevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value);
    TBevelCut GetBevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value);
    TBevelKind GetBevelKind() const { return FBevelKind; }
    void SetBevelKind(TBevelKind value);
    // Widths below 1 become 1.
    TBevelWidth GetBevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(TBevelWidth value);
    // 0 with bkNone, else BevelWidth for each of BevelInner and BevelOuter that is not bvNone.
    Integer BevelExtent() const;
    // Off, bevels are drawn in one colour (BF_MONO). A change sends CM_CTL3DCHANGED
    // and clears ParentCtl3D; while ParentCtl3D is set the control takes its
    // parent's Ctl3D, now and at every change of it.
    bool GetCtl3D() const { return FCtl3D; }
    void SetCtl3D(bool value);
    bool GetParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool value);

    // The input method's state and name for the control. The window system has no
    // input methods: they are kept and streamed for the program's resources.
    TImeMode ImeMode { imDontCare };
    String ImeName;

    // Child alignment (ControlAlign.cpp): the children with an Align other than
    // alNone are placed along the client area's sides, top and bottom first,
    // then left and right, then alClient over the rest; each side in the order
    // the children stand on it. It runs again when the control is resized, an
    // aligned child is shown, hidden, moved or sized, and an Align changes.
    // Between DisableAlign and EnableAlign (nested) it waits, and runs once at the end.
    void DisableAlign();
    void EnableAlign();
    bool AlignDisabled() const { return FAlignLevel != 0; }
    void Realign();

    // Docking (ControlDocking.cpp): a dock site takes the controls dragged onto it
    // with DragKind dkDock, when its DockOver accepts them.
    bool DockSite { false };
    TDockOverEvent OnDockOver;
    TDockDropEvent OnDockDrop;
    String OnDockOverMethod, OnDockDropMethod;
    // Whether Source may dock here: OnDockOver answers, with Accept starting True.
    virtual void DockOver(TDragDockObject* source, Integer x, Integer y, TDragState state, bool& accept);
    // The control moves into this site (its Align the drop's DropAlign when that
    // is not alNone), then OnDockDrop.
    virtual void DockDrop(TDragDockObject* source, Integer x, Integer y);
    // Has the window system calculate and paint the frame anew (SWP_FRAMECHANGED),
    // after anything that a WM_NCCALCSIZE handler reads has changed.
    void FrameChanged();

    // Focus. CanFocus: this control and every parent are visible and enabled, and
    // the chain ends in a window that exists or can be made. SetFocus raises
    // EInvalidOperation when it cannot.
    bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();

    // The position among the parent's windowed children in tab order (-1 without
    // a parent). Out-of-range values move the control to the end.
    Integer GetTabOrder() const;
    void SetTabOrder(Integer value);
    bool GetTabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    // TabStop as a new control of the class has it: a form stores TabStop only
    // when it differs.
    void SetDefaultTabStop(bool value) { FTabStop = FDefaultTabStop = value; }
    bool IsTabStopStored() const { return FTabStop != FDefaultTabStop; }
    // Every windowed control below this one, in tab order, parents before children.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    // The control after (or before) Current in tab order, going round, that can take
    // the focus; with CheckTabStop only tab stops, with CheckParent only direct
    // children. Current nullptr starts at the beginning (or the end).
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const;
    // Focuses FindNextControl's tab stop (any child when CheckTabStop is False).
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    // The root methods a resource bound these events to (ControlProperties.h).
    String OnEnterMethod, OnExitMethod, OnKeyDownMethod, OnKeyPressMethod, OnKeyUpMethod;

protected:
    // The focus came into or left this control (CM_ENTER, CM_EXIT).
    virtual void DoEnter();
    virtual void DoExit();
    // Key events; the handler may change the key, and 0 swallows it.
    virtual void KeyDown(Word& key, TShiftState shift);
    virtual void KeyUp(Word& key, TShiftState shift);
    virtual void KeyPress(WideChar& key);
    // The form's KeyPreview first, then KeyDown; True when the key was swallowed.
    // The changed key is written back into the message.
    bool DoKeyDown(TMessage& message);
    bool DoKeyUp(TMessage& message);
    bool DoKeyPress(TMessage& message);

    virtual void CreateParams(TCreateParams& params);
    // Makes the window from CreateParams; a child style without a parent window
    // raises EInvalidOperation.
    virtual void CreateWnd();
    // Takes the window away. Freeing the control does not call it.
    virtual void DestroyWnd();
    // The child windows' handles go first, then this one's.
    void DestroyHandle();

    // WM_PAINT: PaintWindow draws the control on the window's canvas (clipped to
    // the update rectangle), then PaintControls its windowless children in z-order.
    virtual void PaintWindow(TCanvas& dc);
    void PaintControls(TCanvas& dc);

    // Mouse messages over a windowless child, or captured by one, go on to it.
    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void BoundsChanged(bool moved, bool resized) override;
    void Loaded() override;

    // Places the aligned children inside Rect (the client area). Control, when
    // not nullptr, is the child that asked: it goes before the children it ties
    // with on its side.
    virtual void AlignControls(TControl* control, TRect& rect);
    // Realigns around Control unless alignment is disabled (then it waits).
    void AlignControl(TControl* control);

    // Frees the child controls and then the owned components while this object is
    // still whole, so their destructors and the Notification calls they cause reach
    // a live parent and owner. The windows go first, so no message reaches a
    // control that is half gone. A descendant whose members those calls may reach
    // calls it in its own destructor.
    void DestroyChildren();

private:
    friend class TControl;
    friend bool CalculateWindowFrame(HWND handle);
    friend TFrameInsets WindowFrame(const TControl& control);
    friend Integer SetWindowLongW(HWND handle, Integer index, Integer value);
    void InsertChild(TControl* control);
    void RemoveChild(TControl* control);
    void CreateHandle();
    void CreateChildHandles();
    // The window and those of the children leave the window table, without messages.
    void ReleaseHandles();
    void CMRecreateWnd(TMessage& message);
    void CMRelease(TMessage& message);
    void WMPaint(TMessage& message);
    void WMSetFocus(TMessage& message);
    void CMEnter(TMessage& message);
    void CMExit(TMessage& message);
    void CMChildKey(TMessage& message);
    void CMDialogKey(TMessage& message);
    void CNKeyDown(TMessage& message);
    void CNChar(TMessage& message);
    void WMKeyDown(TMessage& message);
    void WMKeyUp(TMessage& message);
    void WMChar(TMessage& message);
    void CMFontChanged(TMessage& message);
    void CMColorChanged(TMessage& message);
    void CMShowHintChanged(TMessage& message);
    // The children that follow the mode hear of it.
    void CMBiDiModeChanged(TMessage& message);
    void CMParentCtl3DChanged(TMessage& message);
    void WMCaptureChanged(TMessage& message);
    // Hands a mouse message to the windowless child it concerns; True when it did.
    bool ForwardMouseToChild(TMessage& message);
    // Hidden or disabled: the form moves the focus off this control and its children.
    void RemoveFocus();
    // A form with KeyPreview sees the key before the control does.
    bool PreviewedByForm(bool (TWinControl::*handler)(TMessage&), TMessage& message);
    // Runs KeyDown or KeyUp on the message's key and writes the key back; True when swallowed.
    bool RunKeyEvent(void (TWinControl::*event)(Word&, TShiftState), TMessage& message);

    std::vector<TControl*> FControls;
    // The windowed children in tab order.
    std::vector<TWinControl*> FTabList;
    // The tab order asked for while there was no parent.
    Integer FPendingTabOrder { -1 };
    bool FTabStop { false };
    bool FDefaultTabStop { false };
    TCreateParams FWindowParams;
    HWND FHandle { 0 };
    // The non-client area of the window, as its last WM_NCCALCSIZE answered.
    TFrameInsets FNonClient;
    TBevelEdges FBevelEdges { kAllBevelEdges };
    TBevelCut FBevelInner { bvRaised };
    TBevelCut FBevelOuter { bvLowered };
    TBevelKind FBevelKind { bkNone };
    TBevelWidth FBevelWidth { 1 };
    bool FCtl3D { true };
    bool FParentCtl3D { true };
    Integer FAlignLevel { 0 };
    // A realignment asked for while alignment was disabled.
    bool FAlignPending { false };
};

// The control that has the mouse capture, windowless or not; nullptr for none.
// Setting one (nullptr: none) takes the capture from whoever had it.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);
// A control that goes away takes its capture with it.
void ForgetCaptureControl(const TControl* control);

// Window functions by handle. An unknown handle answers False, 0 or an empty rectangle.
// Visible: the window and all its parents are visible.
bool IsWindowVisible(HWND handle);
bool IsWindowEnabled(HWND handle);
// GWL_STYLE (with WS_VISIBLE and WS_DISABLED as the control is now) or GWL_EXSTYLE.
Integer GetWindowLongW(HWND handle, Integer index);
// Changes GWL_STYLE (WS_VISIBLE and WS_DISABLED stay as the control is) or
// GWL_EXSTYLE; answers the value before, 0 for an unknown handle. The styles last
// until the window is made anew.
Integer SetWindowLongW(HWND handle, Integer index, Integer value);
// The window's rectangle in screen coordinates.
bool GetWindowRect(HWND handle, TRect& rect);
// What the platform does with a message no handler took.
LRESULT DefWindowProcW(HWND handle, Cardinal msg, WPARAM wParam, LPARAM lParam);
