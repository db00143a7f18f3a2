/*
 * Holds the numbers that shape the falling and flying animations as writable globals, and lists
 * most of them in tables that pair a text key with the address of the value. A tool looks a key up
 * and writes through the pointer; an animation reads the variable by name and so gets the new
 * number the next time it reads it. Nothing here checks or limits what is written, and a changed
 * value stays for the rest of the run. The groups for falling, the skill bomb and the aware curve
 * have no table and can be reached only by name.
 */
#pragma once

#include <array>
#include <string_view>

#include "rules/constants/const.h"

/// How items fall and how collected ones fly to their goals, in board units and seconds. Only a tester's
/// `AniAdjustTool` changes these.
namespace tovik::Const::CollectAniConfig {

// Being inline, each value is one object for the whole program, so a write made in one source file
// is seen in every other. Without the word, a second file including this header would define it
// again and the link would fail.
inline float Solid_XDelay = 0.1f;
inline float Solid_YOffset = 1.8f;
inline float Solid_DownTimeMul = 0.075f;
// The type is spelt float even where the number is whole, because the tables store a float
// pointer; a value declared as int could not be listed.
inline float Solid_MidPoint_XOffsetDiv = 4;
inline float Solid_MidPoint_minX = 0.6f;
inline float Solid_MidPoint_defaultY = 0.5f;
inline float Solid_MidPoint_YOffsetMul = 0.5f;
inline float Solid_CurveTimeMul = 0.055f;

inline float Duck_MidPoint_X = 0.6f;
inline float Duck_CurveTimeMul = 0.055f;
inline float Duck_MaxScale = 2.5f;
// The three time shares, for growing, holding and shrinking, add up to 1: 0.4 + 0.2 + 0.4. Raising
// one alone changes that sum, so adjust the others with it to keep the total.
inline float Duck_MaxScale_ChangeTimeMul = 0.4f;
inline float Duck_MaxScale_LastTimeMul = 0.2f;
inline float Duck_MinScale_ChangeTimeMul = 0.4f;

// The four midpoint numbers here start out equal to those of the Bird group (4, 0.6, 2.5 and 1),
// but they are separate variables, and tuning one group leaves the other as it was.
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

// Close to the Carrot group but not the same set: this one adds a separate Y scale for the
// appearance and has no X delay, end scale or effect speed.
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

// Unlike the Solid, Carrot and Bird groups, this one has no default Y for the midpoint, so code
// shared between the groups cannot count on finding one.
inline float Bee_MidPoint_XOffsetDiv = 4;
inline float Bee_MidPoint_minX = 0.6f;
inline float Bee_MidPoint_YOffsetMul = 1;
inline float Bee_CurveTimeMul = 0.065f;
inline float Bee_AppearPosX = 0.3f;
inline float Bee_XTime = 0.3f;
inline float Bee_YOffset = 1;
inline float Bee_XOffsetMul = 1.5f;
inline float Bee_StartCurveTime = 0.5f;

// The scale starts at 0.5 and ends at 1, and the wait starts at 0.
inline float Ring_Start_Scale = 0.5f;
inline float Ring_End_Scale = 1;
inline float Ring_Scale_Time = 1;
inline float Ring_Wait_Time = 0;

/// A tuning dictionary's entry: its key, and the value above that the animations read.
struct Tuned {
  // Only a view, so the text must outlive the table; the string literals used below last for the
  // whole run. Each key is the variable's name with an underscore in front, and nothing but the
  // spelling ties the two together, so a rename has to be made in both.
  std::string_view key;
  // Not owned. It points at a global that lives as long as the program; an entry made without a
  // value holds null.
  float* value = nullptr;
};

/// The dictionaries by which a tester's tool finds the values above, each in its order.
inline const std::array SolidConfig = {Tuned{"_Solid_XDelay", &Solid_XDelay},
                                       Tuned{"_Solid_YOffset", &Solid_YOffset},
                                       Tuned{"_Solid_DownTimeMul", &Solid_DownTimeMul},
                                       Tuned{"_Solid_MidPoint_XOffsetDiv", &Solid_MidPoint_XOffsetDiv},
                                       Tuned{"_Solid_MidPoint_minX", &Solid_MidPoint_minX},
                                       Tuned{"_Solid_MidPoint_defaultY", &Solid_MidPoint_defaultY},
                                       Tuned{"_Solid_MidPoint_YOffsetMul", &Solid_MidPoint_YOffsetMul},
                                       Tuned{"_Solid_CurveTimeMul", &Solid_CurveTimeMul}};
// As in the other tables, the length is deduced from the entries, six here, so adding a value
// needs no count to be changed, but a value left out of the list goes unnoticed by the compiler.
inline const std::array DuckConfig = {Tuned{"_Duck_MidPoint_X", &Duck_MidPoint_X},
                                      Tuned{"_Duck_CurveTimeMul", &Duck_CurveTimeMul},
                                      Tuned{"_Duck_MaxScale", &Duck_MaxScale},
                                      Tuned{"_Duck_MaxScale_ChangeTimeMul", &Duck_MaxScale_ChangeTimeMul},
                                      Tuned{"_Duck_MaxScale_LastTimeMul", &Duck_MaxScale_LastTimeMul},
                                      Tuned{"_Duck_MinScale_ChangeTimeMul", &Duck_MinScale_ChangeTimeMul}};
// The table is const, which fixes the keys and the pointers but not the floats they point to;
// those stay writable through the table. All 18 Carrot values are listed, in the order of their
// declarations.
inline const std::array CarrotConfig = {Tuned{"_Carrot_MidPoint_XOffsetDiv", &Carrot_MidPoint_XOffsetDiv},
                                        Tuned{"_Carrot_MidPoint_minX", &Carrot_MidPoint_minX},
                                        Tuned{"_Carrot_MidPoint_defaultY", &Carrot_MidPoint_defaultY},
                                        Tuned{"_Carrot_MidPoint_YOffsetMul", &Carrot_MidPoint_YOffsetMul},
                                        Tuned{"_Carrot_CurveTimeMul", &Carrot_CurveTimeMul},
                                        Tuned{"_Carrot_AppearPosY", &Carrot_AppearPosY},
                                        Tuned{"_Carrot_AppearRotate", &Carrot_AppearRotate},
                                        Tuned{"_Carrot_AppearScale", &Carrot_AppearScale},
                                        Tuned{"_Carrot_UpRotate", &Carrot_UpRotate},
                                        Tuned{"_Carrot_UpRotate_Time", &Carrot_UpRotate_Time},
                                        Tuned{"_Carrot_UpOffset", &Carrot_UpOffset},
                                        Tuned{"_Carrot_UpTime", &Carrot_UpTime},
                                        Tuned{"_Carrot_MaxScale", &Carrot_MaxScale},
                                        Tuned{"_Carrot_MaxScale_ChangeTime", &Carrot_MaxScale_ChangeTime},
                                        Tuned{"_Carrot_StartCurveTime", &Carrot_StartCurveTime},
                                        Tuned{"_Carrot_XDelay", &Carrot_XDelay},
                                        Tuned{"_Carrot_Scale_end", &Carrot_Scale_end},
                                        Tuned{"_Carrot_Effect_Speed", &Carrot_Effect_Speed}};
// The entries differ from the Carrot ones in little more than the prefix, so check both key and
// address when copying a line: a wrong address of the same type still compiles and would tune
// another group.
inline const std::array BirdConfig = {Tuned{"_Bird_MidPoint_XOffsetDiv", &Bird_MidPoint_XOffsetDiv},
                                      Tuned{"_Bird_MidPoint_minX", &Bird_MidPoint_minX},
                                      Tuned{"_Bird_MidPoint_defaultY", &Bird_MidPoint_defaultY},
                                      Tuned{"_Bird_MidPoint_YOffsetMul", &Bird_MidPoint_YOffsetMul},
                                      Tuned{"_Bird_CurveTimeMul", &Bird_CurveTimeMul},
                                      Tuned{"_Bird_AppearPosY", &Bird_AppearPosY},
                                      Tuned{"_Bird_AppearRotate", &Bird_AppearRotate},
                                      Tuned{"_Bird_AppearScale", &Bird_AppearScale},
                                      Tuned{"_Bird_AppearScale_Y", &Bird_AppearScale_Y},
                                      Tuned{"_Bird_UpRotate", &Bird_UpRotate},
                                      Tuned{"_Bird_UpRotate_Time", &Bird_UpRotate_Time},
                                      Tuned{"_Bird_UpOffset", &Bird_UpOffset},
                                      Tuned{"_Bird_UpTime", &Bird_UpTime},
                                      Tuned{"_Bird_MaxScale", &Bird_MaxScale},
                                      Tuned{"_Bird_MaxScale_ChangeTime", &Bird_MaxScale_ChangeTime},
                                      Tuned{"_Bird_StartCurveTime", &Bird_StartCurveTime}};
inline const std::array BeeConfig = {Tuned{"_Bee_MidPoint_XOffsetDiv", &Bee_MidPoint_XOffsetDiv},
                                     Tuned{"_Bee_MidPoint_minX", &Bee_MidPoint_minX},
                                     Tuned{"_Bee_MidPoint_YOffsetMul", &Bee_MidPoint_YOffsetMul},
                                     Tuned{"_Bee_CurveTimeMul", &Bee_CurveTimeMul},
                                     Tuned{"_Bee_AppearPosX", &Bee_AppearPosX},
                                     Tuned{"_Bee_XTime", &Bee_XTime},
                                     Tuned{"_Bee_YOffset", &Bee_YOffset},
                                     Tuned{"_Bee_XOffsetMul", &Bee_XOffsetMul},
                                     Tuned{"_Bee_StartCurveTime", &Bee_StartCurveTime}};
// Four entries, under keys that begin with _Ring although the table is named for the box.
inline const std::array RingBoxConfig = {
    Tuned{"_Ring_Start_Scale", &Ring_Start_Scale}, Tuned{"_Ring_End_Scale", &Ring_End_Scale},
    Tuned{"_Ring_Scale_Time", &Ring_Scale_Time}, Tuned{"_Ring_Wait_Time", &Ring_Wait_Time}};

namespace FALL_DOWN_CONFIG {
// The Const:: in front is needed. Inside this namespace a bare FALL_DOWN_CONFIG::SCALE would find
// the variable being declared and start it from itself. Each line copies a compile-time constant
// once, so a later write here changes the copy alone: SPEED starts at 6, and setting it to 8
// leaves the constant at 6.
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
// Plain starting values with no constant behind them, so the original number is lost once one is
// overwritten.
inline float speed = 5;
inline float rotate_speed = 3;
inline float acceleration = 10;
}  // namespace TOVIK_SKILL_BOMB

namespace AWARE_CURVE {
// The pair starts as the range 0 to 3; a change to one end should keep the minimum from passing
// the maximum.
inline float randomCurveMin = 0;
inline float randomCurveMax = 3;
}  // namespace AWARE_CURVE

}  // namespace tovik::Const::CollectAniConfig

namespace tovik::Const::CollectFallOffset {
// Compile-time constants, unlike the values above: they cannot be tuned while the game runs.
inline constexpr float Mul = 0.3f;
inline constexpr float Min = -0.5f;
}  // namespace tovik::Const::CollectFallOffset
