// SALVA cut off part way: by a kill, by a stop between any two of its steps, by a write
// that fails, or by a file that cannot grow. CATENA.dat must then read as it did, its
// size included, or hold the new pair whole: never the new score beside the old level,
// nor a pair that was never saved.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "catenatest.h"
#include "support/forked.h"
#include "support/seccomp.h"
#include "support/stderr.h"

namespace {

using namespace catenatest;

struct Pair {
  int score, level;
};

// A save file of two whole records, with bytes around the integers that no save touches.
QByteArray fileHolding(Pair p, int size = 80) {
  QByteArray bytes(size, char(0xA5));
  bytes[0] = char(p.score & 0xFF);
  bytes[1] = char(p.score >> 8 & 0xFF);
  if (size >= 42) {
    bytes[40] = char(p.level & 0xFF);
    bytes[41] = char(p.level >> 8 & 0xFF);
  }
  return bytes;
}

// The pair saved before, and the one SALVA saves now.
constexpr Pair kOld{100, 3};
constexpr Pair kNew{80, 4};

class InterruptedSave : public CatenaTest {
 protected:
  // As a player would come to it: the file holds score 100 at level 3; CARICA, CONTINUA
  // (70 at level 4) and a level worth 10 leave 80 at level 4 on the options screen,
  // ready for SALVA.
  void reachTheNewPair(const QByteArray& saved) {
    writeSaveFile(saved);
    openOptions();
    ui::click(c().CARCAT);
    ASSERT_EQ(c().game.SOMMA, kOld.score);
    const std::vector<int> hands = levelWorth(10);
    deal(c().CoNTCAT, chainWith(hands[0]));
    play(hands);
    ASSERT_TRUE(c().Frame4.visible());
    ASSERT_EQ(c().game.SOMMA, kNew.score);
    ASSERT_EQ(c().game.LV, kNew.level);
    ASSERT_TRUE(c().SALVACAT.enabled());
  }

  void holdPair(Pair p) {
    c().game.SOMMA = std::int16_t(p.score);
    c().game.LV = std::int16_t(p.level);
  }

  // The file SALVA leaves from these bytes: two whole records, zeros where the file used
  // to end, the new pair put in.
  static QByteArray withTheNewPair(QByteArray bytes) {
    if (bytes.size() < 80) bytes.append(QByteArray(80 - bytes.size(), '\0'));
    const QByteArray pair = fileHolding(kNew);
    bytes.replace(0, 2, pair.mid(0, 2));
    bytes.replace(40, 2, pair.mid(40, 2));
    return bytes;
  }

  // What the file holds, told as one of the two pairs when it is one: the file as it was
  // before SALVA or as SALVA leaves it. Otherwise the pair CARICA would read, and the bytes.
  static std::string describe(const QByteArray& now, const QByteArray& before = fileHolding(kOld)) {
    if (now == before) return "the old pair";
    if (now == withTheNewPair(before)) return "the new pair";
    const auto at = [&](int i) {
      return now.size() < i + 2 ? 0 : std::int16_t(std::uint8_t(now[i]) | std::uint8_t(now[i + 1]) << 8);
    };
    return "score " + std::to_string(at(0)) + " at level " + std::to_string(at(40)) + " in " + std::to_string(now.size()) +
           " bytes: " + now.toHex(' ').toStdString();
  }
};

// A child runs SALVA over and over, saving the new pair and the old one by turns, and is
// killed at a different moment each time.
TEST_F(InterruptedSave, AKillAtAnyMomentLeavesTheOldPairOrTheNew) {
  reachTheNewPair(fileHolding(kOld));

  // How long one SALVA takes here, so that the kills spread over several of them.
  QElapsedTimer clock;
  clock.start();
  ui::click(c().SALVACAT);
  const qint64 oneSave = std::max<qint64>(clock.nsecsElapsed() / 1000, 50);
  ASSERT_EQ(describe(saveFile()), "the new pair");

  std::mt19937 rng(15);
  std::uniform_int_distribution<qint64> delay(0, 3 * oneSave);
  int torn = 0, kills = 0;
  std::string firstTear;
  for (int trial = 0; trial < 120 && !HasFailure(); ++trial) {
    const qint64 after = delay(rng);
    writeSaveFile(fileHolding(kOld));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      (void)!::write(ready[1], "x", 1);
      for (int k = 0;; ++k) {
        holdPair(k % 2 == 0 ? kNew : kOld);
        ui::click(c().SALVACAT);
      }
    }
    ::close(ready[1]);
    pollfd started{ready[0], POLLIN, 0};
    const bool began = ::poll(&started, 1, 10000) == 1;
    ::close(ready[0]);
    if (began) std::this_thread::sleep_for(std::chrono::microseconds(after));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(began) << "the child never started";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
    ++kills;
    const std::string now = describe(saveFile());
    if (now == "the old pair" || now == "the new pair") continue;
    if (torn++ == 0) firstTear = "killed " + std::to_string(after) + " us in: " + now;
  }
  EXPECT_EQ(torn, 0) << "of " << kills << " kills; first " << firstTear;
}

