#pragma once

#include "platform/rtl/Types.h"
#include "platform/ui/DataModule.h"

class TBitmap;
class TImageList;

// The host's glyph data module, made from its resource by the host.
class TDM_Glyphs : public TDataModule {
    KELVO_CLASS(TDM_Glyphs, TDataModule)

    explicit TDM_Glyphs(TComponent* owner) : TDataModule(owner) {}
    // DM_Glyphs forgets a module that goes.
    ~TDM_Glyphs() override;

    // The list named ImageList in the resource; nullptr when it lacks one.
    TImageList* ImageList() const;
};

// Set by the host; the framework never creates the module.
extern TDM_Glyphs* DM_Glyphs;

// The one bitmap GetBooleanGlyph hands out, alive between the unit's
// initialisation and finalisation (nullptr outside).
TBitmap* BooleanGlyphBitmap();

// The picture of a boolean state in the shared bitmap: state 0 image 4, 2 image 25,
// 3 image 43, 4 image 26 of DM_Glyphs's list. nullptr for any other state, and
// while there is no glyph module, no list or no shared bitmap. The next call
// overwrites the picture.
TBitmap* GetBooleanGlyph(Byte state);

void InitializeDMGlyphsUnit();
void FinalizeDMGlyphsUnit();
