#include "platform/os/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TDefaultButtonCase {
    const char* Name;
    Cardinal Flags;
    Integer Expected;
};

class DefaultButton : public ::testing::TestWithParam<TDefaultButtonCase> {};

TEST_P(DefaultButton, AnswersTheButtonTheFlagsSelect)
{
    const TDefaultButtonCase& c = GetParam();
    EXPECT_EQ(MessageBoxDefaultButton(c.Flags), c.Expected) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Sets, DefaultButton,
    ::testing::Values(TDefaultButtonCase { "Ok", MB_OK, IDOK },
                      TDefaultButtonCase { "OkCancel", MB_OKCANCEL, IDOK },
                      TDefaultButtonCase { "OkCancelSecond", MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL },
                      TDefaultButtonCase { "YesNo", MB_YESNO, IDYES },
                      TDefaultButtonCase { "YesNoSecond", MB_YESNO | MB_DEFBUTTON2, IDNO },
                      TDefaultButtonCase { "YesNoCancelThird", MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL },
                      TDefaultButtonCase { "AbortRetryIgnoreSecond", MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY },
                      TDefaultButtonCase { "RetryCancel", MB_RETRYCANCEL, IDRETRY },
                      TDefaultButtonCase { "CancelTryContinueThird", MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE },
                      // A default beyond the set falls back to the first button.
                      TDefaultButtonCase { "OkThirdFallsBack", MB_OK | MB_DEFBUTTON3, IDOK },
                      TDefaultButtonCase { "IconAndModeIgnored", MB_YESNO | MB_ICONWARNING | MB_TASKMODAL, IDYES },
                      TDefaultButtonCase { "UnknownSet", 0x7, 0 }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MessageBoxService, HeadlessPrintsCaptionTextAndButtonsAndAnswersTheDefault)
{
    ::testing::internal::CaptureStderr();
    const Integer answer = MessageBoxW(0, u"Zapisać zmiany?\r\nDruga linia", u"Potwierdzenie", MB_YESNO | MB_DEFBUTTON2);
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(printed, "Message box: Potwierdzenie\n"
                       "Zapisa\xC4\x87 zmiany?\nDruga linia\n"
                       "Buttons: Yes [No]\n");
}

TEST(MessageBoxService, HeadlessRefusesAnUnknownButtonSet)
{
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxW(0, u"text", u"caption", 0xF), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(MessageBoxService, ScriptedAnswererRecordsBoxesAndAnswersFromItsQueue)
{
    {
        TScriptedMessageBoxes boxes { IDCANCEL };
        EXPECT_EQ(MessageBoxW(42, u"first", u"A", MB_OKCANCEL), IDCANCEL);
        EXPECT_EQ(MessageBoxW(0, u"second", u"B", MB_YESNO), IDYES) << "queue used up: the default button";
        ASSERT_EQ(boxes.Boxes.size(), 2u);
        EXPECT_EQ(boxes.Boxes[0], (TMessageBoxRequest { 42, u"first", u"A", MB_OKCANCEL }));
        EXPECT_EQ(boxes.Boxes[1].Text, u"second");
    }
    // Gone again: the headless printer is back.
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxW(0, u"t", u"c", MB_OK), IDOK);
    EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
}

TEST(MessageBoxService, EmptyServiceRestoresTheHeadlessPrinter)
{
    SetMessageBoxService([](const TMessageBoxRequest&) { return 99; });
    EXPECT_EQ(MessageBoxW(0, u"t", u"c", MB_OK), 99);
    SetMessageBoxService(nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxW(0, u"t", u"c", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    ::testing::internal::GetCapturedStderr();
}

} // namespace
