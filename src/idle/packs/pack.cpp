/*
 * Turns a pack's text into groups of pieces, points and paths. Parse has the text split into
 * statements, and Reader runs them in order; blocks such as rows and mirrors run their body again
 * with a new Scope, which carries the placement downward. Bricks and single pieces all end in Add,
 * which checks and stores them. A fault stops the reading with an error, and CheckComplete then
 * refuses a pack that lacks what its kind needs.
 */
#include "idle/packs/pack.h"

#include <charconv>

#include "engine/core/random.h"
#include "engine/core/standard.h"
#include "engine/core/strings.h"
#include "idle/packs/pack_statement.h"

namespace tovik {
namespace {

using Statement = PackStatement;

// A short text can multiply itself: four nested rows of 20 run their innermost body 160000 times.
// The steps bound such work, and the depth stops a definition that uses itself.
constexpr int kMaxSteps = 50'000, kMaxDepth = 32, kMaxSides = 48, kMaxGround = 200;
/// Nothing lies farther from the origin, or is longer.
constexpr float kMaxReach = 500;
constexpr float kSlack = 0.01f;
/// Bricks of one colour differ by this much, as bricks do.
constexpr float kTintSpread = 0.04f;

constexpr std::pair<std::string_view, unsigned> kColors[] = {
    {"red", 0xF2453D},    {"orange", 0xFF8A24}, {"yellow", 0xFFCB2B}, {"lime", 0x8EDB45},  {"green", 0x45B53A},
    {"pine", 0x23934F},   {"teal", 0x22C3B6},   {"glass", 0x9BE2FF},  {"blue", 0x2F9DF4},  {"navy", 0x2A55B0},
    {"purple", 0xA557EB}, {"pink", 0xFF8CC6},   {"white", 0xFFFFFF},  {"cream", 0xFFF0C8}, {"sand", 0xF5D48E},
    {"wood", 0xD8924A},   {"brown", 0x96592B},  {"stone", 0xD3D9E4},  {"grey", 0x9AA5B8},  {"slate", 0x5C6882},
    {"black", 0x2B2D3C},
};

Affine Moved(Vec3 offset) { return {.origin = offset}; }
Affine Turned(float degrees) { return Affine::From({}, {0, degrees, 0}, {1, 1, 1}); }

/// Carries out the statements of a pack.
class Reader {
 public:
  // Definitions keep pointers into statements, which therefore must live until the last Run is
  // over. The pack is moved out at the end, so a Reader reads one text.
  Pack Read(std::string_view text) {
    const std::vector<Statement> statements = Statement::ReadAll(text);
    const std::string_view kind = statements.empty() ? "" : statements[0].keyword;
    if (kind != "building" && kind != "surroundings") throw Pack::Error(1, "neither a building nor surroundings");
    pack.kind = kind == "building" ? Pack::Kind::Building : Pack::Kind::Surroundings;
    for (const Statement& statement : std::span(statements).subspan(1)) Run(statement, {});
    return std::move(pack);
  }

 private:
  struct Scope {
    Affine space;
    /// The round of the innermost repetition, which picks from a list of colours.
    int round = 0;
    int depth = 0;
  };

  void Run(const Statement& s, const Scope& scope) {
    using Handler = void (Reader::*)(const Statement&, const Scope&);
    // Looked up first, so a definition cannot replace these words, though it can replace a
    // shape's. Definitions are found as statements run, so a define must have run before the first
    // use of its name.
    static const std::map<std::string_view, Handler> kHandlers = {
        {"group", &Reader::Group}, {"point", &Reader::Point},   {"path", &Reader::Path},  {"define", &Reader::Define},
        {"at", &Reader::At},       {"mirror", &Reader::Mirror}, {"row", &Reader::Row},    {"around", &Reader::Around},
        {"fill", &Reader::Fill},   {"walls", &Reader::Walls},   {"tower", &Reader::Tower}};
    if (const auto handler = kHandlers.find(s.keyword); handler != kHandlers.end()) {
      (this->*handler->second)(s, scope);
    } else if (const auto defined = definitions.find(s.keyword); defined != definitions.end()) {
      RunBody(*defined->second, scope, Placement(s), scope.round);
    } else {
      Add(s, scope.space * Placement(s), s.Vector(3), scope.round);
    }
  }

