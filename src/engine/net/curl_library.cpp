/*
 * Keeps one shared copy and checks on each call that it is loaded.
 */
#include "engine/net/curl_library.h"

#include <stdexcept>

namespace tovik {

CurlLibrary& CurlLibrary::Get() {
  static CurlLibrary library;
  if (!library.Load()) throw std::runtime_error("Cannot open the transfer library: " + library.Failure());
  return library;
}

}  // namespace tovik
