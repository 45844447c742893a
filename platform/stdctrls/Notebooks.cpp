#include "platform/stdctrls/Notebooks.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Strings.h"

#include <algorithm>

namespace {

// Pages goes before PageIndex, which chooses among them.
const TPublishedProperties& NotebookProperties()
{
    static const TPublishedProperties properties { {
        ObjectProperty(u"Pages", &TNotebook::GetPages),
        Property(u"PageIndex", &TNotebook::GetPageIndex, &TNotebook::SetPageIndex).WithDefault(0),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS(TPage, TCustomControl)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TNotebook, TCustomControl, NotebookProperties)

// The notebook's Pages: a line per page, its text the page's caption and its
// object the page itself. Lines and pages change together.
class TNotebookPageAccess : public TStrings {
public:
    explicit TNotebookPageAccess(TNotebook& notebook) : FNotebook(notebook) {}

    void Clear() override
    {
        while (GetCount() > 0) Delete(GetCount() - 1);
    }

    void Delete(Integer index) override
    {
        CheckIndex(index);
        FNotebook.DeletePage(index);
    }

    void Insert(Integer index, const String& s) override
    {
        if (index < 0 || index > GetCount()) IndexError(index);
        FNotebook.InsertPage(index, s);
    }

    // Pages move as they are; the default Move would free one and make another.
    void Move(Integer currentIndex, Integer newIndex) override
    {
        if (currentIndex == newIndex) return;
        CheckIndex(currentIndex);
        CheckIndex(newIndex);
        FNotebook.MovePage(currentIndex, newIndex);
    }

    void Exchange(Integer index1, Integer index2) override
    {
        if (index1 == index2) return;
        const Integer low = std::min(index1, index2);
        const Integer high = std::max(index1, index2);
        Move(low, high);
        Move(high - 1, low);
    }

protected:
    String Get(Integer index) const override
    {
        CheckIndex(index);
        return FNotebook.PageAt(index)->GetCaption();
    }

    Integer GetCount() const override { return static_cast<Integer>(FNotebook.FPageList.size()); }

    TObject* GetObject(Integer index) const override
    {
        CheckIndex(index);
        return FNotebook.PageAt(index);
    }

    void Put(Integer index, const String& s) override
    {
        CheckIndex(index);
        FNotebook.PageAt(index)->SetCaption(s);
    }

    // A page is not exchanged for another object through its line.
    void PutObject(Integer, TObject*) override {}

private:
    void CheckIndex(Integer index) const
    {
        if (index < 0 || index >= GetCount()) IndexError(index);
    }

    TNotebook& FNotebook;
};

TPage::TPage(TComponent* owner) : TCustomControl(owner)
{
    SetVisible(false);
    SetColor(clBtnFace);
}

TPage::~TPage()
{
    if (auto* notebook = As<TNotebook>(GetParent())) notebook->PageDestroyed(this);
}

void TPage::Paint()
{
    Canvas().Brush().SetColor(GetColor());
    Canvas().FillRect(GetClientRect());
}

TNotebook::TNotebook(TComponent* owner)
    : TCustomControl(owner), FPageAccess(std::make_unique<TNotebookPageAccess>(*this))
{
    SetBounds(0, 0, 150, 150);
    SetColor(clBtnFace);
    FPageAccess->Add(u"Default");
}

TNotebook::~TNotebook()
{
    // The pages go with the notebook; none is to become current on the way.
    FPageList.clear();
    FPageIndex = -1;
    DestroyChildren();
}

void TNotebook::SetPageIndex(Integer value)
{
    if (value < 0 || value >= Pages().Count() || value == FPageIndex) return;
    FPageIndex = value;
    ShowOnlyCurrentPage();
    if (OnPageChanged) OnPageChanged(this);
}

String TNotebook::GetActivePage() const
{
    return FPageIndex < 0 ? String() : PageAt(FPageIndex)->GetCaption();
}

void TNotebook::SetActivePage(const String& value)
{
    SetPageIndex(Pages().IndexOf(value));
}

void TNotebook::ShowControl(TControl* control)
{
    for (Integer index = 0; index < Pages().Count(); ++index)
        if (PageAt(index)->ContainsControl(control)) {
            SetPageIndex(index);
            return;
        }
    inherited::ShowControl(control);
}

void TNotebook::Paint()
{
    Canvas().Brush().SetColor(GetColor());
    Canvas().FillRect(GetClientRect());
}

void TNotebook::Resize()
{
    for (TPage* page : FPageList) PlacePage(*page);
    inherited::Resize();
}

void TNotebook::InsertPage(Integer index, const String& name)
{
    auto* page = new TPage(this);
    page->SetCaption(name);
    PlacePage(*page);
    page->SetParent(this);
    FPageList.insert(FPageList.begin() + index, page);
    if (FPageIndex >= index) ++FPageIndex;
    // The first page becomes the current one, so a notebook with pages always shows one.
    if (FPageIndex < 0) SetPageIndex(0);
}

void TNotebook::DeletePage(Integer index)
{
    delete PageAt(index);
}

void TNotebook::PageDestroyed(TPage* page)
{
    const auto place = std::find(FPageList.begin(), FPageList.end(), page);
    if (place == FPageList.end()) return;
    const auto index = static_cast<Integer>(place - FPageList.begin());
    FPageList.erase(place);
    if (index > FPageIndex) return;
    if (index < FPageIndex) {
        --FPageIndex;
        return;
    }
    // The current page went: the one that took its place (or the new last one) follows.
    FPageIndex = -1;
    SetPageIndex(std::min(index, Pages().Count() - 1));
}

void TNotebook::MovePage(Integer currentIndex, Integer newIndex)
{
    TPage* current = FPageIndex < 0 ? nullptr : PageAt(FPageIndex);
    TPage* moving = PageAt(currentIndex);
    FPageList.erase(FPageList.begin() + currentIndex);
    FPageList.insert(FPageList.begin() + newIndex, moving);
    // The same page stays current, wherever it now stands.
    if (current)
        FPageIndex = static_cast<Integer>(std::find(FPageList.begin(), FPageList.end(), current) - FPageList.begin());
}

void TNotebook::ShowOnlyCurrentPage()
{
    // The new page shows before the old one hides, so a focus on the old page can move onto it.
    TPage* current = PageAt(FPageIndex);
    PlacePage(*current);
    current->SetVisible(true);
    current->BringToFront();
    for (TPage* page : FPageList)
        if (page != current) page->SetVisible(false);
}

void TNotebook::PlacePage(TPage& page) const
{
    page.SetBoundsRect(GetClientRect());
}
