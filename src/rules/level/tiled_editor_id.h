#pragma once

#include <array>
#include <optional>

namespace tovik {

/// The cell ids of a level document. Of a run of variants or colours only the ends are named.
namespace TiledEditorId {

inline constexpr int SolidColored = -1;
inline constexpr int None = 0;
inline constexpr int SolidColor1 = 1;
inline constexpr int SolidColor2 = 2;
inline constexpr int SolidColor3 = 3;
inline constexpr int SolidColor4 = 4;
inline constexpr int SolidColor5 = 5;
inline constexpr int SolidColor6 = 6;
inline constexpr int Empty = 9;
inline constexpr int Seperator = 10;
inline constexpr int Group1 = 21;
inline constexpr int Group2 = 22;
inline constexpr int Group9 = 29;
inline constexpr int Duck1 = 41;
inline constexpr int Duck5 = 45;
inline constexpr int Frame = 46;
inline constexpr int GiftBox = 47;
inline constexpr int HanoiItem = 48;
inline constexpr int UfoItem = 51;
inline constexpr int BirdHouse = 54;
inline constexpr int PotionYellow = 55;
inline constexpr int PotionOrange = 60;
inline constexpr int Pinata = 62;
inline constexpr int Balloon = 63;
inline constexpr int LightBulb = 64;
inline constexpr int Crate = 65;
inline constexpr int CrateLayer1 = 66;
inline constexpr int CrateLayer2 = 67;
inline constexpr int CanToss = 69;
inline constexpr int EasterEgg = 71;
inline constexpr int GiantPinata = 72;
inline constexpr int BalloonGenerator1 = 74;
inline constexpr int BalloonGenerator2 = 75;
inline constexpr int Soap = 76;
inline constexpr int MoleItem = 77;
inline constexpr int PenguinItem = 78;
inline constexpr int BarrelItem = 79;
inline constexpr int RocketHorizantal = 81;
inline constexpr int RocketVertical = 82;
inline constexpr int Bomb = 83;
inline constexpr int DiscoBallColor1 = 84;
inline constexpr int DiscoBallColor6 = 89;
inline constexpr int Oyster = 90;
inline constexpr int WaterMelon = 91;
inline constexpr int MetalCrate = 92;
inline constexpr int Fish1 = 93;
inline constexpr int Fish2 = 94;
inline constexpr int Honey = 95;
inline constexpr int DiamondOpen = 96;
inline constexpr int DiamondClose = 97;
inline constexpr int Billboard = 98;
inline constexpr int Stone = 99;
inline constexpr int PaperPlane = 100;
inline constexpr int MagicHat = 103;
inline constexpr int ColoredBallon1 = 104;
inline constexpr int ColoredBallon6 = 109;
inline constexpr int ColorCrateYellow0 = 110;
inline constexpr int GiantDuck = 121;
inline constexpr int Jelly = 123;
inline constexpr int Soda4 = 136;
inline constexpr int Soda5 = 138;
inline constexpr int ColoredSodaYellow = 161;
inline constexpr int WallYellow = 221;
inline constexpr int WallOrange = 226;
inline constexpr int Donut = 1063;

/// By colour index.
inline constexpr std::array kColorCrates = {110, 113, 124, 127, 130, 133};
inline constexpr std::array kColoredSodas = {161, 163, 165, 167, 169};
/// By colour index, then up, down, right, left.
inline constexpr std::array<std::array<int, 4>, 6> kBlasters = {{
    {171, 172, 153, 173},
    {175, 176, 157, 177},
    {201, 202, 183, 203},
    {205, 206, 187, 207},
    {209, 210, 191, 211},
    {213, 214, 195, 215},
}};
/// A blaster's "direction" property, in the order of `kBlasters`.
inline constexpr std::array kBlasterDirections = {1, 2, 7, 4};

/// The item bit that an id stands for; 0 for an id that names nothing, and for those that draw from a group.
int ToBit(int id);
/// The number of the group that a random cell draws from.
std::optional<int> GroupOf(int id);
bool IsBlaster(int id);
bool IsWall(int id);
/// Covers 2 by 2 cells from its own, the lower left one.
bool IsGiant(int id);

}  // namespace TiledEditorId
}  // namespace tovik
