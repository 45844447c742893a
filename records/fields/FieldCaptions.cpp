#include "records/fields/CustomQNField.h"

#include "platform/rtl/StrUtils.h"
#include "tools/text/TextUtils.h"

// Captions, units and the stored hint. While an option is inherited the getters
// read the source's, under a read-through scope so that a cycle of sources ends.

String TCustomQNField::WithUnits(const String& text) const
{
    if (text.find(u"%U") == String::npos) return text;
    return StringReplace(text, u"%U", GetUnits() + u"!=", rfReplaceAll);
}

String TCustomQNField::GetCaption() const
{
    if (IsInherited(io_Caption)) {
        TReadThroughScope scope(*this);
        return FSourceField->GetCaption();
    }
    return StripCaretPrefix(IsDesigning() ? FCaption : WithUnits(FCaption));
}

// Compared with the caption as stored: one that reads the same without its
// caret is another caption. An inherited one compares as it reads, so that
// copying it from the source changes nothing.
void TCustomQNField::SetCaption(const String& value)
{
    if (value == (IsInherited(io_Caption) ? GetCaption() : FCaption)) return;
    FCaption = value;
    if (!IsLoading() && IsInherited(io_Caption)) {
        TReadThroughScope scope(*this);
        FSourceField->SetCaption(value);
    }
    RefreshProps();
}

bool TCustomQNField::IsCaptionStored() const { return !IsInherited(io_Caption); }

String TCustomQNField::GetTabCaption() const
{
    if (IsInherited(io_TabCaption)) {
        TReadThroughScope scope(*this);
        return FSourceField->GetTabCaption();
    }
    // Falling back on the caption as it reads, a second caret goes as well.
    return StripCaretPrefix(WithUnits(FTabCaption.empty() ? GetCaption() : FTabCaption));
}

void TCustomQNField::SetTabCaption(const String& value)
{
    if (value == (IsInherited(io_TabCaption) ? GetTabCaption() : FTabCaption)) return;
    FTabCaption = value;
    if (!IsLoading() && IsInherited(io_TabCaption)) {
        TReadThroughScope scope(*this);
        FSourceField->SetTabCaption(value);
    }
    RefreshProps();
}

bool TCustomQNField::IsTabCaptionStored() const
{
    return !FTabCaption.empty() && FTabCaption != GetCaption() && !IsInherited(io_TabCaption);
}

String TCustomQNField::GetUnits() const
{
    if (IsInherited(io_Units)) {
        TReadThroughScope scope(*this);
        return FSourceField->GetUnits();
    }
    return FUnits;
}

// Units are shown in brackets by whoever shows them, so they are kept without.
void TCustomQNField::SetUnits(const String& value)
{
    String units = value;
    std::erase_if(units, [](WideChar c) { return c == u'[' || c == u']'; });
    if (units == GetUnits()) return;
    FUnits = units;
    RefreshProps();
}

void TCustomQNField::SetErrorMsg(const String& value)
{
    if (value == FErrorMsg) return;
    FErrorMsg = value;
    RefreshProps();
}

String TCustomQNField::GetRawHint() const
{
    if (OnGetHint) {
        String text;
        bool useDefaultProc = false;
        OnGetHint(const_cast<TCustomQNField*>(this), text, useDefaultProc);
        if (!useDefaultProc) return text;
    }
    if (IsInherited(io_Hint)) {
        TReadThroughScope scope(*this);
        return FSourceField->GetRawHint();
    }
    return FHint;
}

// A hint equal to the caption is kept empty; an "@" hint is a control's
// reference to a field, never a field's own text.
void TCustomQNField::SetHint(const String& value)
{
    if (value == FHint) return;
    if (!IsLoading() && IsInherited(io_Hint)) {
        TReadThroughScope scope(*this);
        FSourceField->SetHint(value);
    }
    FHint = value == GetCaption() ? String() : value;
    if (!FHint.empty() && FHint.front() == u'@') FHint.clear();
}

bool TCustomQNField::IsHintStored() const
{
    return !FHint.empty() && FHint != GetCaption() && !IsInherited(io_Hint);
}
