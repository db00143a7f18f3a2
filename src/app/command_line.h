#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"

namespace tovik {

/// Reads a program's arguments, and turns whatever goes wrong into one line and an exit code.
class CommandLine {
 public:
  CommandLine(std::string program, std::string description)
      : program(std::move(program)), description(std::move(description)) {}

  /// "--name" is an option with a value; any other name is a positional argument, in brackets if it may be left out.
  void Add(std::string name, std::string& value, std::string help);
  /// Adds --data-dir, --offline, --server and --seed.
  void AddGameOptions(GameOptions& options) { game = &options; }

  /// Reads the arguments and runs `body`. Returns the exit code.
  int Run(int argc, char** argv, const std::function<int()>& body) const;

 private:
  struct Argument {
    std::string name, help;
    std::string* value;
  };

  std::string program, description;
  std::vector<Argument> arguments;
  GameOptions* game = nullptr;
};

}  // namespace tovik
