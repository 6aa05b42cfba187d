/*
 * Runs the play-test tool as a child process and talks to it over a socket pair, one line for each
 * command and one for each answer. The child sees its end as standard input and output, while its
 * error output goes to the log file. The owner stops it with Quit or Kill, and the destructor
 * kills it if neither was called.
 */
#include "support/child_game.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// Reads errno, so no other call may come between the failure and this one.
std::runtime_error Failure(const std::string& what) {
  return std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

ChildGame::ChildGame(const std::vector<std::string>& options, const std::string& log) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw Failure("socketpair");
  }
  socket_ = ends[0];
  const std::string tool = fs::canonical("/proc/self/exe").parent_path() / "kerbline-playtest";
  std::vector<std::string> args = {tool};
  args.insert(args.end(), options.begin(), options.end());
  // Points into the strings of args, which must not change until the child has been started.
  std::vector<char*> argv;
  for (std::string& arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   kOwnerOnly);
  const int spawned = posix_spawn(&pid_, tool.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // While this copy stayed open, reading would never reach the end after the child died.
  close(ends[1]);
  if (spawned != 0) {
    close(socket_);
    // posix_spawn returns its error instead of setting errno, and close may have changed errno.
    errno = spawned;
    throw Failure("cannot start " + tool);
  }
  // The stream gets its own descriptor, so the destructor can close both without closing one
  // twice.
  answers_ = fdopen(dup(socket_), "r");
}

ChildGame::~ChildGame() {
  if (pid_ > 0) {
    Kill();
  }
  std::fclose(answers_);
  close(socket_);
}

void ChildGame::Send(const std::string& command) {
  const std::string line = command + "\n";
  // Without a signal when the game has gone: its answer then reports that.
  if (send(socket_, line.data(), line.size(), MSG_NOSIGNAL) != std::ssize(line)) {
    throw Failure("the game did not take \"" + command + "\"");
  }
}

platform::Json ChildGame::Answer() {
  char* line = nullptr;
  std::size_t capacity = 0;
  const ssize_t length = getline(&line, &capacity, answers_);
  const std::string answer = length > 0 ? std::string(line, length) : std::string();
  std::free(line);
  if (answer.empty()) {
    throw std::runtime_error("the game ended without an answer");
  }
  return platform::Json::parse(answer);
}

bool ChildGame::Quit() {
  // Closes only the sending side: the child reads the end of its input and can finish by itself.
  shutdown(socket_, SHUT_WR);
  const int status = Wait();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ChildGame::Kill() {
  kill(pid_, SIGKILL);
  const int status = Wait();
  // False if the child had already ended in some other way.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int ChildGame::Wait() {
  int status = 0;
  waitpid(pid_, &status, 0);
  // Marks the child as collected, so the destructor does not signal a process number that may have
  // been reused.
  pid_ = -1;
  return status;
}

}  // namespace test
