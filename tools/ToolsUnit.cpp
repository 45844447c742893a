#include "tools/ToolsUnit.h"

#include "platform/os/LocaleInfo.h"
#include "tools/CalcExpress.h"
#include "tools/CheckResult.h"
#include "tools/FastStrToNum.h"
#include "tools/IntSetChunk.h"
#include "tools/Messages.h"
#include "tools/ProgramIdentity.h"
#include "tools/SettingsStores.h"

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
