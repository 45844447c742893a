#include "platform/ui/Hooks.h"

#include <algorithm>
#include <unistd.h>
#include <vector>

namespace {

struct THookEntry {
    HHOOK Handle;
    Integer Kind;
    HOOKPROC Proc;
};

struct THookTable {
    // Oldest first: a chain runs from the back.
    std::vector<THookEntry> Hooks;
    HHOOK LastHandle { 0 };
};

THookTable& Table()
{
    static THookTable table;
    return table;
}

constexpr Integer kHookKinds[] = { WH_KEYBOARD, WH_CALLWNDPROC, WH_MOUSE };

bool KnownKind(Integer kind) { return std::find(std::begin(kHookKinds), std::end(kHookKinds), kind) != std::end(kHookKinds); }

// The newest hook of Kind older than the one at Below (an index; size() for the newest).
const THookEntry* NextOlder(Integer kind, std::size_t below)
{
    const auto& hooks = Table().Hooks;
    for (std::size_t i = std::min(below, hooks.size()); i-- > 0;)
        if (hooks[i].Kind == kind) return &hooks[i];
    return nullptr;
}

LRESULT Call(const THookEntry* entry, Integer code, WPARAM wParam, LPARAM lParam)
{
    if (!entry) return 0;
    // A copy: the hook may unhook itself while it runs.
    const HOOKPROC proc = entry->Proc;
    return proc(code, wParam, lParam);
}

} // namespace

Cardinal GetCurrentThreadId() { return static_cast<Cardinal>(::gettid()); }

HHOOK SetWindowsHookExW(Integer idHook, HOOKPROC proc, std::intptr_t module, Cardinal threadId)
{
    if (!KnownKind(idHook) || !proc || module != 0) return 0;
    if (threadId != 0 && threadId != GetCurrentThreadId()) return 0;
    THookTable& table = Table();
    const HHOOK handle = ++table.LastHandle;
    table.Hooks.push_back({ handle, idHook, std::move(proc) });
    return handle;
}

LRESULT CallNextHookEx(HHOOK hook, Integer code, WPARAM wParam, LPARAM lParam)
{
    const auto& hooks = Table().Hooks;
    auto found = std::find_if(hooks.begin(), hooks.end(), [hook](const THookEntry& e) { return e.Handle == hook; });
    if (found == hooks.end()) return 0;
    return Call(NextOlder(found->Kind, static_cast<std::size_t>(found - hooks.begin())), code, wParam, lParam);
}

bool UnhookWindowsHookEx(HHOOK hook)
{
    auto& hooks = Table().Hooks;
    auto found = std::find_if(hooks.begin(), hooks.end(), [hook](const THookEntry& e) { return e.Handle == hook; });
    if (found == hooks.end()) return false;
    hooks.erase(found);
    return true;
}

LRESULT CallHookChain(Integer idHook, Integer code, WPARAM wParam, LPARAM lParam)
{
    return Call(NextOlder(idHook, Table().Hooks.size()), code, wParam, lParam);
}

bool HookInstalled(Integer idHook) { return NextOlder(idHook, Table().Hooks.size()) != nullptr; }
