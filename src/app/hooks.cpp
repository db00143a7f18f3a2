#include "app/hooks.h"

namespace tovik {

void InstallHooks() {
  // TODO(app): set the framework's hooks and the word source.
}

}  // namespace tovik
