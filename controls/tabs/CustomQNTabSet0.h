#pragma once

#include "controls/tabs/TabSetTypes.h"
#include "platform/classes/GuardedRef.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/CustomControl.h"

#include <memory>

class TBitmap;
class TImageList;
class TStrings;
class TTabObject;
class TTabs;

// The base of the tab strips: the tabs, the selection (by tab id, with a veto
// event and redirection by ESetTabError), the scroll position, the appearance
// properties and the events. Layout, painting and the mouse come with
// TCustomQNTabSetExt.
class TCustomQNTabSet0 : public TCustomControl {
    KELVO_CLASS(TCustomQNTabSet0, TCustomControl)
    KELVO_MESSAGE_MAP()

    explicit TCustomQNTabSet0(TComponent* owner);
    ~TCustomQNTabSet0() override;

    TTabs* GetTabs() const { return FTabs.get(); }
    // The list takes a copy of the strings (never their objects); the strip then
    // selects its first tab.
    void SetTabs(const TStrings* value);

    // The id of the selected tab (its position when the id is below 0; -1 for none).
    // Setting selects the tab with that id, or the value as a position when no tab has
    // it; a value below 0 selects nothing.
    Integer GetTabIndex() const;
    void SetTabIndex(Integer value);
    // The one road to a new selection, by position.
    void SelectTab(Integer position);
    // The position in Tabs of the selected tab, -1 for none.
    Integer CurrentPosition() const { return FCurrent; }
    // The position of the first tab shown.
    Integer FirstIndex() const { return FFirstIndex; }
    // The tabs laid out at the last paint.
    Integer GetVisibleOnScreenTabs() const { return FVisibleOnScreenTabs; }

    // Hit test in client coordinates: the tab's position, -1 for none.
    virtual Integer TabAtPos(TPoint p) = 0;
    // The rectangle of a laid-out tab; (0, 0, 0, 0) for one that is not laid out.
    virtual void GetTabRect(Integer index, TRect& r) = 0;
    virtual void ScrollLeft() = 0;
    virtual void ScrollRight() = 0;

    bool GetAutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool value);
    bool GetAllowCustomizing() const { return FAllowCustomizing; }
    void SetAllowCustomizing(bool value);
    bool GetAllowCustomizingOnCustomizing() const { return FAllowCustomizingOnCustomizing; }
    void SetAllowCustomizingOnCustomizing(bool value) { FAllowCustomizingOnCustomizing = value; }
    // clNone stands for the button face lightened by 10 in each channel.
    TColor GetBackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TColor value);
    bool GetDitherBackground() const { return FDitherBackground; }
    void SetDitherBackground(bool value);
    Integer GetGlyphHMargin() const { return FGlyphHMargin; }
    void SetGlyphHMargin(Integer value);
    TColor GetHotSelectedColor() const { return FHotSelectedColor; }
    void SetHotSelectedColor(TColor value);
    TColor GetHotTextColor() const { return FHotTextColor; }
    void SetHotTextColor(TColor value);
    bool GetHotUnderline() const { return FHotUnderline; }
    void SetHotUnderline(bool value);
    TColor GetHotUnselectedColor() const { return FHotUnselectedColor; }
    void SetHotUnselectedColor(TColor value);
    TImageList* GetImages() const;
    void SetImages(TImageList* value);
    // A notebook here turns to the page of the selected tab's id.
    TControl* GetLinkedControl() const { return FLinkedControl; }
    void SetLinkedControl(TControl* value);
    // At least 1; always 9 with tsStandard, at least 4 with tsEnhanced.
    Integer GetMargin() const { return FMargin; }
    void SetMargin(Integer value);
    Integer GetNumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(Integer value);
    TPaintStyle GetPaintStyle() const { return FPaintStyle; }
    void SetPaintStyle(TPaintStyle value);
    Integer GetPictureWidth() const { return FPictureWidth; }
    void SetPictureWidth(Integer value);
    TComponent* GetPicturesCat() const { return FPicturesCat; }
    void SetPicturesCat(TComponent* value);
    // 0 stands for TabHeight; a value equal to TabHeight is stored as 0.
    Integer GetSelTabHeight() const { return FSelTabHeight; }
    void SetSelTabHeight(Integer value);
    TColor GetSelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(TColor value);
    Integer GetStartMargin() const { return FStartMargin; }
    void SetStartMargin(Integer value);
    TTabStyle GetStyle() const { return FStyle; }
    void SetStyle(TTabStyle value);
    Integer GetTabHeight() const { return FTabHeight; }
    void SetTabHeight(Integer value);
    TQNTabPosition GetTabPosition() const { return FTabPosition; }
    void SetTabPosition(TQNTabPosition value);
    // clNone: as BackgroundColor's clNone.
    TColor GetUnselectedColor() const { return FUnselectedColor; }
    void SetUnselectedColor(TColor value);

    // The colours with the clNone rules applied.
    TColor EffectiveBackgroundColor() const;
    TColor EffectiveUnselectedColor() const;
    TColor EffectiveHotSelectedColor() const;
    TColor EffectiveHotUnselectedColor() const;
    // SelTabHeight with 0 counting as TabHeight.
    Integer SelectedTabHeight() const { return FSelTabHeight == 0 ? FTabHeight : FSelTabHeight; }
    // The tab's glyph: its own, else its image of Images (in the shared image
    // bitmap, on clFuchsia); nullptr for none.
    const TBitmap* TabGlyph(Integer index);

    TMeasureTabEvent OnMeasureTab;
    TDrawTabEvent OnDrawTab;
    TBeforeChangeTabEvent OnBeforeChange;
    TChangeTabEvent OnChange;
    TTabEvent OnEditTab;
    TInsertTabEvent OnInsertTab;
    TDeleteTabEvent OnDeleteTab;
    TMoveTabEvent OnMoveTab;
    TGetNewTabObjectEvent OnGetNewTabObject;

