/*
 * Hands out pictures as small handles to a shared, constant record: a region of a texture with its
 * design size, pivot and slices. Baked sprites come from a table read on first use, and those on
 * one atlas page share its texture. Pictures made from bytes, bitmaps or painters get a texture of
 * their own and stay outside that library. As the library keeps handles itself, pages are freed by
 * comparing reference counts with its own holds.
 */
#include "engine/render/sprite.h"

#include <unordered_map>
#include <unordered_set>

#include <algorithm>
#include <atomic>

#include "engine/core/assets.h"
#include "engine/core/errors.h"
#include "engine/core/workers.h"
#include "engine/render/texture.h"

namespace tovik {
namespace {

constexpr size_t kMaxDownloadBytes = 8 << 20;
constexpr int kMaxDownloadSide = 2048;

}  // namespace

const Sprite::Data Sprite::kNone;

/// The sprites that the bake tool lists in art/sprites.tsv.
struct Sprite::Library {
  static Library& Instance() {
    static auto& library = *new Library;
    return library;
  }

  Library() {
    const std::string table = Assets::Read("art/sprites.tsv").value_or("");
    for (const std::string_view line : Split(table, "\n")) Guarded("art/sprites.tsv", [&] { Add(Split(line, "\t")); });
  }

  void Add(const std::vector<std::string_view>& columns) {
    const auto number = [&](size_t column) { return static_cast<float>(ToNumber(columns.at(column)).value()); };
    const std::string page = "art/" + std::string(columns.at(1));
    if (!pages.contains(page)) pages[page] = std::make_shared<Texture>(page);

    Sprite sprite;
    // `at` and `value` throw on a short row or a bad number. The record is complete before the
    // index and the path list are touched, so such a row is added to neither.
    sprite.data = std::make_shared<const Data>(Data{.path = std::string(columns[0]),
                                                    .texture = pages[page],
                                                    .corner = {number(2), number(3)},
                                                    .pixels = {number(4), number(5)},
                                                    .size = {number(6), number(7)},
                                                    .pivot = {number(12), number(13)},
                                                    .slices = {number(8), number(9), number(10), number(11)}});
    index.Add(columns[0], sprite);
    paths.emplace_back(columns[0]);
  }

  StringMap<std::shared_ptr<Texture>> pages;
  AssetIndex<Sprite> index;
  std::vector<std::string> paths;
  /// By the path as it was asked for.
  StringMap<Sprite> found;
};

Sprite Sprite::Load(std::string_view path) {
  const Sprite sprite = TryLoad(path);
  if (!sprite && !path.empty()) Errors::Record(fmt::format("missing or ambiguous sprite \"{}\"", path));
  return sprite;
}

Sprite Sprite::TryLoad(std::string_view path) {
  Library& library = Library::Instance();
  if (const auto known = library.found.find(path); known != library.found.end()) return known->second;
  const Sprite* sprite = library.index.Find(path);
  // Only hits are remembered; a miss is searched for again each time.
  return sprite ? library.found.emplace(path, *sprite).first->second : Sprite();
}

Sprite Sprite::FromBytes(std::string_view bytes) {
  // Checked before any decoding is done. The limit is 8,388,608 bytes, and a download of exactly
  // that size still passes.
  if (bytes.size() > kMaxDownloadBytes) return {};
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes, kMaxDownloadSide);
  return bitmap ? FromBitmap(std::move(*bitmap)) : Sprite();
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
  const Vec2 size(bitmap.width, bitmap.height);
  Sprite sprite;
  sprite.data = std::make_shared<const Data>(
      Data{.texture = std::make_shared<Texture>(std::move(bitmap)), .pixels = size, .size = size});
  return sprite;
}

// The copy shares the texture but is a new record. Handles compare by record, so the result is
// unequal to the original even with the same pivot.
Sprite Sprite::WithPivot(Vec2 pivot) const {
  if (!data) return {};
  Sprite moved;
  auto copy = std::make_shared<Data>(*data);
  copy->pivot = pivot;
  moved.data = std::move(copy);
  return moved;
}

