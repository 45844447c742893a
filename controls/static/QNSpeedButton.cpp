/*
 * Adds a paint-mode property and a single OnControlEvent handler to the platform speed button.
 * Report is the only caller of that handler. It is called from Click after the inherited click,
 * from CM_VISIBLECHANGED after the inherited handling, and from the destructor.
 */
#include "controls/static/QNSpeedButton.h"

#include "controls/base/ControlConventions.h"
#include "platform/classes/PublishedEvents.h"
#include "tools/startup/CurrentControl.h"

namespace {

const TPublishedProperties& QNSpeedButtonProperties()
{
    static const TPublishedProperties properties { {
        Property(u"PaintMode", &TQNSpeedButton::GetPaintMode, &TQNSpeedButton::SetPaintMode)
            .WithNames({ u"sbpm_Standard", u"sbpm_FlatWithBorder" }).WithDefault(sbpm_Standard),
        TypedEventProperty(u"OnControlEvent", &TQNSpeedButton::OnControlEvent, &TQNSpeedButton::OnControlEventMethod),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNSpeedButton, TSpeedButton, QNSpeedButtonProperties)

const TMessageMap& TQNSpeedButton::MessageMap()
{
    // The map is chained to the inherited map, so messages not listed here still reach
    // TSpeedButton.
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNSpeedButton::CMHintShow>(CM_HINTSHOW),
        On<&TQNSpeedButton::CMVisibleChanged>(CM_VISIBLECHANGED),
    } };
    return map;
}

TQNSpeedButton::~TQNSpeedButton()
{
    ForgetCurrentControl(this);
    // This report is sent from inside the destructor, after the button has left CurrentControl, so
    // the sender the handler receives is already being torn down.
    Report(cet_Free);
}

void TQNSpeedButton::SetPaintMode(TSpeedButtonPaintMode value)
{
    // Setting the same mode again neither stores it nor repaints.
    if (value == FPaintMode) return;
    FPaintMode = value;
    Invalidate();
}

void TQNSpeedButton::Click()
{
    inherited::Click();
    Report(cet_Click);
}

void TQNSpeedButton::Report(TControlEventType event)
{
    // With no handler set, every report is a no-op.
    if (OnControlEvent) OnControlEvent(this, event);
}

void TQNSpeedButton::CMHintShow(TMessage& message)
{
    // When CancelHintWhenSwitchedOff handles the message, the inherited hint processing is skipped
    // and no hint appears.
    if (!CancelHintWhenSwitchedOff(message)) DispatchInherited(inherited::MessageMap(), message);
}

void TQNSpeedButton::CMVisibleChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    // Reported after the inherited handling, with the Visible value that handling leaves.
    Report(GetVisible() ? cet_Show : cet_Hide);
}
