// The program itself, started as a player's shell would start it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/forked.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Under a file-size limit of one byte, with standard error a file and Qt telling what it
// does as it starts, the first line fills the file to the limit and the writes after it
// go past. The game room stays up all the same.
TEST(StartUp, AWritePastTheFileSizeLimitDoesNotEndTheProgram) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray folder = dir.path().toLocal8Bit();
  const QByteArray errors = dir.filePath(QStringLiteral("errors.txt")).toLocal8Bit();

  // Everything the child needs is made before it is forked: between fork and exec it
  // makes only calls that are safe there.
  std::vector<std::string> settings = {"QT_QPA_PLATFORM=offscreen", "QT_LOGGING_RULES=*.debug=true",
                                       "XDG_CACHE_HOME=" + folder.toStdString()};
  for (char** e = environ; *e; ++e) {
    const std::string setting = *e;
    const std::string name = setting.substr(0, setting.find('='));
    if (name != "QT_QPA_PLATFORM" && name != "QT_LOGGING_RULES" && name != "XDG_CACHE_HOME") settings.push_back(setting);
  }
  std::vector<char*> env;
  for (std::string& s : settings) env.push_back(s.data());
  env.push_back(nullptr);
  char program[] = VERTALBA_PROGRAM;
  char* argv[] = {program, nullptr};
  const int out = ::open(errors.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(out, 0);
  rlimit limit;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  limit.rlim_cur = 1;

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // As from a shell: the signal at its default, not blocked, whatever this test does.
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    ::sigaction(SIGXFSZ, &plain, nullptr);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (::chdir(folder.constData()) != 0 || ::dup2(out, STDERR_FILENO) < 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
      ::_exit(126);
    ::execve(program, argv, env.data());
    ::_exit(127);
  }
  ::close(out);
  forked::Child running{child};

  // The first line reaches the limit; the rest of it is written at once, past the limit.
  const auto reached = [&] {
    struct stat st;
    return ::stat(errors.constData(), &st) == 0 && st.st_size >= 1;
  };
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!reached() && !running.ended() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  ASSERT_TRUE(reached()) << "the program wrote nothing on standard error";
  for (int k = 0; k < 100 && !running.ended(); ++k) std::this_thread::sleep_for(10ms);
  ASSERT_FALSE(running.ended()) << (WIFSIGNALED(running.status) ? "ended by signal " + std::to_string(WTERMSIG(running.status))
                                                                : "exited with " + std::to_string(WEXITSTATUS(running.status)));
}

}  // namespace
