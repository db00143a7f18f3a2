#include "framework/constants/notices/hall.h"
#include "framework/framework.h"
#include "player/popup_queue/queued_window.h"
#include "player/running/game_running_data.h"

namespace tovik {
namespace {

/// By the number won: the middle star alone, the outer two, or all.
const std::vector<int> kFlyingStars[] = {{}, {0}, {1, 2}, {0, 1, 2}};
constexpr float kStartDelay = 0.2f, kStarGapSeconds = 0.15f, kSpreadSeconds = 0.18f, kPullSeconds = 0.21f,
                kFlightSeconds = 0.9f;

}  // namespace

/// Flies the stars of the level just won to the first node that it is shown with, from the second.
class WinStarWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/hall_win_star";

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;

  void StartFlights(Vec3 end, Vec3 appear);
  Tween Fly(int index, Vec3 end, Vec3 appear);
  void Finish();

  std::vector<Ref<Node>> stars;
  /// Where the template lays the stars out, taken before any of them moves.
  std::vector<Vec3> posArray;
  /// The start delay.
  Timer timer;
};
TOVIK_WINDOW(WinStarWindow);

void WinStarWindow::Bind(Binder& bind) {
  QueuedWindow::Bind(bind);
  bind.Children("stars", stars);
}

void WinStarWindow::OnShow(const Args& args) {
  posArray.clear();
  for (const Ref<Node> star : stars) {
    posArray.push_back(star->Position());
    star->SetActive(false);
  }
  timer = After(kStartDelay, [this, end = args.Get<Ref<Node>>(0), appear = args.Get<Ref<Node>>(1)] {
    StartFlights(end->Position(), appear->Position());
  });
}

void WinStarWindow::StartFlights(Vec3 end, Vec3 appear) {
  const int count = std::clamp<int>(GameRunningData::Instance().lastGameData.gainStar, 0, std::ssize(stars));
  if (count == 0) return Finish();
  Tween last;
  for (const int index : kFlyingStars[count]) last = Fly(index, end, appear);
  last.OnComplete(this, [this] { Finish(); });
}

Tween WinStarWindow::Fly(int index, Vec3 end, Vec3 appear) {
  const Ref<Node> star = stars[index], particle = star->FindDeep("particle");
  const Vec3 spread = posArray[index] * 1.2f + appear - Vec3(0.5f, 1, 0);
  star->SetPosition(appear);
  star->SetScale(0);
  star->SetActive(true);
  const auto flare = [particle] {
    particle->SetActive(true);
    GameSetting::PlayEffect("chest_card_turn");
  };
  const auto land = [star, particle, index] {
    particle->SetActive(false);
    SendNotification(NOTICE_STAR_REACH_END);
    GameSetting::PlayEffect(fmt::format("star_chest_collect_{}", index + 1));
    star->SetActive(false);
  };
  return tween::Sequence()
      .AppendInterval(index * kStarGapSeconds)
      .Append(tween::Scale(star, 1.5f, kSpreadSeconds))
      .Join(tween::Move(star, spread, kSpreadSeconds).SetEase(Ease::Linear))
      .AppendCallback(this, flare)
      .Append(tween::Move(star, spread + (spread - end) * 0.1f, kPullSeconds).SetEase(Ease::Linear))
      .Append(tween::Move(star, end, kFlightSeconds).SetEase(Ease::Linear))
      .Join(tween::Spin(star, star->Rotation().z + 270, kFlightSeconds).SetEase(Ease::Linear))
      .Join(tween::Scale(star, 0.4f, kFlightSeconds).SetEase(Ease::Linear))
      .AppendCallback(this, land);
}

void WinStarWindow::Finish() {
  SendNotification(NOTICE_STAR_ALL_REACH);
  // The chest that the guide points at releases the queue.
  if (IsWindowOpen("HallGuideWindow")) KeepQueue();
  Close();
}

}  // namespace tovik
