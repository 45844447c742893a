#pragma once

#include <curl/curl.h>

// The few calls of libcurl that a download makes, found when the first download
// starts: a program that never downloads never loads libcurl and the libraries it
// stands on.
struct TCurlLibrary {
    CURL* (*EasyInit)();
    CURLcode (*EasySetOpt)(CURL* curl, CURLoption option, ...);
    CURLcode (*EasyPerform)(CURL* curl);
    void (*EasyCleanup)(CURL* curl);
};

// The loaded library, or nil when it cannot be loaded (a download then fails).
const TCurlLibrary* CurlLibrary();
