#include "platform/os/HtmlHelp.h"

#include <gtest/gtest.h>

namespace {

class HtmlHelpTest : public ::testing::Test {
protected:
    void SetUp() override { ClearHelpRequests(); }
    void TearDown() override
    {
        SetHtmlHelpService({});
        ClearHelpRequests();
    }
};

TEST_F(HtmlHelpTest, HeadlessServiceRecordsEachRequestInOrderAndAnswersZero)
{
    EXPECT_EQ(HtmlHelpW(0, u"Kelvo_Vantoria.chm", HH_HELP_CONTEXT, 120), 0);
    EXPECT_EQ(HtmlHelpW(42, u"", HH_CLOSE_ALL, 0), 0);

    const std::vector<THelpRequest> expected = {
        { 0, u"Kelvo_Vantoria.chm", HH_HELP_CONTEXT, 120 },
        { 42, u"", HH_CLOSE_ALL, 0 },
    };
    EXPECT_EQ(HelpRequests(), expected);

    ClearHelpRequests();
    EXPECT_TRUE(HelpRequests().empty());
}

TEST_F(HtmlHelpTest, InstalledServiceTakesTheRequestsAndAnswers)
{
    std::vector<THelpRequest> seen;
    SetHtmlHelpService([&seen](const THelpRequest& request) {
        seen.push_back(request);
        return std::intptr_t { 7 };
    });

    EXPECT_EQ(HtmlHelpW(3, u"help.chm", HH_DISPLAY_TOPIC, 0), 7);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (THelpRequest { 3, u"help.chm", HH_DISPLAY_TOPIC, 0 }));
    EXPECT_TRUE(HelpRequests().empty()) << "the recorder is not the service now";

    SetHtmlHelpService({});
    EXPECT_EQ(HtmlHelpW(0, u"help.chm", HH_HELP_CONTEXT, 5), 0);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(HelpRequests().size(), 1u) << "an empty service restores the recorder";
}

TEST_F(HtmlHelpTest, ServiceMayReplaceItselfWhileItRuns)
{
    int calls = 0;
    SetHtmlHelpService([&calls](const THelpRequest&) {
        SetHtmlHelpService({});
        return std::intptr_t { ++calls };
    });

    EXPECT_EQ(HtmlHelpW(0, u"a.chm", HH_HELP_CONTEXT, 1), 1);
    EXPECT_EQ(HtmlHelpW(0, u"a.chm", HH_HELP_CONTEXT, 2), 0);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(HelpRequests().size(), 1u);
    EXPECT_EQ(HelpRequests()[0].Data, 2u);
}

} // namespace
