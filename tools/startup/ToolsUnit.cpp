/*
 * Creates the services unit's program-wide objects and defaults at initialisation and frees them
 * at finalisation. Initialisation resets the identity, creates the shared objects and ends by
 * opening the settings stores. Finalisation frees the stores first, then the objects, and ends
 * with a fresh identity.
 */
#include "tools/startup/ToolsUnit.h"

#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/os/LocaleInfo.h"
#include "tools/drawing/CheckBoxBitmaps.h"
#include "tools/files/FileHelpers.h"
#include "tools/formula/CalcExpress.h"
#include "tools/intset/IntSetChunk.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"
#include "tools/numbers/FastStrToNum.h"
#include "tools/startup/CurrentControl.h"
#include "tools/startup/ProgramIdentity.h"
#include "tools/startup/SettingsStores.h"

bool ListWindowColors = true;
String LocaleDecimalSeparator;
Integer PullDownDelay = 200;
TFont* EditorFont = nullptr;
TImageList* DragImageList = nullptr;

namespace {

String ReadLocaleDecimalSeparator()
{
    String separator = GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL);
    return separator.empty() ? String(u".") : separator;
}

TFont* NewEditorFont()
{
    auto* font = new TFont();
    font->SetName(u"Courier New");
    font->SetSize(10);
    font->SetStyle(TFontStyles { fsBold });
    font->SetCharset(EASTEUROPE_CHARSET);
    return font;
}

} // namespace

// The program-wide objects and defaults, in the order other units rely on.
void InitializeToolsUnit()
{
    ClearDontShowAgainIds();
    ProgramIdentity = TProgramIdentity {};
    InitializeFastStrToNumUnit();
    CurrentControl = nullptr;
    CreateSharedByteSubSet();
    ListWindowColors = true;
    CreateCalcExpress();
    LocaleDecimalSeparator = ReadLocaleDecimalSeparator();
    CreateCheckResult();
    // The null checks keep a repeated initialisation from replacing a font or image list that
    // already exists.
    if (!EditorFont) EditorFont = NewEditorFont();
    if (!DragImageList) DragImageList = new TImageList(nullptr);
    CreateCheckBoxBitmaps();
    PullDownDelay = 200;
    MessagesEnabled = true;
    // The key names are still empty: the stores open the settings root until
    // InitApplication rebuilds them with the real names.
    CreateSettingsStores();
}

void FinalizeToolsUnit()
{
    // Freeing runs roughly opposite to creation, with the stores closed before the objects go.
    FreeSettingsStores();
    FreeCheckBoxBitmaps();
    FreeAndNilObject(DragImageList);
    FreeAndNilObject(EditorFont);
    FreeCheckResult();
    FreeCalcExpress();
    FinalizeFastStrToNumUnit();
    ClearDontShowAgainIds();
    FreeSharedByteSubSet();
    ProgramIdentity = TProgramIdentity {};
}
