#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace tovik {

/// What is left of a command's line. Each read takes from the front, and throws `std::invalid_argument` when there is
/// nothing fitting.
class Words {
 public:
  explicit Words(std::string_view line);

  bool IsEmpty() const { return rest.empty(); }
  bool NextIsNumber() const;

  /// Up to the next blank, or all that stands in double quotes.
  std::string Word();
  double Number();
  double NumberOr(double fallback) { return IsEmpty() ? fallback : Number(); }
  int Integer() { return static_cast<int>(Number()); }
  Vec2 Point();
  /// Everything, as it is written.
  std::string Rest();

 private:
  std::string_view rest;
};

}  // namespace tovik
