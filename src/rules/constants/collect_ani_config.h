#pragma once

#include "rules/constants/const.h"

/// How items fall and how collected ones fly to their goals, in board units and seconds. Only a tester's
/// `AniAdjustTool` changes these.
namespace tovik::Const::CollectAniConfig {

inline float Solid_XDelay = 0.1f;
inline float Solid_YOffset = 1.8f;
inline float Solid_DownTimeMul = 0.075f;
inline float Solid_MidPoint_XOffsetDiv = 4;
inline float Solid_MidPoint_minX = 0.6f;
inline float Solid_MidPoint_defaultY = 0.5f;
inline float Solid_MidPoint_YOffsetMul = 0.5f;
inline float Solid_CurveTimeMul = 0.055f;

inline float Duck_MidPoint_X = 0.6f;
inline float Duck_CurveTimeMul = 0.055f;
inline float Duck_MaxScale = 2.5f;
inline float Duck_MaxScale_ChangeTimeMul = 0.4f;
inline float Duck_MaxScale_LastTimeMul = 0.2f;
inline float Duck_MinScale_ChangeTimeMul = 0.4f;

inline float Carrot_MidPoint_XOffsetDiv = 4;
inline float Carrot_MidPoint_minX = 0.6f;
inline float Carrot_MidPoint_defaultY = 2.5f;
inline float Carrot_MidPoint_YOffsetMul = 1;
inline float Carrot_CurveTimeMul = 0.07f;
inline float Carrot_AppearPosY = 0.7f;
inline float Carrot_AppearRotate = 0;
inline float Carrot_AppearScale = 0.48f;
inline float Carrot_UpRotate = 360;
inline float Carrot_UpRotate_Time = 0.4f;
inline float Carrot_UpOffset = 3;
inline float Carrot_UpTime = 1.5f;
inline float Carrot_MaxScale = 1;
inline float Carrot_MaxScale_ChangeTime = 0.15f;
inline float Carrot_StartCurveTime = 0.65f;
inline float Carrot_XDelay = 0.1f;
inline float Carrot_Scale_end = 0.7f;
inline float Carrot_Effect_Speed = 5;

inline float Bird_MidPoint_XOffsetDiv = 4;
inline float Bird_MidPoint_minX = 0.6f;
inline float Bird_MidPoint_defaultY = 2.5f;
inline float Bird_MidPoint_YOffsetMul = 1;
inline float Bird_CurveTimeMul = 0.055f;
inline float Bird_AppearPosY = 1;
inline float Bird_AppearRotate = 90;
inline float Bird_AppearScale = 0.8f;
inline float Bird_AppearScale_Y = 1.35f;
inline float Bird_UpRotate = 360;
inline float Bird_UpRotate_Time = 0.4f;
inline float Bird_UpOffset = 3;
inline float Bird_UpTime = 1.5f;
inline float Bird_MaxScale = 1.2f;
inline float Bird_MaxScale_ChangeTime = 0.15f;
inline float Bird_StartCurveTime = 0.65f;

inline float Bee_MidPoint_XOffsetDiv = 4;
inline float Bee_MidPoint_minX = 0.6f;
inline float Bee_MidPoint_YOffsetMul = 1;
inline float Bee_CurveTimeMul = 0.065f;
inline float Bee_AppearPosX = 0.3f;
inline float Bee_XTime = 0.3f;
inline float Bee_YOffset = 1;
inline float Bee_XOffsetMul = 1.5f;
inline float Bee_StartCurveTime = 0.5f;

inline float Ring_Start_Scale = 0.5f;
inline float Ring_End_Scale = 1;
inline float Ring_Scale_Time = 1;
inline float Ring_Wait_Time = 0;

namespace FALL_DOWN_CONFIG {
inline float SCALE = Const::FALL_DOWN_CONFIG::SCALE;
inline float TIME = Const::FALL_DOWN_CONFIG::TIME;
inline float SPEED = Const::FALL_DOWN_CONFIG::SPEED;
inline float MSPEED = Const::FALL_DOWN_CONFIG::MSPEED;
inline float ACCE = Const::FALL_DOWN_CONFIG::ACCE;
inline float JUMP = Const::FALL_DOWN_CONFIG::JUMP;
inline float JUMPSCALE = Const::FALL_DOWN_CONFIG::JUMPSCALE;
inline float HEIGHTMAX = Const::FALL_DOWN_CONFIG::HEIGHTMAX;
inline float HEIGHTRATIO = Const::FALL_DOWN_CONFIG::HEIGHTRATIO;
}  // namespace FALL_DOWN_CONFIG

namespace TOVIK_SKILL_BOMB {
inline float speed = 5;
inline float rotate_speed = 3;
inline float acceleration = 10;
}  // namespace TOVIK_SKILL_BOMB

namespace AWARE_CURVE {
inline float randomCurveMin = 0;
inline float randomCurveMax = 3;
}  // namespace AWARE_CURVE

}  // namespace tovik::Const::CollectAniConfig

namespace tovik::Const::CollectFallOffset {
inline constexpr float Mul = 0.3f;
inline constexpr float Min = -0.5f;
}  // namespace tovik::Const::CollectFallOffset
