#include "platform/os/HtmlHelp.h"

namespace {

std::vector<THelpRequest>& RecordedRequests()
{
    static std::vector<THelpRequest> requests;
    return requests;
}

std::intptr_t RecordRequest(const THelpRequest& request)
{
    RecordedRequests().push_back(request);
    return 0;
}

THtmlHelpService& HtmlHelpServiceSlot()
{
    static THtmlHelpService service = RecordRequest;
    return service;
}

} // namespace

std::intptr_t HtmlHelpW(std::intptr_t ownerWindow, StringView file, Cardinal command, std::uintptr_t data)
{
    // A copy, so that a service may replace itself while it runs.
    const THtmlHelpService service = HtmlHelpServiceSlot();
    return service(THelpRequest { ownerWindow, String(file), command, data });
}

void SetHtmlHelpService(THtmlHelpService service) { HtmlHelpServiceSlot() = service ? std::move(service) : RecordRequest; }

const std::vector<THelpRequest>& HelpRequests() { return RecordedRequests(); }

void ClearHelpRequests() { RecordedRequests().clear(); }
