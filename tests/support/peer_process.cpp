/*
 * Runs a Python script as a child process and learns its port from the first line that it prints.
 * The constructor blocks until that line has come, and the destructor kills the child and collects
 * it.
 */
#include "tests/support/peer_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace tovik {
namespace {

constexpr int kStartMilliseconds = 30'000;
/// Debian's interpreter, which has Debian's packages.
constexpr char kPython[] = "/usr/bin/python3";

// Found beside this source file, so the source tree must be there when the test runs.
std::string Script() { return (std::filesystem::path(__FILE__).parent_path() / "peers.py").string(); }

}  // namespace

PeerProcess::PeerProcess(const std::vector<std::string>& arguments) {
  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("no pipe for the peer");
  std::vector<std::string> all = {kPython, Script()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  // Made before the fork: the child of a process with threads may only call what is safe in a signal handler.
  std::vector<char*> argv;
  // These pointers lead into `all`, which must not change before the `execv`.
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid = fork();
  if (pid == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    execv(kPython, argv.data());
    // Leaves without the exit handlers and buffered output copied from the parent. The pipe then
    // closes, which ends the parent's read.
    _exit(127);
  }
  // While the parent held this end open, `read` would not see the end of the output of a child
  // that died.
  close(output[1]);
  std::string line;
  pollfd wanted{.fd = output[0], .events = POLLIN};
  // The time limit holds for each byte, not for the whole line.
  for (char letter = 0; letter != '\n' && poll(&wanted, 1, kStartMilliseconds) > 0;) {
    if (read(output[0], &letter, 1) != 1) break;
    line += letter;
  }
  close(output[0]);
  // An empty line or one without a number gives 0, so a timeout and an early death both end in the
  // error below.
  port = std::atoi(line.c_str());
  if (port <= 0) throw std::runtime_error(fmt::format("the peer {} did not start", arguments.at(0)));
}

PeerProcess::~PeerProcess() {
  Signal(SIGKILL);
  // Collects the killed child, which would otherwise stay behind as a zombie.
  waitpid(pid, nullptr, 0);
}

std::string PeerProcess::HelloUrl() const { return fmt::format("http://127.0.0.1:{}/game_info", port); }

std::string PeerProcess::Address() const { return fmt::format("127.0.0.1:{}", port); }

void PeerProcess::Signal(int signal) const { kill(pid, signal); }

}  // namespace tovik
