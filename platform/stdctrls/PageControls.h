#pragma once

#include "platform/classes/Events.h"
#include "platform/stdctrls/PageKeys.h"
#include "platform/ui/CustomControl.h"

#include <functional>
#include <vector>

class TPageControl;

// AllowChange comes in True; a handler that sets it False keeps the current page.
using TTabChangingEvent = std::function<void(TObject* sender, bool& allowChange)>;

// One page of a page control, with a tab of its Caption in the control's tab row.
class TTabSheet : public TCustomControl {
    KELVO_CLASS(TTabSheet, TCustomControl)
    KELVO_MESSAGE_MAP()

    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    // Setting it moves the sheet into that control's pages (as the last one), or
    // out of any with nullptr.
    TPageControl* GetPageControl() const;
    void SetPageControl(TPageControl* value);
    // The position among the control's pages, -1 without a control. A value out
    // of range moves the sheet to the end.
    Integer GetPageIndex() const;
    void SetPageIndex(Integer value);
    // The position among the tabs shown; -1 when the tab is hidden.
    Integer GetTabIndex() const;
    // A sheet without a tab can still be the active page; Ctrl+Tab passes it by.
    bool GetTabVisible() const { return FTabVisible; }
    void SetTabVisible(bool value);

    void SetParentComponent(TComponent* parent) override;

protected:
    void Paint() override;

private:
    void CMTextChanged(TMessage& message);

    bool FTabVisible { true };
};

// Pages on top of one another with a row of tabs above them. The user turns the
// pages by clicking a tab (which also takes the focus) or from the keyboard
// (TPageKeys); each such turn asks OnChanging first and fires OnChange after. Turning pages from code
// (ActivePage, ActivePageIndex, ShowControl) fires neither.
class TPageControl : public TCustomControl {
    KELVO_CLASS(TPageControl, TCustomControl)

    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;

    Integer PageCount() const { return static_cast<Integer>(FPages.size()); }
    // Index 0..PageCount-1; EListError otherwise.
    TTabSheet* Pages(Integer index) const;

    // The page shown, nullptr for none. A sheet of another control is ignored.
    TTabSheet* GetActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* page);
    // -1 for none; a value out of range leaves no page active.
    Integer GetActivePageIndex() const;
    void SetActivePageIndex(Integer value);

    // The page after (or before) Current, going round; with CheckTabVisible only
    // pages whose tab shows. Current nullptr starts at the end (or the beginning).
    TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
    // Turns to the next page as the user does: OnChanging may refuse.
    void SelectNextPage(bool goForward, bool checkTabVisible = true);

    // Makes Control, when it is one of this control's sheets, the active page.
    void ShowControl(TControl* control) override;

    // Where the pages lie, in client coordinates: below the tab row, inside the frame.
    TRect DisplayRect() const;
    // The tab row speaks in tab indexes, which count only the tabs shown (a
    // sheet's TabIndex). TabRect is empty for an index out of range; IndexOfTabAt
    // (client coordinates) is -1 over no tab.
    TRect TabRect(Integer index);
    Integer IndexOfTabAt(Integer x, Integer y);

    TTabChangingEvent OnChanging;
    TNotifyEvent OnChange;

protected:
    // OnChanging's answer; True without a handler.
    virtual bool CanChange();
    // Fires OnChange.
    virtual void Change();

    void Paint() override;
    void Resize() override;
    void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void KeyDown(Word& key, TShiftState shift) override;
    void WndProc(TMessage& message) override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void MovePage(TTabSheet* page, Integer newIndex);
    // The user's choice of Page: asked, made and announced.
    void ChangeActivePageByUser(TTabSheet* page);
    void PlacePage(TTabSheet& page) const;

    // Tab row layout, measured with the control's font.
    struct TTabPlace {
        TTabSheet* Page;
        TRect Rect;
    };
    std::vector<TTabPlace> TabPlaces();
    void PaintPageFrame();
    void PaintTab(const TTabPlace& place, bool active);

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage { nullptr };
    TPageKeys FKeys { *this, [this](bool goForward) { SelectNextPage(goForward); } };
};
