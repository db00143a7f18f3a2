#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/base_window.h"
#include "player/tasks/task_look.h"

namespace tovik {

/// The banner that slides in from the top edge to announce a reached task or a medal. It takes no input, and shows the
/// banners of `TopTipWindowTaskHelper` one after another. Arguments: a `KvConst::TopTipWindowType`, and the kind of
/// task or the attempt.
class TopTipWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/top_tip_window";

  /// Slides the banner out.
  void OnClickReturnBtn() override;

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void ShowTask(const std::string& type);
  void ShowAttempt(int medal);
  void ShowWin(int medal);
  void Complete();

  /// The medal of attempts 1, 2, 3 and 4 or more, in the attempt and the win layouts.
  static constexpr std::array<const char*, 4> medalIconSprites = {"attempt_medal_1", "attempt_medal_2",
                                                                  "attempt_medal_3", "attempt_medal_4"};
  static constexpr const std::array<const char*, 6>& taskIconSprites = TaskLook::kIcons;

  Ref<Node> tip, taskCell, medalEnterCell, medalWinCell;
  Ref<Text> taskExplainText, taskExplainNumText, medalText, medalWinText, medalWinScore;
  /// `scoreBg`, `flag` and `medalWinScore` fade in after the medal has landed.
  Ref<Image> taskIcon, medalIcon, medalWinIcon, scoreBg, flag;
  Timer timer;
};

}  // namespace tovik