protected:
    virtual void CreateBackgroundBitmap();
    virtual void FreeBackgroundBitmap();
    virtual void InitTabSet() {}
    // After every change of colours, margins, style, font, system colours and TabHeight.
    virtual void TabStyleChanged() {}
    virtual void ScrollToTabIndex() {}
    // Fires OnMeasureTab with Width as the starting width.
    virtual void MeasureTab(Integer index, Integer& width);
    virtual void TabIndexChanged(Integer /*tabId*/) {}

    void Loaded() override;
    void CreateParams(TCreateParams& params) override;
    void EnabledChanged() override;

    // The list changed, or a property that can alter the tabs' widths.
    virtual void TabsChanged();
    // The id a handler hears for the tab at Position: its id, or Position when that is -1.
    Integer TabIdForEvents(Integer position);
    // The id OnDeleteTab hears: the tab's id, or Position for any id below 0.
    Integer DeleteEventId(Integer position);
    // SelectTab, also when Position is the current one because another tab
    // now stands there; a refused change leaves that tab current.
    void ReselectTab(Integer position);
    bool TabEnabled(Integer position);

    const TBitmap* BackgroundBitmap() const { return FBackgroundBitmap.get(); }
    // The strip's own Hint, shown while the mouse is over no tab: as loaded,
    // or as the program set it since.
    String FSavedHint;
    // The Hint the strip put in itself for the last hovered tab.
    String FPlacedHint;
    Integer FFirstIndex { 0 };
    Integer FVisibleOnScreenTabs { 0 };
    // While MoveTab rearranges the list, its Insert and Delete keep the tab objects.
    bool FMovingTab { false };
    // The last SelectTab changed the selection.
    bool FSelectionChanged { false };

private:
    friend class TTabs;
    // The nearest enabled tab, towards the end first unless P is the last; -1 for none.
    Integer NearestEnabledTab(Integer p);
    // Steps 4 and 5 of a selection, unguarded.
    void ChangeSelection(Integer p);
    void SetLinkedPage(Integer tabId) const;
    // Each setter's common end: relayout, repaint, and for the look TabStyleChanged.
    void PropertyChanged(bool styleChanged = false);
    void ApplyMarginRules();
    void WMGetDlgCode(TMessage& message);
    void CMDialogChar(TMessage& message);
    void CMFontChanged(TMessage& message);
    void CMSysColorChange(TMessage& message);
    void CMHintShow(TMessage& message);

    std::unique_ptr<TTabs> FTabs;
    Integer FCurrent { -1 };
    // Counts selections and changes of the tab list, so that a selection whose
    // handlers made another one can tell.
    unsigned FSelections { 0 };
    std::unique_ptr<TBitmap> FBackgroundBitmap;
    bool FAutoScroll { true };
    bool FAllowCustomizing { false };
    bool FAllowCustomizingOnCustomizing { false };
    TColor FBackgroundColor { clBtnFace };
    bool FDitherBackground { true };
    Integer FGlyphHMargin { 0 };
    TColor FHotSelectedColor { clBtnFace };
    TColor FHotTextColor { clBlack };
    bool FHotUnderline { false };
    TColor FHotUnselectedColor { clWindow };
    TGuardedRef<TImageList> FImages { [this] { Invalidate(); } };
    TGuardedRef<TControl> FLinkedControl;
    Integer FMargin { 5 };
    Integer FNumGlyphs { 1 };
    TPaintStyle FPaintStyle { psCaption };
    Integer FPictureWidth { 0 };
    TGuardedRef<TComponent> FPicturesCat;
    Integer FSelTabHeight { 0 };
    TColor FSelectedColor { clBtnFace };
    Integer FStartMargin { 8 };
    TTabStyle FStyle { tsEnhanced };
    Integer FTabHeight { 20 };
    TQNTabPosition FTabPosition { tpBottom };
    TColor FUnselectedColor { cl3DLight };
};
