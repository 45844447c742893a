#pragma once

#include "platform/ui/DataModule.h"

#include <array>

class TImageList;
class TLookUp;
class TSubLookUp;

// The program-wide lookup lists of languages, character sets, code pages and
// countries, with the flags that are their glyphs, all read from the module's
// resource. Made from its resource by the host (TDataModule::Create).
class TDM_Languages : public TDataModule {
    KELVO_CLASS(TDM_Languages, TDataModule)

    explicit TDM_Languages(TComponent* owner) : TDataModule(owner) {}
    // DM_Languages forgets a module that goes.
    ~TDM_Languages() override;

    // Gives every language item its key: the upper-case name in its id string.
    void DataModuleCreate(TObject* sender);

    // The module's components, by their names in the resource; a component that
    // leaves the module leaves its field nil.
    TLookUp* LUp_Languages { nullptr };
    TLookUp* LUp_CharSets { nullptr };
    TImageList* ImageList { nullptr };
    TLookUp* LUp_CodePages { nullptr };
    TSubLookUp* SLUp_TranslationLanguages { nullptr };
    TLookUp* LUp_Countries { nullptr };

protected:
    void Load() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    // Calls Visit(field, component name) for every component field.
    template <typename TVisit>
    void ForEachPart(TVisit&& visit)
    {
        visit(LUp_Languages, u"LUp_Languages");
        visit(LUp_CharSets, u"LUp_CharSets");
        visit(ImageList, u"ImageList");
        visit(LUp_CodePages, u"LUp_CodePages");
        visit(SLUp_TranslationLanguages, u"SLUp_TranslationLanguages");
        visit(LUp_Countries, u"LUp_Countries");
    }
};

// Set by the host that makes the module.
extern TDM_Languages* DM_Languages;

// Registers the module's class and its resource.
void InitializeDMLanguagesUnit();
void FinalizeDMLanguagesUnit();

// The countries the program's modules offer, in four parallel columns: the
// two-letter code, the Polish, the English and the Russian name.
constexpr Integer kCountryCount = 89;
using TCountryColumn = std::array<StringView, kCountryCount>;
extern const TCountryColumn CountryCodes;
extern const TCountryColumn CountryNamesPL;
extern const TCountryColumn CountryNamesEN;
extern const TCountryColumn CountryNamesRU;
