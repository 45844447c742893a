/*
 * Builds a shown form, 420 by 200 at (100,100), with a bar manager and one bar control 400 by 26
 * along its top. It also gives helpers that add captioned items to that bar, show the form, find
 * an item's rectangle on the bar, click an item's centre and save a picture of the form. FManager
 * and FBar stay null until SetUp has run, so the helpers may only be called after it.
 */
#pragma once

#include "tests/platform/pack/FormPicture.h"
#include "tests/platform/pack/PackFormFixture.h"

#include "platform/graphics/Surface.h"
#include "platform/pack/bars/dxBarButton.h"
#include "platform/pack/bars/dxBarCombo.h"
#include "platform/pack/bars/dxBarControl.h"
#include "platform/pack/bars/dxBarManager.h"
#include "platform/stdctrls/ComboDropDown.h"
#include "platform/stdctrls/CustomComboBox.h"
#include "platform/stdctrls/Menus.h"
#include "platform/ui/ScreenImage.h"
#include "platform/ui/SurfaceCopy.h"
#include "platform/ui/Timers.h"

#include <filesystem>
#include <memory>

// A shown form with a bar manager and one bar at its top, with the pack's
// classes and bar items registered.
class BarFixture : public PackFormFixture {
protected:
    void SetUp() override
    {
        PackFormFixture::SetUp();
        FForm->SetBounds(100, 100, 420, 200);
        FManager = new TdxBarManager(FForm);
        FBar = Add<TdxBarControl>(Rect(0, 0, 400, 26));
        FBar->SetBarManager(FManager);
    }

    template <typename Item>
    Item* AddItem(const String& caption)
    {
        auto* item = new Item(FForm);
        item->SetCaption(caption);
        FBar->AddItem(item);
        return item;
    }

    void ShowForm()
    {
        FForm->Show();
        Application->ProcessMessages();
    }

    // The link argument picks which of the item's links to measure, and 0 is the first one added.
    // The rectangle always comes from FBar, so a link that belongs to another bar gives that bar's
    // link to FBar's lookup.
    TRect RectOf(const TdxBarItem& item, Integer link = 0) const { return FBar->ItemRect(*item.Links(link)); }
    static TPoint Centre(const TRect& rect) { return { (rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2 }; }

    void ClickItem(const TdxBarItem& item)
    {
        // Moving the clock on a second keeps two ClickItem calls in a row from counting as a
        // double click. Two ClickAt calls with no pause between them do count as one, as the roles
        // test shows.
        AdvanceClock(1000);
        ClickAt(*FBar, Centre(RectOf(item)));
    }

    std::filesystem::path WriteFormPng(const char* name) const { return WriteFormPicture(*FForm, name); }

    TdxBarManager* FManager { nullptr };
    TdxBarControl* FBar { nullptr };
};
