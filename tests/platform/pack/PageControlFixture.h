/*
 * Builds a shown form with a pack page control that holds three captioned sheets. It then offers
 * helpers to add further sheets, reach a tab by index, click a tab's centre, read the colour shown
 * at a point and save the form's picture. Sheets are owned by the form and joined to FPages
 * through SetPageControl.
 */
#pragma once

#include "tests/platform/pack/FormPicture.h"
#include "tests/platform/pack/PackFormFixture.h"

#include "platform/graphics/Surface.h"
#include "platform/pack/pagecontrol/cxPC.h"
#include "platform/pack/pagecontrol/cxPCPainters.h"
#include "platform/ui/ScreenImage.h"
#include "platform/ui/SurfaceCopy.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

// A pack page control with the sheets "First", "Second" and "Third" on a shown
// form, with the pack's classes registered.
class PageControlFixture : public PackFormFixture {
protected:
    void SetUp() override
    {
        PackFormFixture::SetUp();
        FForm->SetBounds(100, 100, 320, 220);
        FPages = Add<TcxPageControl>(Rect(10, 10, 290, 180));
        // Sheets are added in this order, so "First", "Second" and "Third" are tabs 0, 1 and 2.
        for (const char16_t* caption : { u"First", u"Second", u"Third" }) AddSheet(caption);
        FForm->Show();
        Application->ProcessMessages();
    }

    TcxTabSheet* AddSheet(const String& caption)
    {
        auto* sheet = new TcxTabSheet(FForm);
        sheet->SetCaption(caption);
        sheet->SetPageControl(FPages);
        return sheet;
    }

    TcxTab& Tab(Integer index) const { return FPages->GetProperties()->Tabs().Items(index); }

    void ClickTab(Integer tabIndex)
    {
        const TRect tab = FPages->TabRect(tabIndex);
        ClickAt(*FPages, { (tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2 });
    }

    // The colour shown at a point of the page control, after it painted.
    TColor ShownPixel(TPoint point)
    {
        // The control and its active page are repainted and the messages are pumped before the
        // screen is composed. Without this, the pixel could come from a paint made before the last
        // change.
        FPages->Repaint();
        if (TcxTabSheet* page = FPages->GetActivePage()) page->Repaint();
        Application->ProcessMessages();
        const std::unique_ptr<TSurface> screen = ComposeScreen();
        // The point is given in the page control's client coordinates. It is moved to screen
        // coordinates because the composed surface covers the whole screen.
        const TPoint at = FPages->ClientToScreen(point);
        return screen->Pixel(at.X, at.Y);
    }

    std::filesystem::path WriteFormPng(const char* name) const { return WriteFormPicture(*FForm, name); }

    TcxPageControl* FPages { nullptr };
};
