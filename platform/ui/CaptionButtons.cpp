/*
 * Lays out, paints and handles clicks of a window's caption buttons (close, maximise or restore,
 * minimise) in its non-client frame. CaptionButtons computes the button rectangles from the window
 * style and the caption rectangle, and painting walks that list. One process-wide record holds the
 * button being pressed. A non-client press fills that record and repaints the frame; a release on
 * the same button sends the matching WM_SYSCOMMAND. Client-area moves and releases keep the frame
 * repainted, and a release clears the record.
 */
#include "platform/ui/CaptionButtons.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/FrameControl.h"
#include "platform/ui/CursorPos.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/Painting.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>

namespace {

// Only a form can count as maximised. On any other window control, the max button shows the
// maximise glyph and sends SC_MAXIMIZE.
bool IsMaximised(const TWinControl& window)
{
    const auto* form = As<TCustomForm>(&window);
    return form && form->GetWindowState() == wsMaximized;
}

void Fill(TCanvas& canvas, Integer left, Integer top, Integer width, Integer height)
{
    canvas.FillRect(Bounds(left, top, width, height));
}

// A box with a thick top, as a window's outline; Size pixels square.
void PaintWindowGlyph(TCanvas& canvas, Integer left, Integer top, Integer size)
{
    canvas.FrameRect(Bounds(left, top, size, size));
    // Filling the row below the outline's top line gives the thick top.
    Fill(canvas, left, top + 1, size, 1);
}

void PaintGlyph(TCanvas& canvas, LRESULT hitTest, bool maximised, const TRect& face)
{
    // The glyph is the face's shorter side minus 6, never under 4. A 17x15 face gives size 9, left
    // offset (17-9)/2 = 4 and top offset (15-9)/2 = 3.
    const Integer size = std::max(std::min(face.Width(), face.Height()) - 6, 4);
    const Integer left = face.Left + (face.Width() - size) / 2;
    const Integer top = face.Top + (face.Height() - size) / 2;
    if (hitTest == HTCLOSE) {
        // Two strokes two pixels wide.
        for (Integer i = 0; i < size; ++i) {
            Fill(canvas, left + i, top + i, 2, 1);
            Fill(canvas, left + size - 1 - i, top + i, 2, 1);
        }
    } else if (hitTest == HTMINBUTTON) {
        // The minimise glyph is a bar 2 pixels high along the bottom, size-2 wide.
        Fill(canvas, left, top + size - 2, size - 2, 2);
    } else if (maximised) {
        // The restore glyph is a back window outline shifted 2 right, with a front window drawn
        // solid over it. The front is then hollowed with the button face from top+4, leaving its
        // border and two solid top rows.
        const Integer small = size - 2;
        PaintWindowGlyph(canvas, left + 2, top, small);
        canvas.FillRect(Bounds(left, top + 2, small, small));
        canvas.Brush().SetColor(clBtnFace);
        canvas.FillRect(Bounds(left + 1, top + 4, small - 2, small - 3));
    } else {
        PaintWindowGlyph(canvas, left, top, size);
    }
}

Cardinal StyleOf(const TWinControl& window) { return window.WindowParams().Style; }

// The window and hit-test code that took the left press; Window 0 means no press is held.
struct TPressedButton {
    HWND Window { 0 };
    LRESULT HitTest { HTNOWHERE };
};

// A function static: one press at a time for the whole process, across all windows.
TPressedButton& PressedCaptionButton()
{
    static TPressedButton pressed;
    return pressed;
}

WPARAM CommandOf(const TWinControl& window, LRESULT hitTest)
{
    if (hitTest == HTCLOSE) return SC_CLOSE;
    if (hitTest == HTMINBUTTON) return SC_MINIMIZE;
    // The max button sends SC_RESTORE on a maximised form, else SC_MAXIMIZE.
    return IsMaximised(window) ? SC_RESTORE : SC_MAXIMIZE;
}

// The style that gives the button.
Cardinal StyleBitOf(LRESULT hitTest)
{
    if (hitTest == HTCLOSE) return WS_SYSMENU;
    return hitTest == HTMINBUTTON ? WS_MINIMIZEBOX : WS_MAXIMIZEBOX;
}

bool Allows(const TWinControl& window, LRESULT hitTest) { return (StyleOf(window) & StyleBitOf(hitTest)) != 0; }

// The button looks pressed while the left button that pressed it is held with
// the mouse on it.
bool LooksPressed(const TWinControl& window, LRESULT hitTest)
{
    const TPressedButton& pressed = PressedCaptionButton();
    // The button looks pressed only when it is this window's recorded button and the left button
    // is still down. The cursor must also hit-test to the same button, so dragging off shows it
    // raised.
    if (pressed.Window == 0 || FindControl(pressed.Window) != &window || pressed.HitTest != hitTest) return false;
    TPoint cursor;
    return GetKeyState(VK_LBUTTON) < 0 && GetCursorPos(cursor) && FrameHitTest(window, cursor) == hitTest;
}

} // namespace

