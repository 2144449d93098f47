#pragma once
// Save files a game cannot use, for the tests of its refusal paths: a folder of that
// name, a current directory that no longer exists, one that may not be written (for
// root too, while the test holds a permissions::Apply), or a named pipe the player may
// read but not write, which must not hold the window.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "support/permissions.h"

namespace savefile {

// A scratch folder that is the current directory while the object lives, so that the
// games' save files land there and never in the source tree.
class ScratchFolder : public QTemporaryDir {
 public:
  ScratchFolder() : home_(QDir::currentPath()) { QDir::setCurrent(path()); }
  ~ScratchFolder() { QDir::setCurrent(home_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

 private:
  QString home_;
};

enum class Unusable { FolderOfThatName, DirectoryGone, ReadOnlyDirectory, NamedPipe };

inline const auto kEveryUnusable =
    testing::Values(Unusable::FolderOfThatName, Unusable::DirectoryGone, Unusable::ReadOnlyDirectory, Unusable::NamedPipe);

inline std::string nameOf(const testing::TestParamInfo<Unusable>& info) {
  switch (info.param) {
    case Unusable::FolderOfThatName:
      return "FolderOfThatName";
    case Unusable::DirectoryGone:
      return "DirectoryGone";
    case Unusable::NamedPipe:
      return "NamedPipe";
    case Unusable::ReadOnlyDirectory:
      break;
  }
  return "ReadOnlyDirectory";
}

// Makes the file `name` in `scratch`, the current directory, unusable in this way.
// Skips the test where this user cannot be kept from writing, even without the
// capabilities a permissions::Apply takes away.
inline void breakIt(Unusable how, const QString& name, const QTemporaryDir& scratch) {
  QFile::remove(name);
  switch (how) {
    case Unusable::FolderOfThatName:
      ASSERT_TRUE(QDir().mkdir(name));
      break;
    case Unusable::DirectoryGone:
      ASSERT_TRUE(QDir().mkdir(QStringLiteral("gone")));
      ASSERT_TRUE(QDir::setCurrent(QStringLiteral("gone")));
      ASSERT_TRUE(QDir(scratch.filePath(QStringLiteral("gone"))).removeRecursively());
      break;
    case Unusable::NamedPipe:
      ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0444), 0);
      break;
    case Unusable::ReadOnlyDirectory: {
      ASSERT_TRUE(QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::ExeOwner));
      if (permissions::mayWriteIn(QFile::encodeName(scratch.path()).toStdString())) GTEST_SKIP() << permissions::kStillPasses;
      break;
    }
  }
}

// Gives the scratch folder back its permissions, so that it can be removed.
inline void mend(const QTemporaryDir& scratch) {
  QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The process's file-size limit, lowered while the object lives. The system would stop
// the program for a write past it; meanwhile that signal is ignored, so such a write
// fails instead.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit lower = before_;
    lower.rlim_cur = bytes;
    handler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &lower);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  sighandler_t handler_ = SIG_DFL;
};

}  // namespace savefile
