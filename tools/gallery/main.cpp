/*
 * Runs the gallery from the command line: it prepares the game offline, lists templates, effects
 * and sprites, filters each group by path and passes it on to be drawn. One filter serves all
 * three groups, which is why sprite paths get a prefix like the others. Recorded errors do not
 * stop the drawing, but make the run fail at the end.
 */
#include <algorithm>

#include "app/command_line.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/templates/template.h"
#include "player/words/word.h"
#include "tools/gallery/exhibits.h"

namespace tovik::gallery {
namespace {

// The prefix must match exactly, while the parts of the filter ignore case and may stand anywhere:
// `HALL,kit` keeps `templates/hall/door`. An empty filter keeps all paths under the prefix.
std::vector<std::string> Matching(std::vector<std::string> paths, std::string_view prefix, std::string_view filter) {
  std::erase_if(paths, [&](const std::string& path) {
    const std::vector<std::string_view> wanted = Split(filter, ",");
    return !path.starts_with(prefix) || (!wanted.empty() && std::ranges::none_of(wanted, [&](std::string_view part) {
      return ToLower(path).find(ToLower(part)) != std::string::npos;
    }));
  });
  return paths;
}

int DrawAll(const std::filesystem::path& folder, std::string_view filter) {
  Errors::SetEcho(true);
  Game::Prepare({.offline = true});
  // As the start-up does before anything shows.
  Word::Init();
  std::filesystem::create_directories(folder);
  // Listed before the gallery defines its own two templates, which would otherwise turn up among
  // the exhibits.
  const std::vector<std::string> templates = Template::AllPaths();
  Template::Define("gallery_backdrop", R"(<Canvas order="-1000000"><Image stretch="both" color="#46608f"/></Canvas>)");
  Template::Define("gallery_canvas", "<Canvas/>");

  DrawTemplates(folder, Matching(templates, "templates/", filter));
  DrawEffects(folder, Matching(templates, "effects/", filter));
  std::vector<std::string> sprites = Sprite::AllPaths();
  for (std::string& path : sprites) path.insert(0, "art/");
  DrawSprites(folder, Matching(sprites, "art/", filter));
  if (!Errors::All().empty()) throw std::runtime_error("errors were recorded");
  return 0;
}

}  // namespace
}  // namespace tovik::gallery

int main(int argc, char** argv) {
  std::string folder, filter;
  tovik::CommandLine commandLine("tovik-gallery", "Draws every template, effect and sprite to contact sheets.");
  commandLine.Add("dir", folder, "Where to put the sheets");
  commandLine.Add("[filter]", filter, "Only paths that hold one of these, as in templates/hall,effects/,art/kit");
  // Captured by reference, since `Run` fills both strings after the lambda is made.
  return commandLine.Run(argc, argv, [&] { return tovik::gallery::DrawAll(folder, filter); });
}
