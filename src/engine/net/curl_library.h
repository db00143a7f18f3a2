#pragma once

// The transfer library, for the sources of this folder only.

#include <curl/curl.h>

#include "engine/core/shared_library.h"

namespace tovik {

/// Opened with the first address to read or request to send: a run that reaches no server, or only the stand-in one
/// in its own process, never loads it, nor the many libraries of protocols and encryption behind it.
struct CurlLibrary final : SharedLibrary {
  /// The one copy. Throws if it cannot be opened.
  static CurlLibrary& Get();

  CurlLibrary() : SharedLibrary("libcurl.so.4") {}

  void BindAll() override {
    Bind(EasyInit, "curl_easy_init");
    Bind(EasySetOption, "curl_easy_setopt");
    Bind(EasyInfo, "curl_easy_getinfo");
    Bind(EasyError, "curl_easy_strerror");
    Bind(EasyCleanup, "curl_easy_cleanup");
    Bind(MultiInit, "curl_multi_init");
    Bind(MultiAdd, "curl_multi_add_handle");
    Bind(MultiRemove, "curl_multi_remove_handle");
    Bind(MultiPerform, "curl_multi_perform");
    Bind(MultiInfoRead, "curl_multi_info_read");
    Bind(MultiCleanup, "curl_multi_cleanup");
    Bind(NewUrl, "curl_url");
    Bind(UrlSet, "curl_url_set");
    Bind(UrlGet, "curl_url_get");
    Bind(UrlCleanup, "curl_url_cleanup");
    Bind(Free, "curl_free");
  }

  decltype(&curl_easy_init) EasyInit = nullptr;
  decltype(&curl_easy_setopt) EasySetOption = nullptr;
  decltype(&curl_easy_getinfo) EasyInfo = nullptr;
  decltype(&curl_easy_strerror) EasyError = nullptr;
  decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
  decltype(&curl_multi_init) MultiInit = nullptr;
  decltype(&curl_multi_add_handle) MultiAdd = nullptr;
  decltype(&curl_multi_remove_handle) MultiRemove = nullptr;
  decltype(&curl_multi_perform) MultiPerform = nullptr;
  decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
  decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
  decltype(&curl_url) NewUrl = nullptr;
  decltype(&curl_url_set) UrlSet = nullptr;
  decltype(&curl_url_get) UrlGet = nullptr;
  decltype(&curl_url_cleanup) UrlCleanup = nullptr;
  decltype(&curl_free) Free = nullptr;
};

}  // namespace tovik