  void RunBody(const Statement& s, const Scope& outer, const Affine& inner, int round) {
    // Counted before the body runs, with 1 added so that an empty body costs something too: 100
    // copies of 4 statements take 500 steps.
    steps += 1 + static_cast<int>(s.body.size());
    if (steps > kMaxSteps || outer.depth > kMaxDepth) s.Fail("too much repetition");
    for (const Statement& statement : s.body) Run(statement, {outer.space * inner, round, outer.depth + 1});
  }

  static Affine Placement(const Statement& s) {
    return Affine::From(s.Vector(0), {s.NumberOr("tilt", 0), s.NumberOr("turn", 0), s.NumberOr("roll", 0)},
                        s.VectorOr("scale", {1, 1, 1}));
  }

  static Vec3 Within(const Statement& s, Vec3 vector) {
    // Negated so that a NaN length fails as well, which a plain > would let through.
    if (!(vector.Length() <= kMaxReach)) s.Fail("too far away or too large");
    return vector;
  }

  static Color ColorOf(const Statement& s, std::string_view name) {
    for (const auto& [known, rgb] : kColors) {
      if (name == known) return Color::Hex(rgb);
    }
    unsigned rgb = 0;
    // from_chars stops at the first character that is not a hex digit, so #FF80G0 ends early and
    // is refused.
    if (name.size() != 7 || name[0] != '#' || std::from_chars(&name[1], name.end(), rgb, 16).ptr != name.end()) {
      s.Fail(fmt::format("unknown colour \"{}\"", name));
    }
    return Color::Hex(rgb);
  }

  static SolidShape ShapeOf(const Statement& s) {
    constexpr std::string_view kOfBoxes[] = {"tile", "fill", "walls", "tower"};
    std::optional<SolidShape> shape = SolidShape::Named(std::ranges::count(kOfBoxes, s.keyword) ? "box" : s.keyword);
    if (!shape) s.Fail(fmt::format("unknown statement \"{}\"", s.keyword));
    const Vec3 top = s.VectorOr("top", shape->top);
    shape->top = {Clamp01(top.x), Clamp01(top.y)};
    shape->sides = std::clamp(static_cast<int>(s.NumberOr("sides", static_cast<float>(shape->sides))), 3, kMaxSides);
    return *shape;
  }

  static Pack::Finish FinishOf(const Statement& s, const SolidShape& shape) {
    using enum Pack::Finish;
    const std::optional<std::string_view> name = s.Option("finish");
    // By default a four-sided shape with a full top gets studs; narrowing that top to 0.5 makes it
    // edged, and giving it 6 sides makes it plain.
    if (!name) return shape.sides != 4 ? Plain : s.keyword == "tile" || shape.top != Vec2(1, 1) ? Edged : Studded;
    if (name != "plain" && name != "edged" && name != "studded") s.Fail("unknown finish");
    return name == "plain" ? Plain : name == "edged" ? Edged : Studded;
  }

  /// The statement's last word lists the colours.
  void Add(const Statement& s, const Affine& at, Vec3 size, int round) {
    if (pack.groups.empty()) s.Fail("a piece outside any group");
    if (++pieceCount > Pack::kMaxPieces) s.Fail("too many pieces");
    const Affine place = at * Affine::From({}, {}, size);
    // The size is folded into the axes, so this limits both the place and the extent after all
    // outer scaling: a length of 300 inside a scale of 2 fails.
    for (const Vec3 vector : {place.origin, place.xAxis, place.yAxis, place.zAxis}) Within(s, vector);

    const std::vector<std::string_view> colors = Split(s.words.back(), "/");
    if (colors.empty()) s.Fail("no colour");
    const int band = std::max(static_cast<int>(s.NumberOr("band", 1)), 1);
    // With red/blue and a band of 2, rounds 0 and 1 are red, 2 and 3 are blue, and 4 is red again.
    // A band of 0 would divide by zero, hence the max above.
    Pack::Piece piece{ShapeOf(s), place, ColorOf(s, colors[round / band % colors.size()])};
    piece.finish = FinishOf(s, piece.shape);
    piece.castsShadow = s.Option("shadow") != "no";
    // Ground pieces keep their exact colour. For the others WithAlpha keeps the tinted piece
    // opaque.
    if (pack.groups.back().name != Pack::kGround)
      piece.color = (piece.color * tints.Float(1 - kTintSpread, 1)).WithAlpha(1);
    pack.groups.back().pieces.push_back(piece);
  }

