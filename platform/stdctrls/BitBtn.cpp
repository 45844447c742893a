/*
 * Implements the bitmap button. A table of stock kinds supplies each kind's caption, modal result,
 * Default and Cancel flags and built-in picture. SetKind copies those values into the button, and
 * Click handles the Close and Help kinds itself. PaintFace chooses the button's own glyph, or else
 * the kind's shared one; it places glyph and caption with CalcButtonLayout and draws them with
 * DrawButtonGlyph and DrawTextW. The own glyph is a bitmap owned by the button for its whole life.
 */
#include "platform/stdctrls/BitBtn.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"
#include "platform/stdctrls/BitBtnGlyphs.h"
#include "platform/stdctrls/ButtonGlyphs.h"
#include "platform/ui/Application.h"

#include <algorithm>

namespace {

// One row of the kind table: what SetKind copies into the button and which shared picture
// ShownGlyph falls back to.
struct TKindLook {
    const char16_t* Caption;
    TModalResult ModalResult;
    bool Default;
    bool Cancel;
    TBitBtnGlyph Glyph;
};

// In TBitBtnKind's order.
constexpr TKindLook kKinds[] = {
    { u"", mrNone, false, false, TBitBtnGlyph::None },
    { u"OK", mrOk, true, false, TBitBtnGlyph::Check },
    { u"Cancel", mrCancel, false, true, TBitBtnGlyph::Cross },
    { u"&Help", mrNone, false, false, TBitBtnGlyph::Question },
    { u"&Yes", mrYes, true, false, TBitBtnGlyph::Check },
    { u"&No", mrNo, false, true, TBitBtnGlyph::Cross },
    { u"&Close", mrNone, false, false, TBitBtnGlyph::Door },
    { u"Abort", mrAbort, false, false, TBitBtnGlyph::Cross },
    { u"&Retry", mrRetry, false, false, TBitBtnGlyph::None },
    { u"&Ignore", mrIgnore, false, false, TBitBtnGlyph::None },
    { u"&All", mrAll, false, false, TBitBtnGlyph::Check },
};

const TKindLook& LookOf(TBitBtnKind kind) { return kKinds[static_cast<size_t>(kind)]; }

// Kind after Caption: a loaded kind finds the caption it may not replace.
const TPublishedProperties& BitBtnProperties()
{
    // Built once. The defaults of Margin (-1) and Spacing (4) match the member initialisers in
    // TBitBtn.
    static const TPublishedProperties properties { {
        Property(u"Kind", &TBitBtn::GetKind, &TBitBtn::SetKind)
            .WithNames({ u"bkCustom", u"bkOK", u"bkCancel", u"bkHelp", u"bkYes", u"bkNo", u"bkClose", u"bkAbort",
                u"bkRetry", u"bkIgnore", u"bkAll" })
            .WithDefault(bkCustom),
        Property(u"Layout", &TBitBtn::Layout)
            .WithNames({ u"blGlyphLeft", u"blGlyphRight", u"blGlyphTop", u"blGlyphBottom" }).WithDefault(blGlyphLeft),
        Property(u"Margin", &TBitBtn::Margin).WithDefault(-1),
        Property(u"NumGlyphs", &TBitBtn::GetNumGlyphs, &TBitBtn::SetNumGlyphs).WithDefault(1),
        Property(u"Spacing", &TBitBtn::Spacing).WithDefault(4),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TBitBtn, TButton, BitBtnProperties)

String BitBtnKindCaption(TBitBtnKind kind) { return LookOf(kind).Caption; }

// FGlyph is created here and never reset, so every later use can dereference it without a null
// check.
TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), FGlyph(std::make_unique<TBitmap>()) {}

TBitBtn::~TBitBtn() = default;

void TBitBtn::SetKind(TBitBtnKind value)
{
    if (value == FKind) return;
    FKind = value;
    // Choosing bkCustom only records the kind. Caption, Default, Cancel and ModalResult all keep
    // their current values.
    if (value != bkCustom) {
        const TKindLook& look = LookOf(value);
        SetDefault(look.Default);
        SetCancel(look.Cancel);
        ModalResult = look.ModalResult;
        // While the button is loading, a non-empty caption wins. For example, a stored caption
        // "Save" with Kind bkOK stays "Save", although Default turns on and ModalResult becomes
        // mrOk. Outside loading, the kind's caption always replaces the current one.
        if (!IsLoading() || GetCaption().empty()) SetCaption(look.Caption);
    }
    Invalidate();
}

void TBitBtn::SetGlyph(const TBitmap* value)
{
    // The button keeps its own bitmap, so a pointer taken earlier from GetGlyph stays valid after
    // this call.
    FGlyph->Assign(value);
    Invalidate();
}

void TBitBtn::SetNumGlyphs(Integer value)
{
    // Out-of-range counts are pulled into 1 to 4: 0 becomes 1 and 7 becomes 4.
    FNumGlyphs = std::clamp(value, 1, 4);
    Invalidate();
}

void TBitBtn::Click()
{
    if (FKind == bkClose) {
        // A Close button on a form closes it and skips the inherited click. Without a parent form,
        // it clicks like any other button.
        if (TCustomForm* form = GetParentForm(this)) return form->Close();
    } else if (FKind == bkHelp) {
        TControl* control = this;
        while (control && control->HelpContext == 0) control = control->GetParent();
        if (control) {
            Application->HelpContext(control->HelpContext);
            return;
        }
    }
    inherited::Click();
}

const TBitmap* TBitBtn::ShownGlyph(Integer& numGlyphs) const
{
    numGlyphs = FNumGlyphs;
    // The button's own glyph keeps the NumGlyphs strip count.
    if (!FGlyph->Empty()) return FGlyph.get();
    numGlyphs = 1;
    // A kind's picture is always a single image. The result is null for bkCustom, and also for
    // kinds whose table picture is None, such as Retry or Ignore.
    return FKind == bkCustom ? nullptr : BitBtnGlyph(LookOf(FKind).Glyph);
}

void TBitBtn::PaintFace(TCanvas& dc, const TRect& area)
{
    Integer numGlyphs = 1;
    const TBitmap* glyph = ShownGlyph(numGlyphs);
    // Each picture is one slice of the strip. For example, a 64 x 16 bitmap with four glyphs gives
    // 16 x 16.
    const TSize glyphSize = glyph ? TSize { glyph->GetWidth() / numGlyphs, glyph->GetHeight() } : TSize {};
    const String& caption = GetCaption();
    dc.Font().Assign(&GetFont());
    const TButtonLayoutResult place =
        CalcButtonLayout(dc, area, {}, caption, glyphSize, Layout, Margin, Spacing);
    // A disabled button passes bsDisabled, which DrawButtonGlyph embosses when the strip has only
    // one picture.
    if (glyph) DrawButtonGlyph(dc, *glyph, numGlyphs, GetEnabled() ? bsUp : bsDisabled, place.GlyphPos);
    dc.Font().SetColor(GetEnabled() ? GetFont().GetColor() : clGrayText);
    dc.Brush().SetStyle(bsClear);
    // This is a copy because DrawTextW takes a rectangle it may change.
    TRect text = place.TextBounds;
    DrawTextW(dc, caption.data(), static_cast<Integer>(caption.size()), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
