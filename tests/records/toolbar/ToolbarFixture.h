#pragma once

#include "tests/platform/pack/BarFixture.h"

#include "platform/os/StringTable.h"
#include "records/LookUpCtrls.h"
#include "records/toolbar/PullDownBarState.h"
#include "records/toolbar/QNdxBar.h"
#include "resources/ProgramResources.h"
#include "tools/markup/PackMarkupUnit.h"

#include <string>
#include <vector>

// A shown form with a bar, the toolbar items' unit started, the pack drawing
// marked-up texts, and a pull-down handler that writes what it is handed into
// the log.
class ToolbarFixture : public BarFixture {
protected:
    void SetUp() override
    {
        BarFixture::SetUp();
        InstallStringTable(StringTableSource());
        InitializeLookUpUnit();
        InitializePackMarkupUnit();
        InitializeQNdxBarUnit();
    }

    void TearDown() override
    {
        FinalizeQNdxBarUnit();
        FinalizePackMarkupUnit();
        FinalizeLookUpUnit();
        BarFixture::TearDown();
    }

    struct TPullDown {
        TObject* Sender;
        bool HasOnSetText;
        String Text;
        TRect Rect;
    };

    TQNPullDownEvent PullDownRecorder()
    {
        return [this](TObject* sender, const TSetTextEvent& onSetText, const String& text, Integer x, Integer y,
                      Integer w, Integer h) {
            PullDowns.push_back({ sender, static_cast<bool>(onSetText), text, Bounds(x, y, w, h) });
            FLog.push_back("pull-down");
        };
    }

    // The item's first control, of the class the registry names for it.
    template <typename Control>
    static Control* ControlOf(const TdxBarItem& item)
    {
        return As<Control>(item.Links(0)->Control());
    }

    TRect ScreenRectOf(const TdxBarItem& item) const
    {
        const TRect rect = RectOf(item);
        const TPoint at = FBar->ClientToScreen(rect.TopLeft());
        return Bounds(at.X, at.Y, rect.Width(), rect.Height());
    }

    std::vector<TPullDown> PullDowns;
};
