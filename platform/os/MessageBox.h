#pragma once

#include "platform/rtl/Types.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

// The message-box service. Headless, a box is printed to standard error and
// answered with its default button; under a display the shell installs the
// window system's modal box (ShowMessageDialog, platform/stdctrls), and tests
// install TScriptedMessageBoxes.

// Button sets (the low four bits of the flags).
constexpr Cardinal MB_OK = 0x0;
constexpr Cardinal MB_OKCANCEL = 0x1;
constexpr Cardinal MB_ABORTRETRYIGNORE = 0x2;
constexpr Cardinal MB_YESNOCANCEL = 0x3;
constexpr Cardinal MB_YESNO = 0x4;
constexpr Cardinal MB_RETRYCANCEL = 0x5;
constexpr Cardinal MB_CANCELTRYCONTINUE = 0x6;
constexpr Cardinal MB_TYPEMASK = 0xF;

// Icons.
constexpr Cardinal MB_ICONHAND = 0x10;
constexpr Cardinal MB_ICONERROR = MB_ICONHAND;
constexpr Cardinal MB_ICONSTOP = MB_ICONHAND;
constexpr Cardinal MB_ICONQUESTION = 0x20;
constexpr Cardinal MB_ICONEXCLAMATION = 0x30;
constexpr Cardinal MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr Cardinal MB_ICONASTERISK = 0x40;
constexpr Cardinal MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr Cardinal MB_ICONMASK = 0xF0;

// The default button, counted within the button set.
constexpr Cardinal MB_DEFBUTTON1 = 0x000;
constexpr Cardinal MB_DEFBUTTON2 = 0x100;
constexpr Cardinal MB_DEFBUTTON3 = 0x200;
constexpr Cardinal MB_DEFBUTTON4 = 0x300;
constexpr Cardinal MB_DEFMASK = 0xF00;

// Modality.
constexpr Cardinal MB_APPLMODAL = 0x0000;
constexpr Cardinal MB_SYSTEMMODAL = 0x1000;
constexpr Cardinal MB_TASKMODAL = 0x2000;
constexpr Cardinal MB_MODEMASK = 0x3000;

// The buttons, as the box answers them.
constexpr Integer IDOK = 1;
constexpr Integer IDCANCEL = 2;
constexpr Integer IDABORT = 3;
constexpr Integer IDRETRY = 4;
constexpr Integer IDIGNORE = 5;
constexpr Integer IDYES = 6;
constexpr Integer IDNO = 7;
constexpr Integer IDTRYAGAIN = 10;
constexpr Integer IDCONTINUE = 11;

struct TMessageBoxRequest {
    std::intptr_t OwnerWindow { 0 };
    String Text;
    String Caption;
    Cardinal Flags { 0 };
    friend bool operator==(const TMessageBoxRequest&, const TMessageBoxRequest&) = default;
};

// A service answers a box with the button pressed, 0 when no box could be shown.
using TMessageBoxService = std::function<Integer(const TMessageBoxRequest& request)>;

// Hands the box to the installed service and returns its answer.
Integer MessageBoxW(std::intptr_t ownerWindow, StringView text, StringView caption, Cardinal flags);

// Installs a service; an empty one restores the headless printer.
void SetMessageBoxService(TMessageBoxService service);

// The buttons of the flags' button set, left to right; empty for an unknown set.
std::vector<Integer> MessageBoxButtons(Cardinal flags);
// The button MB_DEFBUTTONn selects; the first one when the set has no n-th button,
// 0 for an unknown set.
Integer MessageBoxDefaultButton(Cardinal flags);

// The headless service: writes caption, text and buttons to standard error in
// UTF-8 and answers the default button. An unknown button set shows nothing and
// answers 0, as a box with bad flags fails on the platform.
Integer PrintMessageBox(const TMessageBoxRequest& request);

// Installs itself as the service for its lifetime: records every box and answers
// from Answers, oldest first; once they are used up, with the box's default button.
// OnShow runs while each box shows, before it is answered: what a person does then.
class TScriptedMessageBoxes {
public:
    TScriptedMessageBoxes();
    explicit TScriptedMessageBoxes(std::initializer_list<Integer> answers);
    ~TScriptedMessageBoxes();
    TScriptedMessageBoxes(const TScriptedMessageBoxes&) = delete;
    TScriptedMessageBoxes& operator=(const TScriptedMessageBoxes&) = delete;

    std::deque<Integer> Answers;
    std::vector<TMessageBoxRequest> Boxes;
    std::function<void(const TMessageBoxRequest& request)> OnShow;
};
