#include "common/recordfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "support/permissions.h"
#include "support/seccomp.h"
#include "support/savefile.h"

namespace {

class RecordFileTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path(const QString& name = QStringLiteral("score.dat")) const { return dir.filePath(name); }
  QByteArray bytes(const QString& name = QStringLiteral("score.dat")) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void write(const QByteArray& content) const {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
  }
};

TEST_F(RecordFileTest, OpeningCreatesAMissingFileEmpty) {
  {
    vb::RecordFile file(path());
    EXPECT_TRUE(file.isOpen());
    EXPECT_EQ(file.readInt(1), std::optional<std::int16_t>(0));
  }
  EXPECT_TRUE(QFile::exists(path()));
  EXPECT_EQ(bytes().size(), 0);
}

TEST_F(RecordFileTest, WritesLittleEndianAtTheStartOfEachRecordAndKeepsTheRest) {
  QByteArray old(100, '\x55');
  write(old);
  {
    vb::RecordFile file(path());
    ASSERT_TRUE(file.writeInt(1, 6));
    ASSERT_TRUE(file.writeInt(2, -2));
  }
  QByteArray expected = old;
  expected[0] = 0x06;
  expected[1] = 0x00;
  expected[40] = char(0xFE);
  expected[41] = char(0xFF);
  EXPECT_EQ(bytes(), expected);  // same length: never truncated

  vb::RecordFile file(path());
  EXPECT_EQ(file.readInt(1), std::optional<std::int16_t>(6));
  EXPECT_EQ(file.readInt(2), std::optional<std::int16_t>(-2));
  EXPECT_EQ(file.readInt(3), std::optional<std::int16_t>(0x5555));
}

TEST_F(RecordFileTest, AWriteBeyondTheEndFillsTheGapWithZeros) {
  {
    vb::RecordFile file(path());
    ASSERT_TRUE(file.writeInt(2, 32767));
  }
  QByteArray expected(40, '\0');
  expected.append(char(0xFF)).append(char(0x7F));
  EXPECT_EQ(bytes(), expected);
  vb::RecordFile file(path());
  EXPECT_EQ(file.readInt(1), std::optional<std::int16_t>(0));
  EXPECT_EQ(file.readInt(2), std::optional<std::int16_t>(32767));
}

// One integer, as the whole-record call takes it.
std::vector<std::int16_t> one(std::int16_t value) { return {value}; }

TEST_F(RecordFileTest, AWholeRecordWriteGrowsTheFileWithZerosAndKeepsWhatWasThere) {
  write(QByteArray(50, '\x55'));
  {
    vb::RecordFile file(path());
    ASSERT_TRUE(file.writeIntsInWholeRecords(1, one(34)));
    ASSERT_TRUE(file.writeIntsInWholeRecords(2, one(-2)));
  }
  QByteArray expected(50, '\x55');
  expected[0] = 0x22;
  expected[1] = 0x00;
  expected[40] = char(0xFE);
  expected[41] = char(0xFF);
  expected.append(QByteArray(30, '\0'));
  EXPECT_EQ(bytes(), expected);

  // a file already long enough keeps its length
  {
    vb::RecordFile file(path());
    ASSERT_TRUE(file.writeIntsInWholeRecords(1, one(7)));
  }
  expected[0] = 0x07;
  EXPECT_EQ(bytes(), expected);

  vb::RecordFile missing(dir.filePath(QStringLiteral("missing/score.dat")));
  EXPECT_FALSE(missing.writeIntsInWholeRecords(1, one(6)));
}

struct Several {
  const char* name;
  QByteArray before;
  int first;
  std::vector<std::int16_t> values;
  QByteArray after;
};

void PrintTo(const Several& s, std::ostream* os) { *os << s.name; }

// The file as it was, with these integers at the start of their records.
QByteArray with(QByteArray bytes, int first, const std::vector<std::int16_t>& values) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    const int at = (first - 1 + int(k)) * 40;
    bytes[at] = char(std::uint16_t(values[k]) & 0xFF);
    bytes[at + 1] = char(std::uint16_t(values[k]) >> 8);
  }
  return bytes;
}

