// A save whose bytes are partly swapped out when they are written, and a kill while the
// system waits for it. The system copies a write's bytes from memory a page at a time;
// where a later page has been swapped out, it puts the earlier bytes into the file and
// then waits for the page to come back, and a kill in that wait leaves them alone there.
// A save must never be left so: the file holds the old pair or the new one.
//
// The test's program arranges it: the allocator hands out memory that crosses from one
// page into the next, the write takes every page of its bytes but the first out of
// memory just before the system call, and userfaultfd holds that page back, so the
// system waits until the test kills the child.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/userfaultfd.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <thread>

#include "common/recordfile.h"
#include "support/forked.h"

namespace {

// Two pages of memory, the second of which the write may take out.
struct Held {
  char* region = nullptr;
  std::size_t page = 0;
  bool place = false;  // the next allocation of up to a page goes across the boundary
  bool drop = false;   // the next write takes its later pages out of memory
  int writes = 0;      // writes that found `drop` set
} held;

// An allocation across the boundary: its first 16 bytes on the first page, the rest on
// the second. 16 keeps it aligned as an allocation must be.
constexpr std::size_t kOnTheFirstPage = 16;

bool isHeld(const void* p) {
  const auto* c = static_cast<const char*>(p);
  return held.region != nullptr && c >= held.region && c < held.region + 2 * held.page;
}

void* allocate(std::size_t n) {
  if (held.place && n <= held.page) {
    held.place = false;
    return held.region + held.page - kOnTheFirstPage;
  }
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}

void release(void* p) {
  if (!isHeld(p)) std::free(p);
}

// The write of the record file, made as the system's own, with the pages of its bytes
// after the first taken out of memory first where they are the held page.
ssize_t positionedWrite(int fd, const void* bytes, std::size_t n, off_t at) {
  if (held.drop && n > 0) {
    held.drop = false;
    ++held.writes;
    const auto first = reinterpret_cast<std::uintptr_t>(bytes) / held.page;
    const auto last = (reinterpret_cast<std::uintptr_t>(bytes) + n - 1) / held.page;
    char* const second = held.region + held.page;
    const auto secondPage = reinterpret_cast<std::uintptr_t>(second) / held.page;
    if (first < secondPage && secondPage <= last) ::madvise(second, held.page, MADV_DONTNEED);
  }
  return ::syscall(SYS_pwrite64, fd, bytes, n, at);
}

}  // namespace

// The allocator of this test program: the C library's, but for the one placed allocation.
void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

extern "C" ssize_t pwrite(int fd, const void* bytes, std::size_t n, off_t at) { return positionedWrite(fd, bytes, n, at); }
extern "C" ssize_t pwrite64(int fd, const void* bytes, std::size_t n, off_t at) { return positionedWrite(fd, bytes, n, at); }

