/*
 * Moves the strip's selection. SelectTab finds an enabled tab near the one asked for.
 * ChangeSelection runs OnBeforeChange and OnChange, turns the linked notebook and notifies.
 * FSelections lets each step see that a handler started another selection and stop. A handler may
 * redirect the selection with ESetTabError. Any other std::exception is swallowed once the old tab
 * and page are restored.
 */
#include "controls/tabs/CustomQNTabSet0.h"

#include "controls/tabs/TabObject.h"
#include "controls/tabs/Tabs.h"
#include "platform/stdctrls/Notebooks.h"

#include <algorithm>
#include <exception>

void TCustomQNTabSet0::SelectTab(Integer position)
{
    FSelectionChanged = false;
    const Integer count = FTabs->Count();
    if (position == FCurrent || count == 0) return;
    // Example: asking for 9 with 4 tabs tries 3.
    Integer p = std::clamp(position, 0, count - 1);
    if (!TabEnabled(p)) {
        p = NearestEnabledTab(p);
        if (p < 0) return;
    }
    const Integer old = FCurrent;
    try {
        ChangeSelection(p);
    } catch (const ESetTabError& redirect) {
        // A redirection to no tab of the list selects nothing.
        if (redirect.TabPosition >= 0 && redirect.TabPosition < FTabs->Count()) FCurrent = redirect.TabPosition;
        Invalidate();
    } catch (const std::exception&) {
        FCurrent = old;
        // The notebook may already show the new tab's page, so it is turned back to the old tab's
        // id.
        if (old >= 0 && old < FTabs->Count()) SetLinkedPage(FTabs->TabObject(old)->Id);
    }
}

void TCustomQNTabSet0::ReselectTab(Integer position)
{
    if (position != FCurrent) return SelectTab(position);
    // Clearing FCurrent makes SelectTab run in full even for the tab already selected. If that
    // selects nothing, the old position is put back.
    FCurrent = -1;
    SelectTab(position);
    if (FCurrent < 0) FCurrent = position;
}

Integer TCustomQNTabSet0::NearestEnabledTab(Integer p)
{
    const Integer count = FTabs->Count();
    if (count < 2) return -1;
    const auto searchFrom = [this, count](Integer start, Integer step) {
        for (Integer i = start; i >= 0 && i < count; i += step)
            if (TabEnabled(i)) return i;
        return -1;
    };
    const bool endFirst = p < count - 1;
    // Example: with 5 tabs and p = 2 the search tries 3 and 4, then 1 and 0. For the last tab, p =
    // 4, it tries 3 down to 0.
    const Integer first = endFirst ? searchFrom(p + 1, 1) : searchFrom(p - 1, -1);
    if (first >= 0) return first;
    return endFirst ? searchFrom(p - 1, -1) : searchFrom(p + 1, 1);
}

void TCustomQNTabSet0::ChangeSelection(Integer p)
{
    // A handler that changed the tabs or selected another one has had its
    // selection made in full; this one stops.
    const unsigned before = FSelections;
    bool allow = GetEnabled() && TabEnabled(p);
    if (allow && OnBeforeChange) OnBeforeChange(this, TabIdForEvents(p), allow);
    if (!allow || before != FSelections) return;
    // FCurrent is set before OnChange, so the handler already sees the new position.
    FCurrent = p;
    const unsigned selection = ++FSelections;
    const Integer id = FTabs->TabObject(p)->Id;
    if (OnChange) OnChange(this, id);
    if (selection != FSelections) return;
    SetLinkedPage(id);
    ScrollToTabIndex();
    TabIndexChanged(id);
    if (selection != FSelections) return;
    FSelectionChanged = true;
    Click();
    Invalidate();
}

void TCustomQNTabSet0::SetLinkedPage(Integer tabId) const
{
    if (auto* notebook = As<TNotebook>(FLinkedControl)) notebook->SetPageIndex(tabId);
}
