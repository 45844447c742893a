#pragma once

#include "tests/records/dbcontrols/BoundControlsFixture.h"

// The bound controls' fixture whose form is read from the resource text that
// FormText returns, into a form that NewForm makes (one with the published
// methods the resource's events name); Find looks a component of it up by name.
class BoundFormFixture : public BoundControlsFixture {
protected:
    virtual const char* FormText() const = 0;
    virtual TForm* NewForm() const { return new TForm(Application); }

    void SetUp() override
    {
        BoundControlsFixture::SetUp();
        delete FForm;
        FForm = NewForm();
        ReadResourceText(*FForm, FormText());
    }

    template <typename T>
    T* Find(const char16_t* name) const
    {
        return As<T>(FForm->FindComponent(name));
    }
};