struct Start {
  const char* name;
  QByteArray bytes;  // CATENA.dat as SALVA finds it
};

void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

class StepByStep : public InterruptedSave, public testing::WithParamInterface<Start> {};

// The child stops at the entry and the exit of every system call of one SALVA, and at
// each stop the file reads as SALVA found it or holds the new pair whole: what a kill
// between two system calls would leave. A kill can also land inside one, while the write
// waits for a page of its memory to come back; this test does not see that, the kill
// tests above and the record file's missing-page test do.
TEST_P(StepByStep, BetweenAnyTwoOfItsStepsTheFileHoldsAWholePair) {
  reachTheNewPair(fileHolding(kOld));
  // Since CARICA, another program may have cut the file short.
  const QByteArray before = GetParam().bytes;
  writeSaveFile(before);
  int told[2];
  ASSERT_EQ(::pipe(told), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(told[0]);
    const int traced = ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 ? 0 : errno;
    (void)!::write(told[1], &traced, sizeof traced);
    ::close(told[1]);
    if (traced != 0) ::_exit(1);
    ::raise(SIGSTOP);
    ui::click(c().SALVACAT);
    ::_exit(0);
  }
  ::close(told[1]);
  int traced = -1;
  (void)!::read(told[0], &traced, sizeof traced);
  ::close(told[0]);
  int status = 0;
  if (traced != 0) {
    ::waitpid(child, &status, 0);
    GTEST_SKIP() << "this machine lets no process trace another (errno " << traced << ")";
  }
  forked::Child running{child};
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSTOPPED(status));
  ASSERT_EQ(::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL), 0);

  int stops = 0, seenNew = 0;
  std::string firstTear;
  int signal = 0;
  for (;;) {
    ASSERT_EQ(::ptrace(PTRACE_SYSCALL, child, nullptr, signal), 0);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      running.reaped();
      break;
    }
    signal = 0;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status);  // not a system call: hand the signal on
      continue;
    }
    ++stops;
    const std::string now = describe(saveFile(), before);
    if (now == "the new pair")
      ++seenNew;
    else if (now != "the old pair" && firstTear.empty())
      firstTear = "at stop " + std::to_string(stops) + ", " + now;
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(firstTear, "");
  EXPECT_GT(seenNew, 0);
  EXPECT_EQ(describe(saveFile(), before), "the new pair") << "after " << stops << " stops";
}

