/*
 * A bevel control that shows while its bound field's controls do. Its published table holds
 * ParentShowHint, Shape, Style and QNField, plus Align taken from the control set. Paint draws the
 * chosen shape and style. A hint message reaches the inherited handling only when
 * CancelHintWhenSwitchedOff does not cancel it.
 */
#include "records/dbcontrols/QNDBBevel.h"

#include "controls/base/ControlConventions.h"
#include "platform/ui/ControlProperties.h"
#include "platform/ui/StyleFlags.h"

namespace {

const TPublishedProperties& DBBevelProperties()
{
    // The lambda builds the table once, on the first call, and every later call returns that same
    // static.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all { {
            Property(u"ParentShowHint", &TControl::GetParentShowHint, &TControl::SetParentShowHint).WithDefault(1),
            Property(u"Shape", &TQNDBBevel::GetShape, &TQNDBBevel::SetShape)
                .WithNames({ u"bsBox", u"bsFrame", u"bsTopLine", u"bsBottomLine", u"bsLeftLine", u"bsRightLine", u"bsSpacer" })
                .WithDefault(bsBox),
            Property(u"Style", &TQNDBBevel::GetStyle, &TQNDBBevel::SetStyle)
                .WithNames({ u"bsLowered", u"bsRaised" }).WithDefault(bsLowered),
            QNFieldProperty<TQNDBBevel>(),
        }, {}, {} };
        PublishControlProperties(all.Properties, { u"Align" });
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBBevel, TGraphicControl, DBBevelProperties)

const TMessageMap& TQNDBBevel::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNDBBevel::CMHintShow>(CM_HINTSHOW),
    } };
    return map;
}

TQNDBBevel::TQNDBBevel(TComponent* owner) : TFieldShownControl(owner)
{
    IncludeControlStyle(*this, { csReplicatable });
    SetBounds(0, 0, 50, 50);
}

void TQNDBBevel::SetStyle(TBevelStyle value)
{
    // An unchanged value returns before Invalidate, so setting the same style causes no repaint;
    // SetShape works the same way.
    if (value == FStyle) return;
    FStyle = value;
    Invalidate();
}

void TQNDBBevel::SetShape(TBevelShape value)
{
    if (value == FShape) return;
    FShape = value;
    Invalidate();
}

void TQNDBBevel::Paint() { PaintBevelShape(Canvas(), GetWidth(), GetHeight(), FShape, FStyle, IsDesigning()); }

void TQNDBBevel::CMHintShow(TMessage& message)
{
    if (!CancelHintWhenSwitchedOff(message)) DispatchInherited(inherited::MessageMap(), message);
}
