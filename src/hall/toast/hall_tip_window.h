#pragma once

#include "engine/ui/text.h"
#include "framework/framework.h"

namespace tovik {

/// The toast: a line of plain text that grows, rises, fades and closes, and never takes a tap. Its arguments are the
/// text and, optionally, a `Vec3` to show it at. A new toast replaces the one showing.
class HallTipWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/hall_tips_window";

  /// Makes the text pulse until the window closes.
  void ShowTapSkipAni();

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override;

  Ref<Node> plate;
  Ref<Text> tip;
  Tween action;
  /// The pulses started by `ShowTapSkipAni`.
  std::vector<Tween> seqs;
};

}  // namespace tovik
