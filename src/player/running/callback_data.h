#pragma once

#include "engine/core/callback.h"

namespace tovik {

/// The first argument of a window that can end either way. Both may be empty.
struct CallbackData {
  Callback<> Success;
  Callback<> Fail;
};

}  // namespace tovik
