/*
 * Two panel classes. TQNPanel0 adds the hint and CurrentControl conventions to the platform panel,
 * and TQNPanel adds a Style property and mark-up captions. TQNPanel registers itself as a listener
 * of its style. The style calls StyleChanged to reapply colour and font, and StyleRemoved when it
 * goes, after which the panel holds no style.
 */
#include "controls/static/QNPanel.h"

#include "controls/base/ControlConventions.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/ControlProperties.h"
#include "tools/markup/MarkupReplacements.h"
#include "tools/startup/CurrentControl.h"

namespace {

const TPublishedProperties& QNPanel0Properties()
{
    // TQNPanel0 publishes the control appearance properties.
    static const TPublishedProperties properties { ControlAppearanceProperties(), {}, {} };
    return properties;
}

TPropertyInfo StyleProperty()
{
    TPropertyInfo info;
    info.Name = u"Style";
    info.Kind = TPropertyKind::pkComponent;
    info.GetComponent = [](const TPersistent& p) -> TComponent* { return static_cast<const TQNPanel&>(p).GetStyle(); };
    // Published as a component reference; the setter converts the component with As<TcxStyle>
    // before calling SetStyle.
    info.SetComponent = [](TPersistent& p, TComponent* c) { static_cast<TQNPanel&>(p).SetStyle(As<TcxStyle>(c)); };
    return info;
}

const TPublishedProperties& QNPanelProperties()
{
    static const TPublishedProperties properties { { StyleProperty() }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNPanel0, TPanel, QNPanel0Properties)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNPanel, TQNPanel0, QNPanelProperties)

// --- TQNPanel0 -------------------------------------------------------------------

const TMessageMap& TQNPanel0::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNPanel0::CMHintShow>(CM_HINTSHOW),
    } };
    return map;
}

TQNPanel0::~TQNPanel0()
{
    ForgetCurrentControl(this);
}

void TQNPanel0::CMHintShow(TMessage& message)
{
    if (!CancelHintWhenSwitchedOff(message)) DispatchInherited(inherited::MessageMap(), message);
}

// --- TQNPanel --------------------------------------------------------------------

TQNPanel::~TQNPanel()
{
    // Detaching here keeps the style from calling back into a panel that is gone.
    SetStyle(nullptr);
}

void TQNPanel::SetStyle(TcxStyle* value)
{
    // Listeners change only on a real change, so setting the same style twice does not add the
    // panel twice, yet the style is still applied again.
    if (value != FStyle) {
        if (FStyle) FStyle->RemoveListener(this);
        if (value) value->AddListener(this);
    }
    FStyle = value;
    if (FStyle) ApplyStyle();
}

void TQNPanel::ApplyStyle()
{
    SetColor(FStyle->GetColor());
    SetFont(FStyle->GetFont());
}

void TQNPanel::StyleChanged(TcxStyle*)
{
    // There is nothing to apply once the style has been cleared.
    if (FStyle) ApplyStyle();
}

void TQNPanel::StyleRemoved(TcxStyle* sender)
{
    // The panel stops listening to the sender even when the sender is not its current style.
    sender->RemoveListener(this);
    if (sender == FStyle) FStyle = nullptr;
}

void TQNPanel::DrawCaption(TCanvas& canvas, TRect& rect, Cardinal flags)
{
    // Replaces the platform's caption drawing, using the same rectangle and flags.
    MarkupDrawText(canvas, GetCaption().c_str(), -1, rect, flags);
}
