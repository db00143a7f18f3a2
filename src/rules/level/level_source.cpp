/*
 * Compiles the written form of levels into the JSON documents that the game loads. `ReadLines`
 * cuts the text into numbered lines of a keyword and its words, and a `Compiler` reads those lines
 * in two passes and fills one document, with `LevelSource::IdOf` turning tokens into cell ids.
 * `CompileAll` gives the lines of each level to a `Compiler` of its own, so definitions do not
 * carry over from one level to the next. Lines and words are views into the source text, which
 * must outlive the compiling.
 */
#include "rules/level/level_source.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "rules/level/tiled_editor_id.h"

namespace tovik {
namespace {

namespace Id = TiledEditorId;
using Words = std::vector<std::string_view>;

// The place of a letter is its colour index, from y = 0 to o = 5. Token ids, blasters, potions and
// match types are all derived from it, so the order must fit the order of the ids.
constexpr std::string_view kColorLetters = "yrbgpo";

StringMap<int> BuildTokens() {
  StringMap<int> ids = {{"#", Id::None},
                        {"_", Id::Empty},
                        {".", Id::Group1},
                        {",", Id::Group2},
                        {"?", Id::Group9},
                        {"rh", Id::RocketHorizantal},
                        {"rv", Id::RocketVertical},
                        {"bo", Id::Bomb},
                        {"c1", Id::Crate},
                        {"c2", Id::CrateLayer1},
                        {"c3", Id::CrateLayer2},
                        {"mc", Id::MetalCrate},
                        {"ba", Id::Balloon},
                        {"bm", Id::BalloonGenerator1},
                        {"du", Id::Duck1},
                        {"gd", Id::GiantDuck},
                        {"uf", Id::UfoItem},
                        {"pi", Id::Pinata},
                        {"gp", Id::GiantPinata},
                        {"lb", Id::LightBulb},
                        {"eg", Id::EasterEgg},
                        {"wm", Id::WaterMelon},
                        {"ho", Id::Honey},
                        {"oy", Id::Oyster},
                        {"mo", Id::MoleItem},
                        {"di", Id::DiamondOpen},
                        {"dx", Id::DiamondClose},
                        {"je", Id::Jelly},
                        {"ha", Id::MagicHat},
                        {"bh", Id::BirdHouse},
                        {"f>", Id::Fish1},
                        {"f<", Id::Fish2},
                        {"so", Id::Soap},
                        {"ts", Id::CanToss},
                        {"t4", Id::Soda4},
                        {"t5", Id::Soda5},
                        {"bb", Id::Billboard},
                        {"pe", Id::PenguinItem},
                        {"bs", Id::HanoiItem},
                        {"gi", Id::GiftBox},
                        {"br", Id::BarrelItem},
                        {"st", Id::Stone},
                        {"pp", Id::PaperPlane}};
  // "du1" to "du5" rely on the five duck ids being consecutive; plain "du" is the same as "du1".
  // The assignments here and below overwrite, so a new fixed token must not equal a built one such
  // as "db" or "bar".
  for (int duck = 0; duck < 5; ++duck) ids[fmt::format("du{}", duck + 1)] = Id::Duck1 + duck;
  for (int color = 0; color < 6; ++color) {
    const std::string letter(1, kColorLetters[color]);
    ids[letter] = Id::SolidColor1 + color;
    ids["d" + letter] = Id::DiscoBallColor1 + color;
    ids["c" + letter] = Id::kColorCrates[color];
    ids["ba" + letter] = Id::ColoredBallon1 + color;
    ids["po" + letter] = Id::PotionYellow + color;
    // There may be fewer soda colours than letters; the letters beyond them get no soda token.
    if (color < std::ssize(Id::kColoredSodas)) ids["t" + letter] = Id::kColoredSodas[color];
  }
  return ids;
}

// The message reads like: "x1" is not a whole number. It has no line number; the `Compiler`
// constructor adds that when it catches the exception.
[[noreturn]] void Reject(std::string_view word, std::string_view expected) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", word, expected));
}

int Number(std::string_view word) {
  const std::optional<int64_t> value = ToInteger(word);
  if (!value || !std::in_range<int>(*value)) Reject(word, "a whole number");
  return static_cast<int>(*value);
}

// The length check is needed because `find` looks for substrings: "yr" would be found at 0 and
// pass as yellow.
int ColorIndex(std::string_view letter) {
  if (letter.size() != 1 || kColorLetters.find(letter) == kColorLetters.npos) Reject(letter, "a colour");
  return static_cast<int>(kColorLetters.find(letter));
}

/// What stands before and after the first `separator`.
std::pair<std::string_view, std::string_view> Cut(std::string_view word, char separator) {
  // Without a separator the first part is the whole word and the second is empty, so "drop" and
  // "drop=" look alike to callers. Only the first separator counts: "1:2:3" gives "1" and "2:3".
  const size_t at = word.find(separator);
  return {word.substr(0, at), at == word.npos ? "" : word.substr(at + 1)};
}

Json Property(std::string_view key, std::string value) {
  return Json::Object({{"Key", key}, {"Value", std::move(value)}});
}

// The types of these defaults matter, not just their values: `Fill` reads a value as a list where
// the default is an array.
Json DefaultGuideStep() {
  return Json::Parse(R"({"highLightSlots": [], "highLightHinder": 0, "highLightGoal": false, "highLightTovik": false,
    "highLightStep": false, "guideType": 0, "propType": 0, "tipType": 0, "tipFollowType": 0, "tipFollowSlotPos": 0,
    "tipPosY": 0, "tipText": "", "handActive": false, "handSlotPos": 0, "arrowActive": false, "arrowCount": 0,
    "arrowTypes": [], "arrowFollowTypes": [], "arrowSlotTypeIndex": [], "arrowStartAnimation": [], "arrowScales": [],
    "arrowPostionXs": [], "arrowPostionYs": [], "arrowStartPostionXs": [], "arrowStartPostionYs": [], "nextGuideEvent": 0})");
}

