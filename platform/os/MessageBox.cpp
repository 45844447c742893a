#include "platform/os/MessageBox.h"

#include "platform/rtl/Utf.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

struct TButtonName {
    Integer Id;
    const char* Name;
};

constexpr TButtonName kButtonNames[] = {
    { IDOK, "OK" },       { IDCANCEL, "Cancel" },       { IDABORT, "Abort" },
    { IDRETRY, "Retry" }, { IDIGNORE, "Ignore" },       { IDYES, "Yes" },
    { IDNO, "No" },       { IDTRYAGAIN, "Try Again" }, { IDCONTINUE, "Continue" },
};

// The buttons of each button set, by MB_OK .. MB_CANCELTRYCONTINUE; 0 ends a set.
constexpr std::array<std::array<Integer, 3>, 7> kButtonSets = { {
    { IDOK, 0, 0 },
    { IDOK, IDCANCEL, 0 },
    { IDABORT, IDRETRY, IDIGNORE },
    { IDYES, IDNO, IDCANCEL },
    { IDYES, IDNO, 0 },
    { IDRETRY, IDCANCEL, 0 },
    { IDCANCEL, IDTRYAGAIN, IDCONTINUE },
} };

const char* ButtonName(Integer id)
{
    for (const TButtonName& button : kButtonNames)
        if (button.Id == id) return button.Name;
    return "?";
}

// The terminal wants LF only.
std::string TerminalText(StringView text)
{
    std::string utf8 = StringToUtf8(text);
    std::string result;
    result.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (!(utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')) result += utf8[i];
    return result;
}

TMessageBoxService& MessageBoxServiceSlot()
{
    static TMessageBoxService service = PrintMessageBox;
    return service;
}

} // namespace

std::vector<Integer> MessageBoxButtons(Cardinal flags)
{
    const Cardinal set = flags & MB_TYPEMASK;
    std::vector<Integer> buttons;
    if (set >= kButtonSets.size()) return buttons;
    for (Integer button : kButtonSets[set])
        if (button != 0) buttons.push_back(button);
    return buttons;
}

Integer MessageBoxDefaultButton(Cardinal flags)
{
    const std::vector<Integer> buttons = MessageBoxButtons(flags);
    if (buttons.empty()) return 0;
    const std::size_t index = (flags & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

Integer PrintMessageBox(const TMessageBoxRequest& request)
{
    const std::vector<Integer> buttons = MessageBoxButtons(request.Flags);
    if (buttons.empty()) return 0;
    const Integer answer = MessageBoxDefaultButton(request.Flags);

    std::string box = "Message box: " + TerminalText(request.Caption) + "\n" + TerminalText(request.Text) + "\nButtons:";
    for (Integer button : buttons)
        box += button == answer ? std::string(" [") + ButtonName(button) + "]" : std::string(" ") + ButtonName(button);
    box += "\n";
    // One write, so that the box is not torn apart by other output.
    std::fwrite(box.data(), 1, box.size(), stderr);
    std::fflush(stderr);
    return answer;
}

Integer MessageBoxW(std::intptr_t ownerWindow, StringView text, StringView caption, Cardinal flags)
{
    // A copy, so that a service may replace itself while it runs.
    const TMessageBoxService service = MessageBoxServiceSlot();
    return service(TMessageBoxRequest { ownerWindow, String(text), String(caption), flags });
}

void SetMessageBoxService(TMessageBoxService service)
{
    MessageBoxServiceSlot() = service ? std::move(service) : PrintMessageBox;
}

TScriptedMessageBoxes::TScriptedMessageBoxes() : TScriptedMessageBoxes({}) {}

TScriptedMessageBoxes::TScriptedMessageBoxes(std::initializer_list<Integer> answers) : Answers(answers)
{
    SetMessageBoxService([this](const TMessageBoxRequest& request) {
        Boxes.push_back(request);
        if (OnShow) OnShow(request);
        if (Answers.empty()) return MessageBoxDefaultButton(request.Flags);
        const Integer answer = Answers.front();
        Answers.pop_front();
        return answer;
    });
}

TScriptedMessageBoxes::~TScriptedMessageBoxes() { SetMessageBoxService(nullptr); }
