#pragma once

#include <functional>

namespace tovik {

/// What the models begin to read on workers while they are made. `ModelManager::Init` finishes it all before it
/// returns, so nobody sees a model without its document.
class ModelLoading {
 public:
  /// Runs `read` on a worker, and `finish` on this thread once the models are made. `read` touches only what it was
  /// given; `finish` hands the result to its model.
  static void Aside(std::function<void()> read, std::function<void()> finish);
  /// Waits for the reads, then runs the finishing steps in the order they were given.
  static void Finish();
};

}  // namespace tovik
