#pragma once

#include "platform/os/SystemMetrics.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

// Application and Screen exist for the test, as after the program's unit
// initialisation; the display is the headless default again afterwards.
class FormsUnitFixture : public ::testing::Test {
protected:
    void SetUp() override { InitializeFormsUnit(); }
    void TearDown() override
    {
        FinalizeFormsUnit();
        ResetDisplayMonitors();
    }
};

// Records when a form goes, so a test can tell who freed it and when.
struct TDestroyLog {
    std::vector<String> Names;

    void Watch(TCustomForm& form, const String& name)
    {
        form.OnDestroy = [this, name](TObject*) { Names.push_back(name); };
    }
};