namespace {

const std::int16_t kNewPair[] = {80, 4};

// A save file of two whole records holding score 100 at level 3, cut to this size.
QByteArray oldFile(int size) {
  QByteArray bytes(80, char(0xA5));
  bytes.replace(0, 2, QByteArray::fromHex("6400"));
  bytes.replace(40, 2, QByteArray::fromHex("0300"));
  return bytes.left(size);
}

QByteArray newFile(int size) {
  QByteArray bytes = oldFile(size);
  if (bytes.size() < 80) bytes.append(QByteArray(80 - bytes.size(), '\0'));
  bytes.replace(0, 2, QByteArray::fromHex("5000"));
  bytes.replace(40, 2, QByteArray::fromHex("0400"));
  return bytes;
}

// What the child tells: the write waits for memory, the call has ended, or the test
// cannot be made here.
enum : char { kWaits = 'w', kEnded = 'e', kCannot = 'c' };

// In the child: hold the second page back with userfaultfd, and tell `parent` when a
// fault on it waits. False, with errno, where this machine does not allow it.
bool holdTheSecondPage(int parent) {
  const int uffd = int(::syscall(SYS_userfaultfd, O_CLOEXEC));
  if (uffd < 0) return false;
  uffdio_api api{};
  api.api = UFFD_API;
  if (::ioctl(uffd, UFFDIO_API, &api) != 0) return false;
  held.page = std::size_t(::sysconf(_SC_PAGESIZE));
  void* region = ::mmap(nullptr, 2 * held.page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (region == MAP_FAILED) return false;
  held.region = static_cast<char*>(region);
  std::memset(held.region, 0, 2 * held.page);  // both pages in memory until the write
  uffdio_register hold{};
  hold.range.start = reinterpret_cast<std::uintptr_t>(held.region + held.page);
  hold.range.len = held.page;
  hold.mode = UFFDIO_REGISTER_MODE_MISSING;
  if (::ioctl(uffd, UFFDIO_REGISTER, &hold) != 0) return false;
  std::thread([uffd, parent] {
    pollfd ready{uffd, POLLIN, 0};
    while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
    uffd_msg message{};
    if (::read(uffd, &message, sizeof message) == ssize_t(sizeof message) && message.event == UFFD_EVENT_PAGEFAULT) {
      const char waits = kWaits;
      (void)!::write(parent, &waits, 1);
    }
    for (;;) ::pause();  // the page never comes back
  }).detach();
  return true;
}

struct Start {
  const char* name;
  int size;  // of the save file the new pair is written over
};

void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

class MissingPage : public testing::TestWithParam<Start> {
 protected:
  QTemporaryDir dir;
  QString path() const { return dir.filePath(QStringLiteral("CATENA.dat")); }
  QByteArray bytes() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_P(MissingPage, AKillWhileTheWriteWaitsForMemoryLeavesTheOldPairOrTheNew) {
  const int size = GetParam().size;
  {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(oldFile(size));
  }
  int told[2];
  ASSERT_EQ(::pipe(told), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(told[0]);
    if (!holdTheSecondPage(told[1])) {
      const int why = errno;
      const char cannot = kCannot;
      (void)!::write(told[1], &cannot, 1);
      (void)!::write(told[1], &why, sizeof why);
      ::_exit(2);
    }
    vb::RecordFile file(path());
    held.place = held.drop = true;
    const bool saved = file.writeIntsInWholeRecords(1, kNewPair);
    const char said[] = {kEnded, char(saved), char(held.writes)};
    (void)!::write(told[1], said, sizeof said);
    ::_exit(0);
  }
  ::close(told[1]);
  forked::Child running{child};
  pollfd heard{told[0], POLLIN, 0};
  ASSERT_EQ(::poll(&heard, 1, 20000), 1) << "the write neither ended nor waited";
  char what = 0;
  ASSERT_EQ(::read(told[0], &what, 1), 1);
  if (what == kCannot) {
    int why = 0;
    (void)!::read(told[0], &why, sizeof why);
    ::close(told[0]);
    GTEST_SKIP() << "this process may not hold a page of its memory back (userfaultfd: " << std::strerror(why)
                 << ")";
  }
  if (what == kWaits) {
    ::kill(child, SIGKILL);  // while the system waits for the page
  } else {
    char rest[2] = {};
    ASSERT_EQ(::read(told[0], rest, sizeof rest), ssize_t(sizeof rest));
    EXPECT_TRUE(rest[0]) << "the save was refused";
    EXPECT_EQ(rest[1], 1) << "the save made no write";
  }
  ::close(told[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  running.reaped();

  const QByteArray now = bytes();
  EXPECT_TRUE(now == oldFile(size) || now == newFile(size))
      << (what == kWaits ? "killed while the write waited: " : "") << now.toHex(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, MissingPage,
                         testing::Values(
                             // the 42 bytes from score to level are written
                             Start{"whole_pair", 80},
                             // the file grows to two whole records in the same write
                             Start{"older_pair", 42}),
                         [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

}  // namespace
