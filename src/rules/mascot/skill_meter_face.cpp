/*
 * Draws the mascot's meter and holds no game state beyond the icon's resting colour and scale.
 * Dress must run first, since it records that resting look; UpdateUI then sets the number and the
 * bar and starts a flash that returns to it. The advertisement button is bounced in and hidden
 * separately.
 */
#include "rules/mascot/skill_meter_face.h"

#include "board/core/scale_steps.h"
#include "board/core/shape.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/sound/game_setting.h"
#include "rules/goals/collect_animation.h"
#include "rules/level/level_goal.h"

namespace tovik {
namespace {

// Stands in colour index order, because Dress picks the bar by CubeColorIndex.
constexpr std::array kProgressRes = {"Skill_Progress_Yellow", "Skill_Progress_Red",    "Skill_Progress_Blue",
                                     "Skill_Progress_Green",  "Skill_Progress_Purple", "Skill_Progress_Orange"};
constexpr float kFillTime = 0.5f;
constexpr float kHighlight = 1.3f, kHighlightTime = 0.2f;

}  // namespace

TOVIK_COMPONENT(SkillMeterFace);

void SkillMeterFace::Bind(Binder& bind) {
  bind("progress", progress);
  bind("cube", goal);
  bind("goalCount", goalCount);
  bind("helpBtn", helpBtn);
  bind("adBtn", adBtn);
}

void SkillMeterFace::Dress(const LevelGoal& kind, bool withHelp) {
  // A kind without an icon leaves the present sprite in place.
  if (const std::string_view icon = GoalIconOf(kind.itemType); !icon.empty()) {
    goal->SetSprite(icon);
    goal->SetNativeSize();
  }
  // Read while no flash is running; otherwise a brightened colour or a stretched scale would
  // become the resting look.
  startColor = goal->GetColor();
  startScale = goal->node->Scale().x;
  const std::optional<int> color = CubeColorIndex(kind.itemType);
  progress->SetSprite(color ? kProgressRes.at(*color) : "ad_tovik_Progress");
  helpBtn->SetActive(withHelp);
  HideAdBtn();
}

// The number counts down while the bar fills: 2 of 8 shows 6 and a quarter. It divides by
// `releaseCount`, which must not be 0.
void SkillMeterFace::UpdateUI(int count, int releaseCount) {
  goalCount->SetText(releaseCount - count);
  // Stops the previous fill, so that two tweens do not pull at one bar.
  tween::Kill(progress);
  tween::Fill(progress, static_cast<float>(count) / releaseCount, kFillTime);
  if (count != 0) Highlight();
}

void SkillMeterFace::Highlight() {
  const auto brighten = [this](float factor) {
    // Alpha is left unscaled, so only the brightness changes.
    const Color lit{startColor.r * factor, startColor.g * factor, startColor.b * factor, startColor.a};
    for (const Ref<Image> image : {goal, progress}) image->SetColor(lit);
  };
  flash.Kill();
  flash = tween::Sequence()
              .Append(tween::Value(1, kHighlight, kHighlightTime, this, brighten))
              .Append(tween::Value(kHighlight, 1, kHighlightTime, this, brighten));
  const float from = startScale;
  ScaleThrough(goal->node, {{{2 * from, 2 * from}, 0.1f}, {{0.5f * from, 0.5f * from}, 0.1f}, {{from, from}, 0.1f}});
}

void SkillMeterFace::PlayBtnAni() {
  const Ref<Node> button = adBtn->node;
  if (button->IsActiveSelf()) return;
  adBtn->SetEnabled(false);
  button->SetScale(0);
  button->SetActive(true);
  GameSetting::PlayEffect("tovikbomb_show");
  ScaleThrough(button, {{{1.1, 1.1}, 0.25f}, {{0.9, 0.9}, 0.25f}, {{1, 1}, 0.3f}});
  // The bounce lasts 0.25 + 0.25 + 0.3 = 0.8 seconds, so this delay must follow any change to its
  // steps.
  After(0.8f, [this] { adBtn->SetEnabled(true); });
}

void SkillMeterFace::HideAdBtn() { adBtn->SetActive(false); }

Vec3 SkillMeterFace::GoalPosition() const { return goal->node->Position(); }

}  // namespace tovik
