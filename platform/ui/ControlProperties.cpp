/*
 * Builds the published property tables for controls. ControlAppearanceProperties lists the colour,
 * font, parent-flag and BiDi properties with their stored tests. PublishControlProperties adds
 * requested entries from a fixed list of kept properties, which is built only once. Each entry
 * pairs a name with accessors and can add enum names, a default and a stored test.
 */
#include "platform/ui/ControlProperties.h"

#include "platform/classes/PublishedEvents.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/rtl/CaseMapping.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Controls.h"

#include <algorithm>
#include <iterator>

namespace {

TPropertyInfo FontProperty()
{
    TPropertyInfo info;
    info.Name = u"Font";
    info.Kind = TPropertyKind::pkClass;
    // Font is a class-kind property: GetObject hands out the control's own font object, not a
    // value.
    info.GetObject = [](TPersistent& p) -> TPersistent* { return &static_cast<TControl&>(p).GetFont(); };
    // A font followed from the parent is not stored; only a control's own font is.
    info.Stored = [](const TPersistent& p) { return !static_cast<const TControl&>(p).GetParentFont(); };
    return info;
}

} // namespace

std::vector<TPropertyInfo> ControlAppearanceProperties()
{
    return {
        ColorProperty(u"Color", &TControl::GetColor, &TControl::SetColor)
            .StoredWhen([](const TPersistent& p) { return static_cast<const TControl&>(p).IsColorStored(); }),
        FontProperty(),
        Property(u"ParentColor", &TControl::GetParentColor, &TControl::SetParentColor),
        Property(u"ParentFont", &TControl::GetParentFont, &TControl::SetParentFont),
        Property(u"ParentShowHint", &TControl::GetParentShowHint, &TControl::SetParentShowHint).WithDefault(1),
        Property(u"BiDiMode", &TControl::GetBiDiMode, &TControl::SetBiDiMode)
            .WithNames({ u"bdLeftToRight", u"bdRightToLeft", u"bdRightToLeftNoAlign", u"bdRightToLeftReadingOnly" })
            .StoredWhen([](const TPersistent& p) { return !static_cast<const TControl&>(p).GetParentBiDiMode(); }),
        Property(u"ParentBiDiMode", &TControl::GetParentBiDiMode, &TControl::SetParentBiDiMode).WithDefault(1),
    };
}

