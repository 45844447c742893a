/*
 * Loads libcurl when first asked and resolves four entry points into one static table. CurlLibrary
 * caches the result, so the load is tried once per process, and every later call returns the same
 * table or null.
 */
#include "tools/files/CurlLibrary.h"

#include <dlfcn.h>

namespace {

template <typename F>
bool Resolve(void* library, const char* name, F& function)
{
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// The library stays loaded to the end of the process, as a linked one would.
const TCurlLibrary* LoadCurlLibrary()
{
    static TCurlLibrary curl {};
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    // The && chain stops at the first missing symbol, and an incomplete table is never returned.
    const bool complete = Resolve(library, "curl_easy_init", curl.EasyInit) &&
        Resolve(library, "curl_easy_setopt", curl.EasySetOpt) &&
        Resolve(library, "curl_easy_perform", curl.EasyPerform) &&
        Resolve(library, "curl_easy_cleanup", curl.EasyCleanup);
    return complete ? &curl : nullptr;
}

} // namespace

const TCurlLibrary* CurlLibrary()
{
    // A function-local static is initialised once, even when threads race; a failed load is not
    // retried.
    static const TCurlLibrary* const loaded = LoadCurlLibrary();
    return loaded;
}
