/*
 * Turns an SVG sheet into a list of Sprites, each with its own SVG text. ReadSheet lists the
 * shared files first and the sheet last, and SheetReader relies on that order to tell sprites from
 * definitions. It works in three passes: tables from all files, then elements into the
 * DrawingLibrary, then one cut for each sprite. The nodes point into the documents that
 * SheetReader owns, so nothing but the finished Sprites leaves it.
 */
#include "tools/bake/art/sheet.h"

#include "engine/core/strings.h"
#include "tools/bake/art/drawing_library.h"
#include "tools/bake/xml_file.h"

namespace tovik::bake {
namespace {

constexpr float kMaxPixels = 4000;

std::vector<Path> SharedSheetsIn(const Path& folder) {
  std::vector<Path> files = FilesUnder(folder, ".svg");
  // Keeps only the shared sheets directly in the folder, not those in folders below it.
  std::erase_if(files, [&](const Path& file) { return !IsSharedSheet(file) || file.parent_path() != folder; });
  return files;
}

// Replaces each "{column}" with the row's value: with shade="red", "{shade}" becomes "red". A name
// that the row lacks stays as it is. In the format string, doubled braces stand for literal ones.
std::string Filled(std::string text, pugi::xml_node row) {
  if (text.find('{') == text.npos) return text;
  for (const pugi::xml_attribute column : row.attributes()) {
    text = ReplaceAll(text, fmt::format("{{{}}}", column.name()), column.value());
  }
  return text;
}

// Changes the node in place, so it must be given a copy and not the template itself.
void FillColumns(pugi::xml_node node, pugi::xml_node row) {
  node.set_value(Filled(node.value(), row).c_str());
  for (pugi::xml_attribute attribute : node.attributes()) attribute.set_value(Filled(attribute.value(), row).c_str());
  for (const pugi::xml_node child : node) FillColumns(child, row);
}

/// Leaves `numbers` alone if the element lacks the attribute.
void ReadNumbers(pugi::xml_node element, const char* attribute, std::span<float> numbers, const Place& place) {
  if (!element.attribute(attribute)) return;
  const std::vector<std::string_view> tokens = Split(element.attribute(attribute).value());
  if (tokens.size() != numbers.size() || !std::ranges::all_of(tokens, [](auto& token) { return !!ToNumber(token); })) {
    throw SourceError(place, fmt::format("{} takes {} plain number(s)", attribute, numbers.size()));
  }
  std::ranges::transform(tokens, numbers.begin(), [](auto& token) { return *ToNumber(token); });
}

Sprite DescribeSprite(pugi::xml_node element, const Place& place) {
  // Attributes that are absent leave the defaults of Sprite standing. A missing width therefore
  // stays 0 and is caught below by the same check as a zero or negative one.
  Sprite sprite{.name = element.attribute("id").value(), .place = place};
  for (const auto alias : Split(element.attribute("data-alias").value(), ",")) sprite.aliases.emplace_back(alias);
  ReadNumbers(element, "width", {&sprite.width, 1}, place);
  ReadNumbers(element, "height", {&sprite.height, 1}, place);
  ReadNumbers(element, "data-scale", {&sprite.scale, 1}, place);
  ReadNumbers(element, "data-slice", sprite.slice, place);
  ReadNumbers(element, "data-pivot", sprite.pivot, place);
  if (sprite.name.empty() || std::min({sprite.width, sprite.height, sprite.scale}) <= 0) {
    throw SourceError(place, "a sprite needs an id, a width and a height");
  }
  // With a scale of 1.5, a side of 2000 units makes 3000 pixels and passes, while 3000 units would
  // make 4500 and throws.
  if (std::max(sprite.width, sprite.height) * sprite.scale > kMaxPixels) {
    throw SourceError(place, fmt::format("the sprite would be over {} pixels long; lower its data-scale", kMaxPixels));
  }
  const auto [left, top, right, bottom] = sprite.slice;
  // Borders may meet but not cross: on a width of 100, a left of 60 and a right of 40 pass, and 60
  // with 50 throws.
  if (left + right > sprite.width || top + bottom > sprite.height) {
    throw SourceError(place, "the borders of data-slice overlap");
  }
  return sprite;
}

/// Reads a sheet after the shared files that it sees; a later file's names hide an earlier one's.
class SheetReader {
 public:
  std::vector<Sprite> Read(const std::vector<Path>& paths) {
    // All tables are known before any element is read, so an element can use a table from any of
    // the files.
    for (const Path& path : paths) ReadTables(files.emplace_back(path));
    for (const XmlFile& file : files) ReadElements(file, file.Root());

    std::vector<Sprite> sprites;
    // Cutting waits until the library is full, so a sprite can refer to something further down the
    // sheet.
    for (const auto& [element, place] : drawings) {
      Sprite& sprite = sprites.emplace_back(DescribeSprite(element, place));
      sprite.svg = library.StandAlone(element, files.back().Root(), place);
    }
    return sprites;
  }

