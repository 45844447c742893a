/*
 * Draws the four message-box icons from simple shapes inside a 32-pixel square. The constructor
 * sizes the control to Size; SetKind stores the MB_ICON* value and repaints only on a change.
 * Paint sets solid pen and brush styles, then calls the drawing function for that kind, and draws
 * nothing for any other value.
 */
#include "platform/stdctrls/MessageDialogIcon.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/os/MessageBox.h"

#include <array>

KELVO_DEFINE_CLASS(TMessageDialogIcon, TGraphicControl)

namespace {

constexpr TColor kErrorRed = 0x0000D0;
constexpr TColor kInformationBlue = 0xC85A00;
constexpr TColor kWarningYellow = 0x00D2FF;

// The ellipse spans 1 to 31 on both axes, inside the 32-pixel box: the pen draws the edge and the
// brush fills the inside.
void Disc(TCanvas& canvas, TColor fill, TColor edge)
{
    canvas.Pen().SetColor(edge);
    canvas.Brush().SetColor(fill);
    canvas.Ellipse(1, 1, 31, 31);
}

// FillRect uses only the brush, so the bars get no outline.
void Bar(TCanvas& canvas, TColor color, const TRect& rect)
{
    canvas.Brush().SetColor(color);
    canvas.FillRect(rect);
}

// A white cross on a red disc.
void DrawError(TCanvas& canvas)
{
    Disc(canvas, kErrorRed, clMaroon);
    canvas.Pen().SetColor(clWhite);
    // With a 4-pixel pen, the lines (10,10)-(22,22) and (22,10)-(10,22) cross at the disc's
    // middle, (16,16).
    canvas.Pen().SetWidth(4);
    canvas.MoveTo(10, 10);
    canvas.LineTo(22, 22);
    canvas.MoveTo(22, 10);
    canvas.LineTo(10, 22);
}

// A black "!" on a yellow triangle.
void DrawWarning(TCanvas& canvas)
{
    // Apex at the top middle and base along y 29. The mark's stem (y 10 to 21) and dot (y 23 to
    // 27) are filled bars inside the triangle.
    const std::array<TPoint, 3> triangle = { { { 16, 1 }, { 31, 29 }, { 1, 29 } } };
    canvas.Pen().SetColor(clBlack);
    canvas.Brush().SetColor(kWarningYellow);
    canvas.Polygon(triangle);
    Bar(canvas, clBlack, Rect(14, 10, 18, 21));
    Bar(canvas, clBlack, Rect(14, 23, 18, 27));
}

// A white "i" on a blue disc.
void DrawInformation(TCanvas& canvas)
{
    Disc(canvas, kInformationBlue, clNavy);
    Bar(canvas, clWhite, Rect(14, 7, 18, 11));
    Bar(canvas, clWhite, Rect(14, 13, 18, 25));
    // A small bar left of the stem's top and a foot across its bottom (x 12 to 20) shape the "i".
    Bar(canvas, clWhite, Rect(12, 13, 14, 15));
    Bar(canvas, clWhite, Rect(12, 23, 20, 25));
}

// A white "?" on a blue disc.
void DrawQuestion(TCanvas& canvas)
{
    Disc(canvas, kInformationBlue, clNavy);
    canvas.Font().SetName(u"Arial");
    canvas.Font().SetHeight(-22);
    canvas.Font().SetStyle(TFontStyles { fsBold });
    canvas.Font().SetColor(clWhite);
    // A clear brush keeps the text from painting a background over the disc.
    canvas.Brush().SetStyle(bsClear);
    const String mark = u"?";
    // Centres the mark by its measured size: a mark 12 pixels wide starts at x (32 - 12) / 2 = 10.
    canvas.TextOut((TMessageDialogIcon::Size - canvas.TextWidth(mark)) / 2,
        (TMessageDialogIcon::Size - canvas.TextHeight(mark)) / 2, mark);
}

} // namespace

TMessageDialogIcon::TMessageDialogIcon(TComponent* owner) : TGraphicControl(owner)
{
    SetBounds(0, 0, Size, Size);
}

void TMessageDialogIcon::SetKind(Cardinal value)
{
    if (value == FKind) return;
    FKind = value;
    Invalidate();
}

void TMessageDialogIcon::Paint()
{
    TCanvas& canvas = Canvas();
    // Styles are set before each drawing, since DrawQuestion leaves the brush clear.
    canvas.Pen().SetStyle(psSolid);
    canvas.Brush().SetStyle(bsSolid);
    switch (FKind) {
    case MB_ICONERROR: DrawError(canvas); break;
    case MB_ICONWARNING: DrawWarning(canvas); break;
    case MB_ICONINFORMATION: DrawInformation(canvas); break;
    case MB_ICONQUESTION: DrawQuestion(canvas); break;
    default: break;
    }
}
