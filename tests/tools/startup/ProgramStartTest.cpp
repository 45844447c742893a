/*
 * Tests that TProgramStart::Run writes a failure during unit start or form creation to standard
 * error, returns 1, and ends every unit that had started. Three level units passed through
 * TFrameworkLevels count their starts and ends, and the middle one throws whatever gFailure holds.
 * RunProgram builds the program, captures standard error around Run and destroys the program
 * before returning.
 */
#include "tools/startup/ProgramStart.h"

#include "ProgramFixture.h"
#include "platform/rtl/Exceptions.h"
#include "tools/messages/CheckResult.h"

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>

namespace {

// Level units that count their starts and ends; the second one fails when told to.
int gStarted = 0;
int gFinished = 0;
std::function<void()> gFailure;

void StartCounted() { ++gStarted; }
void FinishCounted() { ++gFinished; }
// The failure is raised before the count rises, so a failing unit is not counted as started.
void StartFailing()
{
    if (gFailure) gFailure();
    ++gStarted;
}

// The failing unit sits second, so a failure there leaves exactly one level unit started.
constexpr TUnitLevel kLevels[] = {
    { &StartCounted, &FinishCounted },
    { &StartFailing, &FinishCounted },
    { &StartCounted, &FinishCounted },
};

struct FailureCase {
    const char* Name;
    std::function<void()> Fail;
    const char* Printed;
};

// Printed must appear in the captured error. An empty one only proves Run returned 1, since find
// of an empty string always succeeds.
const FailureCase kFailures[] = {
    { "framework exception", [] { throw Exception(u"forms failed"); }, "forms failed" },
    { "runtime error", [] { throw std::runtime_error("no display font"); }, "no display font" },
    { "out of memory", [] { throw std::bad_alloc(); }, "bad_alloc" },
    { "exception without text", [] { throw Exception(u""); }, "" },
};

class ProgramStartTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        gStarted = gFinished = 0;
        gFailure = nullptr;
    }

    // Runs a whole start and end; answers Run's result and what went to standard error.
    std::pair<int, std::string> RunProgram(const std::function<void()>& createForms)
    {
        char name[] = "test";
        char* argv[] = { name, nullptr };
        // The optional lets EXPECT_NO_THROW catch a throwing constructor and report -1. Resetting
        // it destroys the program before the caller reads the counts.
        std::optional<TProgramStart> program;
        EXPECT_NO_THROW(program.emplace(1, argv, TFrameworkLevels { kLevels, nullptr }));
        if (!program) return { -1, "" };
        ::testing::internal::CaptureStderr();
        int answer = -1;
        EXPECT_NO_THROW(answer = program->Run(createForms, "unused.png"));
        std::string printed = ::testing::internal::GetCapturedStderr();
        program.reset();
        return { answer, printed };
    }
};

TEST_F(ProgramStartTest, FailureDuringStartIsPrintedAndTheStartedUnitsEnd)
{
    for (const FailureCase& c : kFailures) {
        gStarted = gFinished = 0;
        gFailure = c.Fail;
        bool formsCreated = false;
        auto [answer, printed] = RunProgram([&] { formsCreated = true; });
        EXPECT_EQ(answer, 1) << c.Name;
        EXPECT_NE(printed.find(c.Printed), std::string::npos) << c.Name << ": " << printed;
        EXPECT_FALSE(formsCreated) << c.Name;
        // Only the first level unit had started; it, and the program units, ended.
        EXPECT_EQ(gStarted, 1) << c.Name;
        EXPECT_EQ(gFinished, 1) << c.Name;
        EXPECT_EQ(CheckResult, nullptr) << c.Name;
        // The failed run ended the program units, so each case initialises them again for the
        // next.
        InitializeProgramUnits();
    }
}

TEST_F(ProgramStartTest, FailureWhileTheFormsAreCreatedIsPrintedAndAllUnitsEnd)
{
    for (const FailureCase& c : kFailures) {
        gStarted = gFinished = 0;
        auto [answer, printed] = RunProgram(c.Fail);
        EXPECT_EQ(answer, 1) << c.Name;
        EXPECT_NE(printed.find(c.Printed), std::string::npos) << c.Name << ": " << printed;
        // All three level units had started before the forms were created, so all three must end.
        EXPECT_EQ(gStarted, 3) << c.Name;
        EXPECT_EQ(gFinished, 3) << c.Name;
        EXPECT_EQ(CheckResult, nullptr) << c.Name;
        InitializeProgramUnits();
    }
}

} // namespace
