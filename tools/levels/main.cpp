/*
 * Turns the command line into one of four jobs on a range of levels and the job's verdict into the
 * exit code. The range is settled first, then the number of workers. The trials are prepared
 * before a command runs, because the processes it forks inherit that state.
 */
#include <algorithm>

#include "app/command_line.h"
#include "engine/templates/values.h"
#include "tools/levels/commands.h"
#include "tools/levels/trial.h"
#include "tools/levels/workers.h"

int main(int argc, char** argv) {
  using namespace tovik::levels;
  std::string command, from = "1", to, repository = ".", out = "build/level-report", games = "20", jobs = "0";
  tovik::CommandLine commandLine("tovik-levels", "Makes, tunes and checks the levels.");
  commandLine.Add("command", command, "generate, tune, check or report");
  commandLine.Add("[from]", from, "The first level, as in 12 or b3; by default all");
  commandLine.Add("[to]", to, "The last level");
  commandLine.Add("--repository", repository, "Where generate and tune find the sources");
  commandLine.Add("--out", out, "Where the report goes");
  commandLine.Add("--games", games, "How often the report plays each level; 0 only draws the boards");
  commandLine.Add("--jobs", jobs, "How many levels are worked on at once; by default one on each core");
  return commandLine.Run(argc, argv, [&] {
    const int chosen = tovik::ParseChoice(command, {"generate", "tune", "check", "report"});
    std::vector<LevelId> ids = LevelId::All();
    const LevelId first = LevelId::Parse(from), last = to.empty() ? ids.back() : LevelId::Parse(to);
    // Both ends belong to the range: from 12 to 14 keeps 12, 13 and 14. An end that lies before
    // the start leaves nothing, which throws below.
    std::erase_if(ids, [&](LevelId id) { return id < first || id > last; });
    if (ids.empty()) throw std::invalid_argument("that range holds no level");

    SetWorkerCount(tovik::Parse<int>(jobs));
    Trial::Prepare();
    // In the order of the names given to `ParseChoice`, as `chosen` is the index here.
    const std::function<bool()> commands[] = {
        [&] { return Generate(repository, ids); },
        [&] { return Retune(repository, ids); },
        [&] { return Check(ids); },
        [&] { return Report(out, ids, tovik::Parse<int>(games)); },
    };
    return commands[chosen]() ? 0 : 1;
  });
}
