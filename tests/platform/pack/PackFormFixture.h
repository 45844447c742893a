#pragma once

#include "tests/platform/ui/ShownFormFixture.h"

#include "platform/pack/PackUnit.h"

// A form for injected input, with the pack's classes and bar items registered.
class PackFormFixture : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        InitializePackUnit();
    }

    void TearDown() override
    {
        FinalizePackUnit();
        ShownFormFixture::TearDown();
    }
};
