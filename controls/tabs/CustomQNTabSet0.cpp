/*
 * Keeps a tab strip's tab list, its selected position FCurrent and its appearance; layout, hit
 * testing and scrolling come from subclasses through pure virtuals. GetTabIndex turns the selected
 * position into the tab's id, while SetTabIndex, SetTabs and CMDialogChar all select by position
 * through SelectTab. Each appearance setter stores through StoreChanged and, only on a real
 * change, ends in PropertyChanged. PropertyChanged calls TabStyleChanged for properties that alter
 * the look, then TabsChanged. The background pattern bitmap is rebuilt whenever its colour, its
 * dithering or the system colours change.
 */
#include "controls/tabs/CustomQNTabSet0.h"

#include "controls/base/ControlConventions.h"
#include "controls/tabs/TabObject.h"
#include "controls/tabs/Tabs.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ChangedValue.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Accelerators.h"
#include "tools/drawing/ColorUtils.h"
#include "tools/drawing/ImageListBitmap.h"
#include "tools/startup/CurrentControl.h"

#include <algorithm>
#include <vector>

KELVO_DEFINE_CLASS(TCustomQNTabSet0, TCustomControl)

namespace {

// The background pattern's cell.
constexpr Integer kPatternSize = 8;

} // namespace

const TMessageMap& TCustomQNTabSet0::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TCustomQNTabSet0::WMGetDlgCode>(WM_GETDLGCODE),
        On<&TCustomQNTabSet0::CMDialogChar>(CM_DIALOGCHAR),
        On<&TCustomQNTabSet0::CMFontChanged>(CM_FONTCHANGED),
        On<&TCustomQNTabSet0::CMSysColorChange>(CM_SYSCOLORCHANGE),
        On<&TCustomQNTabSet0::CMHintShow>(CM_HINTSHOW),
    } };
    return map;
}

TCustomQNTabSet0::TCustomQNTabSet0(TComponent* owner)
    : TCustomControl(owner), FTabs(std::make_unique<TTabs>(this))
{
    // The default size is 185 by 21 pixels.
    SetBounds(0, 0, 185, 21);
    SetControlStyle({ csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks });
    SetDefaultParentFont(false);
    // The canvas carries the control's font so that tabs are measured and drawn with it;
    // CMFontChanged keeps the two in step.
    Canvas().Font().Assign(&GetFont());
    // Called last, after the member initialisers have set FBackgroundColor and FDitherBackground,
    // which the pattern reads.
    CreateBackgroundBitmap();
}

TCustomQNTabSet0::~TCustomQNTabSet0()
{
    ForgetCurrentControl(this);
    // The list's changes reach no strip on its way out.
    FTabs->TabSet = nullptr;
}

void TCustomQNTabSet0::SetTabs(const TStrings* value)
{
    // Taken first, so that the list may be given its own strings.
    std::vector<String> entries;
    // A null list gives no entries, so the strip ends up empty and is only repainted.
    for (Integer i = 0; value && i < value->Count(); ++i) entries.push_back(value->Strings(i));
    FTabs->BeginUpdate();
    FTabs->Clear();
    for (const String& entry : entries) FTabs->Add(entry);
    FTabs->EndUpdate();
    // Cleared before selecting, so SelectTab(0) finds no current tab left over from the old list.
    FCurrent = -1;
    if (FTabs->Count() > 0)
        SelectTab(0);
    else
        Invalidate();
}

Integer TCustomQNTabSet0::GetTabIndex() const
{
    // A stale FCurrent outside the list answers -1 rather than reading past the end.
    if (FCurrent < 0 || FCurrent >= FTabs->Count()) return -1;
    const Integer id = FTabs->TabObject(FCurrent)->Id;
    // For example, a tab with id 7 at position 2 answers 7, while a tab with id -1 at position 2
    // answers 2.
    return id < 0 ? FCurrent : id;
}

void TCustomQNTabSet0::SetTabIndex(Integer value)
{
    // A negative value is ignored, and the current selection stays.
    if (value < 0) return;
    Integer position = FTabs->IndexOfTabId(value);
    // An id that no tab has is taken as a position, one past the end as the
    // last tab, so that the last tab already current is not changed again.
    if (position < 0) position = std::min(value, FTabs->Count() - 1);
    SelectTab(position);
}

Integer TCustomQNTabSet0::TabIdForEvents(Integer position)
{
    const Integer id = FTabs->TabObject(position)->Id;
    // Only -1 falls back to the position: an id of -5 is passed on as -5, unlike DeleteEventId
    // below.
    return id == -1 ? position : id;
}

Integer TCustomQNTabSet0::DeleteEventId(Integer position)
{
    const Integer id = FTabs->TabObject(position)->Id;
    // Any negative id becomes the position, so an id of -5 at position 3 reports 3.
    return id < 0 ? position : id;
}

