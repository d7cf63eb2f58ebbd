#pragma once
// CurlLibrary: libcurl, opened the first time a request is made rather than
// when the program starts, so a run that sends nothing never loads it (nor the
// TLS, Kerberos and LDAP libraries it pulls in).

#include <curl/curl.h>

#include <string>

namespace evo {

// The libcurl functions the desktop web client calls.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;

    // The library, opened and initialised on the first call; nullptr when it
    // cannot be (`problem` then says why, the same on every call).
    static const CurlLibrary* Open(std::string& problem);
};

}  // namespace evo