  void Group(const Statement& s, const Scope&) {
    if (std::ranges::count(pack.groups, s.Word(0), &Pack::Group::name) > 0) s.Fail("the group exists already");
    // Later pieces join the last group, however deep they are nested, so the order of statements
    // decides where they go.
    pack.groups.push_back({std::string(s.Word(0))});
  }

  void Point(const Statement& s, const Scope& scope) {
    pack.points[std::string(s.Word(0))] = Within(s, scope.space.Point(s.Vector(1)));
  }

  void Path(const Statement& s, const Scope& scope) {
    Pack::Path path{s.Number(1)};
    if (path.seconds <= 0) s.Fail("a path takes time");
    for (size_t i = 2; i < s.words.size() || path.points.size() < 2; i += 3) {
      path.points.push_back(Within(s, scope.space.Point(s.Vector(i))));
    }
    pack.paths[std::string(s.Word(0))] = path;
  }

  void Define(const Statement& s, const Scope&) { definitions[s.Word(0)] = &s; }

  void At(const Statement& s, const Scope& scope) { RunBody(s, scope, Placement(s), scope.round); }

  void Mirror(const Statement& s, const Scope& scope) {
    if (s.Word(0) != "x" && s.Word(0) != "z") s.Fail("a mirror is x or z");
    RunBody(s, scope, {}, scope.round);
    // The body runs twice, so a piece at x 4 appears at -4 too, and one on the mirror plane is
    // laid double.
    RunBody(s, scope, Affine::From({}, {}, s.Word(0) == "x" ? Vec3(-1, 1, 1) : Vec3(1, 1, -1)), scope.round);
  }

  void Row(const Statement& s, const Scope& scope) {
    // Three copies with a step of (2, 0, 0) stand at x 0, 2 and 4; the copy's number is the round
    // that picks colours.
    for (int i = 0; i < s.Count(0); ++i) RunBody(s, scope, Moved(s.Vector(1) * static_cast<float>(i)), i);
  }

  void Around(const Statement& s, const Scope& scope) {
    for (int i = 0; i < s.Count(0); ++i) RunBody(s, scope, Turned(360.f * i / s.Count(0) + s.NumberOr("turn", 0)), i);
  }

  /// How many bricks of about that size go into a length.
  static int Fit(const Statement& s, float length, float size) {
    if (size < kSlack || length < kSlack) s.Fail("a size is too small");
    // A length of 10 takes 3 bricks of size 3, and the callers then stretch them to fill it.
    return std::max(static_cast<int>(std::lround(length / size)), 1);
  }

  void Fill(const Statement& s, const Scope& scope) {
    const Vec3 size = s.Vector(3), wanted = s.VectorOr("cell", {3, 1.2, 3});
    const int columns = Fit(s, size.x, wanted.x), courses = Fit(s, size.y, wanted.y), rows = Fit(s, size.z, wanted.z);
    const Vec3 cell(size.x / columns, size.y / courses, size.z / rows);
    // Pieces are placed by the middle of their base, so the first cell of a fill 9 wide with cells
    // 3 wide stands at x -3.
    const Affine corner = scope.space * Placement(s) * Moved({(cell.x - size.x) / 2, 0, (cell.z - size.z) / 2});
    for (int y = 0; y < courses; ++y) {
      for (int z = 0; z < rows; ++z) {
        // The sum x + y + z differs by 1 between neighbours, so two colours make a checkerboard.
        for (int x = 0; x < columns; ++x) Add(s, corner * Moved(cell.Scaled(Vec3(x, y, z))), cell, x + y + z);
      }
    }
  }

  static Vec3 BrickOf(const Statement& s) { return s.VectorOr("brick", {3, 1.2, 1}); }

