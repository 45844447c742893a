/*
 * Builds the six box captions at start-up by filling the firm name and program title into each
 * caption's string-table template, and empties them at shut-down. kCaptions pairs each global
 * caption with its template id, so both functions walk the same list.
 */
#include "tools/messages/MsgCaptions.h"

#include "platform/os/StringTable.h"
#include "tools/startup/ProgramIdentity.h"
#include "tools/text/Templates.h"

String InfoCaption;
String WarningCaption;
String SeriousWarningCaption;
String ErrorCaption;
String HelpCaption;
String ConfirmationCaption;

namespace {

struct TCaptionTemplate {
    String* Caption;
    Integer TemplateId;
};

const TCaptionTemplate kCaptions[] = {
    { &InfoCaption, 1001 },
    { &WarningCaption, 1003 },
    { &SeriousWarningCaption, 1004 },
    { &ErrorCaption, 1005 },
    { &HelpCaption, 1006 },
    { &ConfirmationCaption, 1007 },
};

} // namespace

void InitializeMsgCaptionsUnit()
{
    const String firm = LoadStr(FirmNameTextId);
    const String program = LoadStr(ProgramTitleTextId);
    // Must run before any box appears, because kBoxStyles reads these strings at every call.
    for (const TCaptionTemplate& caption : kCaptions)
        *caption.Caption = FillTemplateId(caption.TemplateId, { u"{Firm}", firm, u"{Program}", program });
}

void FinalizeMsgCaptionsUnit()
{
    for (const TCaptionTemplate& caption : kCaptions)
        caption.Caption->clear();
}
