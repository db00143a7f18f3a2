#pragma once

#include <vector>

#include "engine/engine.h"

namespace tovik {

class Image;
class Text;

/// A row of pictures of what giving the level up would cost. Use `<StakeRow/>` in a template. Each `Show…` shows its
/// picture if that is at stake, hides it otherwise, and returns which.
class StakeTips final : public Component {
 public:
  /// The streak that the level was started with; 0 in a side level.
  static int CrownLevel();

  bool ShowChallenge();
  bool ShowCrown();
  bool ShowJigsaw();
  bool ShowMedal();

 private:
  void Bind(Binder& bind) override;

  Ref<Node> panelCollect, panelCrown, jigsawObj, firstTryObj, medalObj;
  /// One crown per level of the streak; the one at stake shows.
  std::vector<Ref<Node>> NodeCrown;
  /// One picture per kind of daily challenge, by its type less one; the one at stake shows.
  std::vector<Ref<Node>> NodeCollect;
  Ref<Image> medalImg;
  Ref<Text> collectCount, jigsawCountText;
};

}  // namespace tovik
