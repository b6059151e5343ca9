// libcurl, opened when the program first talks to a server: the program
// starts without loading it and the two dozen libraries it brings along
// (TLS, Kerberos, LDAP, SSH), which would lengthen every start.
#pragma once

#include <curl/curl.h>

struct CurlLibrary {
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
};

// The library, loaded and its global set-up made on the first call (from any
// thread).  When it cannot be loaded, easy_init gives no handle, as when
// libcurl itself cannot make one: the caller's transfer fails as unreachable.
const CurlLibrary& Curl();
