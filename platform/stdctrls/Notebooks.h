#pragma once

#include "platform/classes/Events.h"
#include "platform/classes/Strings.h"
#include "platform/ui/CustomControl.h"

#include <memory>
#include <vector>

// One page of a notebook: a plain container that fills the notebook's client
// area and is shown only while it is the notebook's current page.
class TPage : public TCustomControl {
    KELVO_CLASS(TPage, TCustomControl)

    explicit TPage(TComponent* owner);
    // A page freed on its own leaves its notebook's list.
    ~TPage() override;

protected:
    void Paint() override;
};

// A stack of pages of which one is shown at a time. Pages() names the pages,
// each line's object being its TPage; adding, deleting and renaming lines adds,
// frees and renames pages. A new notebook has one page, "Default". A form stores
// the page names ("Pages.Strings") and PageIndex; the pages' controls are not
// stored with them.
class TNotebook : public TCustomControl {
    KELVO_CLASS(TNotebook, TCustomControl)

    explicit TNotebook(TComponent* owner);
    ~TNotebook() override;

    TStrings& Pages() { return *FPageAccess; }
    const TStrings& Pages() const { return *FPageAccess; }
    // Pages for the published property: a form stores the page names.
    TStrings* GetPages() const { return FPageAccess.get(); }

    // The current page's position, -1 when there are no pages. A value outside
    // 0..Count-1 is ignored. A change shows the new page, hides the old one and
    // fires OnPageChanged.
    Integer GetPageIndex() const { return FPageIndex; }
    void SetPageIndex(Integer value);
    // The current page's name; setting a name no page has changes nothing.
    String GetActivePage() const;
    void SetActivePage(const String& value);

    // Makes the page that is Control, or that holds it, the current page; for a
    // control on no page of this notebook the parent is asked.
    void ShowControl(TControl* control) override;

    TNotifyEvent OnPageChanged;

protected:
    void Paint() override;
    void Resize() override;

private:
    friend class TNotebookPageAccess;
    friend class TPage;
    TPage* PageAt(Integer index) const { return FPageList[static_cast<std::size_t>(index)]; }
    void InsertPage(Integer index, const String& name);
    void DeletePage(Integer index);
    void MovePage(Integer currentIndex, Integer newIndex);
    void PageDestroyed(TPage* page);
    void ShowOnlyCurrentPage();
    void PlacePage(TPage& page) const;

    std::vector<TPage*> FPageList;
    std::unique_ptr<TStrings> FPageAccess;
    Integer FPageIndex { -1 };
};
