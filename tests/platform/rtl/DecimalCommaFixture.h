#pragma once

#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

// Pins the program-wide decimal separator to the Polish comma for the test and
// puts the settings back afterwards.
class DecimalCommaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedSettings = FormatSettings();
        FormatSettings().DecimalSeparator = u',';
    }
    void TearDown() override { FormatSettings() = FSavedSettings; }

private:
    TFormatSettings FSavedSettings;
};
