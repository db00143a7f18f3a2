/*
 * Parses the command line of the bake tool and runs one of two subcommands. "build" passes one
 * Bakery through the steps in kSteps, unless it reports that nothing has changed; "preview" draws
 * sprites to a single picture. Exceptions from either end up in main, which prints them and
 * returns a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "tools/bake/art/contact_sheet.h"
#include "tools/bake/steps.h"

/// The font and SVG libraries keep their caches until exit, which must not fail a sanitized build.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace tovik::bake {
namespace {

void Bake(const Path& sources, const Path& output, const Path& cache) {
  // By default, output "out/web" gives "out/web/../bake-cache", which normalizes to
  // "out/bake-cache".
  Bakery bakery(sources, output, cache.empty() ? (output / "../bake-cache").lexically_normal() : cache);
  if (bakery.IsUpToDate()) return;
  bakery.Begin();
  for (const auto step : kSteps) step(bakery);
  // Not reached if a step throws, so the bake is then not recorded and the next run starts again.
  bakery.Finish();
}

int Run(int argc, char** argv) {
  CLI::App app("Turns the sources under assets/ into the files that the game loads.");
  app.require_subcommand(1);

  Path sources, output, cache;
  CLI::App* build = app.add_subcommand("build", "Bakes what has changed");
  build->add_option("sources", sources, "The folder of sources")->required()->check(CLI::ExistingDirectory);
  build->add_option("output", output, "The folder to fill")->required();
  build->add_option("--cache", cache, "Default: bake-cache beside the output")->envname("TOVIK_BAKE_CACHE");

  std::vector<Path> sheets;
  ContactSheetStyle style;
  CLI::App* preview = app.add_subcommand("preview", "Draws the sprites of some sheets, labelled, to one picture");
  // Shares `output` with "build", which is possible because exactly one subcommand runs.
  preview->add_option("picture", output, "The PNG file to write")->required();
  preview->add_option("sheets", sheets, "SVG sheets")->required()->check(CLI::ExistingFile);
  preview->add_option("--zoom", style.zoom, "Pixels to a design unit")->check(CLI::Range(0.1f, 8.f));
  preview->add_option("--only", style.only, "Only the sprites whose name contains this");
  preview->add_flag("--light", style.light, "A light background");

  // This macro returns from Run by itself after a bad argument or --help, with the exit code of
  // the parser.
  CLI11_PARSE(app, argc, argv);
  if (*build) Bake(sources, output, cache);
  if (*preview) WriteBytes(output, DrawContactSheet(sheets, style));
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tovik::bake

int main(int argc, char** argv) {
  try {
    return tovik::bake::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