bool TCustomQNTabSet0::TabEnabled(Integer position) { return FTabs->TabObject(position)->GetEnabled(); }

const TBitmap* TCustomQNTabSet0::TabGlyph(Integer index)
{
    TTabObject* tab = FTabs->TabObject(index);
    // A tab's own glyph wins over Images; an image index outside the list gives no glyph.
    if (const TBitmap* glyph = tab->GetGlyph()) return glyph;
    if (!FImages) return nullptr;
    const Integer image = tab->GetImageIndex();
    return image >= 0 && image < FImages->Count() ? GetImageListBitmap(FImages, image) : nullptr;
}

// --- Properties ------------------------------------------------------------------

void TCustomQNTabSet0::PropertyChanged(bool styleChanged)
{
    // The look is refreshed before TabsChanged, which a subclass may override to drop its layout
    // as well as repaint.
    if (styleChanged) TabStyleChanged();
    TabsChanged();
}

void TCustomQNTabSet0::TabsChanged() { Invalidate(); }

void TCustomQNTabSet0::SetAutoScroll(bool value)
{
    if (StoreChanged(FAutoScroll, value)) PropertyChanged();
}

void TCustomQNTabSet0::SetAllowCustomizing(bool value)
{
    if (StoreChanged(FAllowCustomizing, value)) PropertyChanged();
}

void TCustomQNTabSet0::SetBackgroundColor(TColor value)
{
    if (!StoreChanged(FBackgroundColor, value)) return;
    CreateBackgroundBitmap();
    PropertyChanged();
}

void TCustomQNTabSet0::SetDitherBackground(bool value)
{
    if (!StoreChanged(FDitherBackground, value)) return;
    CreateBackgroundBitmap();
    PropertyChanged();
}

void TCustomQNTabSet0::SetGlyphHMargin(Integer value)
{
    // A negative margin is stored as 0: setting -3 while the margin is already 0 changes nothing
    // and does not repaint.
    if (StoreChanged(FGlyphHMargin, std::max(value, 0))) PropertyChanged();
}

void TCustomQNTabSet0::SetHotSelectedColor(TColor value)
{
    if (StoreChanged(FHotSelectedColor, value)) PropertyChanged();
}

void TCustomQNTabSet0::SetHotTextColor(TColor value)
{
    if (StoreChanged(FHotTextColor, value)) PropertyChanged();
}

void TCustomQNTabSet0::SetHotUnderline(bool value)
{
    if (StoreChanged(FHotUnderline, value)) PropertyChanged();
}

void TCustomQNTabSet0::SetHotUnselectedColor(TColor value)
{
    if (StoreChanged(FHotUnselectedColor, value)) PropertyChanged();
}

TImageList* TCustomQNTabSet0::GetImages() const { return FImages; }

void TCustomQNTabSet0::SetImages(TImageList* value)
{
    // Compared by pointer; the guarded reference repaints by itself if the list goes away.
    if (value == FImages) return;
    FImages = value;
    PropertyChanged();
}

void TCustomQNTabSet0::SetLinkedControl(TControl* value)
{
    FLinkedControl = value;
}

void TCustomQNTabSet0::SetPicturesCat(TComponent* value)
{
    FPicturesCat = value;
}

void TCustomQNTabSet0::ApplyMarginRules()
{
    // For example, 0 with tsEnhanced becomes 1 and then 4, and any value with tsStandard becomes
    // 9.
    FMargin = std::max(FMargin, 1);
    if (FStyle == tsStandard) FMargin = 9;
    if (FStyle == tsEnhanced) FMargin = std::max(FMargin, 4);
}

void TCustomQNTabSet0::SetMargin(Integer value)
{
    const Integer old = FMargin;
    FMargin = value;
    ApplyMarginRules();
    // Compared after the rules are applied, so a value clamped back to the old margin causes no
    // repaint.
    if (FMargin != old) PropertyChanged(true);
}

void TCustomQNTabSet0::SetStyle(TTabStyle value)
{
    if (!StoreChanged(FStyle, value)) return;
    // The margin is re-clamped because the rules depend on the new style.
    ApplyMarginRules();
    PropertyChanged(true);
}

void TCustomQNTabSet0::SetNumGlyphs(Integer value)
{
    if (StoreChanged(FNumGlyphs, std::max(value, 1))) PropertyChanged();
}

void TCustomQNTabSet0::SetPaintStyle(TPaintStyle value)
{
    if (StoreChanged(FPaintStyle, value)) PropertyChanged();
}

void TCustomQNTabSet0::SetPictureWidth(Integer value)
{
    if (StoreChanged(FPictureWidth, std::max(value, 0))) PropertyChanged();
}

void TCustomQNTabSet0::SetSelTabHeight(Integer value)
{
    // With TabHeight 20, setting 20 stores 0, and SelectedTabHeight then follows TabHeight.
    if (StoreChanged(FSelTabHeight, value == FTabHeight ? 0 : value)) PropertyChanged();
}

