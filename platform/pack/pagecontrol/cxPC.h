#pragma once

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"
#include "platform/pack/pagecontrol/cxPCPainterRegistry.h"
#include "platform/stdctrls/PageKeys.h"
#include "platform/ui/CustomControl.h"

#include <memory>
#include <vector>

class TcxPageControl;
class TcxPCCustomPainter;
class TcxTabSheet;

// The tab of one page: its caption is the sheet's; colour and highlight are the tab's.
class TcxTab {
public:
    explicit TcxTab(TcxTabSheet& sheet) : FSheet(sheet) {}

    TcxTabSheet& Sheet() const { return FSheet; }
    const String& GetCaption() const;
    // clDefault: the painter's colour.
    TColor GetColor() const { return FColor; }
    void SetColor(TColor value);
    // A tab the painter shows in its highlight colour.
    bool GetHighlighted() const { return FHighlighted; }
    void SetHighlighted(bool value);

private:
    void Changed() const;

    TcxTabSheet& FSheet;
    TColor FColor { clDefault };
    bool FHighlighted { false };
};

// The tabs of a page control, one a page in page order.
class TcxTabs {
public:
    explicit TcxTabs(const TcxPageControl& control) : FControl(control) {}
    Integer Count() const;
    // Index 0..Count-1; EListError otherwise.
    TcxTab& Items(Integer index) const;

private:
    const TcxPageControl& FControl;
};

// The page control's settings: the style, which selects the painter, and the tabs.
class TcxPCProperties : public TPersistent {
    KELVO_CLASS(TcxPCProperties, TPersistent)

    explicit TcxPCProperties(TcxPageControl& control) : FControl(control), FTabs(control) {}

    TcxPCStyleID GetStyle() const { return FStyle; }
    void SetStyle(TcxPCStyleID value);
    TcxTabs& Tabs() { return FTabs; }
    const TcxTabs& Tabs() const { return FTabs; }

private:
    TcxPageControl& FControl;
    TcxTabs FTabs;
    TcxPCStyleID FStyle { cxPCTabsStyle };
};

// One page of the pack's page control.
class TcxTabSheet : public TCustomControl {
    KELVO_CLASS(TcxTabSheet, TCustomControl)
    KELVO_MESSAGE_MAP()

    explicit TcxTabSheet(TComponent* owner);
    ~TcxTabSheet() override;

    // Setting it moves the sheet into that control's pages (as the last one), or
    // out of any with nullptr.
    TcxPageControl* GetPageControl() const;
    void SetPageControl(TcxPageControl* value);
    // The position among the control's pages, -1 without a control.
    Integer GetPageIndex() const;
    TcxTab& Tab() const { return *FTab; }

    void SetParentComponent(TComponent* parent) override;

protected:
    // The page area's colour of the control's painter.
    void Paint() override;

private:
    void CMTextChanged(TMessage& message);

    std::unique_ptr<TcxTab> FTab;
};

// The pack's page control: pages on top of one another with a row of tabs above
// them, drawn by the painter that the painter registry holds for its style. A
// click on a tab (which also takes the focus) turns to its page and fires
// OnChange, and so does a turn from the keyboard (TPageKeys); turning pages
// from code fires nothing.
class TcxPageControl : public TCustomControl {
    KELVO_CLASS(TcxPageControl, TCustomControl)

    explicit TcxPageControl(TComponent* owner);
    ~TcxPageControl() override;

    TcxPCProperties* GetProperties() const { return FProperties.get(); }

    Integer PageCount() const { return static_cast<Integer>(FPages.size()); }
    // Index 0..PageCount-1; EListError otherwise.
    TcxTabSheet* Pages(Integer index) const;
    // The page shown, nullptr for none. A sheet of another control is ignored.
    TcxTabSheet* GetActivePage() const { return FActivePage; }
    void SetActivePage(TcxTabSheet* page);
    Integer GetActivePageIndex() const;

    // The painter of the style, asked of the registry again whenever the style or
    // the registry changed; a style without a painter of its own gets the tabs style's.
    TcxPCCustomPainter& Painter();
    // Client coordinates, as the painter lays them out.
    TRect DisplayRect();
    TRect TabRect(Integer tabIndex);

    TNotifyEvent OnChange;

protected:
    void Paint() override;
    void Resize() override;
    void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void KeyDown(Word& key, TShiftState shift) override;
    void WndProc(TMessage& message) override;

private:
    friend class TcxTabSheet;
    friend class TcxPCProperties;
    friend class TcxTabs;
    void InsertPage(TcxTabSheet* page);
    void RemovePage(TcxTabSheet* page);
    void StyleChanged();
    // Hands the painter the current client area and tab row.
    void UpdatePainterRects();
    void PlacePages();
    // The user's choice of Page: made and announced.
    void ChangeActivePageByUser(TcxTabSheet* page);
    // The page after (or before) the active one, going round.
    void SelectNextPage(bool goForward);

    std::unique_ptr<TcxPCProperties> FProperties;
    std::vector<TcxTabSheet*> FPages;
    TcxTabSheet* FActivePage { nullptr };
    std::unique_ptr<TcxPCCustomPainter> FPainter;
    const TcxPCPainterClass* FPainterClass { nullptr };
    Cardinal FRegistryVersion { 0 };
    TRect FTabsRect;
    TPageKeys FKeys { *this, [this](bool goForward) { SelectNextPage(goForward); } };
};
