#pragma once

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"
#include "platform/graphics/Bitmap.h"

#include <memory>

// A picture holder: here always a bitmap. OnChange fires after every change
// made through the picture (assigning, loading, Changed after drawing on the
// bitmap's canvas).
class TPicture : public TPersistent {
    KELVO_CLASS(TPicture, TPersistent)

    TPicture();
    ~TPicture() override;

    TBitmap& Bitmap() { return *FBitmap; }
    const TBitmap& Bitmap() const { return *FBitmap; }
    // Copies the bitmap (nullptr empties the picture).
    void SetBitmap(const TBitmap* value);
    // Another TPicture or a TBitmap.
    void Assign(const TPersistent* source) override;

    Integer GetWidth() const { return FBitmap->GetWidth(); }
    Integer GetHeight() const { return FBitmap->GetHeight(); }
    bool Empty() const { return FBitmap->Empty(); }

    // A damaged file raises EInvalidGraphic and leaves the picture as it was.
    void LoadFromFile(const String& fileName);
    void SaveToFile(const String& fileName) const;

    // After drawing straight on Bitmap(): tells the holder.
    void Changed();

    TNotifyEvent OnChange;

private:
    std::unique_ptr<TBitmap> FBitmap;
};
