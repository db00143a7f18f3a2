/*
 * Works out how many brushes a won level earns, offers a video that multiplies them and credits
 * the result. TryShowPuzzleIcon must come first, because it sets the count and multiple that the
 * other steps use. A watched video changes only the count held here; the jigsaw model receives the
 * brushes in Collect, so a video finished after that call adds nothing.
 */
#include "level_screens/success/brush_reward.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/rewarded_ad.h"
#include "engine/net/network.h"
#include "framework/constants/level_state.h"
#include "framework/framework.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/words/word.h"

namespace tovik {
namespace {

constexpr int kBrushesCollectedEvent = 202491114;

}  // namespace

TOVIK_COMPONENT(BrushReward);

void BrushReward::Bind(Binder& bind) {
  bind("countText", countText);
  bind("firstTryObj", firstTryObj);
  bind("jigsawBtn", adButton);
  bind("adDone", adDone);
  bind("OnClickJigsawAdsBtn", &BrushReward::OnClickJigsawAdsBtn);
}

void BrushReward::TryShowPuzzleIcon(std::string_view adPrefix) {
  JigsawModel& jigsaw = JigsawModel::Instance();
  // The flag must be read before the next line sets it again, or each win would pass for a first
  // try.
  isFirstLevel = jigsaw.IsFirstTry();
  jigsaw.SetIsFirstTry(true);
  adName = fmt::format("{}{}", adPrefix, isFirstLevel ? "first_try" : "normal");
  count = isFirstLevel ? jigsaw.FirstTryCount() : jigsaw.BrushAddPassLevel();
  multiple = isFirstLevel ? jigsaw.FirstTryMultiple() : jigsaw.BrushPassLevelMultiple();

  SetActive(jigsaw.CheckCanShowBrush());
  if (!node->IsActiveSelf()) return;
  const bool offersAd = Network::IsReachable() && jigsaw.PassLevelAd() < jigsaw.PassLevelMaxAd();
  // With 3 brushes and a multiple of 2 the label reads "3x2" while a video is on offer, and "3"
  // otherwise.
  countText->SetText(offersAd ? fmt::format("{}x{}", count, multiple) : std::to_string(count));
  firstTryObj->SetActive(isFirstLevel);
  adButton->SetActive(offersAd);
  if (offersAd) BIClientLog::REWARD_AD_BUTTON_SHOW(adName);
}

void BrushReward::OnClickJigsawAdsBtn() {
  if (isMultiplied) return ShowToast(Word::GetWord("Success_reward_received"));
  BIClientLog::REWARD_AD_BUTTON_CLICK(adName, node->GetInParents<BaseWindow>()->openTime);
  RewardedAd{.window = adName, .onReward = [this] { Multiply(); }}.Play(this);
}

void BrushReward::Multiply() {
  isMultiplied = true;
  // Three brushes with a multiple of 2 become 6, the number that Collect then credits.
  count *= multiple;
  countText->SetText(count);
  adDone->SetActive(true);
  JigsawModel& jigsaw = JigsawModel::Instance();
  jigsaw.SetPassLevelAd(jigsaw.PassLevelAd() + 1);
}

void BrushReward::Collect() const {
  JigsawModel& jigsaw = JigsawModel::Instance();
  // The conditions are checked here on their own, so crediting does not depend on whether the icon
  // was shown.
  if (KvConst::isInSideLevel || !jigsaw.CheckCanShowJigsaw() || !jigsaw.CheckCanCollectBrush(JigsawModel::kFromLevel))
    return;
  jigsaw.SetPassLevel(jigsaw.PassLevel() + 1);
  jigsaw.SetBrushCount(jigsaw.BrushCount() + count);
  BIClientLog::BI_COMMON(kBrushesCollectedEvent,
                         {jigsaw.PuzzleCount() + 1, jigsaw.BrushCount(), jigsaw.BrushCountMax()});
}

}  // namespace tovik
