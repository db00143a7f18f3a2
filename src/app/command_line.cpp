/*
 * Builds a parser from the registered arguments, writes the values straight into the callers'
 * variables, and then runs the body.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

namespace tovik {

void CommandLine::Add(std::string name, std::string& value, std::string help) {
  // Only the address is kept, so `value` must outlive Run.
  arguments.push_back({std::move(name), std::move(help), &value});
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& body) const {
  CLI::App parser(description, program);
  if (game) {
    parser.add_option("--data-dir", game->dataFolder, "The folder of the saves");
    CLI::Option* offline = parser.add_flag("--offline", game->offline, "Play without a network");
    parser.add_option("--server", game->serverUrl, "Use the server at this address, not the built-in one")
        ->excludes(offline);
    parser.add_option("--seed", game->seed, "The seed of the random numbers");
  }
  for (const auto& [name, help, value] : arguments) {
    // "[file]" becomes the optional "file"; a bare "file" is required, and "--file" is optional.
    const bool isBracketed = name.starts_with('[');
    parser.add_option(isBracketed ? name.substr(1, name.size() - 2) : name, *value, help)
        ->required(!isBracketed && !name.starts_with('-'));
  }

  try {
    parser.parse(argc, argv);
    // Run inside the try, so that an exception from the body also ends in one line and code 1.
    return body();
  } catch (const CLI::CallForHelp& request) {
    return parser.exit(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program, error.what());
    return 1;
  }
}

}  // namespace tovik
