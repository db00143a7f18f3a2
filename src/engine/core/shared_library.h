#pragma once

#include <mutex>
#include <string>

namespace tovik {

/// A library that the program opens itself the first time it is needed, instead of the loader opening it, and all that
/// it needs in turn, before the program starts: a run that never needs it never pays for it. A subclass binds each
/// function that it calls in `BindAll`.
class SharedLibrary {
 public:
  /// `file` is the library's name with its major version, as the loader looks for it.
  explicit SharedLibrary(const char* file) : file(file) {}
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  virtual ~SharedLibrary() = default;

  /// Whether the library and all its functions are there. The first call opens it, on whichever thread makes it.
  bool Load();
  /// Why `Load` failed.
  const std::string& Failure() const { return failure; }

 protected:
  virtual void BindAll() = 0;

  template <class Function>
  void Bind(Function*& function, const char* name) {
    // POSIX lets a data pointer from dlsym stand for a function.
    function = reinterpret_cast<Function*>(Symbol(name));  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
  }

 private:
  void* Symbol(const char* name);

  const char* file;
  std::once_flag once;
  void* handle = nullptr;
  std::string failure;
};

}  // namespace tovik
