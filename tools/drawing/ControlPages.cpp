#include "tools/drawing/ControlPages.h"

#include "platform/stdctrls/Notebooks.h"
#include "platform/stdctrls/PageControls.h"
#include "platform/ui/Application.h"

namespace {

// The notebook's page shown now, from which the walk goes on: a notebook that
// keeps another page shown leads there.
TControl* CurrentPage(const TNotebook& notebook)
{
    const Integer index = notebook.GetPageIndex();
    return index < 0 ? nullptr : static_cast<TControl*>(notebook.Pages().Objects(index));
}

// Shows the page or sheet that Parent is and goes on from its container; False
// when Parent is neither.
bool ShowPageOf(TControl* control, TWinControl* parent)
{
    if (auto* page = As<TPage>(parent)) {
        auto* notebook = As<TNotebook>(page->GetParent());
        if (!notebook) return false;
        notebook->ShowControl(page);
        if (TControl* current = CurrentPage(*notebook)) ShowControlPage(current);
        return true;
    }
    if (auto* sheet = As<TTabSheet>(parent)) {
        TPageControl* pageControl = sheet->GetPageControl();
        if (!pageControl) return false;
        pageControl->SetActivePage(sheet);
        ShowControlPage(pageControl);
        return true;
    }
    // A sheet asked for itself: its own page control shows it.
    if (auto* pageControl = As<TPageControl>(parent); pageControl && parent == control->GetParent()) {
        pageControl->ShowControl(control);
        ShowControlPage(pageControl);
        return true;
    }
    return false;
}

} // namespace

bool ShowControlPage(TControl* control)
{
    if (!control) return false;
    for (TWinControl* parent = control->GetParent(); parent; parent = parent->GetParent())
        if (ShowPageOf(control, parent)) break;
    return true;
}

bool ShowAndFocusControl(TControl* control)
{
    if (!control) return false;
    try {
        ShowControlPage(control);
        if (Application) Application->ProcessMessages();
        if (auto* window = As<TWinControl>(control); window && window->CanFocus()) window->SetFocus();
        return true;
    } catch (...) {
        return false;
    }
}
