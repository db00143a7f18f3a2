#pragma once

namespace tovik {

/// A cell's neighbours. Level documents store these numbers.
enum class Direction { None, Top, Down, LeftUp, Left, LeftDown, RightUp, Right, RightDown };

}  // namespace tovik
