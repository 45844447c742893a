#pragma once

#include "platform/rtl/Types.h"

#include <cstdint>
#include <functional>
#include <vector>

// The help viewer service. Headless, every request is recorded and nothing is shown;
// a display backend installs a service that opens a real viewer.

// Commands of the help viewer.
constexpr Cardinal HH_DISPLAY_TOPIC = 0x00;
constexpr Cardinal HH_HELP_FINDER = 0x00;
constexpr Cardinal HH_DISPLAY_TOC = 0x01;
constexpr Cardinal HH_DISPLAY_INDEX = 0x02;
constexpr Cardinal HH_DISPLAY_SEARCH = 0x03;
constexpr Cardinal HH_KEYWORD_LOOKUP = 0x0D;
constexpr Cardinal HH_DISPLAY_TEXT_POPUP = 0x0E;
constexpr Cardinal HH_HELP_CONTEXT = 0x0F;
constexpr Cardinal HH_CLOSE_ALL = 0x12;

struct THelpRequest {
    std::intptr_t OwnerWindow { 0 };
    String File;
    Cardinal Command { 0 };
    std::uintptr_t Data { 0 };
    friend bool operator==(const THelpRequest&, const THelpRequest&) = default;
};

// A service answers a request with the handle of the viewer window, 0 when none opened.
using THtmlHelpService = std::function<std::intptr_t(const THelpRequest& request)>;

// Hands the request to the installed service and returns its answer.
std::intptr_t HtmlHelpW(std::intptr_t ownerWindow, StringView file, Cardinal command, std::uintptr_t data);

// Installs a service; an empty one restores the headless recorder.
void SetHtmlHelpService(THtmlHelpService service);

// The requests the headless recorder has received, oldest first.
const std::vector<THelpRequest>& HelpRequests();
void ClearHelpRequests();
