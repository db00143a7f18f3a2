/*
 * Names the numeric cell ids and declares the queries that translate or classify them. An id is
 * what the document stores, and a bit is what ToBit makes of it, so the two must not be mixed.
 * Many kinds occupy consecutive ids, and a second look sits exactly 1000 above its first; the
 * table is derived from both facts, so renumbering one constant can break a whole run. The arrays
 * near the end cover coloured kinds whose ids follow no single step, and their order decides the
 * colour and direction put into the bit.
 */
#pragma once

#include <array>
#include <optional>

namespace tovik {

/// The cell ids of a level document. Those that `ToBit` does not know load as empty cells.
namespace TiledEditorId {

// Has no entry in the table, so ToBit gives 0 for it. The -1 that ToBit can return belongs to
// None, not to this id.
inline constexpr int SolidColored = -1;
// Known to the table with bit -1, so a caller that tests ToBit against 0 does not catch it.
inline constexpr int None = 0;
// First of six consecutive ids, which become 0x100, 0x200 and so on up to 0x600. The table names
// only this one and counts on from it.
inline constexpr int SolidColor1 = 1;
inline constexpr int SolidColor2 = 2;
inline constexpr int SolidColor3 = 3;
inline constexpr int SolidColor4 = 4;
inline constexpr int SolidColor5 = 5;
inline constexpr int SolidColor6 = 6;
// Its bit is 0, as is the separator's and that of an unknown id, so only IsKnown can tell a real
// empty cell from a wrong number.
inline constexpr int Empty = 9;
inline constexpr int Seperator = 10;
// GroupOf counts from here: 21 gives 1, 22 gives 2 and 29 gives 9. For other ids it returns no
// value, and ToBit gives 0 for the group ids.
inline constexpr int Group1 = 21;
inline constexpr int Group2 = 22;
inline constexpr int Group3 = 23;
inline constexpr int Group4 = 24;
inline constexpr int Group5 = 25;
inline constexpr int Group6 = 26;
inline constexpr int Group7 = 27;
inline constexpr int Group8 = 28;
inline constexpr int Group9 = 29;
inline constexpr int Group10 = 30;
inline constexpr int Group11 = 31;
inline constexpr int VaseYellow = 35;
inline constexpr int VaseRed = 36;
inline constexpr int VaseBlue = 37;
inline constexpr int VaseGreen = 38;
inline constexpr int VasePurple = 39;
inline constexpr int VaseOrange = 40;
// Five consecutive ids give 0x801 to 0x805. These steps are of one, not of a colour, so the low
// digit tells them apart.
inline constexpr int Duck1 = 41;
inline constexpr int Duck2 = 42;
inline constexpr int Duck3 = 43;
inline constexpr int Duck4 = 44;
inline constexpr int Duck5 = 45;
inline constexpr int Frame = 46;
inline constexpr int GiftBox = 47;
inline constexpr int HanoiItem = 48;
inline constexpr int UfoItem = 51;
inline constexpr int BirdHouse = 54;
// Six consecutive ids in colour steps: 55 becomes 0x80100 and 60 becomes 0x80600.
inline constexpr int PotionYellow = 55;
inline constexpr int PotionRed = 56;
inline constexpr int PotionBlue = 57;
inline constexpr int PotionGreen = 58;
inline constexpr int PotionPurple = 59;
inline constexpr int PotionOrange = 60;
inline constexpr int Bubble = 61;
inline constexpr int Pinata = 62;
inline constexpr int Balloon = 63;
inline constexpr int LightBulb = 64;
// The run that starts here takes in 65, 66 and 67 as 0x4000, 0x4001 and 0x4002. The coloured
// crates share the base 0x4000 and add their colour to it.
inline constexpr int Crate = 65;
inline constexpr int CrateLayer1 = 66;
inline constexpr int CrateLayer2 = 67;
inline constexpr int CrateLayer3 = 68;
inline constexpr int CanToss = 69;
inline constexpr int EasterEgg = 71;
inline constexpr int GiantPinata = 72;
// Both generators turn into the same bit, 0xD000, so code that has to tell them apart must keep
// the id.
inline constexpr int BalloonGenerator1 = 74;
inline constexpr int BalloonGenerator2 = 75;
inline constexpr int Soap = 76;
inline constexpr int MoleItem = 77;
inline constexpr int PenguinItem = 78;
inline constexpr int BarrelItem = 79;
inline constexpr int Coco = 80;
// The pair gives 0x1001 and 0x1002, so the second id must stay directly after the first.
inline constexpr int RocketHorizantal = 81;
inline constexpr int RocketVertical = 82;
inline constexpr int Bomb = 83;
// Adds the colour to 0x3000: 84 is 0x3100 and 89 is 0x3600.
inline constexpr int DiscoBallColor1 = 84;
inline constexpr int DiscoBallColor2 = 85;
inline constexpr int DiscoBallColor3 = 86;
inline constexpr int DiscoBallColor4 = 87;
inline constexpr int DiscoBallColor5 = 88;
inline constexpr int DiscoBallColor6 = 89;
inline constexpr int Oyster = 90;
inline constexpr int WaterMelon = 91;
inline constexpr int MetalCrate = 92;
inline constexpr int Fish1 = 93;
inline constexpr int Fish2 = 94;
inline constexpr int Honey = 95;
// Open gives 0xB001 and closed 0xB002; the state is part of the bit.
inline constexpr int DiamondOpen = 96;
inline constexpr int DiamondClose = 97;
inline constexpr int Billboard = 98;
inline constexpr int Stone = 99;
inline constexpr int PaperPlane = 100;
inline constexpr int MagicHat = 103;
// Uses the base of the plain balloon, 0x5000, plus a colour: 104 gives 0x5100 and 109 gives
// 0x5600.
inline constexpr int ColoredBallon1 = 104;
inline constexpr int ColoredBallon2 = 105;
inline constexpr int ColoredBallon3 = 106;
inline constexpr int ColoredBallon4 = 107;
inline constexpr int ColoredBallon5 = 108;
inline constexpr int ColoredBallon6 = 109;
// The table takes the id with the suffix 0 for each colour, so 110 gives 0x4100 and 113 gives
// 0x4200.
inline constexpr int ColorCrateYellow0 = 110;
inline constexpr int ColorCrateYellow1 = 111;
inline constexpr int ColorCrateYellow2 = 112;
inline constexpr int ColorCrateRed0 = 113;
inline constexpr int ColorCrateRed1 = 114;
inline constexpr int ColorCrateRed2 = 115;
// Its bit, 0x10000, is the lowest that IsGiant accepts.
inline constexpr int GiantDuck = 121;
inline constexpr int Jelly = 123;
// Blue does not follow on from red, as 116 to 123 lie between them. This gap is why the coloured
// crates need an array and not a run.
inline constexpr int ColorCrateBlue0 = 124;
inline constexpr int ColorCrateBlue1 = 125;
inline constexpr int ColorCrateBlue2 = 126;
inline constexpr int ColorCrateGreen0 = 127;
inline constexpr int ColorCrateGreen1 = 128;
inline constexpr int ColorCrateGreen2 = 129;
inline constexpr int ColorCratePurple0 = 130;
inline constexpr int ColorCratePurple1 = 131;
inline constexpr int ColorCratePurple2 = 132;
inline constexpr int ColorCrateOrange0 = 133;
inline constexpr int ColorCrateOrange1 = 134;
inline constexpr int ColorCrateOrange2 = 135;
// The two plain sodas are not neighbours, 136 and 138, so each has its own row in the table. Their
// bits 0x40004 and 0x40005 count as giant.
inline constexpr int Soda4 = 136;
inline constexpr int Soda5 = 138;
// The right-facing id of each colour lies apart from its other three, so a direction cannot be
// computed from a blaster's id. Go through kBlasters or the low digit of the bit.
inline constexpr int BlasterYellowRight = 153;
inline constexpr int BlasterRedRight = 157;
// Coloured sodas are two ids apart. Yellow becomes 0x40104 and purple, 169, becomes 0x40504.
inline constexpr int ColoredSodaYellow = 161;
inline constexpr int ColoredSodaRed = 163;
inline constexpr int ColoredSodaBlue = 165;
inline constexpr int ColoredSodaGreen = 167;
inline constexpr int ColoredSodaPurple = 169;
inline constexpr int BlasterYellowUp = 171;
inline constexpr int BlasterYellowDown = 172;
inline constexpr int BlasterYellowLeft = 173;
inline constexpr int BlasterRedUp = 175;
inline constexpr int BlasterRedDown = 176;
inline constexpr int BlasterRedLeft = 177;
inline constexpr int WashMachine = 179;
inline constexpr int BlasterBlueRight = 183;
inline constexpr int BlasterGreenRight = 187;
inline constexpr int BlasterPurpleRight = 191;
inline constexpr int BlasterOrangeRight = 195;
inline constexpr int BlasterBlueUp = 201;
inline constexpr int BlasterBlueDown = 202;
inline constexpr int BlasterBlueLeft = 203;
inline constexpr int BlasterGreenUp = 205;
inline constexpr int BlasterGreenDown = 206;
inline constexpr int BlasterGreenLeft = 207;
inline constexpr int BlasterPurpleUp = 209;
inline constexpr int BlasterPurpleDown = 210;
inline constexpr int BlasterPurpleLeft = 211;
inline constexpr int BlasterOrangeUp = 213;
inline constexpr int BlasterOrangeDown = 214;
inline constexpr int BlasterOrangeLeft = 215;
// IsWall tests the range from here to WallOrange, so the six must stay together with nothing else
// between them.
inline constexpr int WallYellow = 221;
inline constexpr int WallRed = 222;
inline constexpr int WallBlue = 223;
inline constexpr int WallGreen = 224;
inline constexpr int WallPurple = 225;
inline constexpr int WallOrange = 226;
inline constexpr int TubeYellow = 287;
inline constexpr int TubeRed = 288;
inline constexpr int TubeBlue = 289;
inline constexpr int TubeGreen = 290;
inline constexpr int TubePurple = 291;
inline constexpr int TubeOrange = 292;
// Equals Duck1 plus 1000. The ids from here to 1045 have no rows of their own; they come from the
// ducks' second look, as 0x1000801 to 0x1000805.
inline constexpr int GummyBear1 = 1041;
inline constexpr int GummyBear2 = 1042;
inline constexpr int GummyBear3 = 1043;
inline constexpr int GummyBear4 = 1044;
inline constexpr int GummyBear5 = 1045;
inline constexpr int MetalFrame = 1046;
inline constexpr int Donut = 1063;
// Second look of Crate: 1065 gives 0x1004000, and the two ids after it add 1 and 2.
inline constexpr int Biscuit = 1065;
inline constexpr int BiscuitLayer1 = 1066;
inline constexpr int BiscuitLayer2 = 1067;
inline constexpr int BiscuitLayer3 = 1068;
// Shares the bit 0x100D000 with the id after it, just as the two balloon generators share theirs.
inline constexpr int DonutGenerator1 = 1074;
inline constexpr int DonutGenerator2 = 1075;
inline constexpr int MetalBiscuit = 1092;
// Follows ColoredBallon1 by 1000, so 1104 gives 0x1005100.
inline constexpr int ColoredDonut1 = 1104;
inline constexpr int ColoredDonut2 = 1105;
inline constexpr int ColoredDonut3 = 1106;
inline constexpr int ColoredDonut4 = 1107;
inline constexpr int ColoredDonut5 = 1108;
inline constexpr int ColoredDonut6 = 1109;
// Reached through kColorCrates plus 1000: 1110 gives 0x1004100.
inline constexpr int ColorBiscuitYellow0 = 1110;
inline constexpr int ColorBiscuitYellow1 = 1111;
inline constexpr int ColorBiscuitYellow2 = 1112;
inline constexpr int ColorBiscuitRed0 = 1113;
inline constexpr int ColorBiscuitRed1 = 1114;
inline constexpr int ColorBiscuitRed2 = 1115;
// Counts as giant like the duck 1000 below it, because IsGiant removes the second look's bit
// first.
inline constexpr int GiantGummyBear = 1121;
inline constexpr int ColorBiscuitBlue0 = 1124;
inline constexpr int ColorBiscuitBlue1 = 1125;
inline constexpr int ColorBiscuitBlue2 = 1126;
inline constexpr int ColorBiscuitGreen0 = 1127;
inline constexpr int ColorBiscuitGreen1 = 1128;
inline constexpr int ColorBiscuitGreen2 = 1129;
inline constexpr int ColorBiscuitPurple0 = 1130;
inline constexpr int ColorBiscuitPurple1 = 1131;
inline constexpr int ColorBiscuitPurple2 = 1132;
inline constexpr int ColorBiscuitOrange0 = 1133;
inline constexpr int ColorBiscuitOrange1 = 1134;
inline constexpr int ColorBiscuitOrange2 = 1135;

/// By colour index.
inline constexpr std::array kColorCrates = {ColorCrateYellow0, ColorCrateRed0,    ColorCrateBlue0,
                                            ColorCrateGreen0,  ColorCratePurple0, ColorCrateOrange0};
// One entry shorter than the other colour arrays, so check the length before indexing it by
// colour.
inline constexpr std::array kColoredSodas = {ColoredSodaYellow, ColoredSodaRed, ColoredSodaBlue, ColoredSodaGreen,
                                             ColoredSodaPurple};
/// By colour index, then up, down, right, left.
inline constexpr std::array<std::array<int, 4>, 6> kBlasters = {{
    {BlasterYellowUp, BlasterYellowDown, BlasterYellowRight, BlasterYellowLeft},
    {BlasterRedUp, BlasterRedDown, BlasterRedRight, BlasterRedLeft},
    {BlasterBlueUp, BlasterBlueDown, BlasterBlueRight, BlasterBlueLeft},
    {BlasterGreenUp, BlasterGreenDown, BlasterGreenRight, BlasterGreenLeft},
    {BlasterPurpleUp, BlasterPurpleDown, BlasterPurpleRight, BlasterPurpleLeft},
    {BlasterOrangeUp, BlasterOrangeDown, BlasterOrangeRight, BlasterOrangeLeft},
}};
/// A blaster's "direction" property, in the order of `kBlasters`.
inline constexpr std::array kBlasterDirections = {1, 2, 7, 4};

/// The item bit that an id stands for; 0 for an id that names nothing, and for those that draw from a group.
int ToBit(int id);
/// Whether the id is one that `ToBit` knows, empty cells and the separator among them.
bool IsKnown(int id);
/// The number of the group that a random cell draws from.
std::optional<int> GroupOf(int id);
// Judged by the bit, so an id that the table does not know is never a blaster.
bool IsBlaster(int id);
// Judged by the id alone, without a look at the table.
bool IsWall(int id);
/// Covers 2 by 2 cells from its own, the lower left one.
bool IsGiant(int id);

}  // namespace TiledEditorId
}  // namespace tovik
