/*
 * Turns the SVG sheets and the pack pictures into PNG pages, with a table that tells where each
 * sprite lies. Sprites are read in parallel, grouped by their top folder and laid out on shelves;
 * the index is then written and the pages are drawn in parallel. Packing fills in the page and
 * position of the entries, so it has to run before the index. The pages point into the vector of
 * entries, which must neither grow nor move until the last page is done.
 */
#include <fmt/format.h>

#include "engine/core/strings.h"
#include "tools/bake/art/canvas.h"
#include "tools/bake/art/sheet.h"
#include "tools/bake/art/shelves.h"
#include "tools/bake/digest.h"
#include "tools/bake/packs/pack_pictures.h"
#include "tools/bake/parallel.h"
#include "tools/bake/steps.h"

namespace tovik::bake {
namespace {

/// Part of every cache key: raise it when the same source should give other pixels or other files.
constexpr int kVersion = 2;
constexpr int kPageSize = 2048;
// Border in pixels on each side of a sprite: one of 100 by 50 takes up 104 by 54 on its page.
constexpr int kExtrusion = 2;
/// A sprite of more pixels than this has a page of its own, which is loaded only where it is shown.
constexpr int kBigSpriteArea = 700 * 700;

struct Entry {
  Sprite sprite;
  /// Of its sheet, below the art folder.
  Path folder;
  // Cache key of the drawn sprite. It holds the version, the scale and the digest of the source
  // but no name or place, so a renamed or moved sprite keeps its cached picture.
  std::string inputs;
  std::string page;
  int x = 0;
  int y = 0;

  int OuterWidth() const { return sprite.PixelWidth() + 2 * kExtrusion; }
  int OuterHeight() const { return sprite.PixelHeight() + 2 * kExtrusion; }
  // Long sprites count as big even when their area is small: 1100 by 50 becomes 1104 by 54, and
  // 1104 is over half a page, 1024. One of 800 by 600 becomes 804 by 604, or 485,616 pixels, and
  // stays below the limit of 490,000.
  bool IsBig() const {
    return OuterWidth() * OuterHeight() > kBigSpriteArea || std::max(OuterWidth(), OuterHeight()) > kPageSize / 2;
  }
};

struct Page {
  std::string name;
  Shelves shelves{kPageSize};
  std::vector<const Entry*> entries;

  // Only asks where the entry would go and places nothing. A big entry is always refused, so it
  // starts a page of its own.
  bool HasRoomFor(const Entry& entry) const {
    return !entry.IsBig() && shelves.Next(entry.OuterWidth()).y + entry.OuterHeight() <= kPageSize;
  }

