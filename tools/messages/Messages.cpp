/*
 * Sends every message box of the program down one path. Each typed wrapper takes its caption and
 * flags from kBoxStyles. MsgBoxById or MsgBoxText then loads or takes the text, turns "|" into
 * line breaks and formats it, and ShowTaskModal calls ShowMessageBox and puts the keyboard focus
 * back. ShowMessageBox strips the mark-up and either writes the silent log or shows the box, owned
 * by the application when there is one. The don't-show-again set and MessagesEnabled are checked
 * before any text is loaded, and ShowCheckResult maps the global CheckResult's level to a box
 * type.
 */
#include "tools/messages/Messages.h"

#include "platform/os/MessageBox.h"
#include "platform/os/StringTable.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Application.h"
#include "platform/ui/Focus.h"
#include "tools/intset/IntSet.h"
#include "tools/markup/MarkupPlainText.h"
#include "tools/markup/MarkupQuote.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/MsgCaptions.h"
#include "tools/messages/SilentLog.h"
#include "tools/startup/ProgramIdentity.h"

#include <array>

bool MessagesEnabled = true;

namespace {

// The message ids whose boxes are suppressed on request.
TIntSet& DontShowAgainIds()
{
    static TIntSet ids;
    return ids;
}

// Used as an index into kBoxStyles, so the order here must match that table row for row.
enum class TBoxType : Byte { Information, Help, Error, Warning, SeriousWarning, Confirmation };

struct TBoxStyle {
    const String* Caption; // read at each call: the captions are built at start-up
    Word Flags;
};

// By TBoxType.
constexpr TBoxStyle kBoxStyles[] = {
    { &InfoCaption, MB_ICONINFORMATION | MB_OK },
    { &HelpCaption, MB_ICONINFORMATION | MB_OK },
    { &ErrorCaption, MB_ICONERROR | MB_OK },
    { &WarningCaption, MB_ICONWARNING | MB_OKCANCEL },
    { &SeriousWarningCaption, MB_SERIOUSWARNING | MB_OKCANCEL },
    { &ConfirmationCaption, MB_ICONWARNING | MB_YESNO },
};

// Level by message kind 0..8; other kinds have level 0.
constexpr std::array<Byte, 9> kLevelByKind = { 0, 1, 2, 4, 5, 6, 7, 8, 3 };

// Box by check-result level 0..8; other levels show nothing.
constexpr std::array<TBoxType, 9> kBoxByLevel = {
    TBoxType::Error,   TBoxType::Information, TBoxType::Help,           TBoxType::Warning, TBoxType::Error,
    TBoxType::Information, TBoxType::Warning, TBoxType::SeriousWarning, TBoxType::Error,
};

// The index is not checked; each TBoxType value has a row in kBoxStyles.
const TBoxStyle& StyleOf(TBoxType type) { return kBoxStyles[static_cast<std::size_t>(type)]; }

// Example: "First|Second" becomes "First", CR LF, "Second".
String BarsToLineBreaks(StringView text) { return StringReplace(text, u"|", u"\r\n", rfReplaceAll); }

// Without arguments the text is returned as it is, so a "%" in a message without arguments is
// never read as a format specifier.
String FormatIfArgs(const String& text, TConstArgs args) { return args.Empty() ? text : Format(text, args.Span()); }

// The keyboard focus goes back where it was before the box, so a control that
// showed a validation box keeps it. Without a focus before, none is given.
Integer ShowTaskModal(StringView text, StringView caption, Word flags, bool& dontShowAgainChecked)
{
    const HWND focused = GetFocus();
    // MB_TASKMODAL is added to every box of this layer, whatever flags the caller passed.
    const Integer answer = ShowMessageBox(text, caption, static_cast<Word>(flags | MB_TASKMODAL), dontShowAgainChecked);
    if (focused != 0) SetFocus(focused);
    return answer;
}

Integer TextBox(TBoxType type, StringView text, TConstArgs args = {})
{
    return MsgBoxText(*StyleOf(type).Caption, text, StyleOf(type).Flags, args);
}

Integer IdBox(TBoxType type, Integer id, TConstArgs args, bool dontShowAgain)
{
    return MsgBoxById(*StyleOf(type).Caption, id, StyleOf(type).Flags, dontShowAgain, args);
}

} // namespace

bool IsDontShowAgainId(Integer id) { return DontShowAgainIds().Contains(id); }

void AddDontShowAgainId(Integer id) { DontShowAgainIds().Include(id); }

void ClearDontShowAgainIds() { DontShowAgainIds().Clear(); }

