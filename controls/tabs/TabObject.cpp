/*
 * Implements a tab's own state. Each setter that changes what is shown asks the owning list to
 * repaint through TabsChanged, and a tab without an owner repaints nothing.
 */
#include "controls/tabs/TabObject.h"

#include "controls/tabs/Tabs.h"
#include "platform/graphics/Bitmap.h"
#include "tools/text/TextUtils.h"

KELVO_DEFINE_CLASS(TTabObject, TPersistent)

TTabObject::TTabObject(TTabs* owner) : Owner(owner) {}

TTabObject::~TTabObject() = default;

TPersistent* TTabObject::GetOwner() const { return Owner; }

void TTabObject::SetEnabled(bool value)
{
    if (value == FEnabled) return;
    FEnabled = value;
    Repaint();
}

void TTabObject::SetHint(const String& text)
{
    if (!Owner) return;
    const Integer index = Owner->IndexOfObject(this);
    if (index < 0) return;
    // The caption is read back from the list, so the caption is kept and only the part after the
    // bar is replaced.
    Owner->SetStrings(index, Owner->GetTabCaption(index) + u"|" + text);
}

void TTabObject::SetGlyph(const TBitmap* bitmap)
{
    FGlyph.reset();
    if (bitmap) {
        FGlyph = std::make_unique<TBitmap>();
        FGlyph->Assign(bitmap);
        FImageIndex = -1;
    }
    Repaint();
}

void TTabObject::SetImageIndex(Integer value)
{
    if (value < -1) value = -1;
    if (value == FImageIndex) return;
    FImageIndex = value;
    // Dropping the glyph also repaints, so the new index is shown.
    SetGlyph(nullptr);
}

void TTabObject::LoadStored(bool enabled, Integer imageIndex, std::unique_ptr<TBitmap> glyph)
{
    FEnabled = enabled;
    FImageIndex = imageIndex;
    if (glyph) FGlyph = std::move(glyph);
}

void TTabObject::Repaint() const
{
    if (Owner) Owner->TabsChanged();
}
