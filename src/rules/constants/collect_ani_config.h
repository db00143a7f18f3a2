#pragma once

/// How collected items fly to their goals, in board units and seconds.
namespace tovik::Const::CollectAniConfig {

inline constexpr float Solid_XDelay = 0.1f;
inline constexpr float Solid_YOffset = 1.8f;
inline constexpr float Solid_DownTimeMul = 0.075f;
inline constexpr float Solid_MidPoint_XOffsetDiv = 4;
inline constexpr float Solid_MidPoint_minX = 0.6f;
inline constexpr float Solid_MidPoint_defaultY = 0.5f;
inline constexpr float Solid_MidPoint_YOffsetMul = 0.5f;
inline constexpr float Solid_CurveTimeMul = 0.055f;

inline constexpr float Duck_MidPoint_X = 0.6f;
inline constexpr float Duck_CurveTimeMul = 0.055f;
inline constexpr float Duck_MaxScale = 2.5f;
inline constexpr float Duck_MaxScale_ChangeTimeMul = 0.4f;
inline constexpr float Duck_MaxScale_LastTimeMul = 0.2f;
inline constexpr float Duck_MinScale_ChangeTimeMul = 0.4f;

inline constexpr float Carrot_MidPoint_XOffsetDiv = 4;
inline constexpr float Carrot_MidPoint_minX = 0.6f;
inline constexpr float Carrot_MidPoint_defaultY = 2.5f;
inline constexpr float Carrot_MidPoint_YOffsetMul = 1;
inline constexpr float Carrot_CurveTimeMul = 0.07f;
inline constexpr float Carrot_AppearPosY = 0.7f;
inline constexpr float Carrot_AppearRotate = 0;
inline constexpr float Carrot_AppearScale = 0.48f;
inline constexpr float Carrot_UpRotate = 360;
inline constexpr float Carrot_UpRotate_Time = 0.4f;
inline constexpr float Carrot_UpOffset = 3;
inline constexpr float Carrot_UpTime = 1.5f;
inline constexpr float Carrot_MaxScale = 1;
inline constexpr float Carrot_MaxScale_ChangeTime = 0.15f;
inline constexpr float Carrot_StartCurveTime = 0.65f;
inline constexpr float Carrot_XDelay = 0.1f;
inline constexpr float Carrot_Scale_end = 0.7f;
inline constexpr float Carrot_Effect_Speed = 5;

inline constexpr float Bird_MidPoint_XOffsetDiv = 4;
inline constexpr float Bird_MidPoint_minX = 0.6f;
inline constexpr float Bird_MidPoint_defaultY = 2.5f;
inline constexpr float Bird_MidPoint_YOffsetMul = 1;
inline constexpr float Bird_CurveTimeMul = 0.055f;
inline constexpr float Bird_AppearPosY = 1;
inline constexpr float Bird_AppearRotate = 90;
inline constexpr float Bird_AppearScale = 0.8f;
inline constexpr float Bird_AppearScale_Y = 1.35f;
inline constexpr float Bird_UpRotate = 360;
inline constexpr float Bird_UpRotate_Time = 0.4f;
inline constexpr float Bird_UpOffset = 3;
inline constexpr float Bird_UpTime = 1.5f;
inline constexpr float Bird_MaxScale = 1.2f;
inline constexpr float Bird_MaxScale_ChangeTime = 0.15f;
inline constexpr float Bird_StartCurveTime = 0.65f;

inline constexpr float Bee_MidPoint_XOffsetDiv = 4;
inline constexpr float Bee_MidPoint_minX = 0.6f;
inline constexpr float Bee_MidPoint_YOffsetMul = 1;
inline constexpr float Bee_CurveTimeMul = 0.065f;
inline constexpr float Bee_AppearPosX = 0.3f;
inline constexpr float Bee_XTime = 0.3f;
inline constexpr float Bee_YOffset = 1;
inline constexpr float Bee_XOffsetMul = 1.5f;
inline constexpr float Bee_StartCurveTime = 0.5f;

inline constexpr float Ring_Start_Scale = 0.5f;
inline constexpr float Ring_End_Scale = 1;
inline constexpr float Ring_Scale_Time = 1;
inline constexpr float Ring_Wait_Time = 0;

namespace TOVIK_SKILL_BOMB {
inline constexpr float speed = 5;
inline constexpr float rotate_speed = 3;
inline constexpr float acceleration = 10;
}  // namespace TOVIK_SKILL_BOMB

namespace AWARE_CURVE {
inline constexpr float randomCurveMin = 0;
inline constexpr float randomCurveMax = 3;
}  // namespace AWARE_CURVE

}  // namespace tovik::Const::CollectAniConfig

namespace tovik::Const::CollectFallOffset {
inline constexpr float Mul = 0.3f;
inline constexpr float Min = -0.5f;
}  // namespace tovik::Const::CollectFallOffset
