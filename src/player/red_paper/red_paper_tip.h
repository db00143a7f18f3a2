#pragma once

#include "engine/ui/text.h"

namespace tovik {

/// The line that counts the levels to the next red envelope. Use `<RedPaperHint/>` in a template.
class RedPaperTip final : public Component {
 public:
  /// Counts from the level just won. Hides the line when no envelope lies ahead, and in a side level.
  void ShowAfterWin();
  /// The same from the player's current level; the first two levels never have the line.
  void ShowBeforeWin();

 private:
  void Bind(Binder& bind) override;
  void CountFrom(int level);

  Ref<Text> label;
};

}  // namespace tovik
