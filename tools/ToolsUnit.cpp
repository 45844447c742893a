#include "tools/ToolsUnit.h"

#include "platform/os/LocaleInfo.h"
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

void InitializeToolsUnit()
{
    ProgramIdentity = TProgramIdentity {};
    ListWindowColors = true;
    LocaleDecimalSeparator = ReadLocaleDecimalSeparator();
    PullDownDelay = 200;
    // The key names are still empty: the stores open the settings root until
    // InitApplication rebuilds them with the real names.
    CreateSettingsStores();
}

void FinalizeToolsUnit()
{
    FreeSettingsStores();
    ProgramIdentity = TProgramIdentity {};
}
