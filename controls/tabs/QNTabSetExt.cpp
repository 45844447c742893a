/*
 * Builds the published property table of the full tab strip. It keeps two platform appearance
 * entries and a set of inherited control properties, then adds the strip's own properties and
 * events in a fixed load order. It also defines a SelectedPosition entry by hand. TabIndex is
 * stored only while the selected tab has an id of 0 or more. Otherwise SelectedPosition stores the
 * selection as a position, and reading it back selects that tab through SelectTab. The table is
 * built once, on first use, and attached to the class by the registration macro at the end.
 */
#include "controls/tabs/QNTabSetExt.h"

#include "controls/tabs/TabObject.h"
#include "controls/tabs/Tabs.h"
#include "platform/classes/PublishedEvents.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/ControlProperties.h"

namespace {

using T = TQNTabSetExt;

// The appearance properties of the platform that the strip publishes.
std::vector<TPropertyInfo> PublishedAppearance()
{
    std::vector<TPropertyInfo> chosen;
    // Only Font and ParentShowHint are kept, and they are moved out of the list the platform
    // gives.
    for (TPropertyInfo& info : ControlAppearanceProperties())
        if (info.Name == u"Font" || info.Name == u"ParentShowHint") chosen.push_back(std::move(info));
    return chosen;
}

// No tab is selected, or the selected one has an id of 0 or more.
bool SelectedTabHasId(const TPersistent& instance)
{
    const auto& strip = static_cast<const T&>(instance);
    const Integer position = strip.CurrentPosition();
    // Example: with 3 tabs, a CurrentPosition of -1 or 3 gives true. Position 1 whose tab has Id
    // -1 gives false, so TabIndex is left out of the stream and SelectedPosition is written
    // instead.
    return position < 0 || position >= strip.GetTabs()->Count() || strip.GetTabs()->TabObject(position)->Id >= 0;
}

std::vector<TPropertyInfo> TabSetProperties()
{
    std::vector<TPropertyInfo> properties = PublishedAppearance();
    // Takes the named inherited control properties and events into the same list.
    PublishControlProperties(properties,
        { u"Align", u"DragCursor", u"DragKind", u"DragMode", u"OnDragDrop", u"OnDragOver", u"OnEndDock", u"OnEndDrag",
          u"OnStartDock", u"OnStartDrag" });
    // Style goes before Margin and TabHeight before SelTabHeight, whose setters
    // read them; Tabs goes before TabIndex, which selects among them.
    const std::vector<TPropertyInfo> own {
        Property(u"AutoScroll", &T::GetAutoScroll, &T::SetAutoScroll).WithDefault(1),
        Property(u"AllowCustomizing", &T::GetAllowCustomizing, &T::SetAllowCustomizing).WithDefault(0),
        Property(u"AllowCustomizingOnCustomizing", &T::GetAllowCustomizingOnCustomizing,
            &T::SetAllowCustomizingOnCustomizing).WithDefault(0),
        ColorProperty(u"BackgroundColor", &T::GetBackgroundColor, &T::SetBackgroundColor).WithDefault(clBtnFace),
        Property(u"DitherBackground", &T::GetDitherBackground, &T::SetDitherBackground).WithDefault(1),
        Property(u"GlyphHMargin", &T::GetGlyphHMargin, &T::SetGlyphHMargin),
        ColorProperty(u"HotSelectedColor", &T::GetHotSelectedColor, &T::SetHotSelectedColor).WithDefault(clBtnFace),
        ColorProperty(u"HotTextColor", &T::GetHotTextColor, &T::SetHotTextColor).WithDefault(clWindowText),
        Property(u"HotUnderline", &T::GetHotUnderline, &T::SetHotUnderline).WithDefault(0),
        ColorProperty(u"HotUnselectedColor", &T::GetHotUnselectedColor, &T::SetHotUnselectedColor)
            .WithDefault(clWindow),
        ComponentProperty(u"Images", &TCustomQNTabSet0::GetImages, &TCustomQNTabSet0::SetImages),
        ComponentProperty(u"LinkedControl", &TCustomQNTabSet0::GetLinkedControl,
            &TCustomQNTabSet0::SetLinkedControl),
        Property(u"Style", &T::GetStyle, &T::SetStyle)
            .WithNames({ u"tsStandard", u"tsEnhanced", u"tsFlat" }).WithDefault(tsEnhanced),
        Property(u"Margin", &T::GetMargin, &T::SetMargin).WithDefault(5),
        Property(u"NumGlyphs", &T::GetNumGlyphs, &T::SetNumGlyphs).WithDefault(1),
        Property(u"PaintStyle", &T::GetPaintStyle, &T::SetPaintStyle)
            .WithNames({ u"psCaption", u"psGlyph", u"psCaptionGlyph", u"psPicture", u"psCaptionPicture",
                u"psOwnerDraw" })
            .WithDefault(psCaption),
        Property(u"PictureWidth", &T::GetPictureWidth, &T::SetPictureWidth).WithDefault(0),
        ComponentProperty(u"PicturesCat", &TCustomQNTabSet0::GetPicturesCat,
            &TCustomQNTabSet0::SetPicturesCat),
        Property(u"TabHeight", &T::GetTabHeight, &T::SetTabHeight).WithDefault(20),
        Property(u"SelTabHeight", &T::GetSelTabHeight, &T::SetSelTabHeight).WithDefault(0),
        ColorProperty(u"SelectedColor", &T::GetSelectedColor, &T::SetSelectedColor).WithDefault(clBtnFace),
        Property(u"StartMargin", &T::GetStartMargin, &T::SetStartMargin).WithDefault(8),
        ObjectProperty(u"Tabs", &T::GetTabs),
        Property(u"TabIndex", &T::GetTabIndex, &T::SetTabIndex).WithDefault(-1).StoredWhen(SelectedTabHasId),
        Property(u"TabPosition", &T::GetTabPosition, &T::SetTabPosition)
            .WithNames({ u"tpTop", u"tpBottom" }).WithDefault(tpBottom),
        ColorProperty(u"UnselectedColor", &T::GetUnselectedColor, &T::SetUnselectedColor).WithDefault(clWindow),
        ReadOnlyProperty(u"VisibleOnScreenTabs", &T::GetVisibleOnScreenTabs),

        EventProperty<T>(u"OnClick", &TControl::OnClick, &T::OnClickMethod),
        EventProperty<T>(u"OnDblClick", &TControl::OnDblClick, &T::OnDblClickMethod),
        EventProperty<T>(u"OnEnter", &TWinControl::OnEnter, &T::OnEnterMethod),
        EventProperty<T>(u"OnExit", &TWinControl::OnExit, &T::OnExitMethod),
        TypedEventProperty(u"OnMouseDown", static_cast<TMouseEvent T::*>(&TControl::OnMouseDown), &T::OnMouseDownMethod),
        TypedEventProperty(u"OnMouseMove", static_cast<TMouseMoveEvent T::*>(&TControl::OnMouseMove),
            &T::OnMouseMoveMethod),
        TypedEventProperty(u"OnMouseUp", static_cast<TMouseEvent T::*>(&TControl::OnMouseUp), &T::OnMouseUpMethod),
        TypedEventProperty(u"OnMeasureTab", static_cast<TMeasureTabEvent T::*>(&T::OnMeasureTab),
            &T::OnMeasureTabMethod),
        TypedEventProperty(u"OnDrawTab", static_cast<TDrawTabEvent T::*>(&T::OnDrawTab), &T::OnDrawTabMethod),
        TypedEventProperty(u"OnBeforeChange", static_cast<TBeforeChangeTabEvent T::*>(&T::OnBeforeChange),
            &T::OnBeforeChangeMethod),
        TypedEventProperty(u"OnChange", static_cast<TChangeTabEvent T::*>(&T::OnChange), &T::OnChangeMethod),
        TypedEventProperty(u"OnEditTab", static_cast<TTabEvent T::*>(&T::OnEditTab), &T::OnEditTabMethod),
        TypedEventProperty(u"OnInsertTab", static_cast<TInsertTabEvent T::*>(&T::OnInsertTab), &T::OnInsertTabMethod),
        TypedEventProperty(u"OnDeleteTab", static_cast<TDeleteTabEvent T::*>(&T::OnDeleteTab), &T::OnDeleteTabMethod),
        TypedEventProperty(u"OnMoveTab", static_cast<TMoveTabEvent T::*>(&T::OnMoveTab), &T::OnMoveTabMethod),
        TypedEventProperty(u"OnGetNewTabObject", static_cast<TGetNewTabObjectEvent T::*>(&T::OnGetNewTabObject),
            &T::OnGetNewTabObjectMethod),
    };
    // The strip's own entries come after the inherited ones, so on loading they are read after
    // them, in the order listed above.
    properties.insert(properties.end(), own.begin(), own.end());
    return properties;
}

// TabIndex names the selected tab by its id, and by its position when its id is
// below 0 (a tab made by Insert); a position may be another tab's id, so such a
// selection is stored by its position alone, as SelectedPosition.
void DefineSelectedPosition(TPersistent& instance, TFiler& filer)
{
    // The entries the parent class defines are set up first, so SelectedPosition comes after them.
    DefineInheritedProperties(TQNTabSetExt::ClassInfo(), instance, filer);
    auto& strip = static_cast<T&>(instance);
    // Written as CurrentPosition and stored only when SelectedTabHasId is false, so at most one of
    // TabIndex and SelectedPosition carries the selection.
    filer.DefineProperty(u"SelectedPosition",
        [&strip](TReader& reader) {
            const Integer position = reader.ReadInteger();
            // A stored position outside the current tab list is ignored, and the selection stays
            // as the rest of loading left it.
            if (position >= 0 && position < strip.GetTabs()->Count()) strip.SelectTab(position);
        },
        [&strip](TWriter& writer) { writer.WriteInteger(strip.CurrentPosition()); }, !SelectedTabHasId(strip));
}

const TPublishedProperties& QNTabSetExtProperties()
{
    // The function-local static builds the table on the first call and returns that same table on
    // every later call. DefineSelectedPosition is its hook for extra stream entries.
    static const TPublishedProperties properties { TabSetProperties(), {}, DefineSelectedPosition };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNTabSetExt, TCustomQNTabSetExt, QNTabSetExtProperties)
