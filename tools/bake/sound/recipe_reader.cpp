/*
 * Reads recipe files line by line into shared Recipe objects. Each line is stripped of its
 * comment, has its phrases and repeats written out, and is split into a command, words and
 * settings. A "sound" or "part" line then begins a recipe, and the layer lines below it add to
 * that recipe. Methods take the settings that they know from the Line, and whatever is left over
 * at the end is an error. Recipes stay known across files, while phrases last for one file.
 */
#include "tools/bake/sound/recipe_reader.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/core/strings.h"
#include "tools/bake/sound/notation.h"

namespace tovik::bake {
namespace {

using Words = std::vector<std::string>;

/// A command, then words and `name=number` settings in any order.
class Line {
 public:
  // `tokens` must not be empty. If a setting is given twice, the last one counts.
  Line(const Words& tokens, Place where) : command(tokens.front()), place(std::move(where)) {
    for (const std::string& token : std::span(tokens).subspan(1)) {
      const size_t equals = token.find('=');
      if (equals == token.npos) {
        words.push_back(token);
      } else {
        settings[token.substr(0, equals)] = token.substr(equals + 1);
      }
    }
    // Guarantees at least one word, on which the later calls of words.front() rely.
    if (words.empty()) Fail("the line is incomplete");
  }

  /// Leaves `field` alone if the setting is not given.
  void Take(const std::string& name, float& field, float least, float most) {
    // Takes the setting out of the map, so that CheckAllTaken finds only those that nobody asked
    // for.
    const auto setting = settings.extract(name);
    if (!setting) return;
    const std::optional<float> number = ToNumber(setting.mapped());
    if (!number || *number < least || *number > most) Fail(fmt::format("{} runs from {} to {}", name, least, most));
    field = *number;
  }

  // Call this only after every Take for the line, or valid settings are reported as unknown.
  void CheckAllTaken() const {
    if (!settings.empty()) Fail(fmt::format("{} has no setting \"{}\"", command, settings.begin()->first));
  }

  [[noreturn]] void Fail(std::string_view message) const { throw SourceError(place, message); }

  std::string command;
  Words words;
  Place place;

 private:
  std::map<std::string, std::string> settings;
};

Score ReadNotes(Line& line) {
  Playing playing;
  line.Take("step", playing.step, 0.01f, 10);
  line.Take("swing", playing.swing, 0, 0.5f);
  // The lower limit depends on the step, which must therefore be taken first: a step of 0.08
  // allows a ring down to -0.04.
  line.Take("ring", playing.ring, -playing.step / 2, 5);
  line.Take("force", playing.force, 20, 127);
  line.Take("octave", playing.octave, -3, 3);
  return ReadScore(line.command, line.words, playing, line.place);
}

Sweep ReadSweep(Line& line) {
  Sweep sweep{.isNoise = line.command == "noise"};
  for (const std::string& word : line.words) {
    // An unreadable word becomes 0 and so fails the range check below.
    const float pitch = PitchOf(word).value_or(0);
    if (pitch < 20 || pitch > 16000) line.Fail(fmt::format("\"{}\" is not an audible pitch", word));
    sweep.pitches.push_back(pitch);
  }
  line.Take("for", sweep.length, 0.01f, 20);
  // A sweep cannot rise for longer than it lasts, so "for" has to be taken before this.
  line.Take("attack", sweep.attack, 0.001f, sweep.length);
  line.Take("decay", sweep.decay, 0, 90);
  line.Take("wobble", sweep.wobble, 0, 200);
  line.Take("bright", sweep.bright, 0, 5);
  line.Take("focus", sweep.focus, 0.3f, 50);
  line.Take("grains", sweep.grains, 0, 1000);
  return sweep;
}

class RecipeReader {
 public:
  void Read(const Path& file) {
    phrases.clear();
    // Layers at the top of a file must not join the last recipe of the file before.
    current = nullptr;
    std::istringstream stream(ReadBytes(file));
    Place place{file};
    for (std::string text; std::getline(stream, text); ++place.line) {
      const Words tokens = Expanded(Split(text), place);
      if (tokens.empty()) continue;
      Line line(tokens, place);
      ReadLine(line);
      line.CheckAllTaken();
      // Stores the written-out tokens, so that editing a phrase changes the text of the sounds
      // that use it, while comments and spacing do not count. Phrase lines are left out, since
      // they may stand before any recipe, when `current` is null.
      if (line.command != "phrase") current->text += fmt::format("{}\n", fmt::join(tokens, " "));
    }
  }