// `number` counts from 1 and includes blank and comment lines, so that errors point at the right
// place in the file. `words` leaves out the keyword.
struct Line {
  int number = 0;
  std::string_view keyword;
  Words words;
};

class Compiler {
 public:
  explicit Compiler(const std::vector<Line>& lines) {
    // Rows name what `define` lines made, and the other lines name cells by the board's height; hence two passes.
    for (const bool isGrid : {true, false}) {
      // Within a pass the lines keep their order, so a `define` must stand above the rows that use
      // its name. A `guide` or `glimmer` line may stand above the board, since the rows are read
      // by then.
      for (const Line& line : lines) {
        if ((line.keyword == "|" || line.keyword == "---" || line.keyword == "define") != isGrid) continue;
        try {
          Read(line.keyword, line.words);
        } catch (const std::exception& error) {
          // Also catches what `words.at` throws, so a line with too few words is reported with its
          // number like any other error.
          throw LevelSource::Error(line.number, error.what());
        }
      }
    }
    // Makes sure that a group1 comes first. Only the front of the list is looked at, so a level
    // that writes its own `group 1` must put it before its other groups; `colors` inserts at the
    // front and may stand anywhere.
    if (level["GroupList"].Size() == 0 || level["GroupList"][0]["Name"].AsString() != "group1")
      ReadColors({"y", "r", "b", "g"});
  }

