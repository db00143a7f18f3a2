/*
 * Builds the table of animations that can be tuned, each with a group, a name and a list of keys
 * paired with pointers to configuration variables. Some lists are copied from existing
 * dictionaries, others are spelled out here with KEYED. The table is built on the first call and
 * then shared.
 */
#include "level_screens/debug/tuned_animations.h"

#include "rules/constants/collect_ani_config.h"

namespace tovik {

namespace {

// Copies the keys and pointers but not the numbers, so a write through a copied entry still
// reaches the original variable.
std::vector<TunedValue> Entries(std::span<const TunedValue> dictionary) {
  return {dictionary.begin(), dictionary.end()};
}

}  // namespace

std::span<const TunedAnimation> TunedAnimations() {
  using namespace Const::CollectAniConfig;
// Takes the address of the variable, so an edit through the entry changes the configuration
// itself. The key is only the label and the means of matching.
#define KEYED(key, name) \
  TunedValue { key, &Const::CollectAniConfig::name }
  // Static, because callers keep spans into this array and into its value lists. An empty list, as
  // for collectPenguin, is allowed and yields no rows.
  static const TunedAnimation animations[] = {
      {"collectAni", "collectSolid", Entries(SolidConfig)},
      {"collectAni", "collectDuck", Entries(DuckConfig)},
      {"collectAni", "collectCarrot", Entries(CarrotConfig)},
      {"collectAni", "collectPenguin", {}},
      {"collectAni", "collectBird", Entries(BirdConfig)},
      {"collectAni", "collectBee", Entries(BeeConfig)},
      {"collectAni", "collectRingBox", Entries(RingBoxConfig)},
      {"fallAni",
       "fallSolid",
       {KEYED("SCALE", FALL_DOWN_CONFIG::SCALE), KEYED("TIME", FALL_DOWN_CONFIG::TIME),
        KEYED("SPEED", FALL_DOWN_CONFIG::SPEED), KEYED("MSPEED", FALL_DOWN_CONFIG::MSPEED),
        KEYED("ACCE", FALL_DOWN_CONFIG::ACCE), KEYED("JUMP", FALL_DOWN_CONFIG::JUMP),
        KEYED("JUMPSCALE", FALL_DOWN_CONFIG::JUMPSCALE), KEYED("HEIGHTMAX", FALL_DOWN_CONFIG::HEIGHTMAX),
        KEYED("HEIGHTRATIO", FALL_DOWN_CONFIG::HEIGHTRATIO)}},
      {"tovikSkillAni",
       "tovikSkillAni",
       {KEYED("_speed", TOVIK_SKILL_BOMB::speed), KEYED("_rotate_speed", TOVIK_SKILL_BOMB::rotate_speed),
        KEYED("_acceleration", TOVIK_SKILL_BOMB::acceleration)}},
      {"awareCurve",
       "randomCurve",
       {KEYED("randomCurveMin", AWARE_CURVE::randomCurveMin), KEYED("randomCurveMax", AWARE_CURVE::randomCurveMax)}},
  };
#undef KEYED
  return animations;
}

}  // namespace tovik
