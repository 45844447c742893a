#include "records/fields/FieldPullDown.h"

#include "controls/edits/FSimpleTextEditor.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Controls.h"
#include "records/fields/BooleanField.h"
#include "tools/messages/HelpKey.h"
#include "tools/pick/LookUpSource.h"
#include "tools/text/TextUtils.h"

namespace {

constexpr Byte PullDownStringDataType = 1;

TTextPairPopup TextPairPopup = nullptr;

// The field with two boolean texts; nil for a field of any other data type.
const TCustomBooleanField* BooleanPairOf(const TCustomQNField& field)
{
    return IsBooleanDataType(field.GetDataType()) ? As<TCustomBooleanField>(&field) : nullptr;
}

void PopupBooleanPair(const TCustomBooleanField& field, TControl* control, const TSetTextEvent& onSetText)
{
    if (TextPairPopup) TextPairPopup(control, field.FalseText(), field.TrueText(), onSetText);
}

} // namespace

void SetTextPairPopup(TTextPairPopup popup) { TextPairPopup = popup; }

// A handler that frees the field, its record or the control ends the request:
// it counts as handled, so the control does not go on with help of its own.
// The event is a copy: the field that holds it may go while it runs.
bool TCustomQNField::BeforeEventLeavesAlive(TQNFieldTextEvent event, TControl* control, const String& text)
{
    const TComponentRef<TCustomQNField> self(this);
    const TComponentRef<TControl> target(control);
    event(this, text);
    return self && Survives(target, control);
}

bool TCustomQNField::CanPullDown() const
{
    if (OnPullDown || !GetReadOnly()) return true;
    return GetDataType() == PullDownStringDataType || !IsBlank(GetHint());
}

bool TCustomQNField::WantsTreeListPullDown() const
{
    return PullDownDisplayStyle == pdsTreeList ||
        (PullDownDisplayStyle == pdsTreeListIfManyItems && LookUp() && LookUp()->GetCount() >= TreeListPullDownMinItems);
}

TFieldPullDownKind TCustomQNField::DefaultPullDownKind() const
{
    const bool readOnly = GetReadOnly();
    if (LookUp() && !readOnly && !WantsTreeListPullDown()) return pdkLookUpList;
    if (BooleanPairOf(*this) && !readOnly) return pdkTextPair;
    if (GetDataType() == PullDownStringDataType) return pdkTextEditor;
    return pdkHelp;
}

bool TCustomQNField::PullDown(TControl* control, const String& text, Integer x, Integer y, Integer w, Integer h,
    const TSetTextEvent& onSetText)
{
    if (!GetEnabled()) return false;
    if (GetReadOnly() && !OnPullDown) return DefaultPullDown(control, text, 0, 0, 0, 0, onSetText);
    if (OnBeforePullDown && !BeforeEventLeavesAlive(OnBeforePullDown, control, text)) return true;
    if (OnPullDown)
        OnPullDown(control, onSetText, text, x, y, w, h);
    else
        DefaultPullDown(control, text, x, y, w, h, onSetText);
    return true;
}

// Every default opens at its control, so the rectangle is not needed here.
bool TCustomQNField::DefaultPullDown(TControl* control, const String& text, Integer /*x*/, Integer /*y*/,
    Integer /*w*/, Integer /*h*/, const TSetTextEvent& onSetText)
{
    switch (DefaultPullDownKind()) {
    case pdkLookUpList:
        LookUp()->PopupFor(As<TWinControl>(control), LookUpReturnStr, onSetText, text, 0);
        return true;
    case pdkTextPair:
        PopupBooleanPair(*BooleanPairOf(*this), control, onSetText);
        return true;
    case pdkTextEditor:
        ShowSimpleTextEditor(control, IsMultiLine(), GetReadOnly(), GetMaxLength(),
            control ? control->GetFont().GetCharset() : DEFAULT_CHARSET, text, onSetText);
        return true;
    case pdkHelp:
        break;
    }
    return ShowHelp(control, text, onSetText);
}

bool TCustomQNField::ShowHelp(TControl* control, const String& text, const TSetTextEvent& onSetText)
{
    const String shown = IsBlank(text) ? GetDisplayText() : text;
    if (OnBeforeHelp && !BeforeEventLeavesAlive(OnBeforeHelp, control, shown)) return true;
    // The platform's help stays shut for this request; the context comes back after it.
    const THelpContextHold helpOff(As<TWinControl>(control) ? HelpContextOwner(control) : nullptr, 0);
    if (OnHelp) {
        OnHelp(control, onSetText, shown);
    } else if (LookUp()) {
        LookUp()->PopupFor(As<TWinControl>(control), LookUpReturnStr, onSetText, shown, 0);
    } else if (const TCustomBooleanField* pair = BooleanPairOf(*this)) {
        PopupBooleanPair(*pair, control, onSetText);
    } else if (!IsBlank(GetHint())) {
        ShowControlHelp(control);
    } else {
        return false;
    }
    IgnoreNextHelpMessage();
    return true;
}
