/*
 * Registers or unregisters, by name, each of nine bound static control classes, with both routines
 * walking the same list.
 */
#include "records/dbcontrols/QNDBStaticControls.h"

#include <array>
#include <functional>

namespace {

// Built once on first call and holding references to each class's info, so unregistration always
// covers exactly what registration did.
const std::array<std::reference_wrapper<const TClassInfo>, 9>& PublishedClasses()
{
    static const std::array<std::reference_wrapper<const TClassInfo>, 9> classes { TQNDBBevel::ClassInfo(),
        TQNDBBitBtn::ClassInfo(), TQNDBCaptionLabel::ClassInfo(), TQNDBImage::ClassInfo(), TQNDBLabel::ClassInfo(),
        TQNDBNotebook::ClassInfo(), TQNDBShape::ClassInfo(), TQNDBSpeedButton::ClassInfo(),
        TQNDBTabSetExt::ClassInfo() };
    return classes;
}

} // namespace

void InitializeQNDBStaticControlsUnit()
{
    for (const TClassInfo& info : PublishedClasses()) RegisterClass(info);
}

void FinalizeQNDBStaticControlsUnit()
{
    for (const TClassInfo& info : PublishedClasses()) UnRegisterClass(info);
}
