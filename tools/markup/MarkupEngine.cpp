#include "tools/markup/MarkupEngine.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"
#include "platform/rtl/Math.h"
#include "tools/markup/MarkupArguments.h"
#include "tools/markup/MarkupCodes.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr WideChar Blank = u' ';
constexpr WideChar Accelerator = u'&';
const String CourierFontName = u"Courier New";
const String SymbolFontName = u"Symbol";
const String ParagraphBreak = u"\r\n";
// An empty paragraph is drawn as one blank, so that it still takes a line.
const String EmptyParagraph = u" ";

// Outside the symbol mode a run is never smaller than this; no run is larger
// than the other bound, so a wild "!P" cannot ask the renderer for a huge face.
constexpr Integer SmallestTextSize = 7;
constexpr Integer SmallestSymbolSize = 1;
constexpr Integer LargestTextSize = 1000;

// What a code works on: the canvas and the state that outlives a single run.
struct TMarkupState {
    TCanvas& Canvas;
    TFont BaseFont;
    TColor StartBrushColor;
    TBrushStyle StartBrushStyle;
    Integer BaseSize { 0 };
    Integer Step { 0 };
    bool Symbol { false };

    TFont& Font() { return Canvas.Font(); }
};

// The part of the state that a measuring pass may change and must give back.
struct TSavedState {
    TFont Font;
    TColor BrushColor { 0 };
    TBrushStyle BrushStyle { bsSolid };
    Integer BaseSize { 0 };
    Integer Step { 0 };
    bool Symbol { false };
};

enum class TArgumentKind { None, Number, Name };

// A code's effect; Number is the accepted number argument, Argument the text one.
using TCodeEffect = void (*)(TMarkupState& state, StringView argument, Integer number);

struct TCodeRule {
    WideChar Code;
    TArgumentKind Argument;
    TCodeEffect Effect;
};

void SetStyle(TMarkupState& state, TFontStyle style, bool on)
{
    TFontStyles styles = state.Font().GetStyle();
    state.Font().SetStyle(on ? styles.Include(style) : styles.Exclude(style));
}

void RestoreBaseLook(TMarkupState& state)
{
    state.Font().SetName(state.BaseFont.GetName());
    state.Font().SetStyle(state.BaseFont.GetStyle());
    state.Font().SetColor(state.BaseFont.GetColor());
    state.Symbol = false;
}

void BaseColor(TMarkupState& state, StringView, Integer) { state.Font().SetColor(state.BaseFont.GetColor()); }

const TCodeRule CodeRules[] = {
    { u'B', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { SetStyle(s, fsBold, true); } },
    { u'b', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { SetStyle(s, fsBold, false); } },
    { u'I', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { SetStyle(s, fsItalic, true); } },
    { u'i', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { SetStyle(s, fsItalic, false); } },
    { u'U', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { SetStyle(s, fsUnderline, true); } },
    { u'u', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { SetStyle(s, fsUnderline, false); } },
    { u'S', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { SetStyle(s, fsStrikeOut, true); } },
    { u's', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { SetStyle(s, fsStrikeOut, false); } },
    { u'H', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { s.Font().SetName(CourierFontName); } },
    { u'h', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { s.Font().SetName(s.BaseFont.GetName()); } },
    { u'f', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { s.Font().SetName(s.BaseFont.GetName()); } },
    { u'^', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) {
         s.Font().SetName(SymbolFontName);
         s.Symbol = true;
     } },
    { u'~', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { RestoreBaseLook(s); } },
    { u'_', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) {
         s.Font().Assign(&s.BaseFont);
         s.BaseSize = s.BaseFont.GetSize();
         s.Symbol = false;
         s.Step = 0;
     } },
    { u'C', TArgumentKind::Number, [](TMarkupState& s, StringView, Integer n) { s.Font().SetColor(n); } },
    { u'G', TArgumentKind::Number, [](TMarkupState& s, StringView, Integer n) { s.Canvas.Brush().SetColor(n); } },
    { u'P', TArgumentKind::Number, [](TMarkupState& s, StringView, Integer n) { s.BaseSize = n; } },
    { u'F', TArgumentKind::Name, [](TMarkupState& s, StringView name, Integer) { s.Font().SetName(String(name)); } },
    { u'L', TArgumentKind::Name, BaseColor },
    { u'l', TArgumentKind::None, BaseColor },
    { u'c', TArgumentKind::None, BaseColor },
    // The start brush comes back whole: a clear brush stays clear instead of
    // painting the start colour behind every following run.
    { u'g', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) {
         s.Canvas.Brush().SetColor(s.StartBrushColor);
         s.Canvas.Brush().SetStyle(s.StartBrushStyle);
     } },
    { u'p', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { s.BaseSize = s.BaseFont.GetSize(); } },
    { u'+', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { ++s.Step; } },
    { u'-', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { --s.Step; } },
    { u'=', TArgumentKind::None, [](TMarkupState& s, StringView, Integer) { s.Step = 0; } },
};

