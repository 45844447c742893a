#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/LiveObjects.h"
#include "platform/graphics/Colors.h"

#include <memory>
#include <vector>

class TBitmap;
class TCanvas;
class TStream;

// A list of pictures of one size, drawn by index.
class TImageList : public TComponent {
    KELVO_CLASS(TImageList, TComponent)

    explicit TImageList(TComponent* owner);
    TImageList(TComponent* owner, Integer width, Integer height);
    ~TImageList() override;

    Integer GetWidth() const { return FWidth; }
    Integer GetHeight() const { return FHeight; }
    // Changing the size clears the list, as the platform does; negative sizes become 0.
    void SetWidth(Integer value);
    void SetHeight(Integer value);
    Integer Count() const { return static_cast<Integer>(FImages.size()); }
    // Pictures added from a resource's strip leave out the strip's bottom-left colour.
    bool GetMasked() const { return FMasked; }
    void SetMasked(bool value) { FMasked = value; }

    // Adds a copy of Image's top-left Width x Height pixels (white where Image is
    // smaller); a transparent image keeps its transparent colour. Returns its index.
    Integer Add(const TBitmap& image);
    void Clear();

    // Draws image Index with its top-left at (X, Y); a disabled image shows its
    // shape in clBtnShadow. An index outside 0..Count-1 draws nothing.
    void Draw(TCanvas& canvas, Integer x, Integer y, Integer index, bool enabled = true) const;
    // Sizes Image to the list's pictures and draws image Index on it.
    void GetBitmap(Integer index, TBitmap& image) const;

    // Resources keep the pictures as one BMP strip, left to right.
    void ReadStrip(TStream& stream);
    void WriteStrip(TStream& stream) const;

    // The number that stands for this list in image keys.
    TLiveObjectId LiveId() const { return FLiveEntry.Id(); }

private:
    std::vector<std::unique_ptr<TBitmap>> FImages;
    Integer FWidth { 16 };
    Integer FHeight { 16 };
    bool FMasked { true };
    TLiveObjectEntry FLiveEntry { this };
};
