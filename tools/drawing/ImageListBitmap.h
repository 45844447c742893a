#pragma once

#include "platform/rtl/Types.h"

class TBitmap;
class TImageList;

// The shared scratch bitmap holding image Index of ImageList on a clFuchsia
// background, sized to the list's images; nullptr for no list or an index outside
// 0..Count-1. The bitmap is overwritten by the next call.
TBitmap* GetImageListBitmap(const TImageList* imageList, Integer index);

// A key for image Index of the list whose reference is ImageListReference:
// 0 for a negative index, else the reference plus Index * 4294967295.
Int64 MakeImageKey(Cardinal imageListReference, Integer index);

// The shared bitmap's lifetime, tied to the object library unit.
void InitializeDrawingHelpersUnit();
void FinalizeDrawingHelpersUnit();
