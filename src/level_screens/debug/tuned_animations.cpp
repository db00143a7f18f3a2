#include "level_screens/debug/tuned_animations.h"

#include "rules/constants/collect_ani_config.h"

namespace tovik {

std::span<const TunedAnimation> TunedAnimations() {
#define KEYED(key, name) \
  TunedValue { key, &Const::CollectAniConfig::name }
#define TUNED(name) KEYED("_" #name, name)
  // The dictionaries of the collection flights, by kind.
  static const std::vector<TunedValue> SolidConfig = {TUNED(Solid_XDelay),
                                                      TUNED(Solid_YOffset),
                                                      TUNED(Solid_DownTimeMul),
                                                      TUNED(Solid_MidPoint_XOffsetDiv),
                                                      TUNED(Solid_MidPoint_minX),
                                                      TUNED(Solid_MidPoint_defaultY),
                                                      TUNED(Solid_MidPoint_YOffsetMul),
                                                      TUNED(Solid_CurveTimeMul)};
  static const std::vector<TunedValue> DuckConfig = {TUNED(Duck_MidPoint_X),
                                                     TUNED(Duck_CurveTimeMul),
                                                     TUNED(Duck_MaxScale),
                                                     TUNED(Duck_MaxScale_ChangeTimeMul),
                                                     TUNED(Duck_MaxScale_LastTimeMul),
                                                     TUNED(Duck_MinScale_ChangeTimeMul)};
  static const std::vector<TunedValue> CarrotConfig = {TUNED(Carrot_MidPoint_XOffsetDiv),
                                                       TUNED(Carrot_MidPoint_minX),
                                                       TUNED(Carrot_MidPoint_defaultY),
                                                       TUNED(Carrot_MidPoint_YOffsetMul),
                                                       TUNED(Carrot_CurveTimeMul),
                                                       TUNED(Carrot_AppearPosY),
                                                       TUNED(Carrot_AppearRotate),
                                                       TUNED(Carrot_AppearScale),
                                                       TUNED(Carrot_UpRotate),
                                                       TUNED(Carrot_UpRotate_Time),
                                                       TUNED(Carrot_UpOffset),
                                                       TUNED(Carrot_UpTime),
                                                       TUNED(Carrot_MaxScale),
                                                       TUNED(Carrot_MaxScale_ChangeTime),
                                                       TUNED(Carrot_StartCurveTime),
                                                       TUNED(Carrot_XDelay),
                                                       TUNED(Carrot_Scale_end),
                                                       TUNED(Carrot_Effect_Speed)};
  static const std::vector<TunedValue> BirdConfig = {TUNED(Bird_MidPoint_XOffsetDiv),
                                                     TUNED(Bird_MidPoint_minX),
                                                     TUNED(Bird_MidPoint_defaultY),
                                                     TUNED(Bird_MidPoint_YOffsetMul),
                                                     TUNED(Bird_CurveTimeMul),
                                                     TUNED(Bird_AppearPosY),
                                                     TUNED(Bird_AppearRotate),
                                                     TUNED(Bird_AppearScale),
                                                     TUNED(Bird_AppearScale_Y),
                                                     TUNED(Bird_UpRotate),
                                                     TUNED(Bird_UpRotate_Time),
                                                     TUNED(Bird_UpOffset),
                                                     TUNED(Bird_UpTime),
                                                     TUNED(Bird_MaxScale),
                                                     TUNED(Bird_MaxScale_ChangeTime),
                                                     TUNED(Bird_StartCurveTime)};
  static const std::vector<TunedValue> BeeConfig = {TUNED(Bee_MidPoint_XOffsetDiv),
                                                    TUNED(Bee_MidPoint_minX),
                                                    TUNED(Bee_MidPoint_YOffsetMul),
                                                    TUNED(Bee_CurveTimeMul),
                                                    TUNED(Bee_AppearPosX),
                                                    TUNED(Bee_XTime),
                                                    TUNED(Bee_YOffset),
                                                    TUNED(Bee_XOffsetMul),
                                                    TUNED(Bee_StartCurveTime)};
  static const std::vector<TunedValue> RingBoxConfig = {TUNED(Ring_Start_Scale), TUNED(Ring_End_Scale),
                                                        TUNED(Ring_Scale_Time), TUNED(Ring_Wait_Time)};
  static const TunedAnimation animations[] = {
      {"collectAni", "collectSolid", SolidConfig},
      {"collectAni", "collectDuck", DuckConfig},
      {"collectAni", "collectCarrot", CarrotConfig},
      {"collectAni", "collectPenguin", {}},
      {"collectAni", "collectBird", BirdConfig},
      {"collectAni", "collectBee", BeeConfig},
      {"collectAni", "collectRingBox", RingBoxConfig},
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
#undef TUNED
#undef KEYED
  return animations;
}

}  // namespace tovik
