#pragma once

#include "platform/graphics/Colors.h"
#include "platform/rtl/Types.h"

class TControl;
class TCustomQNField;
class TQNField0;

// The error texts of the controls that take one class of field only.
inline constexpr const char16_t* WrongFieldTypeText = u"Wrong field type";
inline constexpr const char16_t* NotLookUpFieldText = u"Not TCustomLookUpField or TQNFieldContainer field type";
inline constexpr const char16_t* NotIntegerFieldText = u"Not TQNIntegerField0 or TQNFieldContainer field type";

// True while any bound control shows its field's value or takes its properties.
// No bound control writes back or fires a user event meanwhile, so a refresh
// never changes a field.
bool BoundControlsRefreshing();

// Held for the whole of a bound control's ShowFieldValue and ApplyFieldProperties.
class TBoundRefreshScope {
public:
    TBoundRefreshScope();
    ~TBoundRefreshScope();
    TBoundRefreshScope(const TBoundRefreshScope&) = delete;
    TBoundRefreshScope& operator=(const TBoundRefreshScope&) = delete;
};

// What every bound control keeps of its field: the binding itself, the field's
// control list, and the storing flag of the write-back.
class TBoundFieldLink {
public:
    explicit TBoundFieldLink(TControl& control) : FControl(control) {}
    // Leaves the field's control list.
    ~TBoundFieldLink();
    TBoundFieldLink(const TBoundFieldLink&) = delete;
    TBoundFieldLink& operator=(const TBoundFieldLink&) = delete;

    TQNField0* QNField() const { return FField; }
    // The bound field as a typed field; nil when unbound or of another class.
    TCustomQNField* Field() const;

    // Leaves the old field's list and joins the new one's. False, with nothing
    // done, when Value is the field bound already, and also for a field that
    // Accepts refuses: then after the error box with Refusal.
    using TAcceptsField = bool (*)(const TQNField0& field);
    bool Bind(TQNField0* value, TAcceptsField accepts = nullptr, const char16_t* refusal = nullptr);

    bool Storing() const { return FStoring; }
    // After a write-back into Stored: the control is still bound to it and it shows
    // its default. A handler of the store may have freed the field meanwhile.
    bool ShowsDefaultOf(const TCustomQNField* stored) const;
    // A write-back may run: bound, not storing and no control refreshing.
    bool MayStore() const { return Field() && !FStoring && !BoundControlsRefreshing(); }
    // A refresh may run: not while this control writes back.
    bool MayRefresh() const { return !FStoring; }

    // Set for its lifetime, also when an exception passes.
    class TStoringScope {
    public:
        explicit TStoringScope(TBoundFieldLink& link) : FLink(link) { FLink.FStoring = true; }
        ~TStoringScope() { FLink.FStoring = false; }
        TStoringScope(const TStoringScope&) = delete;
        TStoringScope& operator=(const TStoringScope&) = delete;

    private:
        TBoundFieldLink& FLink;
    };

private:
    TControl& FControl;
    TQNField0* FField { nullptr };
    bool FStoring { false };
};

// The hint of a control bound to Field: "@$" and the field's live-object id,
// which the hint resolver turns into the field's hint; empty for no field.
String BoundControlHint(const TCustomQNField* field);
// Control shows Field's reference hint; a stored form leaves it out.
void ShowBoundHint(TControl& control, const TCustomQNField* field);

// Whether a field's bound controls show: the field is visible, and neither
// hidden for being empty nor for showing its default value.
bool FieldShowsControls(const TCustomQNField& field);

// A colour or font colour a bound control takes from its field: shown, and left
// out of a stored form, which keeps only the control's own.
void ShowFieldColor(TControl& control, TColor color);
void ShowFieldFontColor(TControl& control, TColor color);
// The field's colours on a bound control: its background and its font colour.
void ShowFieldColors(TControl& control, const TCustomQNField& field);

// Entering a bound control: the field's colours, then its OnControlEnter.
// Nothing for no field.
void EnterShowingFieldColors(TControl& control, TCustomQNField* field);
// The end of leaving one: the field's colours, the field's own hint text as the
// hint when ShowFieldHint, then its OnControlExit. Nothing for no field.
void LeaveShowingFieldColors(TControl& control, TCustomQNField* field, bool showFieldHint);