INSTANTIATE_TEST_SUITE_P(Files, StepByStep,
                         testing::Values(Start{"whole_pair", fileHolding(kOld)},
                                         // the level's integer cut after its first byte: CARICA reads level 0, and a file
                                         // grown before the write would read level 7
                                         Start{"level_cut_short", fileHolding(kOld).left(40) + '\x07'},
                                         // the score's integer cut after its first byte: CARICA finds no saved game
                                         Start{"score_cut_short", QByteArray("\x2A", 1)},
                                         // every other length a save of an earlier build or another writer may leave
                                         Start{"empty", {}}, Start{"score_only", fileHolding(kOld).left(2)},
                                         Start{"first_record", fileHolding(kOld).left(40)},
                                         Start{"older_pair", fileHolding(kOld).left(42)},
                                         Start{"one_byte_short", fileHolding(kOld).left(79)},
                                         Start{"longer", fileHolding(kOld, 81)}, Start{"two_pages", fileHolding(kOld, 8192)}),
                         [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

struct Limited {
  const char* name;
  int fileSize;  // of the save that is there already
  rlim_t limit;  // what the file may grow to
};

void PrintTo(const Limited& l, std::ostream* os) { *os << l.name; }

class SaveUnderALimit : public InterruptedSave, public testing::WithParamInterface<Limited> {};

TEST_P(SaveUnderALimit, AFailedSalvaKeepsTheEarlierPairForCarica) {
  const Limited& t = GetParam();
  const QByteArray saved = fileHolding(kOld, t.fileSize);
  reachTheNewPair(saved);

  StderrTaken taken;
  {
    savefile::FileSizeLimit limit(t.limit);
    ui::click(c().SALVACAT);
  }
  const std::string said = taken.text();
  EXPECT_EQ(saveFile().toHex(' ').toStdString(), saved.toHex(' ').toStdString());
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("CATENA.dat"), std::string::npos) << said;
  // the player's state and the buttons are as they were
  EXPECT_EQ(c().game.SOMMA, kNew.score);
  EXPECT_EQ(c().game.LV, kNew.level);
  EXPECT_TRUE(c().SALVACAT.enabled());
  EXPECT_TRUE(c().CoNTCAT.enabled());
  EXPECT_TRUE(c().CARCAT.enabled());
  EXPECT_EQ(c().Label3ca.caption(), "80");
  EXPECT_EQ(c().Label10ca.caption(), "4");

  // a later run loads the earlier save
  restart();
  openOptions();
  ui::click(c().CARCAT);
  EXPECT_EQ(c().Label3ca.caption(), "100");
  EXPECT_EQ(c().Label10ca.caption(), "3");
}

INSTANTIATE_TEST_SUITE_P(Files, SaveUnderALimit,
                         testing::Values(
                             // two integers alone, as a save of an earlier build may be: SALVA must grow it
                             Limited{"short_file_cannot_grow", 42, 60},
                             // whole records already there: the level's record lies past the limit
                             Limited{"level_past_the_limit", 80, 30}),
                         [](const testing::TestParamInfo<Limited>& info) { return std::string(info.param.name); });

// The room for the grown file is made, then the write fails as on a full disk: the file
// reads as it did, its size included, and SALVA says so on standard error.
TEST_F(InterruptedSave, AWriteThatFailsAfterTheRoomIsMadeChangesNothing) {
  reachTheNewPair(fileHolding(kOld));
  const QByteArray before = fileHolding(kOld).left(40) + '\x07';
  writeSaveFile(before);

  StderrTaken taken;  // the child's standard error too
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!seccomp::failSystemCall(__NR_pwrite64, ENOSPC)) ::_exit(2);
    ui::click(c().SALVACAT);
    // the player's state and the buttons are as they were
    const bool kept = c().game.SOMMA == kNew.score && c().game.LV == kNew.level && c().SALVACAT.enabled() &&
                      c().Label3ca.caption() == "80" && c().Label10ca.caption() == "4";
    ::_exit(kept ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const std::string text = taken.text();
  ASSERT_TRUE(WIFEXITED(status)) << "the child was stopped by signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "this machine cannot make a write fail on purpose";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "SALVA changed the state or the buttons";
  EXPECT_EQ(describe(saveFile(), before), "the old pair");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find("CATENA.dat"), std::string::npos) << text;
}

}  // namespace
