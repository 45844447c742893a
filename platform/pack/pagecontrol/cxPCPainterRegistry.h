#pragma once

#include "platform/rtl/Types.h"

#include <memory>
#include <vector>

class TcxPageControl;
class TcxPCCustomPainter;
struct TClassInfo;

// A page-control style: which painter class a control asks for.
using TcxPCStyleID = Integer;
constexpr TcxPCStyleID cxPCTabsStyle = 1;
constexpr TcxPCStyleID cxPCUltraFlatStyle = 2;

// A painter class as the registry keeps it: its class, the style it paints and
// how to make one for a control.
struct TcxPCPainterClass {
    const TClassInfo& Info;
    TcxPCStyleID StyleID;
    std::unique_ptr<TcxPCCustomPainter> (*Create)(TcxPageControl& control);
};

// The painter classes by style. Of several classes of one style the one
// registered last paints; unregistering a class lets an earlier one paint again.
class TcxPCPainterRegistry {
public:
    // A class registered already moves to the end.
    void RegisterPainter(const TcxPCPainterClass& painterClass);
    // A class that is not registered is ignored.
    void UnregisterPainter(const TcxPCPainterClass& painterClass);
    // nullptr when no class paints Style.
    const TcxPCPainterClass* GetPainterClass(TcxPCStyleID style) const;
    // Grows with every change, so that a control knows to ask again.
    Cardinal Version() const { return FVersion; }

private:
    std::vector<const TcxPCPainterClass*> FClasses;
    Cardinal FVersion { 0 };
};

// The pack's registry, made on first use with the pack's own painters.
TcxPCPainterRegistry& PCPainterRegistry();
