#pragma once

#include "tests/platform/pack/PageControlFixture.h"

#include "controls/ControlUnits.h"
#include "controls/checks/DMGlyphs.h"
#include "controls/static/DMStyles.h"
#include "platform/classes/ResourceText.h"
#include "platform/stdctrls/StaticControlsUnit.h"
#include "resources/test/TestResources.h"

// The page-control fixture with the control library's units initialised and the
// host's two data-module resources at hand; the modules themselves are made by
// the test, as the host makes them.
class HostModulesFixture : public PageControlFixture {
protected:
    void SetUp() override
    {
        PageControlFixture::SetUp();
        InitializeStaticControlsUnit();
        InitializeControlUnits();
        RegisterComponentResource(u"TDM_Styles", DM_StylesResourceText());
        RegisterComponentResource(u"TDM_Glyphs", DM_GlyphsResourceText());
    }

    void TearDown() override
    {
        delete DM_Styles;
        delete DM_Glyphs;
        UnregisterComponentResource(u"TDM_Glyphs");
        UnregisterComponentResource(u"TDM_Styles");
        FinalizeControlUnits();
        FinalizeStaticControlsUnit();
        PageControlFixture::TearDown();
    }

    static void CreateStyles() { DM_Styles = TDataModule::Create<TDM_Styles>(nullptr); }
    static void CreateGlyphs() { DM_Glyphs = TDataModule::Create<TDM_Glyphs>(nullptr); }
};
