#include "tools/levels/level_files.h"

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace tovik::levels {
namespace {

std::string FileOf(LevelId id) {
  if (id.IsHandMade()) return "hand_made.txt";
  const int hundred = (id.number - 1) / 100 * 100;
  return id.isSide ? "side.txt" : fmt::format("{:04}-{:04}.txt", hundred + 1, hundred + 100);
}

std::string LinesWhere(std::string_view text, bool (*keeps)(std::string_view)) {
  std::string result;
  for (const std::string_view line : Split(text, "\n")) {
    if (keeps(line)) result.append(line).push_back('\n');
  }
  return result;
}

}  // namespace

LevelTexts ReadLevelFiles(const std::filesystem::path& folder) {
  LevelTexts texts;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string file = ReadFile(entry.path()).value_or("");
    std::string* text = nullptr;
    for (const std::string_view line : Split(file, "\n")) {
      if (line.starts_with("level ")) {
        text = &texts[LevelId::Parse(Trim(line.substr(6)))];
      } else if (text) {
        text->append(line).push_back('\n');
      }
    }
  }
  return texts;
}

void WriteLevelFiles(const std::filesystem::path& folder, const LevelTexts& texts) {
  std::map<std::string, std::string> files;
  for (const auto& [id, text] : texts) {
    std::string& file = files[FileOf(id)];
    if (file.empty()) {
      file = id.IsHandMade() ? "// Written by hand; `tovik-levels tune` sets the moves and stars.\n"
                             : "// Made by `tovik-levels generate`.\n";
    }
    file += fmt::format("\nlevel {}\n{}", id.Text(), text);
  }
  for (const auto& [name, file] : files) WriteFile(folder / name, file, Durability::Cached);
}

std::string BoardOf(std::string_view text) {
  return LinesWhere(text, [](std::string_view line) { return line.starts_with('|'); });
}

std::string BodyOf(std::string_view text) {
  return LinesWhere(text,
                    [](std::string_view line) { return !line.starts_with("moves ") && !line.starts_with("stars "); });
}

}  // namespace tovik::levels
