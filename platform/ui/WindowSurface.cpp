#include "platform/ui/WindowSurface.h"

#include "platform/graphics/Surface.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NonClient.h"

#include <map>
#include <memory>

namespace {

struct TWindowSurfaces {
    std::unique_ptr<TSurface> Client;
    std::unique_ptr<TSurface> Frame;
};

std::map<HWND, TWindowSurfaces>& Surfaces()
{
    static std::map<HWND, TWindowSurfaces> surfaces;
    return surfaces;
}

TSurface& SurfaceOfSize(std::unique_ptr<TSurface>& surface, Integer width, Integer height)
{
    if (!surface || surface->Width() != width || surface->Height() != height)
        surface = std::make_unique<TSurface>(width, height, clBtnFace);
    return *surface;
}

} // namespace

TSurface* ClientSurface(HWND handle)
{
    const TWinControl* control = FindControl(handle);
    if (!control) return nullptr;
    return &SurfaceOfSize(Surfaces()[handle].Client, control->ClientWidth(), control->ClientHeight());
}

TSurface* FrameSurface(HWND handle)
{
    const TWinControl* control = FindControl(handle);
    if (!control || WindowFrame(*control).IsEmpty()) return nullptr;
    return &SurfaceOfSize(Surfaces()[handle].Frame, control->GetWidth(), control->GetHeight());
}

void DiscardWindowSurfaces(HWND handle) { Surfaces().erase(handle); }
