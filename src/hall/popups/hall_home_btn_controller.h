#pragma once

#include <optional>
#include <set>

#include "framework/views/view_component.h"

namespace tovik {

/// Fills and starts the popup queue when the hall is uncovered, and keeps the player's hands off until the animations
/// are over. It shows nothing itself; see queue_steps.h and docs/hall.md. When the hall is left it notes what the
/// buttons showed, for them to animate from.
class HallHomeBtnController final : public ViewComponent {
 public:
  /// Sends NOTICE_BACK_TO_HALL.
  void Init(const Args& args = {}) override;

  /// Queues the rating prompt and the piggy bank's collect window, both with `body`. Nothing asks for them yet.
  void ViewAddTask(bool won, const Args& body);
  /// Queues those two after a level, and lets the queue go on.
  void OnActivityOpenChange(const Args& body);

 private:
  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void InitUI();
  void AddTask(bool won);
  void ViewTask(bool won);
  void OnActivityInfoChange(std::optional<bool> fromQuiz);
  void DisableMaskNode() { maskNode->SetActive(false); }

  Ref<Node> maskNode, redbagObj;
  bool isInitUI = false;
  /// The window notices that are queued and not yet sent.
  std::set<std::string_view> hasShownWindowList;
};

}  // namespace tovik
