/*
 * Turns the words of the sound notation into MIDI keys, pitches and timed notes. ReadScore looks
 * up the instrument, checks the bars, then walks the steps once, adding notes and lengthening
 * those still held. KeyOf reads single words for both ReadScore and PitchOf.
 */
#include "tools/bake/sound/notation.h"

#include "engine/core/strings.h"

namespace tovik::bake {
namespace {

constexpr int kDrumBank = 128;
constexpr int kOffbeatSoftening = 10;

/// General MIDI program numbers.
const std::map<std::string_view, int> kPrograms = {
    {"epiano", 4},     {"celesta", 8},  {"glockenspiel", 9}, {"musicbox", 10},   {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13}, {"guitar", 24},  {"bass", 32},        {"pizzicato", 45},  {"harp", 46},       {"timpani", 47},
    {"strings", 49},   {"trumpet", 56}, {"trombone", 57},    {"tuba", 58},       {"horn", 60},       {"brass", 61},
    {"clarinet", 71},  {"flute", 73},   {"kalimba", 108},    {"steeldrum", 114}, {"woodblock", 115}, {"drums", 0}};

/// General MIDI percussion keys.
const std::map<std::string_view, int> kDrums = {{"kick", 36},  {"stick", 37},      {"snare", 38},  {"clap", 39},
                                                {"crash", 49}, {"tambourine", 54}, {"shaker", 82}, {"triangle", 81}};

std::optional<int> KeyOf(std::string_view word) {
  if (const auto drum = kDrums.find(word); drum != kDrums.end()) return drum->second;
  // The position of a letter is its distance in semitones from C; the spaces stand for the sharps.
  constexpr std::string_view kSemitones = "C D EF G A B";
  const bool isSharp = word.size() == 3 && word[1] == '#';
  if ((word.size() != 2 && !isSharp) || word.back() < '0' || word.back() > '8') return std::nullopt;
  const size_t semitone = kSemitones.find(word.front());
  if (semitone == kSemitones.npos) return std::nullopt;
  // "A4" gives 12 * 5 + 9 = 69, and "F#4" gives 12 * 5 + 5 + 1 = 66.
  return 12 * (word.back() - '0' + 1) + semitone + isSharp;
}

void CheckBars(std::span<const std::string> steps, const Place& place) {
  // Without a bar line this is the number of all steps, so a single bar passes.
  const auto barLength = std::ranges::find(steps, "|") - steps.begin();
  int bar = 1;
  for (auto start = steps.begin(); start != steps.end(); ++bar) {
    const auto end = std::find(start, steps.end(), "|");
    if (end - start != barLength) {
      throw SourceError(place, fmt::format("bar {} has {} steps, but the first has {}", bar, end - start, barLength));
    }
    // Skips the bar line. One at the very end is allowed, as no further bar is then begun.
    start = end == steps.end() ? end : end + 1;
  }
}

}  // namespace

std::optional<float> PitchOf(std::string_view word) {
  constexpr int kKeyOfA4 = 69;
  // Twelve keys double the pitch: key 69 gives 440 and key 81 gives 880. Words that are no key are
  // read as plain hertz.
  if (const std::optional<int> key = KeyOf(word)) return 440 * std::exp2((*key - kKeyOfA4) / 12.f);
  return ToNumber(word);
}

Score ReadScore(std::string_view instrument, std::span<const std::string> steps, const Playing& playing,
                const Place& place) {
  const auto program = kPrograms.find(instrument);
  if (program == kPrograms.end()) throw SourceError(place, fmt::format("no instrument \"{}\"", instrument));
  CheckBars(steps, place);

  Score score{.bank = instrument == "drums" ? kDrumBank : 0, .program = program->second};
  // With a step of 0.1 and a swing of 0.5, steps 0 to 3 start at 0, 0.15, 0.2 and 0.35.
  const auto timeOf = [&](int index) { return (index + index % 2 * playing.swing) * playing.step; };
  size_t firstHeld = 0;
  int index = 0;
  for (const std::string& step : steps) {
    if (step == "|") continue;
    // A rest also moves this to the end of the notes, so a "-" after a rest lengthens nothing.
    if (step != "-") firstHeld = score.notes.size();
    for (const std::string_view word : Split(step, "+-.")) {
      const std::optional<int> key = KeyOf(word);
      if (!key) throw SourceError(place, fmt::format("\"{}\" is not a note", word));
      score.notes.push_back({.start = timeOf(index),
                             .key = *key + 12 * static_cast<int>(playing.octave),
                             .velocity = static_cast<int>(playing.force) - index % 2 * kOffbeatSoftening});
    }
    ++index;
    // Runs after each step and measures from the note's start, so with even steps of 0.1 and no
    // ring "C4 - -" grows from 0.1 to 0.2 to 0.3.
    for (Note& note : std::span(score.notes).subspan(firstHeld))
      note.length = timeOf(index) - note.start + playing.ring;
  }
  return score;
}

}  // namespace tovik::bake