const TCodeRule* CodeRuleFor(WideChar code)
{
    for (const TCodeRule& rule : CodeRules) {
        if (rule.Code == code)
            return &rule;
    }
    return nullptr;
}

// Puts the canvas font and brush back as they were when drawing began, also when
// drawing fails: a "!G" without its "!g" must not colour what is drawn next.
class TCanvasRestorer {
public:
    TCanvasRestorer(TCanvas& canvas, const TMarkupState& state) : FCanvas(canvas), FState(state) {}
    ~TCanvasRestorer()
    {
        FCanvas.Font().Assign(&FState.BaseFont);
        FCanvas.Brush().SetColor(FState.StartBrushColor);
        FCanvas.Brush().SetStyle(FState.StartBrushStyle);
    }
    TCanvasRestorer(const TCanvasRestorer&) = delete;
    TCanvasRestorer& operator=(const TCanvasRestorer&) = delete;

private:
    TCanvas& FCanvas;
    const TMarkupState& FState;
};

class TMarkupPainter {
public:
    TMarkupPainter(TCanvas& canvas, TRect& rect, Double lineFactor, Cardinal flags, Byte align)
        : FState { canvas, {}, canvas.Brush().GetColor(), canvas.Brush().GetStyle() }
        , FRect(rect)
        , FLineFactor(lineFactor)
        , FCalcRect((flags & DT_CALCRECT) != 0)
        , FWordBreak((flags & DT_WORDBREAK) != 0)
        , FPrefix((flags & DT_NOPREFIX) == 0)
        , FAlign(align)
    {
        FState.BaseFont.Assign(&canvas.Font());
        FState.BaseSize = FState.BaseFont.GetSize();
        FBaseHeight = canvas.TextHeight(u"Wy");
        FRightEdge = rect.Left;
        FBottom = rect.Top;
        FLineTop = rect.Top;
        FY = rect.Top;
    }

    void Paint(StringView text)
    {
        TCanvasRestorer restorer(Canvas(), FState);
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find(ParagraphBreak, start);
            if (end == StringView::npos)
                end = text.size();
            const StringView paragraph = text.substr(start, end - start);
            PaintParagraph(paragraph.empty() ? StringView(EmptyParagraph) : paragraph);
            start = end + ParagraphBreak.size();
        }
        if (FCalcRect)
            FRect.Right = FRightEdge;
    }

