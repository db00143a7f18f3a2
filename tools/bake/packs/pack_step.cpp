/*
 * Checks and copies the .pack files, and draws the buildings among them as SVG pictures. A drawing
 * collects the faces of all pieces in one FaceTree, each tagged with its shaded colour, then
 * writes them as paths from back to front, so that nearer faces cover farther ones. Both uses go
 * through ReadPack, so a malformed pack is reported with its file and line.
 */
#include "engine/solid/face_tree.h"
#include "idle/packs/pack.h"
#include "tools/bake/packs/pack_pictures.h"
#include "tools/bake/steps.h"

namespace tovik::bake {
namespace {

constexpr float kPictureSize = 320, kMargin = 8;
/// The view with which the site opens, from far away.
constexpr Vec3 kViewAngles{20, 20, 0};
constexpr float kViewDistance = 2000;

Pack ReadPack(const Path& file) {
  try {
    return Pack::Parse(ReadBytes(file));
  } catch (const Pack::Error& error) {
    throw SourceError({file, error.line}, error.what());
  }
}

std::string Hex(Color color) {
  // Clamps first, so that each channel fits two digits: 0.5 becomes 127.5, rounds to 128 and is
  // written as "80".
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

std::string Draw(const Pack& pack) {
  FaceTree tree;
  std::vector<Color> colors;
  std::vector<FaceCorner> scratch;
  for (const Pack::Group& group : pack.groups) {
    for (const Pack::Piece& piece : group.pieces) {
      Mesh(piece.shape).ForEachFace(piece.place, scratch, [&](FaceCorners face, const Plane& plane, Mesh::Facing) {
        // The tag is the index that the next line fills in `colors`, so the two lines must keep
        // this order.
        tree.Add(face, plane, static_cast<int>(colors.size()));
        colors.push_back(daylight::Shade(piece.color, plane.normal));
      });
    }
  }
  tree.Build();

  const Affine view = Affine::From({}, kViewAngles, {1, 1, 1});
  Rect bounds;
  std::string shapes;
  tree.BackToFront(view.zAxis * -kViewDistance, [&](int tag, FaceCorners face) {
    // The stroke closes the hairline that smoothing leaves between neighbours.
    shapes += fmt::format(R"(<path fill="{0}" stroke="{0}" d="M)", Hex(colors[tag]));
    for (const FaceCorner& corner : face) {
      // Depth is dropped, which makes this a parallel projection. The y axis is negated because it
      // points down in SVG.
      const Vec2 seen(view.xAxis.Dot(corner.position), -view.yAxis.Dot(corner.position));
      bounds = {{std::min(bounds.min.x, seen.x), std::min(bounds.min.y, seen.y)},
                {std::max(bounds.max.x, seen.x), std::max(bounds.max.y, seen.y)}};
      shapes += fmt::format(" {:.2f} {:.2f}", seen.x, seen.y);
    }
    shapes += R"(Z"/>)";
  });

  // Fits the longer side into 320 - 2 * 8 = 304 units; a drawing 608 wide gets scale 0.5.
  const float scale = (kPictureSize - 2 * kMargin) / std::max(bounds.Size().x, bounds.Size().y);
  // Brings the centre of the scaled drawing to the middle of the picture, at 160, 160.
  const Vec2 shift = Vec2(kPictureSize, kPictureSize) / 2 - bounds.Center() * scale;
  return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}">)svg"
                     R"svg(<g transform="translate({1} {2}) scale({3})" stroke-width="{4}" stroke-linejoin="round">)svg"
                     "{5}</g></svg>",
                     kPictureSize, shift.x, shift.y, scale, 0.6f / scale, shapes);
}

}  // namespace

void BakePacks(Bakery& bakery) {
  for (const Path& file : FilesUnder(bakery.Sources() / "packs", ".pack")) {
    // Parsed only to report faults; the file itself is written unchanged.
    ReadPack(file);
    bakery.Write(file.lexically_relative(bakery.Sources()), ReadBytes(file));
  }
}

std::vector<Sprite> PackPictures(const Path& sources) {
  std::vector<Sprite> pictures;
  for (const Path& file : FilesUnder(sources / "packs", ".pack")) {
    const Pack pack = ReadPack(file);
    if (pack.kind != Pack::Kind::Building) continue;
    pictures.push_back({.name = "idle_" + file.stem().string(),
                        .place = {file},
                        .svg = Draw(pack),
                        .width = kPictureSize,
                        .height = kPictureSize});
  }
  return pictures;
}

}  // namespace tovik::bake
