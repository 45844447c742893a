#pragma once

#include "tests/records/BoundControlsFixture.h"

// The bound controls' fixture whose form is read from the resource text that
// FormText returns; Find looks a component of it up by name.
class BoundFormFixture : public BoundControlsFixture {
protected:
    virtual const char* FormText() const = 0;

    void SetUp() override
    {
        BoundControlsFixture::SetUp();
        delete FForm;
        FForm = new TForm(Application);
        ReadResourceText(*FForm, FormText());
    }

    template <typename T>
    T* Find(const char16_t* name) const
    {
        return As<T>(FForm->FindComponent(name));
    }
};
