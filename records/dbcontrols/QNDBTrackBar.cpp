#include "records/dbcontrols/QNDBTrackBar.h"
#include "records/dbcontrols/BoundControlState.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/ControlProperties.h"
#include "platform/ui/ParentBackground.h"
#include "platform/ui/Themes.h"
#include "records/dbcontrols/BoundControlProperties.h"
#include "records/fields/CustomQNField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const TPublishedProperties& DBTrackBarProperties()
{
    static const TPublishedProperties properties = [] {
        TPublishedProperties all = BoundControlProperties<TQNDBTrackBar>({
            { u"SetFieldDataOnExit", &TQNDBTrackBar::SetFieldDataOnExit, true },
            { u"SetFieldDataOnChange", &TQNDBTrackBar::SetFieldDataOnChange, true },
        });
        all.Properties.push_back(EventProperty<TQNDBTrackBar>(u"OnChange", &TTrackBar::OnChange, &TQNDBTrackBar::OnChangeMethod));
        PublishControlProperties(all.Properties, { u"ParentCtl3D" });
        all.Properties.push_back(Property(u"BorderWidth", &TTrackBar::GetBorderWidth, &TTrackBar::SetBorderWidth).WithDefault(0));
        all.Properties.push_back(Property(u"DoubleBuffered", &TQNDBTrackBar::DoubleBuffered).WithDefault(0));
        // The range is the field's.
        all.Withdrawn = { u"Min", u"Max" };
        return all;
    }();
    return properties;
}

// A field's number on the bar: rounded, and taken at the nearer end of the
// Integer range when it lies beyond (the base field's bounds are +-1.1E17).
Integer BarValue(Extended value)
{
    constexpr auto kLowest = static_cast<Extended>(std::numeric_limits<Integer>::min());
    constexpr auto kHighest = static_cast<Extended>(std::numeric_limits<Integer>::max());
    if (std::isnan(value)) return 0;
    return static_cast<Integer>(Round(std::clamp(value, kLowest, kHighest)));
}

// The field's value as a number; False when it has none or holds a text that is
// no number, which the bar cannot show.
bool TrackBarFieldNumber(const TCustomQNField& field, Extended& value)
{
    if (field.IsNull()) return false;
    try {
        value = field.GetAsVariant().AsExtended();
    } catch (const EVariantTypeCastError&) {
        return false;
    }
    return true;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBTrackBar, TTrackBar, DBTrackBarProperties)

void InitializeQNDBTrackBarUnit() { RegisterClass(TQNDBTrackBar::ClassInfo()); }
void FinalizeQNDBTrackBarUnit() { UnRegisterClass(TQNDBTrackBar::ClassInfo()); }

const TMessageMap& TQNDBTrackBar::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TQNDBTrackBar::CNNotify>(CN_NOTIFY),
        On<&TQNDBTrackBar::WMEraseBkgnd>(WM_ERASEBKGND),
    } };
    return map;
}

TQNDBTrackBar::TQNDBTrackBar(TComponent* owner) : TTrackBar(owner) { SetDefaultVisible(false); }

void TQNDBTrackBar::SetQNField(TQNField0* value)
{
    if (FLink.Bind(value)) ShowBoundHint(*this, GetField());
    ShowFieldValue();
}

void TQNDBTrackBar::ShowFieldValue()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    const TCustomQNField* field = GetField();
    if (!field) {
        if (!IsDesigning()) ShowFieldVisible(*this, false);
        return;
    }
    // A value the bar cannot show leaves the thumb where it is.
    Extended value = 0;
    const bool number = TrackBarFieldNumber(*field, value);
    FValueUnshown = !number && !field->IsNull();
    ShowField(*field, number ? BarValue(value) : GetPosition());
}

void TQNDBTrackBar::ApplyFieldProperties()
{
    if (!FLink.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    if (const TCustomQNField* field = GetField()) ShowField(*field, GetPosition());
}

void TQNDBTrackBar::ShowField(const TCustomQNField& field, Integer position)
{
    // One step, so that a range moved past the old one is taken whole and the
    // position is limited to the new range only.
    SetParams(position, BarValue(field.GetMinValue()), BarValue(field.GetMaxValue()));
    ShowFieldState(*this, field);
}

void TQNDBTrackBar::StoreToField()
{
    if (!FLink.MayStore()) return;
    TCustomQNField* field = GetField();
    {
        const TBoundFieldLink::TStoringScope storing(FLink);
        field->SetValue(Variant(GetPosition()));
    }
    if (FLink.ShowsDefaultOf(field)) ShowFieldValue();
}

void TQNDBTrackBar::Changed()
{
    if (BoundControlsRefreshing()) return;
    const TLiveObjectId self = FLiveEntry.Id();
    FValueUnshown = false;
    inherited::Changed();
    // The handler may have freed the bar.
    if (!FindLiveObject(self)) return;
    if (SetFieldDataOnChange) StoreToField();
}

void TQNDBTrackBar::DoExit()
{
    const bool destroying = ComponentState().Contains(TComponentStateFlag::csDestroying);
    // A value the bar could not show stays unless the user moved the thumb.
    if (!destroying && SetFieldDataOnExit && !FValueUnshown) StoreToField();
    inherited::DoExit();
}

TRect TQNDBTrackBar::BackgroundRect() const
{
    const TRect client = GetClientRect();
    if (!Focused()) return client;
    return { client.Left + 1, client.Top + 1, client.Right - 1, client.Bottom - 1 };
}

void TQNDBTrackBar::CNNotify(TMessage& message)
{
    auto* header = reinterpret_cast<NMHDR*>(message.LParam);
    if (!ThemeServices().GetThemesEnabled() || header->code != NM_CUSTOMDRAW) {
        DispatchInherited(inherited::MessageMap(), message);
        return;
    }
    auto& draw = *reinterpret_cast<NMCUSTOMDRAW*>(header);
    message.Result = CDRF_DODEFAULT;
    if (draw.dwDrawStage == CDDS_PREPAINT) {
        message.Result = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (draw.dwDrawStage != CDDS_ITEMPREPAINT) return;
    TCanvas& dc = *draw.hdc;
    const TRect background = BackgroundRect();
    if (draw.dwItemSpec == TBCD_TICS) {
        DrawThemeParentBackground(GetHandle(), dc, &background);
        return;
    }
    if (draw.dwItemSpec != TBCD_CHANNEL) return;
    // The channel's band across the whole bar, so no stripe of the old ground stays.
    TRect band = draw.rc;
    if (GetOrientation() == trHorizontal) {
        band.Left = background.Left;
        band.Right = background.Right;
    } else {
        band.Top = background.Top;
        band.Bottom = background.Bottom;
    }
    dc.SaveClip();
    dc.IntersectClipRect(band);
    DrawThemeParentBackground(GetHandle(), dc, &band);
    dc.RestoreClip();
}

void TQNDBTrackBar::WMEraseBkgnd(TMessage& message)
{
    if (!ThemeServices().GetThemesEnabled()) {
        DispatchInherited(inherited::MessageMap(), message);
        return;
    }
    const TRect background = BackgroundRect();
    DrawThemeParentBackground(GetHandle(), *reinterpret_cast<TCanvas*>(message.WParam), &background);
    message.Result = 1;
}