namespace {

struct TCursorIdent {
    TCursor Cursor;
    const char16_t* Name;
};

// Names for reading cursors by identifier; SameText matches them without regard to case.
constexpr TCursorIdent kCursorIdents[] = {
    { crDefault, u"crDefault" }, { crNone, u"crNone" }, { crArrow, u"crArrow" }, { crCross, u"crCross" },
    { crIBeam, u"crIBeam" }, { crSizeNESW, u"crSizeNESW" }, { crSizeNS, u"crSizeNS" }, { crSizeNWSE, u"crSizeNWSE" },
    { crSizeWE, u"crSizeWE" }, { crUpArrow, u"crUpArrow" }, { crHourGlass, u"crHourGlass" }, { crDrag, u"crDrag" },
    { crNoDrop, u"crNoDrop" }, { crHSplit, u"crHSplit" }, { crVSplit, u"crVSplit" }, { crMultiDrag, u"crMultiDrag" },
    { crSQLWait, u"crSQLWait" }, { crNo, u"crNo" }, { crAppStart, u"crAppStart" }, { crHelp, u"crHelp" },
    { crHandPoint, u"crHandPoint" }, { crSizeAll, u"crSizeAll" },
};

// A cursor property: written as a number, read from a number or a cursor name.
TPropertyInfo CursorProperty(String name, TCursor TControl::*field)
{
    // Writing goes through the plain field property, so a cursor is written as its number;
    // IdentToOrdinal only adds reading by name.
    TPropertyInfo info = Property(std::move(name), field);
    info.IdentToOrdinal = [](StringView ident, Int64& value) {
        auto found = std::ranges::find_if(kCursorIdents, [ident](const TCursorIdent& c) { return SameText(ident, c.Name); });
        // An unknown name returns false and leaves Value as it was.
        if (found == std::end(kCursorIdents)) return false;
        value = found->Cursor;
        return true;
    };
    return info;
}

// Properties that a control class can publish by name, with TWinControl fields and events next to
// TControl's; each stays unpublished until it is named.
std::vector<TPropertyInfo> KeptControlProperties()
{
    using C = TControl;
    using W = TWinControl;
    return {
        ComponentProperty(u"Action", &C::GetAction, &C::SetAction),
        Property(u"Align", &C::GetAlign, &C::SetAlign)
            .WithNames({ u"alNone", u"alTop", u"alBottom", u"alLeft", u"alRight", u"alClient" })
            .WithDefault(alNone),
        Property(u"DockSite", &W::DockSite).WithDefault(0),
        CursorProperty(u"DragCursor", &C::DragCursor).WithDefault(crDrag),
        Property(u"DragKind", &C::DragKind).WithNames({ u"dkDrag", u"dkDock" }).WithDefault(dkDrag),
        Property(u"DragMode", &C::DragMode).WithNames({ u"dmManual", u"dmAutomatic" }).WithDefault(dmManual),
        Property(u"ImeMode", &W::ImeMode)
            .WithNames({ u"imDisable", u"imClose", u"imOpen", u"imDontCare", u"imSAlpha", u"imAlpha", u"imHira",
                u"imSKata", u"imKata", u"imChinese", u"imSHanguel", u"imHanguel" })
            .WithDefault(imDontCare),
        Property(u"ImeName", &W::ImeName),
        Property(u"ParentCtl3D", &W::GetParentCtl3D, &W::SetParentCtl3D).WithDefault(1),
        TypedEventProperty(u"OnContextPopup", &C::OnContextPopup, &C::OnContextPopupMethod),
        TypedEventProperty(u"OnDockDrop", &W::OnDockDrop, &W::OnDockDropMethod),
        TypedEventProperty(u"OnDockOver", &W::OnDockOver, &W::OnDockOverMethod),
        TypedEventProperty(u"OnDragDrop", &C::OnDragDrop, &C::OnDragDropMethod),
        TypedEventProperty(u"OnDragOver", &C::OnDragOver, &C::OnDragOverMethod),
        TypedEventProperty(u"OnEndDock", &C::OnEndDock, &C::OnEndDockMethod),
        TypedEventProperty(u"OnEndDrag", &C::OnEndDrag, &C::OnEndDragMethod),
        TypedEventProperty(u"OnStartDock", &C::OnStartDock, &C::OnStartDockMethod),
        TypedEventProperty(u"OnStartDrag", &C::OnStartDrag, &C::OnStartDragMethod),
        EventProperty<C>(u"OnResize", &C::OnResize, &C::OnResizeMethod),
        EventProperty<C>(u"OnClick", &C::OnClick, &C::OnClickMethod),
        EventProperty<C>(u"OnDblClick", &C::OnDblClick, &C::OnDblClickMethod),
        TypedEventProperty(u"OnMouseDown", &C::OnMouseDown, &C::OnMouseDownMethod),
        TypedEventProperty(u"OnMouseMove", &C::OnMouseMove, &C::OnMouseMoveMethod),
        TypedEventProperty(u"OnMouseUp", &C::OnMouseUp, &C::OnMouseUpMethod),
        EventProperty<W>(u"OnEnter", &W::OnEnter, &W::OnEnterMethod),
        EventProperty<W>(u"OnExit", &W::OnExit, &W::OnExitMethod),
        TypedEventProperty(u"OnKeyDown", &W::OnKeyDown, &W::OnKeyDownMethod),
        TypedEventProperty(u"OnKeyPress", &W::OnKeyPress, &W::OnKeyPressMethod),
        TypedEventProperty(u"OnKeyUp", &W::OnKeyUp, &W::OnKeyUpMethod),
    };
}

} // namespace

void PublishControlProperties(std::vector<TPropertyInfo>& list, std::initializer_list<StringView> names)
{
    // The kept list is built on the first call and shared after that; C++ initialises a
    // function-local static only once, even across threads.
    static const std::vector<TPropertyInfo> kept = KeptControlProperties();
    // Names choose which entries of the shared list AppendNamedProperties adds to List.
    AppendNamedProperties(list, kept, names);
}