const QByteArray kFiller(100, '\x55');
const std::int16_t kPair[] = {7, 8};

class SeveralIntegers : public RecordFileTest, public testing::WithParamInterface<Several> {};

TEST_P(SeveralIntegers, GoToTheStartOfTheirRecordsAndEveryOtherByteStays) {
  const Several& t = GetParam();
  write(t.before);
  {
    vb::RecordFile file(path());
    ASSERT_TRUE(file.writeIntsInWholeRecords(t.first, t.values));
  }
  EXPECT_EQ(bytes().toHex(' ').toStdString(), t.after.toHex(' ').toStdString());
  vb::RecordFile file(path());
  for (std::size_t k = 0; k < t.values.size(); ++k)
    EXPECT_EQ(file.readInt(t.first + int(k)), std::optional<std::int16_t>(t.values[k]));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SeveralIntegers,
    testing::Values(
        Several{"empty", {}, 1, {34, 2}, with(QByteArray(80, '\0'), 1, {34, 2})},
        // a score alone, and a pair as written with no whole records: they grow with zeros
        Several{"score_only", QByteArray::fromHex("0C00"), 1, {-2, 32767}, with(QByteArray(80, '\0'), 1, {-2, 32767})},
        Several{"older_pair", kFiller.left(42), 1, {7, 0}, with(kFiller.left(42) + QByteArray(38, '\0'), 1, {7, 0})},
        Several{"long_file", kFiller, 1, {-32768, 9}, with(kFiller, 1, {-32768, 9})},
        Several{"from_record_two", kFiller.left(50), 2, {1, 2, 3}, with(kFiller.left(50) + QByteArray(110, '\0'), 2, {1, 2, 3})},
        Several{"one", kFiller.left(10), 1, {6}, with(kFiller.left(10) + QByteArray(30, '\0'), 1, {6})},
        // cut short by another writer inside an integer: its missing byte comes in with the rest
        Several{"score_cut_short", QByteArray("\x2A", 1), 1, {34, 2}, with(QByteArray(80, '\0'), 1, {34, 2})},
        Several{
            "level_cut_short", kFiller.left(40) + '\x07', 1, {34, 2}, with(kFiller.left(40) + QByteArray(40, '\0'), 1, {34, 2})}),
    [](const testing::TestParamInfo<Several>& info) { return std::string(info.param.name); });

TEST_F(RecordFileTest, SeveralIntegersThatCannotBeWrittenChangeNothing) {
  // no integers, no record 0, no file (for a file-size limit, see UnderAFileSizeLimit)
  write(kFiller);
  {
    vb::RecordFile file(path());
    EXPECT_FALSE(file.writeIntsInWholeRecords(1, {}));
    EXPECT_FALSE(file.writeIntsInWholeRecords(0, kPair));
  }
  EXPECT_EQ(bytes(), kFiller);
  vb::RecordFile missing(dir.filePath(QStringLiteral("missing/score.dat")));
  EXPECT_FALSE(missing.writeIntsInWholeRecords(1, kPair));
}

// Which call a case makes: the pair in whole records, as Catena saves, or one integer
// alone, as Video poker does.
enum class Call { Pair, One };

void PrintTo(Call call, std::ostream* os) { *os << (call == Call::Pair ? "the pair" : "one integer"); }

const std::int16_t kScore = 503;  // 0x01F7: its two bytes differ from each other and from the filler

// The file as the call leaves it, when it is made.
QByteArray saved(Call call, const QByteArray& before) {
  if (call == Call::Pair) return with(before.size() < 80 ? before + QByteArray(80 - before.size(), '\0') : before, 1, {7, 8});
  return with(before.size() < 2 ? QByteArray(2, '\0') : before, 1, {kScore});
}

