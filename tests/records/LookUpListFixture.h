#pragma once

#include "platform/os/Sound.h"
#include "platform/os/SystemMetrics.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/CursorPos.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "records/RecordUnits.h"
#include "records/lookups/LookUp.h"
#include "records/lookups/LookUpList.h"
#include "tests/platform/ui/WindowTestSupport.h"
#include "tests/tools/startup/ProgramFixture.h"

#include <vector>

// A windowed control that takes the focus, for the keys and the clicks around a pop-up.
class TFocusTarget : public TCustomControl {
public:
    explicit TFocusTarget(TComponent* owner) : TCustomControl(owner) { SetTabStop(true); }
    Integer Clicks { 0 };

protected:
    void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override
    {
        TCustomControl::MouseDown(button, shift, x, y);
        ++Clicks;
    }
};

// The program's and the record model's units on one monitor of 1024 x 768, a form
// with a focused control, a lookup list of items "Item 0", "Item 1" ... and the
// texts that pop-ups hand back.
class LookUpListFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        InitializeRecordUnits();
        DrainMessageQueue();
        UseMonitor(1024, 768);
        SetCursorPos(1000, 10);
        ClearSoundRequests();
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 400, 300);
        Target = new TFocusTarget(Form);
        Target->SetBounds(10, 10, 100, 20);
        Target->SetParent(Form);
        Form->Show();
        Target->SetFocus();
        LookUp = new TLookUp(Form);
    }

    void TearDown() override
    {
        delete TCustomLookUpList::OpenPopup();
        Application->ProcessMessages();
        DrainMessageQueue();
        FinalizeRecordUnits();
        ProgramFixture::TearDown();
        ResetDisplayMonitors();
    }

    static void UseMonitor(Integer width, Integer height)
    {
        SetDisplayMonitors({ TMonitorInfo { Rect(0, 0, width, height), Rect(0, 0, width, height - 28), true } });
    }

    void FillItems(Integer count)
    {
        for (Integer i = 0; i < count; ++i)
            LookUp->AddItem(u"Item " + IntToStr(i), u"ID" + IntToStr(i), i, u"Hint " + IntToStr(i));
    }

    // The handler a pop-up hands its pick to; it records the texts.
    TSetTextEvent Recorder()
    {
        return [this](TObject*, const String& text, const String&) { Picked.push_back(text); };
    }

    // Runs what the message loop would, the deferred freeing among it.
    static void Pump() { Application->ProcessMessages(); }

    TForm* Form { nullptr };
    TFocusTarget* Target { nullptr };
    TLookUp* LookUp { nullptr };
    std::vector<String> Picked;
};
