#pragma once
// A child process a test has forked: it ends with the test, whatever stops the test.

#include <signal.h>
#include <sys/wait.h>

namespace forked {

struct Child {
  explicit Child(pid_t started) : pid(started) {}
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid;
  int status = 0;  // how it ended, once it has

  // Whether it has ended, without waiting for it.
  bool ended() {
    if (pid <= 0) return true;
    if (::waitpid(pid, &status, WNOHANG) != pid) return false;
    pid = 0;
    return true;
  }

  // Told that the test has reaped it itself.
  void reaped() { pid = 0; }

  ~Child() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
};

}  // namespace forked
