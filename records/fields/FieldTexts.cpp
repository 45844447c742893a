/*
 * Builds the texts a field shows: the edit text, the display text, the tab cell text and the
 * export text. Each asks OnGetText first. When no handler is set or the handler hands the work
 * back, GetValueText formats the stored value with the display or edit format and aligns it to a
 * width. Tab and export texts can wrap caption, units or hint around the display text, and a
 * marked-up result is aligned by its plain length. The format setters fold the units into the
 * stored formats at run time.
 */
#include "records/fields/CustomQNField.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FlagScope.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "tools/markup/MarkupPlainText.h"
#include "tools/text/TextUtils.h"

#include <algorithm>

namespace {

// Caption styles show the formatted value; every other style is looked up through LookUpTextInto.
bool IsCaptionStyle(TDisplayStyle style)
{
    return style == dsCaption || style == dsCaptionGlyph || style == dsCaptionPicture;
}

// A handler's text with DisplayText True; False when it handed the work back.
bool HandlerText(const TQNFieldGetTextEvent& handler, TCustomQNField* field, String& text)
{
    bool useDefaultProc = false;
    // The handler is asked for the display text (True), and the result is whether it kept the
    // work.
    handler(field, text, true, useDefaultProc);
    return !useDefaultProc;
}

} // namespace

// A user's format ("%d", "%5.2f") may not take a text: the text is then shown as
// it is, since display texts are built while controls paint.
String TCustomQNField::FormatValue(const String& format, const String& text)
{
    try {
        // The text is the single argument of the user's format.
        return Format(format, { text });
    } catch (const EConvertError&) {
        return text;
    }
}

String TCustomQNField::AlignToWidth(const String& text, Integer width) const
{
    using enum TAlignmentEx;
    switch (FAlignment) {
    case taLeftJustify: return AlignTextLeft(text, width, true);
    case taRightJustify: return AlignTextRight(text, width, true);
    case taCenter: return AlignTextCenter(text, width);
    case taNoJustify: break;
    }
    // taNoJustify fits the text to the width instead of padding it.
    return FitTextToWidth(text, width);
}

// A marked-up text is padded by the length of its plain form and never cut, so
// that no code is cut in two.
String TCustomQNField::AlignComposed(const String& text, Integer width) const
{
    using enum TAlignmentEx;
    if (width < 1) return text;
    // A "!" marks possible markup. Text without one is aligned as usual, except that taNoJustify
    // returns it untouched rather than fitting it.
    if (text.find(u'!') == String::npos) return FAlignment == taNoJustify ? text : AlignToWidth(text, width);
    const String trimmed = Trim(text);
    // Width 10 with a plain form of 6 characters gives a surplus of 4; at 0 or below, the trimmed
    // text is returned as it is.
    const Integer surplus = width - Length(MarkupToPlainText(trimmed, false));
    if (surplus < 1) return trimmed;
    switch (FAlignment) {
    case taLeftJustify: return trimmed + BlankText(surplus);
    case taRightJustify: return BlankText(surplus) + trimmed;
    // The odd blank goes in front: a surplus of 5 puts 3 blanks before the text and 2 after.
    case taCenter: return BlankText((surplus + 1) / 2) + trimmed + BlankText(surplus / 2);
    case taNoJustify: break;
    }
    return trimmed;
}

void TCustomQNField::GetValueText(String& text, bool display) const
{
    text = GetAsString();
    if (display) {
        const String format = GetDisplayFormat();
        if (!format.empty()) text = FormatValue(format, text);
        // Alignment applies only when a positive display width is set.
        if (DisplayWidth() > 0) text = AlignToWidth(text, DisplayWidth());
        return;
    }
    const String format = GetEditFormat();
    if (!format.empty()) text = FormatValue(format, text);
    // GetText clears this bit first, so the edit text is emptied only when the bit was set again
    // while the text was built.
    if (HasStateBit(fsValueIsDefault)) text.clear();
}

String TCustomQNField::GetText() const
{
    // Reset before each build so that a stale default flag cannot empty the text in GetValueText.
    SetStateBit(fsValueIsDefault, false);
    String text;
    bool useDefaultProc = true;
    if (OnGetText) {
        useDefaultProc = false;
        // The handler takes a non-const field, hence the cast from this const method.
        OnGetText(const_cast<TCustomQNField*>(this), text, false, useDefaultProc);
    }
    if (useDefaultProc) GetValueText(text, false);
    // Units are appended at run time only; at design time the bare text is returned.
    return IsDesigning() ? text : WithUnits(text);
}

String TCustomQNField::GetDisplayText() const
{
    String text;
    bool useDefaultProc = true;
    if (OnGetText) {
        useDefaultProc = false;
        OnGetText(const_cast<TCustomQNField*>(this), text, true, useDefaultProc);
        // A handler that hands back and leaves the text empty gets the default formatted value.
        if (useDefaultProc && text.empty()) GetValueText(text, true);
        // A handler's own text is aligned to the display width only when it kept the work.
        if (!useDefaultProc && DisplayWidth() >= 1) text = AlignToWidth(text, DisplayWidth());
    }
    if (useDefaultProc) {
        if (IsCaptionStyle(FDisplayStyle))
            GetValueText(text, true);
        else
            LookUpTextInto(FDisplayStyle, text);
    }
    // "-0", as a negative value rounded to zero may show, is shown as "0".
    if (text == u"-0") text = u"0";
    return IsDesigning() ? text : WithUnits(text);
}

