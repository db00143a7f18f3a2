/*
 * Sizes a plate to its text and runs one tween sequence that ends by closing the window, about 3.2
 * seconds after it is shown. ShowTapSkipAni adds endless pulses, which OnClose has to stop.
 */
#include "hall/toast/hall_tip_window.h"

#include <utility>

namespace tovik {
namespace {

constexpr float kRise = 60;
constexpr float kMaxTextWidth = 600;
constexpr Vec2 kPadding{72, 40};

}  // namespace

TOVIK_WINDOW(HallTipWindow);

void HallTipWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("plate", plate);
  bind("tip", tip);
  bind("ShowTapSkipAni", &HallTipWindow::ShowTapSkipAni);
}

void HallTipWindow::OnShow(const Args& args) {
  // The sequence of an earlier showing would otherwise go on moving the plate and close the new
  // toast.
  action.Kill();
  tip->SetText(args[0].Text());
  // The width is set before the height is read, because wrapping depends on it. A text 250.3 wide
  // gets 251 + 2 = 253, and its plate 253 + 72 = 325.
  tip->node->SetWidth(std::min(std::ceil(tip->PreferredWidth()) + 2, kMaxTextWidth));
  plate->SetSize(Vec2(tip->node->Size().x, tip->PreferredHeight()) + kPadding);

  const Vec3 start = args.GetOr(1, Vec3());
  plate->SetLocalPosition(start);
  plate->SetAlpha(1);
  plate->SetScale(0.5f);
  action = tween::Sequence()
               .Append(tween::Scale(plate, 1, 0.2f))
               .Append(tween::LocalMoveY(plate, start.y + kRise, 2).SetEase(Ease::OutSine))
               .AppendInterval(0.5f)
               .Append(tween::FadeGroup(plate, 0, 0.5f))
               .OnComplete(this, [this] { Close(); });
}

void HallTipWindow::ShowTapSkipAni() {
  tween::Kill(plate);
  tween::FadeGroup(plate, 1, 0.3f).OnComplete(this, [this] {
    seqs.push_back(tween::Sequence()
                       .Append(tween::Scale(plate, 0.9f, 0.3f))
                       .Append(tween::Scale(plate, 1.1f, 0.3f))
                       .SetLoops(Tween::kForever)
                       .SetTarget(plate));
  });
}

void HallTipWindow::OnClose() {
  action.Kill();
  for (const Tween& pulse : std::exchange(seqs, {})) pulse.SetLoops(0).Pause().Kill();
  tween::Kill(plate);
}

}  // namespace tovik
