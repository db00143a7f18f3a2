#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tovik {

class Texture;
class WorkGroup;
struct Bitmap;

/// A cheap handle to a picture; false when there is none. Nothing is decoded until the picture is first drawn.
class Sprite {
 public:
  /// The widths of the edges that nine-slice drawing does not stretch, in design units.
  struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  Sprite() = default;

  /// Looks `path` up as `AssetIndex` does. `Load` records a miss as an error, `TryLoad` does not. The empty path is no
  /// sprite and no error.
  static Sprite Load(std::string_view path);
  static Sprite TryLoad(std::string_view path);
  /// A downloaded PNG or JPEG, one design unit a pixel. None when it is damaged, of another kind or too large.
  static Sprite FromBytes(std::string_view bytes);
  static Sprite FromBitmap(Bitmap bitmap);
  /// A picture of that many pixels that `paint` makes on workers of `group`, which must have run before the sprite goes
  /// to the device or is read. `paint` gives the rows from `top` down to `bottom`, and is called for `strips` of about
  /// equal height one above the other, once for each, perhaps at the same time on several threads.
  static Sprite Painted(int width, int height, WorkGroup& group, std::function<Bitmap(int top, int bottom)> paint,
                        int strips = 1);
  static std::vector<std::string> AllPaths();
  /// Lets go of the pixels of every atlas page of which no sprite is held outside the library; a page is loaded again
  /// when one of its sprites is next drawn. Gives the number of pages let go.
  static int UnloadUnused();

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// In lower case; empty unless it is an asset.
  const std::string& Path() const { return Get().path; }
  /// In design units.
  Vec2 Size() const { return Get().size; }
  Vec2 Pivot() const { return Get().pivot; }
  /// The same picture about another point: (0, 0) is its lower left corner, (1, 1) its upper right.
  Sprite WithPivot(Vec2 pivot) const;
  const Borders& Slices() const { return Get().slices; }
  bool HasSlices() const { return Slices().left + Slices().top + Slices().right + Slices().bottom > 0; }

  /// Decodes the picture, which is slow. None when there is none or it cannot be read.
  std::optional<Bitmap> ReadPixels() const;

 private:
  friend class DrawList;

  struct Data {
    std::string path;
    std::shared_ptr<Texture> texture;
    /// The top left corner and the size in the texture, in pixels.
    Vec2 corner, pixels;
    Vec2 size, pivot{0.5, 0.5};
    Borders slices;
  };
  struct Library;

  const Data& Get() const { return data ? *data : kNone; }

  static const Data kNone;
  std::shared_ptr<const Data> data;
};

/// Makes `Sprite` fields bindable to a path.
void ParseValue(std::string_view text, Sprite& sprite);

}  // namespace tovik
