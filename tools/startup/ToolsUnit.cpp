#include "tools/startup/ToolsUnit.h"

#include "platform/os/LocaleInfo.h"
#include "tools/formula/CalcExpress.h"
#include "tools/intset/IntSetChunk.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"
#include "tools/numbers/FastStrToNum.h"
#include "tools/startup/ProgramIdentity.h"
#include "tools/startup/SettingsStores.h"

bool ListWindowColors = true;
String LocaleDecimalSeparator;
Integer PullDownDelay = 200;

namespace {

String ReadLocaleDecimalSeparator()
{
    String separator = GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL);
    return separator.empty() ? String(u".") : separator;
}

} // namespace

// The program-wide objects and defaults, in the order other units rely on.
void InitializeToolsUnit()
{
    ClearDontShowAgainIds();
    ProgramIdentity = TProgramIdentity {};
    InitializeFastStrToNumUnit();
    CreateSharedByteSubSet();
    ListWindowColors = true;
    CreateCalcExpress();
    LocaleDecimalSeparator = ReadLocaleDecimalSeparator();
    CreateCheckResult();
    PullDownDelay = 200;
    MessagesEnabled = true;
    // The key names are still empty: the stores open the settings root until
    // InitApplication rebuilds them with the real names.
    CreateSettingsStores();
}

void FinalizeToolsUnit()
{
    FreeSettingsStores();
    FreeCheckResult();
    FreeCalcExpress();
    FinalizeFastStrToNumUnit();
    ClearDontShowAgainIds();
    FreeSharedByteSubSet();
    ProgramIdentity = TProgramIdentity {};
}