String TCustomQNField::GetTabText() const
{
    const Integer width = GetTabDisplayLength();
    String text;
    const bool handled = OnGetText && HandlerText(OnGetText, const_cast<TCustomQNField*>(this), text);
    // With no handler text and a composed style, caption, units or hint are wrapped around the
    // display text and aligned by plain length.
    if (!handled && FTabTextDisplayStyle != texds_Text)
        return AlignComposed(ComposedText(FTabTextDisplayStyle, GetDisplayText(), u" "), width);
    // With the plain text style, the value is looked up by the field's display style.
    if (!handled) LookUpTextInto(FDisplayStyle, text);
    return width >= 1 ? AlignToWidth(text, width) : text;
}

String TCustomQNField::GetTabTextEscaped() const
{
    const String text = GetTabText();
    // A tab text that begins with "%" gets "%%" put in front of it.
    return !text.empty() && text.front() == u'%' ? u"%%" + text : text;
}

// Built as if DisplayLength were 255, without setting it: the setter would
// refresh every bound control twice for each exported text.
String TCustomQNField::GetExportText() const
{
    // The flag scope covers the whole build, the handler and the lookups included.
    TFlagScope exporting(FExporting);
    String text;
    if (!OnGetText || !HandlerText(OnGetText, const_cast<TCustomQNField*>(this), text)) {
        if (FTabTextDisplayStyle == texds_Text)
            LookUpTextInto(FDisplayStyle, text);
        else
            text = AlignComposed(ComposedText(FTabTextDisplayStyle, GetDisplayText(), u" "), GetTabDisplayLength());
    }
    // The export text always leaves with its markup turned into plain text.
    return MarkupToPlainText(text, true);
}

String TCustomQNField::GetComposedText() const { return ComposedText(FTabTextDisplayStyle, GetText(), u" "); }

String TCustomQNField::ComposedText(TTextExtDisplayStyle style, const String& text, const String& sep) const
{
    // texds_AsFields stands for the field's own style; if that style is AsFields too, the text is
    // returned unchanged.
    if (style == texds_AsFields) style = FTabTextDisplayStyle;
    const auto hintInLine = [this] {
        String hint = StringReplace(GetHint(), u"\r\n", u" ", rfReplaceAll);
        // After the CRLF pairs are replaced, any lone CR or LF also becomes a space, so the hint
        // stays on one line.
        std::replace_if(hint.begin(), hint.end(), [](WideChar c) { return c == u'\r' || c == u'\n'; }, u' ');
        return hint;
    };
    switch (style) {
    case texds_AsFields:
    case texds_Text: return text;
    case texds_Caption_Text: return GetCaption() + sep + text;
    case texds_Caption_Units: return GetCaption() + sep + GetUnits();
    case texds_Caption_Text_Units: return GetCaption() + sep + text + sep + GetUnits();
    // The caption is wrapped in the !B and !b codes; the flattened hint follows.
    case texds_Caption_Text_Hint: return u"!B" + GetCaption() + u"!b" + sep + text + sep + hintInLine();
    case texds_TabCaption_Text: return GetTabCaption() + sep + text;
    case texds_TabCaption_Units: return GetTabCaption() + sep + GetUnits();
    case texds_TabCaption_Text_Units: return GetTabCaption() + sep + text + sep + GetUnits();
    case texds_TabCaption_Text_Hint: return u"!B" + GetTabCaption() + u"!b" + sep + text + sep + hintInLine();
    case texds_Text_Units: return text + sep + GetUnits();
    // The Hint_Text styles put the hint in as stored, line breaks included.
    case texds_Hint_Text: return GetHint() + sep + text;
    case texds_Hint_Text_Units: return GetHint() + sep + text + sep + GetUnits();
    }
    return text;
}

String TCustomQNField::GetDisplayFormat() const { return FDisplayFormat; }

void TCustomQNField::SetDisplayFormat(const String& value)
{
    // At run time the units are folded into the stored display format; at design time the format
    // is kept as typed.
    FDisplayFormat = IsDesigning() ? value : WithUnits(value);
}

String TCustomQNField::GetEditFormat() const
{
    // With no edit format of its own and the option set, the display format is used with its
    // markup stripped.
    if (FEditFormat.empty() && HasOption(foUseDisplayFormatWhenEditing)) return MarkupToPlainText(GetDisplayFormat(), false);
    return FEditFormat;
}

void TCustomQNField::SetEditFormat(const String& value)
{
    if (IsDesigning() || value.find(u"%U") == String::npos) {
        FEditFormat = value;
        return;
    }
    // Each %U is replaced by the units in plain text; at design time the value is stored
    // untouched.
    FEditFormat = StringReplace(value, u"%U", MarkupToPlainText(GetUnits(), false), rfReplaceAll);
}