  void Walls(const Statement& s, const Scope& scope) {
    const Vec3 size = s.Vector(3), brick = BrickOf(s);
    const int courses = Fit(s, size.y, brick.y);
    const float height = size.y / courses;
    for (int course = 0; course < courses; ++course) {
      for (int side = 0; side < 4; ++side) {
        // The corners go to each pair of sides in turn, which bonds the courses.
        const float length = (side % 2 ? size.z : size.x) - ((side + course) % 2 ? 2 * brick.z : 0);
        // For a size of 12 by 8 and bricks 3 long and 1 deep, side 0 takes 4 bricks in course 0
        // and, shortened to 10, 3 longer ones in course 1.
        const int count = Fit(s, length, brick.x);
        const Affine wall = scope.space * Placement(s) * Turned(90.f * side) *
                            Moved({-length / 2, course * height, ((side % 2 ? size.x : size.z) - brick.z) / 2});
        const Vec3 one(length / count, height, brick.z);
        for (int i = 0; i < count; ++i) Add(s, wall * Moved({(i + 0.5) * one.x, 0, 0}), one, course);
      }
    }
  }

  void Tower(const Statement& s, const Scope& scope) {
    const Vec3 brick = BrickOf(s);
    const int courses = Fit(s, s.Number(4), brick.y), count = std::max(static_cast<int>(s.NumberOr("count", 12)), 3);
    const float height = s.Number(4) / courses, foot = s.Number(3) / 2, head = s.NumberOr("to", s.Number(3)) / 2;
    for (int course = 0; course < courses; ++course) {
      // Dividing by courses - 1 puts the last course exactly at head; the max keeps a single
      // course, which uses foot, from dividing by zero.
      const float radius = Lerp(foot, head, static_cast<float>(course) / std::max(courses - 1, 1));
      // The side of a regular polygon around a circle of that radius, so neighbours meet at the
      // outer face: radius 5 and 12 bricks give 2.68. At a count of 2 the tangent would have no
      // bound, hence the minimum of 3 above.
      const Vec3 one(2 * radius * std::tan(kPi / count), height, brick.z);
      for (int i = 0; i < count; ++i) {
        const Affine spoke = scope.space * Placement(s) * Turned(360.f * i / count);
        Add(s, spoke * Moved({0, course * height, brick.z / 2 - radius}), one, course);
      }
    }
  }

  Pack pack;
  std::map<std::string_view, const Statement*> definitions;
  Rng tints;
  int steps = 0, pieceCount = 0;
};

void CheckComplete(const Pack& pack) {
  const auto require = [](bool holds, const std::string& what) {
    if (!holds) throw Pack::Error(1, "the pack needs " + what);
  };
  const bool isBuilding = pack.kind == Pack::Kind::Building;
  const std::string prefix = isBuilding ? "build_" : "carry_";
  const auto named = std::ranges::count_if(pack.points, [&](auto& point) { return point.first.starts_with(prefix); });
  // NumberedPoints stops at the first gap, so build_0 and build_2 count as two names but a run of
  // one, and the pack is refused.
  require(named > 0 && named == std::ssize(pack.NumberedPoints(prefix)), "points numbered from " + prefix + "0");

  std::map<std::string_view, int> sizes;
  for (const Pack::Group& group : pack.groups) sizes[group.name] = static_cast<int>(group.pieces.size());
  require(std::ranges::any_of(sizes, [](auto& size) { return size.second > 0; }), "pieces");
  if (isBuilding) return;
  require(sizes[Pack::kPile] == Pack::kBricksInPile, fmt::format("a pile of {} bricks", Pack::kBricksInPile));
  // A missing ground counts as 0 pieces and passes.
  require(sizes[Pack::kGround] <= kMaxGround, "less ground");
  require(pack.points.contains("wait"), "the point \"wait\"");
  for (const std::string path : {"busEnterPath", "busExitPath", "truckEnterPath", "truckExitPath"}) {
    require(pack.paths.contains(path), "the path " + path);
  }
}

}  // namespace

Pack Pack::Parse(std::string_view text) {
  if (text.size() > kMaxBytes) throw Error(1, "the pack is too long");
  Pack pack = Reader().Read(text);
  CheckComplete(pack);
  return pack;
}

std::vector<Vec3> Pack::NumberedPoints(std::string_view prefix) const {
  std::vector<Vec3> found;
  // The count of points found is the next number sought, so the result follows the numbers and not
  // the map's order of names, in which 10 comes before 2.
  for (auto next = points.end(); (next = points.find(fmt::format("{}{}", prefix, found.size()))) != points.end();) {
    found.push_back(next->second);
  }
  return found;
}

}  // namespace tovik