std::vector<TCaptionButton> CaptionButtons(const TWinControl& window, const TRect& caption)
{
    const Cardinal style = StyleOf(window);
    std::vector<TCaptionButton> buttons;
    // Without WS_SYSMENU, or with an empty caption, there are no buttons.
    if ((style & WS_SYSMENU) == 0 || caption.IsEmpty()) return buttons;
    // For a caption 20 high at top 0 with right edge 200: height 15, width 17 and top 2. Close
    // spans 181 to 198, maximise 162 to 179 after a 2-pixel gap, and minimise 145 to 162.
    const Integer height = caption.Height() - 5;
    const Integer width = height + 2;
    const Integer top = caption.Top + 2;
    Integer right = caption.Right - 2;
    buttons.push_back({ HTCLOSE, Rect(right - width, top, right, top + height), true });
    // With neither box style, only close shows. With either one, both appear, and the missing one
    // is disabled through Allows.
    if ((style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) == 0) return buttons;
    right -= width + 2;
    buttons.push_back({ HTMAXBUTTON, Rect(right - width, top, right, top + height), Allows(window, HTMAXBUTTON) });
    right -= width;
    buttons.push_back({ HTMINBUTTON, Rect(right - width, top, right, top + height), Allows(window, HTMINBUTTON) });
    return buttons;
}

void PaintCaptionButtons(const TWinControl& window, TCanvas& canvas, const TRect& caption)
{
    const bool maximised = IsMaximised(window);
    for (const TCaptionButton& button : CaptionButtons(window, caption)) {
        // A disabled button never looks pushed, and its glyph is drawn in the shadow colour.
        const bool pushed = button.Enabled && LooksPressed(window, button.HitTest);
        DrawFrameControl(canvas, button.Rect, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(button.Enabled ? clBtnText : clBtnShadow);
        // A pushed face shows its glyph a pixel down and right.
        PaintGlyph(canvas, button.HitTest, maximised, pushed ? OffsetRect(button.Rect, 1, 1) : button.Rect);
    }
}

bool DefaultCaptionButtonMessage(HWND handle, Cardinal msg, WPARAM wParam, LRESULT& result)
{
    TPressedButton& pressed = PressedCaptionButton();
    // On and off the button held, it shows pressed or not.
    if (msg == WM_NCMOUSEMOVE && pressed.Window == handle) InvalidateFrame(handle);

    // The non-client area makes double clicks: the second press of one is a press too.
    const bool press = msg == WM_NCLBUTTONDOWN || msg == WM_NCLBUTTONDBLCLK;
    if (!press && msg != WM_NCLBUTTONUP) return false;
    // For these non-client messages, wParam carries the hit-test code.
    const auto hitTest = static_cast<LRESULT>(wParam);
    if (hitTest != HTCLOSE && hitTest != HTMAXBUTTON && hitTest != HTMINBUTTON) return false;
    // A true return tells the caller that the message is handled, with result 0.
    result = 0;
    if (press) {
        // A press on a disabled button is still recorded, but Allows stops its release from
        // sending a command.
        pressed = { handle, hitTest };
        InvalidateFrame(handle);
        return true;
    }
    // A release completes only on the window and button that were pressed; releasing elsewhere
    // just clears the record.
    const bool completes = pressed.Window == handle && pressed.HitTest == hitTest;
    // The pressed window may have been destroyed since the press, hence the IsWindow check before
    // repainting it.
    if (pressed.Window != 0 && IsWindow(pressed.Window)) InvalidateFrame(pressed.Window);
    pressed = {};
    const TWinControl* window = FindControl(handle);
    // SendMessage runs the system command before this handler returns.
    if (completes && window && Allows(*window, hitTest)) SendMessage(handle, WM_SYSCOMMAND, CommandOf(*window, hitTest), 0);
    return true;
}

void CaptionButtonsSeeClientMouse(Cardinal msg)
{
    TPressedButton& pressed = PressedCaptionButton();
    // A client-area move repaints the frame, so the pressed look follows the cursor. A client-area
    // release ends the press without any command.
    if ((msg != WM_MOUSEMOVE && msg != WM_LBUTTONUP) || pressed.Window == 0) return;
    if (IsWindow(pressed.Window)) InvalidateFrame(pressed.Window);
    if (msg == WM_LBUTTONUP) pressed = {};
}
