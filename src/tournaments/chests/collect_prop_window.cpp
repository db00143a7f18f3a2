#include <numeric>

#include "framework/constants/kv_const.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "player/props/prop_helper.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;

/// The column of icons would leave the screen with more.
constexpr int kMaxIcons = 12;
constexpr float kIconGapSeconds = 0.1f, kEffectSeconds = 3;

size_t TargetIndex(int propId) {
  if (propId == PROP_REDBAG) return 1;
  return propId == PROP_PROFILE_PHOTO || propId == PROP_PHOTO_FRAME ? 2 : 0;
}

/// The prop id of each icon. When there are too many, the most numerous props give way.
std::vector<int> CreateProp(const std::vector<PropInfo>& props) {
  std::vector<int> counts;
  for (const PropInfo& prop : props) {
    const int wanted = PropHelper::IsTimedBooster(prop.propId) ? 1 : std::clamp(prop.count, 0, kMaxIcons);
    counts.push_back(KvConst::PROP_RES.contains(prop.propId) ? wanted : 0);
  }
  for (int total = std::reduce(counts.begin(), counts.end()); total > kMaxIcons; --total) {
    --*std::ranges::max_element(counts);
  }
  std::vector<int> icons;
  for (size_t i = 0; i < props.size(); ++i) icons.insert(icons.end(), counts[i], props[i].propId);
  return icons;
}

}  // namespace

/// Flies gained props into the hall's controls, and closes when the last has arrived. It is shown with the
/// `std::vector<PropInfo>`, the three targets (boosters, red envelopes, avatars) and the props' source. Each icon sends
/// NOTICE_PROP_REACH_END with its target; each showing ends with NOTICE_ALL_PROP_REACH_END, whose values are the
/// `std::vector<int>` of the props' ids, the source and the last target.
class CollectPropWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/hall_collect_prop";

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  Tween StartPropAni(int propId, int number, Ref<Node> goal);

  Ref<Node> propParent;
  /// Of the latest showing: where the icons go, by `TargetIndex`, and where the props came from.
  std::vector<Ref<Node>> target;
  KvConst::PROP_FROM prop_from = {};
  /// Where the icon that set out last is going.
  Ref<Node> endPos;
  /// A second grant may come while the first is still flying.
  int showings = 0;
};
TOVIK_WINDOW(CollectPropWindow);

void CollectPropWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("propParent", propParent);
}

void CollectPropWindow::OnShow(const Args& args) {
  const auto props = args.Get<std::vector<PropInfo>>(0);
  target = args.Get<std::vector<Ref<Node>>>(1);
  prop_from = args.Get<KvConst::PROP_FROM>(2);
  const std::vector<int> icons = CreateProp(props);
  std::vector<int> ids;
  for (const PropInfo& prop : props) ids.push_back(prop.propId);

  ++showings;
  const Ref<Node> lastTarget = target.at(icons.empty() ? 0 : TargetIndex(icons.back()));
  const auto finish = [this, ids, from = prop_from, lastTarget] {
    SendNotification(NOTICE_ALL_PROP_REACH_END, ids, from, lastTarget);
    if (--showings == 0) Close();
  };
  if (icons.empty()) After(0, finish);
  for (int k = 0; k < std::ssize(icons); ++k) {
    const Ref<Node> goal = target.at(TargetIndex(icons[k]));
    After(k * kIconGapSeconds, [this, k, propId = icons[k], goal, isLast = k + 1 == std::ssize(icons), finish] {
      endPos = goal;
      const Tween flight = StartPropAni(propId, k, goal);
      if (isLast) flight.OnComplete(this, finish);
    });
  }
}

Tween CollectPropWindow::StartPropAni(int propId, int number, Ref<Node> goal) {
  const Vec3 start{number % 2 * 0.5f, 1 + 0.5f * number, 0};
  const Ref<Node> icon = PropHelper::CreatePicture(propId, propParent);
  icon->SetAsFirstSibling();
  icon->SetPosition(start);
  icon->SetScale(0.5f);
  GameSetting::PlayEffect("UI_booster_appear");
  const Ref<Node> effect = Instantiate("skin1/prefabs/effects/UIeffect_booster_collect", node);
  // Behind the icons, which its light would drown.
  effect->SetLayerDeep(node->Layer());
  effect->SetAsFirstSibling();
  effect->SetPosition(start);
  Timer::RegisterOnComplete(kEffectSeconds, effect, [effect] { effect->Destroy(); });

  return tween::Sequence()
      .Append(tween::Scale(icon, 1.5f, 0.2f))
      .Append(tween::Scale(icon, 1.1f, 0.2f))
      .Append(tween::Scale(icon, 1.3f, 0.1f))
      .Append(tween::Scale(icon, 1.05f, 0.1f))
      .Append(tween::Scale(icon, 1, 0.1f))
      .AppendInterval(0.05f)
      .Append(tween::Scale(icon, 1.5f, 0.4f))
      .Join(tween::MoveY(icon, start.y + 1, 0.4f))
      .Append(tween::Scale(icon, 0, 0.2f).SetEase(Ease::InExpo))
      .Join(tween::Move(icon, goal->Position(), 0.2f).SetEase(Ease::Linear))
      .AppendCallback(this, [goal] { SendNotification(NOTICE_PROP_REACH_END, goal); });
}

}  // namespace tovik