bool make(Call call, vb::RecordFile& file) { return call == Call::Pair ? file.writeIntsInWholeRecords(1, kPair) : file.writeInt(1, kScore); }

struct Limited {
  const char* name;
  Call call;
  int size;      // of the file before the write
  rlim_t limit;  // the file-size limit
  bool made;
};

void PrintTo(const Limited& l, std::ostream* os) { *os << l.name; }

class UnderAFileSizeLimit : public RecordFileTest, public testing::WithParamInterface<Limited> {};

// The limit is held against where the write really ends: to the end of the last record
// for a file that grows, to the last integer for one long enough.
TEST_P(UnderAFileSizeLimit, AWriteThatEndsWithinItIsMadeAndOneThatPassesItChangesNothing) {
  const Limited& t = GetParam();
  const QByteArray before = kFiller.left(t.size);
  write(before);
  bool made;
  {
    vb::RecordFile file(path());
    savefile::FileSizeLimit limited{t.limit};
    made = make(t.call, file);
  }
  EXPECT_EQ(made, t.made);
  EXPECT_EQ(bytes().toHex(' ').toStdString(), (t.made ? saved(t.call, before) : before).toHex(' ').toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Writes, UnderAFileSizeLimit,
    testing::Values(Limited{"pair_growing_to_the_limit", Call::Pair, 2, 80, true},
                    Limited{"pair_growing_past_it", Call::Pair, 2, 79, false},
                    // two integers alone, as an earlier build saved them, that may not grow to whole records
                    Limited{"pair_of_integers_growing_past_it", Call::Pair, 42, 60, false},
                    Limited{"pair_ending_at_the_limit", Call::Pair, 80, 42, true},
                    Limited{"pair_ending_past_it", Call::Pair, 80, 41, false},
                    // the level's integer past the limit: not even the score is written
                    Limited{"level_past_it", Call::Pair, 80, 30, false},
                    // a file long enough keeps its size: the limit lies past the level's integer
                    Limited{"pair_in_a_long_file", Call::Pair, 80, 60, true},
                    Limited{"score_ending_at_the_limit", Call::One, 2, 2, true},
                    // Video poker's save under a limit of one byte: not even the low byte
                    Limited{"score_ending_past_it", Call::One, 2, 1, false},
                    Limited{"score_growing_past_it", Call::One, 0, 1, false}),
    [](const testing::TestParamInfo<Limited>& info) { return std::string(info.param.name); });

// Makes the call on the file at `path` in a child where the system call numbered `nr`
// fails with `error`: 0 where the call returned true, 1 where it returned false, 2 where
// the system cannot be told to fail the call, -1 where the child did not end by itself.
int makeWhereASystemCallFails(Call call, const QString& path, long nr, int error) {
  const pid_t child = ::fork();
  if (child < 0) {
    ADD_FAILURE() << "no child: " << std::strerror(errno);
    return -1;
  }
  if (child == 0) {
    if (!seccomp::failSystemCall(nr, error)) ::_exit(2);
    vb::RecordFile file(path);
    ::_exit(make(call, file) ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    ADD_FAILURE() << "the child did not end by itself"
                  << (WIFSIGNALED(status) ? ": stopped by signal " + std::to_string(WTERMSIG(status)) : std::string());
    return -1;
  }
  return WEXITSTATUS(status);
}

constexpr const char* kCannotFailACall = "this machine cannot make a system call fail on purpose";

struct Reserving {
  const char* name;
  Call call;
  int size;   // of the file before the write; -1: no file
  int error;  // how the reservation of room on the disk fails
  bool made;
};

void PrintTo(const Reserving& r, std::ostream* os) { *os << r.name; }

class WhenRoomCannotBeReserved : public RecordFileTest, public testing::WithParamInterface<Reserving> {};

// In a child where reserving room fails as this file system makes it fail: one that
// cannot reserve still gets the write, a full disk refuses a file that must grow, and a
// file long enough needs no room.
TEST_P(WhenRoomCannotBeReserved, AFileSystemThatCannotStillGetsTheWriteAndAFullDiskRefusesAGrowth) {
  const Reserving& t = GetParam();
  const QByteArray before = kFiller.left(std::max(t.size, 0));
  if (t.size >= 0) write(before);
  const int made = makeWhereASystemCallFails(t.call, path(), __NR_fallocate, t.error);
  ASSERT_NE(made, -1);
  if (made == 2) GTEST_SKIP() << kCannotFailACall;
  EXPECT_EQ(made, t.made ? 0 : 1);
  EXPECT_EQ(bytes().toHex(' ').toStdString(), (t.made ? saved(t.call, before) : before).toHex(' ').toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Writes, WhenRoomCannotBeReserved,
    testing::Values(Reserving{"pair_in_no_file_where_unsupported", Call::Pair, -1, EOPNOTSUPP, true},
                    Reserving{"pair_in_a_short_file_where_unsupported", Call::Pair, 2, EOPNOTSUPP, true},
                    Reserving{"pair_in_a_short_file_without_the_call", Call::Pair, 41, ENOSYS, true},
                    Reserving{"pair_in_a_short_file_on_a_full_disk", Call::Pair, 2, ENOSPC, false},
                    Reserving{"pair_in_a_long_file_on_a_full_disk", Call::Pair, 80, ENOSPC, true},
                    Reserving{"score_in_an_empty_file_where_unsupported", Call::One, 0, EOPNOTSUPP, true},
                    Reserving{"score_in_an_empty_file_on_a_full_disk", Call::One, 0, ENOSPC, false},
                    Reserving{"score_in_its_file_on_a_full_disk", Call::One, 2, ENOSPC, true}),
    [](const testing::TestParamInfo<Reserving>& info) { return std::string(info.param.name); });

class WhenTheFlushFails : public RecordFileTest, public testing::WithParamInterface<Call> {};

// In a child where the flush to the disk fails: the write before it has been made, so the
// file holds the new integers, and the call says the save did not reach the disk.
TEST_P(WhenTheFlushFails, TheCallReturnsFalseWithTheNewIntegersInTheFile) {
  const QByteArray before = kFiller.left(2);
  write(before);
  const int made = makeWhereASystemCallFails(GetParam(), path(), __NR_fsync, EIO);
  ASSERT_NE(made, -1);
  if (made == 2) GTEST_SKIP() << kCannotFailACall;
  EXPECT_EQ(made, 1) << "a save whose flush failed was reported as made";
  EXPECT_EQ(bytes().toHex(' ').toStdString(), saved(GetParam(), before).toHex(' ').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Writes, WhenTheFlushFails, testing::Values(Call::Pair, Call::One),
                         [](const testing::TestParamInfo<Call>& info) {
                           return std::string(info.param == Call::Pair ? "pair_in_whole_records" : "one_integer");
                         });

TEST_F(RecordFileTest, RecordsThatDoNotLieInOnePageAreRefused) {
  // Records 1 to 102 fill bytes 0 to 4079 of the first page; record 103 crosses into the
  // second, which records 104 to 204 lie in. A refusal must not depend on the file's size.
  const std::int16_t one[] = {5};
  const std::vector<std::int16_t> firstPageAndOne(103, 5);
  for (const int size : {100, 8192}) {
    SCOPED_TRACE(testing::Message() << "a file of " << size << " bytes");
    const QByteArray before = QByteArray(8192, '\x55').left(size);
    write(before);
    {
      vb::RecordFile file(path());
      EXPECT_FALSE(file.writeIntsInWholeRecords(103, one));
      EXPECT_FALSE(file.writeIntsInWholeRecords(102, kPair));
      EXPECT_FALSE(file.writeIntsInWholeRecords(1, firstPageAndOne));
    }
    EXPECT_EQ(bytes(), before);
    {
      vb::RecordFile file(path());
      EXPECT_TRUE(file.writeIntsInWholeRecords(102, one));
      EXPECT_TRUE(file.writeIntsInWholeRecords(104, kPair));
      EXPECT_TRUE(file.writeIntsInWholeRecords(1, std::span(firstPageAndOne).first(102)));
      EXPECT_EQ(file.readInt(102), std::optional<std::int16_t>(5));
      EXPECT_EQ(file.readInt(105), std::optional<std::int16_t>(8));
    }
  }
}

TEST_F(RecordFileTest, SeveralIntegersInAFileThatMayOnlyBeReadChangeNothing) {
  const permissions::Apply asAnyone;
  write(kFiller);
  QFile::setPermissions(path(), QFile::ReadOwner);
  vb::RecordFile readOnly(path());
  if (permissions::mayWrite(path().toStdString())) GTEST_SKIP() << permissions::kStillPasses;
  EXPECT_FALSE(readOnly.writeIntsInWholeRecords(1, kPair));
  EXPECT_EQ(bytes(), kFiller);
}

TEST_F(RecordFileTest, AFileTooShortForTheIntegerReadsZero) {
  for (const QByteArray& content : {QByteArray(), QByteArray("\x07", 1), QByteArray(41, '\x07')}) {
    write(content);
    vb::RecordFile file(path());
    EXPECT_EQ(file.readInt(content.size() > 40 ? 2 : 1), std::optional<std::int16_t>(0)) << content.size();
  }
}

TEST_F(RecordFileTest, FailuresAreReportedNotFatal) {
  // a folder where the file should be
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.dat")));
  {
    vb::RecordFile file(path(QStringLiteral("folder.dat")));
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.readInt(1), std::nullopt);
    EXPECT_FALSE(file.writeInt(1, 6));
  }
  // a missing folder
  vb::RecordFile file(dir.filePath(QStringLiteral("missing/score.dat")));
  EXPECT_FALSE(file.isOpen());
  EXPECT_FALSE(file.writeInt(1, 6));
  EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("missing"))).exists());
}

