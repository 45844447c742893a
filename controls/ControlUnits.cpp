#include "controls/ControlUnits.h"

#include "controls/DMGlyphs.h"
#include "controls/PCPainter.h"

namespace {

constexpr TProgramUnit kControlUnits[] = {
    { "DMGlyphs", &InitializeDMGlyphsUnit, &FinalizeDMGlyphsUnit },
    { "PCPainter", &InitializePCPainterUnit, &FinalizePCPainterUnit },
};

std::size_t& InitializedControlUnits()
{
    static std::size_t count = 0;
    return count;
}

} // namespace

std::span<const TProgramUnit> ControlUnits() { return kControlUnits; }

void InitializeControlUnits() { InitializeUnits(kControlUnits, InitializedControlUnits()); }

void FinalizeControlUnits() { FinalizeUnits(kControlUnits, InitializedControlUnits()); }
