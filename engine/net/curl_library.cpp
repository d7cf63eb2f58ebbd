/*
 * Loads libcurl at run time and fills a table with pointers to its functions. The Opened
 * constructor does the work in order: load the library, look up the symbols, initialise. Open
 * keeps the single instance and gives out its table, or the reason there is none.
 */
#include "engine/net/curl_library.h"

#include <dlfcn.h>

namespace evo {

namespace {

// Fills `fn` from `library`; false (with `problem`) when the symbol is missing.
template <class F>
bool Find(void* library, const char* name, F& fn, std::string& problem) {
    fn = reinterpret_cast<F>(dlsym(library, name));
    if (fn == nullptr && problem.empty()) problem = std::string("libcurl has no ") + name;
    return fn != nullptr;
}

struct Opened {
    CurlLibrary api{};
    std::string problem;
    bool ok = false;

    Opened() {
        // RTLD_NOW makes unresolved references fail here rather than in a later call; RTLD_LOCAL
        // keeps the library's symbols from serving libraries loaded afterwards.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = dlerror();
            problem = std::string("libcurl could not be loaded: ") + (why ? why : "unknown reason");
            return;
        }
        // The chain stops at the first symbol not found, so `problem` names that one and the
        // pointers after it stay null.
        ok = Find(library, "curl_global_init", api.globalInit, problem) &&
             Find(library, "curl_easy_init", api.easyInit, problem) &&
             Find(library, "curl_easy_setopt", api.easySetopt, problem) &&
             Find(library, "curl_easy_getinfo", api.easyGetinfo, problem) &&
             Find(library, "curl_easy_cleanup", api.easyCleanup, problem) &&
             Find(library, "curl_easy_strerror", api.easyStrerror, problem) &&
             Find(library, "curl_multi_init", api.multiInit, problem) &&
             Find(library, "curl_multi_add_handle", api.multiAddHandle, problem) &&
             Find(library, "curl_multi_remove_handle", api.multiRemoveHandle, problem) &&
             Find(library, "curl_multi_perform", api.multiPerform, problem) &&
             Find(library, "curl_multi_poll", api.multiPoll, problem) &&
             Find(library, "curl_multi_info_read", api.multiInfoRead, problem) &&
             Find(library, "curl_multi_cleanup", api.multiCleanup, problem) &&
             Find(library, "curl_slist_append", api.slistAppend, problem) &&
             Find(library, "curl_slist_free_all", api.slistFreeAll, problem);
        // curl_global_init is not thread-safe and must precede every other call: run it once, here.
        if (ok && api.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            ok = false;
            problem = "libcurl failed to initialise";
        }
    }
};

}  // namespace

const CurlLibrary* CurlLibrary::Open(std::string& problem) {
    // Built once, even when threads race to get here, and a failure is kept: later calls do not
    // try again. The library handle is never closed, so the table's pointers stay valid for the
    // rest of the run.
    static const Opened opened;
    problem = opened.problem;
    return opened.ok ? &opened.api : nullptr;
}

}  // namespace evo
