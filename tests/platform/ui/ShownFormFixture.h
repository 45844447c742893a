#pragma once

#include "FormsUnitFixture.h"
#include "WindowTestSupport.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A form at (100, 100), 300 x 200, for driving controls through injected input.
// Points are given in the client coordinates of the control they are aimed at.
class ShownFormFixture : public FormsUnitFixture {
protected:
    void SetUp() override
    {
        FormsUnitFixture::SetUp();
        DrainMessageQueue();
        FForm = new TForm(Application);
        FForm->SetName(u"Form");
        FForm->SetBounds(100, 100, 300, 200);
    }

    void TearDown() override
    {
        SetModifierKeys({});
        DrainMessageQueue();
        FormsUnitFixture::TearDown();
    }

    template <typename T>
    T* Add(TRect bounds, TWinControl* parent = nullptr)
    {
        auto* control = new T(FForm);
        control->SetBoundsRect(bounds);
        control->SetParent(parent ? parent : FForm);
        return control;
    }

    // Each event is handled before the next arrives, as a person uses the mouse.
    void Press(const TControl& control, TPoint point, TMouseButton button = mbLeft)
    {
        InjectMouseDown(button, control.ClientToScreen(point));
        Application->ProcessMessages();
    }

    void Release(const TControl& control, TPoint point, TMouseButton button = mbLeft)
    {
        InjectMouseUp(button, control.ClientToScreen(point));
        Application->ProcessMessages();
    }

    void ClickAt(const TControl& control, TPoint point, TMouseButton button = mbLeft)
    {
        Press(control, point, button);
        Release(control, point, button);
    }

    TForm* FForm { nullptr };
    std::vector<std::string> FLog;
};

// Logs a control's mouse events into Log as "<name> <event> x,y".
inline void LogMouseEvents(TControl& control, const std::string& name, std::vector<std::string>& log)
{
    const auto at = [](Integer x, Integer y) { return " " + std::to_string(x) + "," + std::to_string(y); };
    control.OnMouseDown = [&log, name, at](TObject*, TMouseButton, TShiftState shift, Integer x, Integer y) {
        log.push_back(name + (shift.Contains(ssDouble) ? " double" : " down") + at(x, y));
    };
    control.OnMouseMove = [&log, name, at](TObject*, TShiftState, Integer x, Integer y) { log.push_back(name + " move" + at(x, y)); };
    control.OnMouseUp = [&log, name, at](TObject*, TMouseButton, TShiftState, Integer x, Integer y) { log.push_back(name + " up" + at(x, y)); };
    control.OnClick = [&log, name](TObject*) { log.push_back(name + " click"); };
    control.OnDblClick = [&log, name](TObject*) { log.push_back(name + " dblclick"); };
}