TEST_F(RecordFileTest, AFolderNobodyMayWriteToGetsNoFile) {
  const permissions::Apply asAnyone;
  const QString locked = dir.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkdir(locked));
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
  const bool stillMayWrite = permissions::mayWriteIn(locked.toStdString());
  if (!stillMayWrite) {
    vb::RecordFile file(locked + QStringLiteral("/score.dat"));
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.readInt(1), std::nullopt);
    EXPECT_FALSE(file.writeInt(1, 6));
  }
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (stillMayWrite) GTEST_SKIP() << permissions::kStillPasses;
  EXPECT_FALSE(QFileInfo::exists(locked + QStringLiteral("/score.dat")));
}

TEST_F(RecordFileTest, ANamedPipeIsNoFileAndNeverHoldsTheCaller) {
  // Opened for reading alone, a pipe would wait for a writer; as root it would open for
  // both. Either way it is not a file of records and the open returns at once.
  for (mode_t mode : {mode_t(0444), mode_t(0666)}) {
    SCOPED_TRACE(mode);
    const QString pipe = path(QStringLiteral("pipe%1.dat").arg(mode));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), mode), 0);
    vb::RecordFile file(pipe);
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.readInt(1), std::nullopt);
    EXPECT_FALSE(file.writeInt(1, 6));
  }
}

TEST_F(RecordFileTest, AReadOnlyFileStillReads) {
  const permissions::Apply asAnyone;
  write(QByteArray("\x14\x00", 2));
  QFile::setPermissions(path(), QFile::ReadOwner);
  vb::RecordFile file(path());
  EXPECT_EQ(file.readInt(1), std::optional<std::int16_t>(20));
  if (permissions::mayWrite(path().toStdString())) GTEST_SKIP() << permissions::kStillPasses;
  EXPECT_FALSE(file.writeInt(1, 6));
  EXPECT_EQ(bytes(), QByteArray("\x14\x00", 2));
}

}  // namespace
