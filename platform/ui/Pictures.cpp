/*
 * Keeps the picture's bitmap in one owned TBitmap that is only copied into, emptied or loaded,
 * never replaced; each such change that returns ends in Changed, which fires OnChange when set.
 */
#include "platform/ui/Pictures.h"

KELVO_DEFINE_CLASS(TPicture, TPersistent)

TPicture::TPicture() : FBitmap(std::make_unique<TBitmap>()) {}

TPicture::~TPicture() = default;

void TPicture::SetBitmap(const TBitmap* value)
{
    if (value)
        FBitmap->Assign(value);
    else
        FBitmap->SetSize(0, 0);
    Changed();
}

void TPicture::Assign(const TPersistent* source)
{
    if (const auto* picture = As<TPicture>(source)) return SetBitmap(&picture->Bitmap());
    if (const auto* bitmap = As<TBitmap>(source)) return SetBitmap(bitmap);
    // Reached only when Source is neither kind, so nullptr empties the picture while any other
    // type goes to the base Assign.
    if (!source) return SetBitmap(nullptr);
    inherited::Assign(source);
}

void TPicture::LoadFromFile(const String& fileName)
{
    FBitmap->LoadFromFile(fileName);
    Changed();
}

void TPicture::SaveToFile(const String& fileName) const { FBitmap->SaveToFile(fileName); }

void TPicture::Changed()
{
    if (OnChange) OnChange(this);
}