  // What the text does not set keeps these values. The name stays empty unless `CompileAll` fills
  // it in.
  Json level = Json::Parse(R"({"Name": "", "Version": "1", "Width": 0, "Height": 0, "MoveCount": 30,
    "Stars": [1000, 20000, 40000], "GoalList": [], "GroupList": [], "PotionColorData": [], "CellList": []})");

 private:
  struct Definition {
    int id = 0;
    Json properties = Json::Array();
  };

  void Read(std::string_view keyword, const Words& words) {
    if (keyword == "|") return ReadRow(words);
    if (keyword == "define") return ReadDefinition(words);
    if (keyword == "colors") return ReadColors(words);
    if (keyword == "group") return ReadGroup(words);
    if (keyword == "---") {
      // Adds a full row of cell id 10, then restarts the board height, so that COLUMN:ROW counts
      // only the rows below the last `---`. A row must come first: before that the width is 0, and
      // the empty row added here would make every later row with tokens differ in length.
      ReadRow(Words(level["Width"].AsInt(), "10"));
      boardHeight = 0;
    } else if (keyword == "moves") {
      level.Set("MoveCount", Number(words.at(0)));
    } else if (keyword == "stars") {
      level.Set("Stars", Json::Array({Number(words.at(0)), Number(words.at(1)), Number(words.at(2))}));
    } else if (keyword == "goals") {
      for (const std::string_view word : words) {
        const auto [name, count] = Cut(word, '=');
        // "duck=20" becomes the goal "duckgoal" with count 20. Whether such a goal exists is not
        // checked here.
        level["GoalList"].Add(Json::Object({{"Name", std::string(name) + "goal"}, {"Count", Number(count)}}));
      }
    } else if (keyword == "potions") {
      for (const std::string_view letter : words) level["PotionColorData"].Add(ColorIndex(letter));
    } else if (keyword == "glimmer") {
      level.Ensure("Glimmer").Set("move", Number(words.at(0)));
      // Each further word is one comma-separated list, and the lists of several `glimmer` lines
      // add up.
      for (size_t i = 1; i < words.size(); ++i) level.EnsureArray("Glimmer", "GlimmerList").Add(List(words[i]));
    } else if (keyword == "skill") {
      level.Set(
          "TovikSkill",
          Fill(Json::Parse(R"({"ReadyCount": 0, "ReleaseCount": 0, "BombType": 1, "GoalName": "coloredcubegoal"})"),
               words));
    } else if (keyword == "guide") {
      level.EnsureArray("Guide").Add(Fill(DefaultGuideStep(), words));
    } else if (keyword != "level") {
      // `level` passes without effect, because `CompileAll` has already read its number.
      Reject(keyword, "a keyword");
    }
  }

  void ReadRow(const Words& tokens) {
    // The first row sets the width for all. `Height` counts every row, separators included, while
    // `boardHeight` starts again at each `---`.
    if (level["Height"].AsInt() == 0) level.Set("Width", std::ssize(tokens));
    if (std::ssize(tokens) != level["Width"].AsInt()) throw std::invalid_argument("the rows differ in length");
    for (const std::string_view token : tokens) level["CellList"].Add(Cell(token));
    level.Set("Height", level["Height"].AsInt() + 1);
    ++boardHeight;
  }

  Json Cell(std::string_view token) const {
    // A token is ITEM, then * for a bubble or + for a cage, then @WALL. In "r*@w" the wall has to
    // be cut off first, or the * would not be at the end. Only one mark is taken off.
    auto [item, wall] = Cut(token, '@');
    const bool hasBubble = item.ends_with('*'), hasCage = item.ends_with('+');
    if (hasBubble || hasCage) item.remove_suffix(1);

    // Definitions come before the built-in tokens, so a level can give a token such as "r" its own
    // meaning.
    const auto defined = definitions.find(item);
    const int id = defined != definitions.end() ? defined->second.id : LevelSource::IdOf(item);
    // A clone, so that the frame and wall added below stay with this cell and do not reach other
    // cells of the same definition.
    const Json properties = defined != definitions.end() ? defined->second.properties.Clone() : Json::Array();
    if (hasCage) properties.Add(Property("Frame", "1"));
    if (!wall.empty()) {
      if (!definitions.contains(wall)) Reject(wall, "defined");
      for (const Json& property : definitions.find(wall)->second.properties.Items()) properties.Add(property);
    }
    return Json::Object(
        {{"TiledObject", Json::Object({{"Id", id}, {"Properties", properties}})}, {"BubbleCount", hasBubble ? 1 : 0}});
  }

  /// define NAME wall|up|down|right|left COLOUR CAPACITY [ORDER [X:Y]]
  void ReadDefinition(const Words& words) {
    // The order of the directions is the second index of `kBlasters` and the index of
    // `kBlasterDirections`; the three must agree.
    constexpr std::string_view kDirections[] = {"up", "down", "right", "left"};
    // `at(2)` comes first for a reason: it throws on a short line, which makes the unchecked
    // `words[0]` and `words[1]` below valid.
    const int color = ColorIndex(words.at(2));
    Definition& definition = definitions[std::string(words[0])];
    definition.properties.Add(Property("capacity", std::to_string(Number(words.at(3)))))
        .Add(Property("order", words.size() > 4 ? std::string(words[4]) : "0"))
        .Add(Property("matchType", std::to_string(color)));
    // "define w wall r 20 1 0:2" gives capacity "20", order "1", matchType "1", wall "w" and
    // offset "0:2". The offset stays text and is not turned into a board index.
    if (words[1] == "wall") {
      definition.id = Id::Group1;
      definition.properties.Add(Property("wall", std::string(words[0])))
          .Add(Property("offset", words.size() > 5 ? std::string(words[5]) : ""));
      return;
    }
    const size_t direction = std::ranges::find(kDirections, words[1]) - std::begin(kDirections);
    if (direction == std::size(kDirections)) Reject(words[1], "wall or a direction");
    definition.id = Id::kBlasters[color][direction];
    definition.properties.Add(Property("direction", std::to_string(Id::kBlasterDirections[direction])));
  }

  void ReadColors(const Words& letters) {
    // Written as the words of a `group` line: "colors y r" is the same as "group 1 drop=100 y r",
    // except that it goes to the front of the list.
    Words words{"1", "drop=100"};
    words.insert(words.end(), letters.begin(), letters.end());
    level["GroupList"].Insert(0, Group(words));
  }

  void ReadGroup(const Words& words) { level["GroupList"].Add(Group(words)); }

  /// NUMBER [drop=RATIO] [columns=0,8] [barrel=r:1,b:1,d:1] TOKEN[:RATIO]...
  Json Group(const Words& words) const {
    const Json group = Json::Parse(R"({"Name": "", "UseForDrop": 0, "Ratio": 0, "DropPosList": [], "Items": []})");
    group.Set("Name", fmt::format("group{}", Number(words.at(0))));
    // `Number(words.at(0))` above has already thrown on an empty line, so skipping one word is
    // valid here.
    for (const std::string_view word : std::span(words).subspan(1)) {
      if (const auto [key, value] = Cut(word, '='); key == "drop") {
        group.Set("UseForDrop", 1).Set("Ratio", Number(value));
      } else if (key == "columns") {
        group.Set("DropPosList", List(value));
      } else if (key == "barrel") {
        group.Set("BarrelWeights", value);
      } else {
        // Any other word is a token, and a misspelt key such as "dorp=5" is refused by `IdOf`.
        // Names made by `define` are not looked up here, so a group can hold only built-in tokens
        // and plain ids.
        const auto [token, ratio] = Cut(word, ':');
        group["Items"].Add(
            Json::Object({{"Id", LevelSource::IdOf(token)}, {"Ratio", ratio.empty() ? 0 : Number(ratio)}}));
      }
    }
    return group;
  }

  /// Sets `key=value` words; a key alone is true.
  Json Fill(Json object, const Words& words) const {
    for (const std::string_view word : words) {
      const auto [key, value] = Cut(word, '=');
      // With a board height of 9, "highLightSlots=2:3" sets the list [21], because its default is
      // an array, while "arrowCount=2" sets the number 2.
      object.Set(key, object[key].IsArray() ? List(value) : value.empty() ? Json(true) : Value(value));
    }
    return object;
  }

  Json List(std::string_view text) const {
    const Json list = Json::Array();
    for (const std::string_view item : Split(text, ",")) list.Add(Value(item));
    return list;
  }

  /// COLUMN:ROW is the board index of that cell.
  Json Value(std::string_view text) const {
    // The order of the tries matters: a colon means a cell, "0x" a hexadecimal number, which JSON
    // does not have, then comes JSON, and what does not parse stays a string.
    if (const auto [column, row] = Cut(text, ':'); !row.empty()) {
      // Counts down the columns, unlike `CellList`, which is filled row by row. With a board
      // height of 9, "2:3" is 3 + 2 * 9 = 21. The product is taken in 64 bits and then checked, so
      // it cannot overflow.
      const int64_t index = Number(row) + int64_t{Number(column)} * boardHeight;
      if (!std::in_range<int>(index)) Reject(text, "a cell");
      return static_cast<int>(index);
    }
    if (text.starts_with("0x")) return std::stoi(std::string(text), nullptr, 16);
    const Json value = Json::TryParse(text);
    return value ? value : Json(text);
  }

  StringMap<Definition> definitions;
  int boardHeight = 0;
};