  void Add(Entry& entry) {
    const Shelves::Corner corner = shelves.Add(entry.OuterWidth(), entry.OuterHeight());
    entry.page = name;
    // The shelf corner belongs to the border; the stored position is that of the sprite's own
    // first pixel.
    entry.x = corner.x + kExtrusion;
    entry.y = corner.y + kExtrusion;
    entries.push_back(&entry);
  }
};

std::vector<Entry> ReadEntries(const Path& artFolder) {
  std::vector<Path> files = FilesUnder(artFolder, ".svg");
  std::erase_if(files, IsSharedSheet);
  std::vector<std::vector<Sprite>> sheets(files.size());
  // Each sheet goes to the slot of its file, so the order of the entries does not depend on which
  // thread ends first.
  ParallelFor(files.size(), [&](size_t index) { sheets[index] = ReadSheet(files[index], artFolder); });

  std::vector<Entry> entries;
  const auto add = [&](Sprite& sprite, const Path& folder) {
    entries.push_back(
        {.folder = folder, .inputs = fmt::format("sprite {} {} {}", kVersion, sprite.scale, Digest(sprite.svg))});
    // Moved only after the key is made, since the digest reads the SVG text that the move takes
    // away.
    entries.back().sprite = std::move(sprite);
  };
  for (std::vector<Sprite>& sheet : sheets) {
    for (Sprite& sprite : sheet) add(sprite, sprite.place.file.lexically_relative(artFolder).parent_path());
  }
  for (Sprite& picture : PackPictures(artFolder.parent_path())) add(picture, "packs");
  return entries;
}

void PackGroup(const std::string& group, std::vector<Entry*> entries, std::vector<Page>& pages) {
  // Tallest first keeps the shelves full; big sprites come last so that nothing joins them.
  std::ranges::stable_sort(entries, {}, [](Entry* entry) { return std::pair(entry->IsBig(), -entry->OuterHeight()); });
  int count = 0;
  for (Entry* entry : entries) {
    // At count 0 the last page, if there is one, belongs to another group, so a new one is started
    // without asking for room. The names run from group-0.png upwards.
    if (count == 0 || !pages.back().HasRoomFor(*entry)) pages.push_back({fmt::format("{}-{}.png", group, count++)});
    pages.back().Add(*entry);
  }
}

std::vector<Page> Pack(std::vector<Entry>& entries) {
  std::map<std::string, std::vector<Entry*>> groups;
  for (Entry& entry : entries) {
    // The first part of the folder names the group, so UI/hall and ui/shop both go to ui. A sheet
    // directly in the art folder has an empty folder and goes to art.
    groups[entry.folder.empty() ? "art" : ToLower(entry.folder.begin()->string())].push_back(&entry);
  }
  std::vector<Page> pages;
  for (const auto& [group, members] : groups) PackGroup(group, members, pages);
  return pages;
}

std::string Index(const std::vector<Entry>& entries) {
  std::map<std::string, Place> places;
  std::string index;
  for (const Entry& entry : entries) {
    const Sprite& sprite = entry.sprite;
    std::vector<std::string> names = sprite.aliases;
    names.insert(names.begin(), sprite.name);
    for (const std::string& name : names) {
      const std::string path = ToLower((entry.folder / name).relative_path().string());
      // Paths are compared in lower case, so two names that differ only in case clash too. An
      // alias gets a line of its own with the same page and position.
      if (const auto [first, isNew] = places.emplace(path, sprite.place); !isNew) {
        throw SourceError(sprite.place, fmt::format("the sprite {} is also drawn at {}", path, first->second.Text()));
      }
      index += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", path, entry.page, entry.x, entry.y,
                           sprite.PixelWidth(), sprite.PixelHeight(), sprite.width, sprite.height,
                           fmt::join(sprite.slice, "\t"), fmt::join(sprite.pivot, "\t"));
    }
  }
  return index;
}

std::string RenderedPng(const Bakery& bakery, const Entry& entry) {
  return bakery.Cached(entry.inputs, [&sprite = entry.sprite] {
    Canvas canvas(sprite.PixelWidth(), sprite.PixelHeight());
    canvas.Draw(sprite);
    Picture picture = canvas.ToPicture();
    picture.Bleed();
    return picture.ToPng();
  });
}

void BakePage(Bakery& bakery, const Page& page) {
  std::string inputs = "page";
  // A sprite that shifts or is drawn anew changes the key of its page. The version is part of each
  // entry's key and so reaches the page as well.
  for (const Entry* entry : page.entries) inputs += fmt::format(" {} {} {}", entry->x, entry->y, entry->inputs);
  bakery.Produce("art/" + page.name, inputs, [&] {
    Picture picture(page.shelves.Width(), page.shelves.Height());
    // The shelves give each sprite and its border a separate area, so the threads paste into
    // different pixels.
    ParallelFor(page.entries.size(), [&](size_t index) {
      const Entry& entry = *page.entries[index];
      picture.Paste(Picture::FromPng(RenderedPng(bakery, entry)), entry.x, entry.y, kExtrusion);
    });
    // The game decodes several pages before its first frame.
    return picture.ToPng(Picture::kQuickestToRead);
  });
}

}  // namespace

void BakeArt(Bakery& bakery) {
  std::vector<Entry> entries = ReadEntries(bakery.Sources() / "art");
  const std::vector<Page> pages = Pack(entries);
  // Written before the pages, so a name used twice stops the step before any page is drawn.
  bakery.Write("art/sprites.tsv", Index(entries));
  ParallelFor(pages.size(), [&](size_t index) { BakePage(bakery, pages[index]); });
}

}  // namespace tovik::bake
