/*
 * Exercises Release on controls placed on a shown form. Release hides the control at once and
 * leaves the freeing to Application->ProcessMessages. A control's own click handler is still
 * allowed to finish before that control is freed. TComponentRef fields watch each control and read
 * null once it is freed, which is how every test tells that the control is gone. SetUp shows the
 * form and pumps messages first, so the form's window exists before any click is posted to it.
 */
#include "platform/ui/Controls.h"

#include "FormsUnitFixture.h"

#include "platform/classes/ComponentRef.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GraphicControl.h"
#include "platform/ui/MessageQueue.h"

#include <gtest/gtest.h>

namespace {

class ControlReleaseTest : public FormsUnitFixture {
protected:
    void SetUp() override
    {
        FormsUnitFixture::SetUp();
        Form = new TForm(Application);
        Form->SetBounds(0, 0, 200, 100);
        Picture = new TGraphicControl(Form);
        Picture->SetBounds(10, 10, 50, 30);
        Picture->SetParent(Form);
        PictureRef.Set(Picture);
        Form->Show();
        Application->ProcessMessages();
    }

    // A click on the picture, as the mouse brings it through the form's window.
    void ClickPicture()
    {
        // The picture spans x 10..60 and y 10..40 in the form, so (20, 20) lands on it.
        const LPARAM at = MAKELPARAM(20, 20);
        PostMessage(Form->GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessage(Form->GetHandle(), WM_LBUTTONUP, 0, at);
        Application->ProcessMessages();
    }

    TForm* Form { nullptr };
    TGraphicControl* Picture { nullptr };
    TComponentRef<TControl> PictureRef;
};

} // namespace

TEST_F(ControlReleaseTest, AWindowlessControlReleasedInItsOwnClickGoesOnceTheClickHasReturned)
{
    bool livedThrough = false;
    Integer clicks = 0;
    Picture->OnClick = [&](TObject*) {
        ++clicks;
        // The second Release repeats the first; the test expects the handler to run once and the
        // control to be freed once.
        Picture->Release();
        Picture->Release();
        EXPECT_FALSE(Picture->GetVisible());
        Application->ProcessMessages(); // brings the request, while the click is on the stack
        livedThrough = PictureRef.Get() != nullptr;
        Picture->Tag = 1;
    };

    ClickPicture();

    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(livedThrough) << "not while its own click runs";
    EXPECT_EQ(PictureRef.Get(), nullptr) << "but once it has returned";
    // Freeing also takes the picture out of the form's child list.
    EXPECT_EQ(Form->ControlCount(), 0);
}

TEST_F(ControlReleaseTest, AReleaseWaitsForTheLoopAndForgetsAControlFreedMeanwhile)
{
    Picture->Release();
    EXPECT_NE(PictureRef.Get(), nullptr) << "the release waits for the loop";
    Application->ProcessMessages();
    EXPECT_EQ(PictureRef.Get(), nullptr);

    auto* other = new TGraphicControl(Form);
    other->SetParent(Form);
    TComponentRef<TControl> otherRef(other);
    other->Release();
    // The control is deleted directly while its release is still queued; the following
    // ProcessMessages must not free it a second time.
    delete other;
    Application->ProcessMessages(); // nothing left to free twice
    EXPECT_EQ(otherRef.Get(), nullptr);
}

TEST_F(ControlReleaseTest, AControlReleasedWithItsFormGoesWithTheForm)
{
    TComponentRef<TForm> formRef(Form);
    Picture->Release();
    // Both requests are queued before the loop runs; afterwards neither the picture, which the
    // form owns, nor the form is left.
    Form->Release();
    Application->ProcessMessages();
    EXPECT_EQ(PictureRef.Get(), nullptr);
    EXPECT_EQ(formRef.Get(), nullptr);
}

TEST_F(ControlReleaseTest, AWindowedControlReleasedAsAControlTakesItsWindowsRelease)
{
    // Held through a TControl pointer, so Release is called as the control's; the windowed control
    // is still hidden at once and freed only by the loop.
    TControl* panel = new TWinControl(Form);
    static_cast<TWinControl*>(panel)->SetParent(Form);
    TComponentRef<TControl> panelRef(panel);
    panel->Release();
    EXPECT_FALSE(panel->GetVisible());
    Application->ProcessMessages();
    EXPECT_EQ(panelRef.Get(), nullptr);
}
