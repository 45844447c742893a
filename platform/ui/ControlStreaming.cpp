#include "platform/classes/PublishedProperties.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

namespace {

bool NeverStored(const TPersistent&) { return false; }

// A font of the control's own that differs from a new font's.
bool OwnFont(const TPersistent& p)
{
    const auto& control = static_cast<const TControl&>(p);
    return !control.GetParentFont() && !IsDefaultFont(control.GetFont());
}

// ParentFont differs from the class's: True always, False only with a font of its own.
bool ParentFontStored(const TPersistent& p)
{
    const auto& control = static_cast<const TControl&>(p);
    return control.GetParentFont() != control.GetDefaultParentFont() && (control.GetParentFont() || OwnFont(p));
}

TPropertyInfo NestedProperty(String name, std::function<TPersistent*(TPersistent&)> get)
{
    TPropertyInfo info;
    info.Name = std::move(name);
    info.Kind = TPropertyKind::pkClass;
    info.GetObject = std::move(get);
    return info;
}

TPropertyInfo PopupMenuProperty()
{
    TPropertyInfo info;
    info.Name = u"PopupMenu";
    info.Kind = TPropertyKind::pkComponent;
    info.GetComponent = [](const TPersistent& p) -> TComponent* { return static_cast<const TControl&>(p).GetPopupMenu(); };
    info.SetComponent = [](TPersistent& p, TComponent* c) { static_cast<TControl&>(p).SetPopupMenu(As<TContextMenu>(c)); };
    return info;
}

const TPublishedProperties& ControlProperties()
{
    // Caption and Text are one text: Caption is stored, and a class whose resources
    // name it Text declares both again, the other way round.
    static const TPublishedProperties properties { {
        Property(u"Left", &TControl::GetLeft, &TControl::SetLeft),
        Property(u"Top", &TControl::GetTop, &TControl::SetTop),
        Property(u"Width", &TControl::GetWidth, &TControl::SetWidth),
        Property(u"Height", &TControl::GetHeight, &TControl::SetHeight),
        Property(u"Caption", &TControl::GetCaption, &TControl::SetCaption),
        Property(u"Text", &TControl::GetText, &TControl::SetText).StoredWhen(NeverStored),
        Property(u"Visible", &TControl::GetVisible, &TControl::SetVisible)
            .StoredWhen([](const TPersistent& p) { return static_cast<const TControl&>(p).IsVisibleStored(); }),
        Property(u"Enabled", &TControl::GetEnabled, &TControl::SetEnabled).WithDefault(1),
        Property(u"Hint", &TControl::Hint)
            .StoredWhen([](const TPersistent& p) { return static_cast<const TControl&>(p).IsHintStored(); }),
        Property(u"ShowHint", &TControl::GetShowHint, &TControl::SetShowHint).WithDefault(0),
        Property(u"HelpContext", &TControl::HelpContext).WithDefault(0),
        PopupMenuProperty(),
        Property(u"Anchors", &TControl::GetAnchors, &TControl::SetAnchors)
            .WithNames({ u"akLeft", u"akTop", u"akRight", u"akBottom" })
            .WithDefault(static_cast<Int64>(TAnchors { akLeft, akTop }.Bits())),
        NestedProperty(u"Font", [](TPersistent& p) -> TPersistent* { return &static_cast<TControl&>(p).GetFont(); })
            .StoredWhen(OwnFont),
        Property(u"ParentFont", &TControl::GetParentFont, &TControl::SetParentFont).StoredWhen(ParentFontStored),
        NestedProperty(u"Constraints", [](TPersistent& p) -> TPersistent* { return &static_cast<TControl&>(p).Constraints(); }),
    }, {}, {} };
    return properties;
}

const TPublishedProperties& WinControlProperties()
{
    static const TPublishedProperties properties { {
        Property(u"TabOrder", &TWinControl::GetTabOrder, &TWinControl::SetTabOrder).WithDefault(-1),
        Property(u"TabStop", &TWinControl::GetTabStop, &TWinControl::SetTabStop)
            .StoredWhen([](const TPersistent& p) { return static_cast<const TWinControl&>(p).IsTabStopStored(); }),
        Property(u"BevelEdges", &TWinControl::GetBevelEdges, &TWinControl::SetBevelEdges)
            .WithNames({ u"beLeft", u"beTop", u"beRight", u"beBottom" }).WithDefault(static_cast<Int64>(kAllBevelEdges.Bits())),
        Property(u"BevelInner", &TWinControl::GetBevelInner, &TWinControl::SetBevelInner)
            .WithNames(BevelCutNames()).WithDefault(bvRaised),
        Property(u"BevelOuter", &TWinControl::GetBevelOuter, &TWinControl::SetBevelOuter)
            .WithNames(BevelCutNames()).WithDefault(bvLowered),
        Property(u"BevelKind", &TWinControl::GetBevelKind, &TWinControl::SetBevelKind)
            .WithNames({ u"bkNone", u"bkTile", u"bkSoft", u"bkFlat" }).WithDefault(bkNone),
        Property(u"BevelWidth", &TWinControl::GetBevelWidth, &TWinControl::SetBevelWidth).WithDefault(1),
        // Stored whenever it is the control's own, True too, so that it is not
        // taken from a parent read before it.
        Property(u"Ctl3D", &TWinControl::GetCtl3D, &TWinControl::SetCtl3D).StoredWhen([](const TPersistent& p) {
            return !static_cast<const TWinControl&>(p).GetParentCtl3D();
        }),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TControl, TComponent, ControlProperties)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TWinControl, TControl, WinControlProperties)

TComponent* TControl::GetParentComponent() const
{
    return GetParent();
}

void TControl::SetParentComponent(TComponent* parent)
{
    if (!parent) return SetParent(nullptr);
    auto* window = As<TWinControl>(parent);
    if (!window) throw EInvalidOperation(u"Control '" + GetName() + u"' has no parent window");
    SetParent(window);
}

void TWinControl::GetChildren(const TGetChildProc& proc, TComponent* root)
{
    for (Integer i = 0; i < ControlCount(); ++i)
        if (TControl* control = Controls(i); control->Owner() == root) proc(control);
}

void TCustomForm::GetChildren(const TGetChildProc& proc, TComponent* root)
{
    inherited::GetChildren(proc, root);
    if (root == this) GetComponentsWithoutParent(proc);
}
