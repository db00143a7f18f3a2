#pragma once

#include <string_view>

namespace tovik {

/// The daily tasks.
class HallTaskModel {
 public:
  /// `type` is one of `KvConst::HallTaskType`.
  static void AddTaskCount([[maybe_unused]] std::string_view type, [[maybe_unused]] int count) {
    // TODO(player/tasks)
  }
};

}  // namespace tovik
