/*
 * Turns the cell ids of a level document into item bits through one hash map, which is built on
 * first use and only read afterwards. Runs of neighbouring ids come from a compact list, while
 * coloured kinds whose ids are scattered come from the arrays in the header. The blaster and giant
 * tests work on the resulting bits, whereas the wall and group tests work on the id itself.
 */
#include "rules/level/tiled_editor_id.h"

#include <algorithm>
#include <unordered_map>

namespace tovik::TiledEditorId {
namespace {

// One colour up in the bits: colour index 0 adds 0x100, index 5 adds 0x600.
constexpr int kColorStep = 0x100;
constexpr int kBlasterBit = 0xE000;
/// Some kinds have a second look, with ids and bits this much higher.
constexpr int kSecondLookId = 1000, kSecondLookBit = 0x1000000;

/// `count` consecutive ids whose bits are `step` apart.
struct Run {
  // With step 0 the ids of a run share one bit, as both balloon generators do with 0xD000.
  int id, bit, count = 1, step = 0;
  bool hasSecondLook = false;
};

// A run relies on its ids being consecutive in the header: PotionYellow covers 55 to 60 and gives
// 0x80100 to 0x80600.
constexpr Run kRuns[] = {
    {None, -1},
    {Empty, 0},
    {Seperator, 0},
    {SolidColor1, 0x100, 6, kColorStep},
    {Duck1, 0x801, 5, 1, true},
    {Frame, 0x20, 1, 0, true},
    {GiftBox, 0xE0000},
    {HanoiItem, 0xD0000},
    {UfoItem, 0xC0000},
    {BirdHouse, 0x70000},
    {PotionYellow, 0x80100, 6, kColorStep},
    {Pinata, 0xA00},
    {Balloon, 0x5000, 1, 0, true},
    {LightBulb, 0x900},
    {Crate, 0x4000, 3, 1, true},
    {CanToss, 0x20000},
    {EasterEgg, 0x6000},
    {GiantPinata, 0x30000},
    {BalloonGenerator1, 0xD000, 2, 0, true},
    {Soap, 0xF000},
    {MoleItem, 0x50000},
    {PenguinItem, 0x60000},
    {BarrelItem, 0x90000},
    {RocketHorizantal, 0x1001, 2, 1},
    {Bomb, 0x2000},
    {DiscoBallColor1, 0x3100, 6, kColorStep},
    {Oyster, 0xC00},
    {WaterMelon, 0x7000},
    {MetalCrate, 0x8000, 1, 0, true},
    {Fish1, 0x9001, 2, 1},
    {Honey, 0xA000},
    {DiamondOpen, 0xB001, 2, 1},
    {Billboard, 0xC000},
    {Stone, 0xB0000},
    {PaperPlane, 0xF0000},
    {MagicHat, 0x700},
    {ColoredBallon1, 0x5100, 6, kColorStep, true},
    {GiantDuck, 0x10000, 1, 0, true},
    {Jelly, 0xB00},
    {Soda4, 0x40004},
    {Soda5, 0x40005},
    {WallYellow, 0x130, 6, kColorStep},
};

std::unordered_map<int, int> BuildTable() {
  std::unordered_map<int, int> bits;
  const auto add = [&](const Run& run) {
    for (int i = 0; i < run.count; ++i) {
      // Duck1 with i = 2 maps 43 to 0x803, and its second look maps 1043 to 0x1000803.
      bits[run.id + i] = run.bit + i * run.step;
      if (run.hasSecondLook) bits[run.id + i + kSecondLookId] = run.bit + i * run.step + kSecondLookBit;
    }
  };
  std::ranges::for_each(kRuns, add);
  for (int color = 0; color < 6; ++color) {
    const int colorBit = (color + 1) * kColorStep;
    add({kColorCrates[color], 0x4000 + colorBit, 1, 0, true});
    // There are five coloured sodas for six colours, so the length check keeps index 5 from
    // reading past the array.
    if (color < std::ssize(kColoredSodas)) add({kColoredSodas[color], 0x40004 + colorBit});
    for (int direction = 0; direction < 4; ++direction)
      add({kBlasters[color][direction], kBlasterBit + colorBit + direction + 1});
  }
  return bits;
}

}  // namespace

const std::unordered_map<int, int>& Table() {
  static const std::unordered_map<int, int> bits = BuildTable();
  return bits;
}

int ToBit(int id) {
  // Looks up with find, because operator[] would insert ids that are not there.
  const auto found = Table().find(id);
  return found != Table().end() ? found->second : 0;
}

bool IsKnown(int id) { return Table().contains(id); }

std::optional<int> GroupOf(int id) {
  if (id != Group1 && id != Group2 && id != Group9) return std::nullopt;
  return id - Group1 + 1;
}

// Masking off the low twelve bits drops colour and direction: 0xE604 becomes 0xE000, while
// GiftBox's 0xE0000 stays different.
bool IsBlaster(int id) { return (ToBit(id) & ~0xFFF) == kBlasterBit; }

bool IsWall(int id) { return id >= WallYellow && id <= WallOrange; }

bool IsGiant(int id) {
  // Without this mask id 1121, whose bit is 0x1010000, would fall outside the range below.
  const int kind = ToBit(id) & ~kSecondLookBit;
  return kind >= 0x10000 && kind < 0x50000;
}

}  // namespace tovik::TiledEditorId