private:
    TCanvas& Canvas() { return FState.Canvas; }
    bool Writes() const { return !FCalcRect && !FInMeasuringPass; }

    void PaintParagraph(StringView paragraph)
    {
        FParagraph = paragraph;
        const TMarkupArgumentEnds argumentEnds(paragraph);
        FArgumentEnds = &argumentEnds;
        std::size_t lineStart = 0;
        while (lineStart < paragraph.size())
            lineStart = PaintLine(lineStart);
        FArgumentEnds = nullptr;
    }

    // One line from LineStart; returns where the next line starts.
    std::size_t PaintLine(std::size_t lineStart)
    {
        FX = FRect.Left;
        ApplyRunFont();
        std::size_t lineEnd = FParagraph.size();
        if (FWordBreak || (!FCalcRect && FAlign != MarkupAlignLeft))
            FX = LineStartX(MeasureLine(lineStart, lineEnd));
        if (!FFirstLine)
            FLineTop += FRaise;
        // Again, so that the first run sits on the line's final top.
        ApplyRunFont();
        WalkRuns(lineStart, lineEnd, false);
        if (FFirstLine)
            FRaise = 0;
        FFirstLine = false;
        FLineTop = FBottom + FRaise;
        FY = FLineTop;
        if (FCalcRect && FX > FRightEdge) {
            FRightEdge = FX;
            FRect.Bottom = FLineTop;
        }
        return lineEnd;
    }

    // The measuring pass: the width of the line from LineStart, whose end it
    // sets, on a copy of the state; the raise becomes the line's own.
    Integer MeasureLine(std::size_t lineStart, std::size_t& lineEnd)
    {
        TSavedState saved;
        SaveState(saved);
        FInMeasuringPass = true;
        FRaise = 0;
        FX = 0;
        if (FWordBreak)
            lineEnd = WrapLine(lineStart);
        else
            WalkRuns(lineStart, lineEnd, false);
        const Integer width = FX;
        FInMeasuringPass = false;
        RestoreState(saved);
        return width;
    }

    // Takes words while the running width stays within the rectangle; a first
    // word too wide for it stays alone on its line, unbroken.
    std::size_t WrapLine(std::size_t lineStart)
    {
        const Int64 maxWidth = Int64(FRect.Right) - FRect.Left;
        std::size_t wordStart = lineStart;
        for (bool firstWord = true;; firstWord = false) {
            const Integer widthBefore = FX;
            const std::size_t wordEnd = WalkRuns(wordStart, FParagraph.size(), true);
            const bool overflows = FX > maxWidth;
            if (overflows && !firstWord) {
                FX = widthBefore;
                return wordStart;
            }
            if (wordEnd >= FParagraph.size())
                return FParagraph.size();
            FX += Canvas().TextWidth(String(1, Blank));
            if (overflows)
                return wordEnd + 1;
            wordStart = wordEnd + 1;
        }
    }

    Integer LineStartX(Integer width) const
    {
        switch (FAlign) {
        case MarkupAlignRight: return static_cast<Integer>(Int64(FRect.Right) - width);
        case MarkupAlignCenter:
            return static_cast<Integer>(Round(FRect.Left + (Extended(FRect.Right) - FRect.Left - width) / 2));
        default: return FRect.Left;
        }
    }

    // Draws (or measures) Paragraph[From, To) run by run. With StopAtBlank the
    // walk ends at the first blank that is plain text (a word's end); returns
    // where it stopped.
    std::size_t WalkRuns(std::size_t from, std::size_t to, bool stopAtBlank)
    {
        String run;
        std::size_t i = from;
        while (i < to) {
            const WideChar ch = FParagraph[i];
            if (ch == MarkupCodeStart && i + 1 < to && IsMarkupCodeAt(FParagraph, i)) {
                i = WalkCode(run, i, to);
                continue;
            }
            if (ch == Accelerator && FPrefix && i + 1 < to) {
                const WideChar marked = FParagraph[i + 1];
                if (marked == Accelerator) {
                    run += Accelerator;
                } else {
                    WriteRun(run);
                    WriteAccelerated(marked);
                }
                i += 2;
                continue;
            }
            if (stopAtBlank && ch == Blank)
                break;
            run += ch;
            ++i;
        }
        WriteRun(run);
        return i;
    }

    // The code at Index; returns the index after it and its argument.
    std::size_t WalkCode(String& run, std::size_t index, std::size_t to)
    {
        const WideChar code = FParagraph[index + 1];
        if (IsMarkupEscape(code)) {
            run += code;
            return index + 2;
        }
        const TCodeRule* rule = CodeRuleFor(code);
        if (!rule) {
            run += FParagraph.substr(index, 2);
            return index + 2;
        }
        WriteRun(run);
        std::size_t next = index + 2;
        StringView argument;
        Integer number = 0;
        bool accepted = true;
        if (rule->Argument != TArgumentKind::None) {
            const std::size_t end = FArgumentEnds->From(next);
            accepted = end != TMarkupArgumentEnds::None && end < to;
            if (accepted) {
                argument = FParagraph.substr(next, end - next);
                accepted = rule->Argument == TArgumentKind::Number ? ReadMarkupNumber(argument, number)
                                                                    : IsMarkupNameAccepted(argument);
            }
            if (accepted)
                next = end + 1;
        }
        // A bad argument costs the code its two characters; the argument stays as text.
        if (accepted)
            rule->Effect(FState, argument, number);
        ApplyRunFont();
        return next;
    }

    void WriteRun(String& run)
    {
        if (run.empty())
            return;
        if (Writes())
            Canvas().TextOut(FX, FY, run);
        FX += Canvas().TextWidth(run);
        run.clear();
    }

    // The accelerator's character underlined; the underline ends with it, also one set by "!U".
    void WriteAccelerated(WideChar marked)
    {
        SetStyle(FState, fsUnderline, true);
        String run(1, marked);
        WriteRun(run);
        SetStyle(FState, fsUnderline, false);
    }

    // Size and vertical place of the runs that follow, from the base size, the
    // step and the symbol mode.
    void ApplyRunFont()
    {
        const Integer steps = std::abs(FState.Step);
        const Extended shrink = IntPower(0.8L, steps);
        const Extended lift = 1 - IntPower(0.85L, steps);
        Integer size = static_cast<Integer>(Round(FState.BaseSize * shrink));
        size = std::clamp(size, FState.Symbol ? SmallestSymbolSize : SmallestTextSize, LargestTextSize);
        TFont& font = FState.Font();
        font.SetSize(size);
        font.SetOrientation(0);
        const Extended lineTop = FLineTop;
        const Extended height = FBaseHeight;
        Extended symbolShift = 0;
        if (FState.Symbol)
            symbolShift = FState.Step == 0 ? Canvas().TextHeight(u"D") - height : 0.2L * size;
        if (FState.Step == 0)
            FY = static_cast<Integer>(lineTop - (FState.Symbol ? symbolShift : 0));
        else if (FState.Step > 0)
            FY = static_cast<Integer>(Round(lineTop - lift * height - symbolShift));
        else
            FY = static_cast<Integer>(Round(lineTop + lift * 2 * height - symbolShift));
        const Integer runHeight = static_cast<Integer>(Round(Canvas().TextHeight(u"Wy") * Extended(FLineFactor)));
        FRaise = std::max(FRaise, FLineTop - FY);
        FBottom = std::max(FBottom, FY + runHeight);
        if (FCalcRect && !FInMeasuringPass) {
            FRect.Top = std::min(FRect.Top, FY);
            FRect.Bottom = FBottom;
        }
    }

    void SaveState(TSavedState& saved) const
    {
        saved.Font.Assign(&FState.Canvas.Font());
        saved.BrushColor = FState.Canvas.Brush().GetColor();
        saved.BrushStyle = FState.Canvas.Brush().GetStyle();
        saved.BaseSize = FState.BaseSize;
        saved.Step = FState.Step;
        saved.Symbol = FState.Symbol;
    }

    void RestoreState(const TSavedState& saved)
    {
        Canvas().Font().Assign(&saved.Font);
        Canvas().Brush().SetColor(saved.BrushColor);
        Canvas().Brush().SetStyle(saved.BrushStyle);
        FState.BaseSize = saved.BaseSize;
        FState.Step = saved.Step;
        FState.Symbol = saved.Symbol;
    }

    TMarkupState FState;
    TRect& FRect;
    Double FLineFactor;
    bool FCalcRect;
    bool FWordBreak;
    bool FPrefix;
    Byte FAlign;
    bool FInMeasuringPass { false };
    bool FFirstLine { true };
    Integer FBaseHeight { 0 };
    Integer FRightEdge { 0 };
    Integer FRaise { 0 };
    Integer FBottom { 0 };
    Integer FLineTop { 0 };
    Integer FX { 0 };
    Integer FY { 0 };
    StringView FParagraph;
    const TMarkupArgumentEnds* FArgumentEnds { nullptr };
};

} // namespace

void DrawMarkupText(TCanvas& canvas, StringView text, TRect& rect, Double lineFactor, Cardinal flags, Byte align)
{
    TMarkupPainter(canvas, rect, lineFactor, flags, align).Paint(text);
}