Sprite Sprite::Painted(int width, int height, WorkGroup& group, std::function<Bitmap(int top, int bottom)> paint,
                       int strips) {
  // At least one strip even when the height is 0, as the divisions below and the test for the last
  // strip need it.
  strips = std::clamp(strips, 1, std::max(height, 1));
  struct Shared {
    Shared(std::function<Bitmap(int, int)> paint, int strips)
        : paint(std::move(paint)), strips(strips), unfinished(strips) {}

    std::function<Bitmap(int, int)> paint;
    std::vector<Bitmap> strips;
    std::atomic<int> unfinished;
  };
  auto shared = std::make_shared<Shared>(std::move(paint), strips);
  auto texture = std::make_shared<Texture>(Bitmap());
  for (int strip = 0; strip < strips; ++strip) {
    // Neighbouring strips round the same way, so no row is lost or painted twice: a height of 10
    // in 3 strips gives 0 to 3, 3 to 6 and 6 to 10, each end excluded.
    const int top = height * strip / strips, bottom = height * (strip + 1) / strips;
    group.Add([texture, shared, strip, top, bottom, width, height] {
      // Each task writes only its own element. The acquire and release order of the counter makes
      // these writes visible to the task that joins them.
      shared->strips[strip] = shared->paint(top, bottom);
      // The last strip to be painted puts them together.
      if (shared->unfinished.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
      if (shared->strips.size() == 1) return texture->SetPixels(std::move(shared->strips[0]));
      // The strips are whole rows, one below the other, so their bytes follow each other.
      Bitmap whole;
      whole.width = width;
      whole.height = height;
      whole.bytes.reserve(static_cast<size_t>(width) * height * 4);
      for (const Bitmap& rows : shared->strips)
        whole.bytes.insert(whole.bytes.end(), rows.bytes.begin(), rows.bytes.end());
      // Pads with transparent pixels, or cuts off, when the strips do not add up to the full
      // height, because the upload reads width times height times 4 bytes.
      whole.bytes.resize(static_cast<size_t>(width) * height * 4, 0);
      texture->SetPixels(std::move(whole));
    });
  }
  const Vec2 size(width, height);
  Sprite sprite;
  sprite.data = std::make_shared<const Data>(Data{.texture = std::move(texture), .pixels = size, .size = size});
  return sprite;
}

std::optional<Bitmap> Sprite::ReadPixels() const {
  const std::optional<Bitmap> page = data ? data->texture->ReadPixels() : std::nullopt;
  if (!page) return std::nullopt;
  Bitmap pixels(static_cast<int>(data->pixels.x), static_cast<int>(data->pixels.y));
  // Shifts the page so that the sprite's corner lands on (0, 0): with a corner of (100, 40) the
  // page is pasted at (-100, -40).
  pixels.Paste(*page, -static_cast<int>(data->corner.x), -static_cast<int>(data->corner.y));
  return pixels;
}

std::vector<std::string> Sprite::AllPaths() { return Library::Instance().paths; }

int Sprite::UnloadUnused() {
  Library& library = Library::Instance();
  // What the library itself holds of each sprite: its entry, and each path by which it was found. A sprite held more
  // often than that is held by the game.
  std::unordered_map<const Data*, std::pair<long, long>> holds;
  for (const std::string& path : library.paths) {
    // The 1 stands for the index entry. A sprite also found by two paths has a use count of 3 and
    // 3 known holds, so it is unused; one more handle in the game makes it 4 against 3.
    if (const Sprite* sprite = library.index.Find(path)) holds[sprite->data.get()] = {sprite->data.use_count(), 1};
  }
  for (const auto& [path, sprite] : library.found) ++holds[sprite.data.get()].second;
  std::unordered_set<const Texture*> used;
  for (const auto& [data, count] : holds) {
    if (count.first > count.second) used.insert(data->texture.get());
  }
  int freed = 0;
  for (const auto& [name, page] : library.pages) {
    // One used sprite keeps its whole page, since pixels are loaded by the page.
    if (used.contains(page.get())) continue;
    page->Forget();
    ++freed;
  }
  return freed;
}

void ParseValue(std::string_view text, Sprite& sprite) { sprite = Sprite::Load(text); }

}  // namespace tovik