Integer ShowMessageBox(StringView text, StringView caption, Word flags, bool& dontShowAgainChecked)
{
    // Reset first, so both the silent path and the shown path report the box as unticked.
    dontShowAgainChecked = false;
    if (ProgramIdentity.SilentMode) {
        // Caption and text lose their mark-up each on its own, so that neither
        // reaches into the other or into the line's prefix.
        if (ProgramIdentity.SilentLogEnabled)
            WriteSilentLog(QuoteMarkup(u"   G7105791!! " + MarkupToPlainText(caption, false) + u": "
                + MarkupToPlainText(text, false)));
        return 0;
    }
    // The framework's own bit is removed before the flags reach the platform and is replaced by
    // the standard warning icon.
    if (flags & MB_SERIOUSWARNING) flags = static_cast<Word>((flags & ~MB_SERIOUSWARNING) | MB_ICONWARNING);
    const String plainText = MarkupToPlainText(text, false);
    const String plainCaption = MarkupToPlainText(caption, false);
    // Before the application exists a box still shows, without an owner.
    return Application ? Application->MessageBox(plainText, plainCaption, flags)
                       : MessageBoxW(0, plainText, plainCaption, flags);
}

Integer MsgBoxById(StringView caption, Integer id, Word flags, bool dontShowAgain, TConstArgs args)
{
    // Suppression is checked before MessagesEnabled, so a suppressed id answers -1 even while
    // boxes are switched off.
    if (dontShowAgain && IsDontShowAgainId(id)) return -1;
    if (!MessagesEnabled) return IDOK;
    const String text = BarsToLineBreaks(FormatIfArgs(LoadStr(id), args));
    bool dontShowAgainChecked = false;
    const Integer answer = ShowTaskModal(text, caption, flags, dontShowAgainChecked);
    if (dontShowAgainChecked) AddDontShowAgainId(id);
    return answer;
}

Integer MsgBoxText(StringView caption, StringView text, Word flags, TConstArgs args)
{
    if (!MessagesEnabled) return IDOK;
    bool dontShowAgainChecked = false;
    return ShowTaskModal(FormatIfArgs(BarsToLineBreaks(text), args), caption, flags, dontShowAgainChecked);
}

Integer InfoBox(StringView text) { return TextBox(TBoxType::Information, text); }

Integer InfoBoxId(Integer id, TConstArgs args, bool dontShowAgain)
{
    return IdBox(TBoxType::Information, id, args, dontShowAgain);
}

Integer HelpBox(StringView text) { return TextBox(TBoxType::Help, text); }

Integer ErrorBox(StringView text) { return TextBox(TBoxType::Error, text); }

Integer ErrorBoxFmt(StringView format, TConstArgs args) { return TextBox(TBoxType::Error, format, args); }

Integer ErrorBoxId(Integer id, TConstArgs args, bool dontShowAgain)
{
    return IdBox(TBoxType::Error, id, args, dontShowAgain);
}

Integer ErrorBoxIdNoArgs(Integer id, bool dontShowAgain) { return IdBox(TBoxType::Error, id, {}, dontShowAgain); }

Integer WarningBox(StringView text) { return TextBox(TBoxType::Warning, text); }

Integer SeriousWarningBox(StringView text) { return TextBox(TBoxType::SeriousWarning, text); }

Integer ConfirmBox(StringView text) { return TextBox(TBoxType::Confirmation, text); }

Integer ConfirmBoxId(Integer id, TConstArgs args, Integer defaultAnswer, bool dontShowAgain)
{
    // Answers defaultAnswer instead of the -1 that MsgBoxById would give for a suppressed id.
    if (dontShowAgain && IsDontShowAgainId(id)) return defaultAnswer;
    return IdBox(TBoxType::Confirmation, id, args, dontShowAgain);
}

Byte MessageLevel(Integer messageId)
{
    // The kind is the high word. Example: ErrorMessageId(3164) is (3 << 16) | 3164, so the kind is
    // 3 and kLevelByKind gives level 4. A negative id becomes a large Cardinal and gets level 0.
    const Cardinal kind = static_cast<Cardinal>(messageId) >> 16;
    return kind < kLevelByKind.size() ? kLevelByKind[kind] : 0;
}

void ShowCheckResult()
{
    // Does nothing before CreateCheckResult or after FreeCheckResult, while CheckResult is null.
    if (!MessagesEnabled || !CheckResult) return;
    const Byte level = CheckResult->Level;
    // Level 0, the default, selects an error box; only levels of 9 and above show nothing.
    if (level >= kBoxByLevel.size()) return;
    TextBox(kBoxByLevel[level], CheckResult->GetText());
}