std::vector<Line> ReadLines(std::string_view text) {
  std::vector<Line> lines;
  for (int number = 1; !text.empty(); ++number) {
    const auto [line, rest] = Cut(text, '\n');
    // A comment takes a whole line; "//" after other words is read as a word. The keyword must
    // stand apart by a blank, so "| r b" is a row but "|r b" is not.
    if (const Words words = Split(line, " \t"); !words.empty() && !words[0].starts_with("//")) {
      lines.push_back({number, words[0], {words.begin() + 1, words.end()}});
    }
    text = rest;
  }
  return lines;
}

}  // namespace

int LevelSource::IdOf(std::string_view token) {
  static const StringMap<int> ids = BuildTokens();
  if (const auto found = ids.find(token); found != ids.end()) return found->second;
  // Checked here first so that an unknown token is called "not a cell" rather than "not a whole
  // number". Plain ids are accepted as they are: "10" is cell 10.
  if (!ToInteger(token)) Reject(token, "a cell");
  return Number(token);
}

Json LevelSource::Compile(std::string_view text) { return Compiler(ReadLines(text)).level; }

std::vector<LevelSource::Entry> LevelSource::CompileAll(std::string_view text) {
  const std::vector<Line> lines = ReadLines(text);
  std::vector<Entry> entries;
  for (auto first = lines.begin(); first != lines.end();) {
    // Stays empty unless the line is `level` with exactly one word, and the check below then
    // refuses it. So the first line that is neither blank nor a comment must be a `level` line.
    std::string_view number = first->keyword == "level" && first->words.size() == 1 ? first->words[0] : "";
    const bool isSide = number.starts_with('b');
    if (isSide) number.remove_prefix(1);
    if (!ToInteger(number)) throw Error(first->number, "expected \"level\" and its number");

    const auto next = std::ranges::find(first + 1, lines.end(), "level", &Line::keyword);
    // "level 7" gives "0007" and "level b3" gives "b0003". The copied lines keep their numbers, so
    // errors still count from the top of the whole file.
    Entry& entry = entries.emplace_back(
        Entry{fmt::format("{}{:04}", isSide ? "b" : "", Number(number)), first->number, Compiler({first, next}).level});
    entry.document.Set("Name", entry.fileName);
    first = next;
  }
  return entries;
}

}  // namespace tovik
