#pragma once
// What the code under test writes to standard error, taken through a pipe.

#include <unistd.h>

#include <cstdio>
#include <string>

// Standard error into a pipe while it is taken: under a file-size limit the file that
// gtest captures it into could not hold the line.
class StderrTaken {
 public:
  StderrTaken() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    read_ = fds[0];
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(fds[1], STDERR_FILENO);
    ::close(fds[1]);
  }
  ~StderrTaken() { text(); }
  StderrTaken(const StderrTaken&) = delete;
  StderrTaken& operator=(const StderrTaken&) = delete;

  // Gives standard error back and returns what was written to it.
  std::string text() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
      saved_ = -1;
      char buffer[512];
      for (ssize_t got; (got = ::read(read_, buffer, sizeof buffer)) > 0;) said_.append(buffer, std::size_t(got));
      ::close(read_);
    }
    return said_;
  }

 private:
  int read_ = -1, saved_ = -1;
  std::string said_;
};

