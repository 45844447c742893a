#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>

struct TClassInfo;

// A unit list above the services level (the control library, the record model):
// started after the program units, in order, and finished before them.
struct TUnitLevel {
    void (*Initialize)();
    void (*Finalize)();
};

// What the levels above the services give a program's start: their unit lists
// in the program's order and the hint window class that draws marked-up hints.
struct TFrameworkLevels {
    std::span<const TUnitLevel> Units;
    const TClassInfo* HintWindowClass { nullptr };
};

// The start of a program on the framework, and its end when the object goes.
// The constructor takes the command line, initialises the program units and then
// every level's, chooses the display (X11 when DISPLAY answers and KELVO_HEADLESS
// is not set, headless otherwise) with its message-box service, runs
// InitApplication and Application.Initialize and installs the hint window class.
// The destructor removes the display and the message-box service, so nothing is
// shown of the forms' destruction, then finalises the units, last first.
class TProgramStart {
public:
    TProgramStart(int argc, char** argv, const TFrameworkLevels& levels);
    ~TProgramStart();
    TProgramStart(const TProgramStart&) = delete;
    TProgramStart& operator=(const TProgramStart&) = delete;

    // Creates the forms, runs the message loop until the main form closes and,
    // headless, writes the screen as a PNG to KELVO_SCREEN_PNG, else to
    // DefaultScreenPng, and closes the main form. A failure of the start or the run is printed to standard
    // error and answers 1; otherwise the answer is 0. Meant as main's exit code.
    int Run(const std::function<void()>& createForms, const char* defaultScreenPng);

private:
    void Start(int argc, char** argv);

    TFrameworkLevels FLevels;
    std::size_t FLevelsStarted { 0 };
    // Set when the start failed, even with an exception that carries no text.
    std::optional<std::string> FStartError;
};