void TCustomQNTabSet0::SetSelectedColor(TColor value)
{
    if (StoreChanged(FSelectedColor, value)) PropertyChanged(true);
}

void TCustomQNTabSet0::SetStartMargin(Integer value)
{
    if (StoreChanged(FStartMargin, value)) PropertyChanged();
}

void TCustomQNTabSet0::SetTabHeight(Integer value)
{
    if (StoreChanged(FTabHeight, value)) PropertyChanged(true);
}

void TCustomQNTabSet0::SetTabPosition(TQNTabPosition value)
{
    if (StoreChanged(FTabPosition, value)) PropertyChanged();
}

void TCustomQNTabSet0::SetUnselectedColor(TColor value)
{
    if (StoreChanged(FUnselectedColor, value)) PropertyChanged(true);
}

// --- Colours and the background ----------------------------------------------------

namespace {

// Brightens the system button face by 10 in each channel, then maps the result to the nearest
// colour the screen can show.
TColor LightenedButtonFace() { return NearestScreenColor(ShiftSysColor(COLOR_BTNFACE, 10, 10, 10)); }

} // namespace

TColor TCustomQNTabSet0::EffectiveBackgroundColor() const
{
    return FBackgroundColor == clNone ? LightenedButtonFace() : FBackgroundColor;
}

TColor TCustomQNTabSet0::EffectiveUnselectedColor() const
{
    return FUnselectedColor == clNone ? LightenedButtonFace() : FUnselectedColor;
}

TColor TCustomQNTabSet0::EffectiveHotSelectedColor() const
{
    return FHotSelectedColor == clNone ? FSelectedColor : FHotSelectedColor;
}

TColor TCustomQNTabSet0::EffectiveHotUnselectedColor() const
{
    // The fallback chains: with both this colour and UnselectedColor set to clNone, the lightened
    // button face is used.
    return FHotUnselectedColor == clNone ? EffectiveUnselectedColor() : FHotUnselectedColor;
}

void TCustomQNTabSet0::CreateBackgroundBitmap()
{
    auto pattern = std::make_unique<TBitmap>(kPatternSize, kPatternSize);
    // ColorToRGB fixes system colours at build time, which is why CMSysColorChange rebuilds the
    // pattern.
    const TColor color = ColorToRGB(EffectiveBackgroundColor());
    for (Integer y = 0; y < kPatternSize; ++y)
        for (Integer x = 0; x < kPatternSize; ++x)
            pattern->Canvas().SetPixel(x, y, FDitherBackground && (x + y) % 2 == 0 ? clWhite : color);
    FBackgroundBitmap = std::move(pattern);
}

void TCustomQNTabSet0::FreeBackgroundBitmap() { FBackgroundBitmap.reset(); }

// --- Component and messages --------------------------------------------------------

void TCustomQNTabSet0::MeasureTab(Integer index, Integer& width)
{
    if (OnMeasureTab) OnMeasureTab(this, index, width);
}

void TCustomQNTabSet0::Loaded()
{
    inherited::Loaded();
    // The hint as loaded becomes the strip's own hint, restored while no tab is hovered.
    FSavedHint = Hint;
    FTabs->DropSetAside();
}

void TCustomQNTabSet0::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    // Without these class styles, a resize no longer invalidates the whole window, so only the
    // exposed parts repaint.
    params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TCustomQNTabSet0::EnabledChanged()
{
    inherited::EnabledChanged();
    Invalidate();
}

// Asks the dialog to pass every key, including arrows and Tab, to the strip.
void TCustomQNTabSet0::WMGetDlgCode(TMessage& message) { message.Result = DLGC_WANTALLKEYS; }

void TCustomQNTabSet0::CMDialogChar(TMessage& message)
{
    for (Integer i = 0; i < FTabs->Count(); ++i) {
        if (!IsAccel(static_cast<Word>(message.WParam), FTabs->Strings(i))) continue;
        // The first tab whose caption has the accelerator wins; if it is already current, the
        // character is still consumed without reselecting.
        if (i != FCurrent) SelectTab(i);
        message.Result = 1;
        return;
    }
    // No tab matched, so the character goes on to the inherited handling.
    DispatchInherited(inherited::MessageMap(), message);
}

void TCustomQNTabSet0::CMFontChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // Copied after the inherited handling has taken the new font.
    Canvas().Font().Assign(&GetFont());
    PropertyChanged(true);
}

void TCustomQNTabSet0::CMSysColorChange(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // The clNone colours and the pattern depend on the system colours, so the pattern is rebuilt
    // and the look refreshed.
    CreateBackgroundBitmap();
    PropertyChanged(true);
}

void TCustomQNTabSet0::CMHintShow(TMessage& message)
{
    if (!CancelHintWhenSwitchedOff(message)) DispatchInherited(inherited::MessageMap(), message);
}
