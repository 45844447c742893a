/*
 * Runs the program-wide languages data module. After the base class loads the module from its
 * resource, Load binds each component field to the component of the same name, and throws if any
 * of them is missing. Notification clears a field whose component is removed. DataModuleCreate,
 * published so the resource can name it as a handler, sets a key on every language item. The unit
 * functions register the class and its resource, and unregister them in the reverse order.
 */
#include "records/lookups/DMLanguages.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/classes/ResourceText.h"
#include "platform/graphics/ImageList.h"
#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/StrUtils.h"
#include "records/lookups/CustomLookUpItem.h"
#include "records/lookups/LookUp.h"
#include "records/lookups/SubLookUp.h"
#include "resources/ProgramResources.h"

namespace {

const TPublishedProperties& DMLanguagesProperties()
{
    // Only the middle group, the published methods, has an entry, so the resource's event can name
    // DataModuleCreate.
    static const TPublishedProperties properties {
        {}, { PublishedMethod(u"DataModuleCreate", &TDM_Languages::DataModuleCreate) }, {} };
    return properties;
}

template <typename T>
void Bind(TComponent& module, T*& field, StringView name)
{
    field = As<T>(module.FindComponent(name));
    // A null result from the lookup stops loading with EResNotFound, which carries the missing
    // name.
    if (!field) throw EResNotFound(u"Resource TDM_Languages has no " + String(name));
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TDM_Languages, TDataModule, DMLanguagesProperties)

TDM_Languages* DM_Languages = nullptr;

TDM_Languages::~TDM_Languages()
{
    // The global is cleared only when it points at this module, so a second module going away
    // leaves it alone.
    if (DM_Languages == this) DM_Languages = nullptr;
}

void TDM_Languages::Load()
{
    TDataModule::Load();
    // The base Load runs first, so the components exist before the fields are bound by name.
    ForEachPart([this](auto*& field, StringView name) { Bind(*this, field, name); });
}

void TDM_Languages::Notification(TComponent* component, TOperation operation)
{
    TDataModule::Notification(component, operation);
    // Only removals matter: the field is nulled so it never points at a component that has gone.
    if (operation != TOperation::opRemove) return;
    ForEachPart([component](auto*& field, StringView) {
        if (field == component) field = nullptr;
    });
}

void TDM_Languages::DataModuleCreate(TObject*)
{
    if (!LUp_Languages) return;
    for (Integer i = 0; i < LUp_Languages->GetCount(); ++i) {
        TCustomLookUpItem* item = LUp_Languages->GetItem(i);
        // Part 1 of the id string is trimmed and upper-cased, so a part read as " polski " becomes
        // the key "POLSKI".
        item->Key = AnsiUpperCase(Trim(item->GetIdStrPart(1)));
    }
}

void InitializeDMLanguagesUnit()
{
    RegisterClass(TDM_Languages::ClassInfo());
    RegisterComponentResource(u"TDM_Languages", DM_LanguagesResourceText());
}

void FinalizeDMLanguagesUnit()
{
    // This undoes the initialization in reverse order: the resource first, then the class.
    UnregisterComponentResource(u"TDM_Languages");
    UnRegisterClass(TDM_Languages::ClassInfo());
}