  std::vector<std::shared_ptr<const Recipe>> sounds;

 private:
  /// Without the comment, and with each "$phrase" and "word*count" written out.
  Words Expanded(const std::vector<std::string_view>& tokens, const Place& place) const {
    Words expanded;
    for (const std::string_view token : tokens) {
      // Only a "#" at the start of a token begins a comment, so "F#4" stays a note.
      if (token.starts_with('#')) break;
      const size_t star = token.find('*');
      const std::string word(token.substr(0, star));
      // "C4*3" gives three copies. A count that is no number becomes 0 and is refused below.
      const float count = star == token.npos ? 1 : ToNumber(token.substr(star + 1)).value_or(0);
      if (count < 1 || count > 1000 || (word.starts_with('$') && !phrases.contains(word.substr(1)))) {
        throw SourceError(place, fmt::format("cannot write out \"{}\"", token));
      }
      const Words words = word.starts_with('$') ? phrases.at(word.substr(1)) : Words{word};
      for (int time = 0; time < count; ++time) expanded.insert(expanded.end(), words.begin(), words.end());
    }
    return expanded;
  }

  void ReadLine(Line& line) {
    if (line.command == "phrase") {
      // Phrases used on this line are already written out, so a phrase can build on earlier ones
      // but never on itself. Its settings are not kept: CheckAllTaken refuses them.
      phrases[line.words.front()] = Words(line.words.begin() + 1, line.words.end());
    } else if (line.command == "sound" || line.command == "part") {
      BeginRecipe(line);
    } else {
      AddLayer(line);
    }
  }

  void BeginRecipe(Line& line) {
    current = std::make_shared<Recipe>(Recipe{.name = line.words.front(), .place = line.place});
    // The game finds a sound by the last segment of its name.
    const auto [first, isNew] = recipes.emplace(ToLower(LastSegment(current->name)), current);
    // `emplace` keeps the recipe that came first, so the message can point to its place.
    if (!isNew) line.Fail(fmt::format("{} is also made at {}", current->name, first->second->place.Text()));
    // A part can be mixed in but is not returned as a sound. Level, room and loop are not taken
    // for it and are therefore errors.
    if (line.command == "part") return;
    line.Take("level", current->level, -20, 6);
    line.Take("room", current->room, 0, 1);
    line.Take("loop", current->loop, 0.1f, 300);
    // The list shares the object with `current`, so layers read later still reach it.
    sounds.push_back(current);
  }

  void AddLayer(Line& line) {
    if (!current) line.Fail("a layer needs a \"sound\" line above it");
    Layer layer{.place = line.place};
    if (line.command == "mix") {
      const auto found = recipes.find(ToLower(line.words.front()));
      // The current recipe is already in the map, so it has to be excluded here; otherwise it
      // could contain itself.
      if (found == recipes.end() || found->second == current) line.Fail("no earlier recipe has that name");
      layer.source = found->second;
      // Includes the text of the mixed recipe, so that a change there also changes this one. That
      // text is complete, because only the current recipe still grows.
      current->text += fmt::format("({})", found->second->text);
    } else if (line.command == "tone" || line.command == "noise") {
      layer.source = ReadSweep(line);
    } else {
      // Any other command is taken for an instrument, and ReadScore refuses unknown names.
      layer.source = ReadNotes(line);
    }
    // These settings apply to every kind of layer and are taken after those of its source.
    line.Take("at", layer.start, 0, 300);
    line.Take("gain", layer.gain, -40, 12);
    line.Take("pan", layer.pan, -1, 1);
    line.Take("times", layer.times, 1, 100);
    line.Take("every", layer.every, 0.01f, 20);
    line.Take("stretch", layer.stretch, 0.5f, 1.5f);
    current->layers.push_back(std::move(layer));
  }

  std::map<std::string, std::shared_ptr<const Recipe>> recipes;
  std::map<std::string, Words> phrases;
  std::shared_ptr<Recipe> current;
};

}  // namespace

std::vector<std::shared_ptr<const Recipe>> ReadRecipes(const std::vector<Path>& files) {
  // One reader serves all files, so their order decides which recipes a "mix" can find.
  RecipeReader reader;
  for (const Path& file : files) reader.Read(file);
  return reader.sounds;
}

}  // namespace tovik::bake