 private:
  void ReadTables(const XmlFile& file) {
    for (const pugi::xml_node metadata : file.Root().children("metadata")) {
      // A table with an id seen before replaces the earlier one, so the sheet's own tables win.
      for (const pugi::xml_node table : metadata.children("table")) tables[table.attribute("id").value()] = table;
    }
  }

  void ReadElements(const XmlFile& file, pugi::xml_node parent) {
    for (const pugi::xml_node element : parent) {
      const std::string_view tag = element.name();
      if (tag == "defs") {
        ReadElements(file, element);
      } else if (tag != "metadata") {
        // Only an <svg> directly under the root of the last file is a sprite. One inside <defs> or
        // in a shared file is a definition.
        const bool isSprite = tag == "svg" && parent == files.back().Root();
        for (const pugi::xml_node variant : Variants(file, element)) {
          library.Add(variant, isSprite ? DrawingLibrary::Role::Sprite : DrawingLibrary::Role::Definition);
          // The place comes from the element in the file, since a variant lives in `generated` and
          // has no position in the sheet.
          if (isSprite) drawings.emplace_back(variant, file.PlaceOf(element));
        }
      }
    }
  }

  /// The element once for each row of its table, or just the element.
  std::vector<pugi::xml_node> Variants(const XmlFile& file, pugi::xml_node element) {
    const pugi::xml_attribute each = element.attribute("data-each");
    if (!each) return {element};
    const auto table = tables.find(each.value());
    if (table == tables.end()) throw SourceError(file.PlaceOf(element), fmt::format("no table \"{}\"", each.value()));
    std::vector<pugi::xml_node> variants;
    for (const pugi::xml_node row : table->second.children("row")) {
      // Each row fills a fresh copy, so the placeholders in the template survive for the next row.
      // A table without rows gives no variants.
      FillColumns(variants.emplace_back(generated.append_copy(element)), row);
    }
    return variants;
  }

  // A deque, because adding a file leaves the earlier ones where they are.
  std::deque<XmlFile> files;
  std::map<std::string, pugi::xml_node> tables;
  pugi::xml_document generated;
  DrawingLibrary library;
  std::vector<std::pair<pugi::xml_node, Place>> drawings;
};

}  // namespace

bool IsSharedSheet(const Path& file) { return file.filename().string().starts_with('_'); }

std::vector<Sprite> ReadSheet(const Path& file, const Path& artFolder) {
  std::vector<Path> paths = SharedSheetsIn(artFolder);
  // A sheet that lies in the art folder itself must not read the same shared files twice. The
  // paths are compared as written, so both need the same form. Folders between the two are not
  // searched.
  if (file.parent_path() != artFolder) std::ranges::copy(SharedSheetsIn(file.parent_path()), std::back_inserter(paths));
  paths.push_back(file);
  return SheetReader().Read(paths);
}

}  // namespace tovik::bake
