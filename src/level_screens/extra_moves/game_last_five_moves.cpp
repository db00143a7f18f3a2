#include "framework/framework.h"

namespace tovik {

/// The warning that five moves are left, as a window. A tap closes it.
class GameLastFiveMoves final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/game_prefabs/gk_lastfivemoves";
};

TOVIK_WINDOW(GameLastFiveMoves);

}  // namespace tovik
