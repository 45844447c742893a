#pragma once

#include "platform/rtl/Format.h"
#include "platform/rtl/Types.h"

#include <initializer_list>
#include <span>

// The message layer: every user-facing box goes through here. Texts come from the
// string table by message id (its low word; the high word is the message kind) or
// as text, may carry mark-up and "|" line breaks, and are shown task-modal. In
// silent mode no box appears: the message goes to the silent log and the answer
// is 0. With MessagesEnabled off every box answers 1 (OK) unseen.

// The platform's "array of const" as a parameter: a braced list or a span.
class TConstArgs {
public:
    TConstArgs() = default;
    TConstArgs(std::initializer_list<TVarRec> args) : FArgs(args.begin(), args.size()) {}
    TConstArgs(std::span<const TVarRec> args) : FArgs(args) {}
    TConstArgs(const TVarRecs& args) : FArgs(args) {}

    std::span<const TVarRec> Span() const { return FArgs; }
    bool Empty() const { return FArgs.empty(); }

private:
    std::span<const TVarRec> FArgs;
};

// The framework's own flag bit for a serious warning; shown as MB_ICONWARNING.
constexpr Word MB_SERIOUSWARNING = 0x80;

// Program-wide switch of every box of this layer; True from start-up.
extern bool MessagesEnabled;

// The message ids whose boxes are suppressed on request. Empty from start-up.
bool IsDontShowAgainId(Integer id);
void AddDontShowAgainId(Integer id);
void ClearDontShowAgainIds();

// The core: logs in silent mode (answer 0), otherwise shows the box without its
// mark-up and answers the button. DontShowAgainChecked always comes back False.
Integer ShowMessageBox(StringView text, StringView caption, Word flags, bool& dontShowAgainChecked);

// The string-table text of Id, formatted with Args when there are any, then every
// "|" (an argument's too) as CR LF. -1 when DontShowAgain is set and Id is
// suppressed. A format that does not fit Args raises EConvertError.
Integer MsgBoxById(StringView caption, Integer id, Word flags, bool dontShowAgain, TConstArgs args);
// Text with every "|" as CR LF, then formatted with Args when there are any (so a
// "|" inside an argument stays).
Integer MsgBoxText(StringView caption, StringView text, Word flags, TConstArgs args);

Integer InfoBox(StringView text);
Integer InfoBoxId(Integer id, TConstArgs args = {}, bool dontShowAgain = false);
Integer HelpBox(StringView text);
Integer ErrorBox(StringView text);
Integer ErrorBoxFmt(StringView format, TConstArgs args);
Integer ErrorBoxId(Integer id, TConstArgs args = {}, bool dontShowAgain = false);
Integer ErrorBoxIdNoArgs(Integer id, bool dontShowAgain = false);
Integer WarningBox(StringView text);
Integer SeriousWarningBox(StringView text);
Integer ConfirmBox(StringView text);
// Default is the answer while the id is suppressed by DontShowAgain.
Integer ConfirmBoxId(Integer id, TConstArgs args, Integer defaultAnswer, bool dontShowAgain = false);

// The validation level (0..8) of the message id's kind.
Byte MessageLevel(Integer messageId);

// Shows the program-wide CheckResult's text in the box its level selects, when
// MessagesEnabled; levels above 8 show nothing.
void ShowCheckResult();
