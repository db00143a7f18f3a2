/*
 * Opens the library and binds its functions once; later calls to Load return the same outcome
 * without retrying a failed open.
 */
#include "engine/core/shared_library.h"

#include <dlfcn.h>
#include <fmt/core.h>

namespace tovik {

bool SharedLibrary::Load() {
  std::call_once(once, [this] {
    handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      failure = why ? why : fmt::format("cannot open {}", file);
      return;
    }
    BindAll();
  });
  return failure.empty();
}

void* SharedLibrary::Symbol(const char* name) {
  void* symbol = dlsym(handle, name);
  // Only the first missing function is recorded.
  if (!symbol && failure.empty()) failure = fmt::format("{} has no {}", file, name);
  return symbol;
}

}  // namespace tovik
