/*
 * Binds libcurl at run time: the first call of Curl() runs Load(), which fills one table of
 * function pointers that holds either the library's own functions or the failing fallbacks, so no
 * pointer in it is null.
 */
#include "core/curl_library_net.h"

#include <dlfcn.h>
#include <mutex>

namespace {

CURL* NoHandle() { return nullptr; }
CURLcode NoOption(CURL*, CURLoption, ...) { return CURLE_FAILED_INIT; }
CURLcode NoTransfer(CURL*) { return CURLE_FAILED_INIT; }
CURLcode NoInfo(CURL*, CURLINFO, ...) { return CURLE_FAILED_INIT; }
void NoCleanup(CURL*) {}
const char* NoText(CURLcode) { return "libcurl could not be loaded"; }
curl_slist* NoList(curl_slist*, const char*) { return nullptr; }
void NoListCleanup(curl_slist*) {}

template <typename Function>
bool Find(void* library, const char* name, Function& function)
{
    void* found = ::dlsym(library, name);
    if (!found)
        return false;
    // The cast takes its type from the field passed in and nothing checks it against the library,
    // so each field must match libcurl's signature exactly.
    function = reinterpret_cast<Function>(found);
    return true;
}

CurlLibrary Load()
{
    // The order must follow the fields of CurlLibrary.
    const CurlLibrary none = {NoHandle, NoOption, NoTransfer, NoInfo, NoCleanup, NoText, NoList, NoListCleanup};
    // RTLD_NOW makes unresolved symbols fail here instead of at a later call.
    void* library = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return none;
    CurlLibrary found = none;
    CURLcode (*globalInit)(long) = nullptr;
    // The chain stops at the first missing name and leaves the table half filled, hence the return
    // of none below.
    const bool whole = Find(library, "curl_global_init", globalInit) &&
                       Find(library, "curl_easy_init", found.easy_init) &&
                       Find(library, "curl_easy_setopt", found.easy_setopt) &&
                       Find(library, "curl_easy_perform", found.easy_perform) &&
                       Find(library, "curl_easy_getinfo", found.easy_getinfo) &&
                       Find(library, "curl_easy_cleanup", found.easy_cleanup) &&
                       Find(library, "curl_easy_strerror", found.easy_strerror) &&
                       Find(library, "curl_slist_append", found.slist_append) &&
                       Find(library, "curl_slist_free_all", found.slist_free_all);
    // The library stays loaded to the end of the run.
    if (!whole || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return none;
    return found;
}

}  // namespace

const CurlLibrary& Curl()
{
    static CurlLibrary library;
    static std::once_flag once;
    // Threads arriving during the load wait for it; a failed load also counts as done and is not
    // retried.
    std::call_once(once, [] { library = Load(); });
    return library;
}
