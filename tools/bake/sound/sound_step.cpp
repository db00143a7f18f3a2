#include "tools/bake/parallel.h"
#include "tools/bake/sound/recipe_reader.h"
#include "tools/bake/sound/voices.h"
#include "tools/bake/steps.h"

namespace tovik::bake {
namespace {

/// Part of every cache key: raise it when the same recipe should give other samples.
constexpr int kVersion = 1;

// In decibels of full scale. The headroom is for the five effects and the music that may play at once.
constexpr float kStandardLoudness = -21;
constexpr float kHighestPeak = -3;
constexpr float kSilence = -120;
/// How much softer than its level a sound may be made to keep its peak down.
constexpr float kMostSoftening = 4;

Wave Render(const std::shared_ptr<const Recipe>& recipe) {
  if (recipe->layers.empty()) throw SourceError(recipe->place, "the recipe has no layers");
  Wave mix;
  for (const Layer& layer : recipe->layers) {
    const Wave wave = std::visit([](const auto& source) { return Render(source); }, layer.source);
    const float loudness = wave.Loudness();
    if (!(loudness > FromDecibels(kSilence))) throw SourceError(layer.place, "the layer is silent");
    float start = layer.start;
    for (int time = 0; time < layer.times; ++time) {
      mix.Mix(wave, FramesIn(start), FromDecibels(layer.gain) / loudness, layer.pan);
      start += layer.every * std::pow(layer.stretch, time);
    }
  }
  return mix;
}

std::string MasteredWav(const std::shared_ptr<const Recipe>& recipe) {
  Wave wave = Render(recipe);
  wave.Reverberate(recipe->room);
  wave.Trim();
  if (recipe->loop > 0) wave.Loop(FramesIn(recipe->loop));

  const float wanted = FromDecibels(kStandardLoudness + recipe->level) / wave.Loudness();
  const float allowed = FromDecibels(kHighestPeak) / wave.Peak();
  if (wanted > allowed * FromDecibels(kMostSoftening)) {
    throw SourceError(recipe->place, fmt::format("{} would clip at its level", recipe->name));
  }
  return wave.ToWav(std::min(wanted, allowed));
}

}  // namespace

void BakeSounds(Bakery& bakery) {
  const auto recipes = ReadRecipes(FilesUnder(bakery.Sources() / "sounds", ".sound"));
  ParallelFor(recipes.size(), [&](size_t index) {
    const auto& recipe = recipes[index];
    bakery.Produce(fmt::format("sounds/{}.wav", recipe->name), fmt::format("sound {} {}", kVersion, recipe->text),
                   [&] { return MasteredWav(recipe); });
  });
}

}  // namespace tovik::bake
