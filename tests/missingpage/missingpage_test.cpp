// A save whose bytes are partly swapped out when they are written, and a kill while the
// system waits for them. The system copies a write's bytes from memory a page at a time;
// where a later page has been swapped out, it puts the earlier bytes into the file and
// then waits for the page to come back, and a kill in that wait leaves them alone there.
// A save must never be left so: the file holds the old pair or the new one.
//
// The test's program arranges it in a child. Two pages of memory stand ready, and the
// allocator hands the next allocation, plain or aligned, out of them as near the end of
// the first page as its alignment allows: 16 bytes before the boundary for a plain one,
// 64 for an alignment of 64, none for an alignment of a whole page, which starts it at
// the second page. The write of the record file is this program's own: it tells the
// test when its bytes cross from one page of memory into the next, wherever they lie
// (heap, stack or static), and where they cross into the second of the two pages it
// takes that page out of memory just before the system call, while userfaultfd holds it
// back, so that the system waits until the test kills the child.
//
// On today's record file the save's bytes are a page of their own, aligned to a page: the
// allocation starts at the second page, the write never crosses and ends, and the file
// holds the new pair. Aligned to 64 bytes, the 80-byte write of the file that grows would
// cross; aligned to 32, both writes would. The test then fails on the crossing and, where
// the page is held back, on the half-made file the kill leaves.
//
// Where this process may not use userfaultfd, the child still places the allocation and
// the test still checks that the write's bytes do not cross a page and that the save is
// made; it is then reported as skipped, since no page was held back.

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
#include <algorithm>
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

// What the child tells the test, in this order: that it may not hold a page back (then
// errno), that the save's bytes crossed a page of memory, then that the write waits for
// memory or that the call has ended (then its result and the number of writes it made).
enum : char { kCannot = 'c', kCrossed = 'x', kWaits = 'w', kEnded = 'e' };

// Two pages of memory, the second of which may be held back.
struct Held {
  char* region = nullptr;
  std::size_t page = 0;
  bool holding = false;  // userfaultfd holds the second page back once it is out of memory
  bool place = false;    // the next allocation that fits is placed near the boundary
  bool watch = false;    // the writes are the save's
  int writes = 0;        // the save's writes
  int told = -1;         // the pipe to the test
} held;

void tell(const void* what, std::size_t n) { (void)!::write(held.told, what, n); }
void tell(char what) { tell(&what, 1); }

bool isHeld(const void* p) {
  const auto* c = static_cast<const char*>(p);
  return held.region != nullptr && c >= held.region && c < held.region + 2 * held.page;
}

// The placed allocation: as near the end of the first page as its alignment allows, so
// that all but the alignment's worth of bytes lie on the second page. An alignment of a
// whole page starts it at the second page. Nothing where no placement is asked for or
// the allocation does not fit.
void* placed(std::size_t n, std::size_t align) {
  if (!held.place || align > held.page) return nullptr;
  const std::size_t onTheFirstPage = align % held.page;
  if (n > held.page + onTheFirstPage) return nullptr;
  held.place = false;
  return held.region + held.page - onTheFirstPage;
}

void* allocate(std::size_t n, std::size_t align) {
  if (void* p = placed(n, align)) return p;
  void* p = nullptr;
  if (::posix_memalign(&p, std::max(align, sizeof(void*)), n == 0 ? 1 : n) == 0) return p;
  throw std::bad_alloc();
}

void* allocateOrNull(std::size_t n, std::size_t align) noexcept {
  try {
    return allocate(n, align);
  } catch (...) {
    return nullptr;
  }
}

void release(void* p) {
  if (!isHeld(p)) std::free(p);
}

constexpr std::size_t kPlain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

// The write of the record file, made as the system's own. Each of the save's writes
// tells the test when its bytes cross from one page of memory into the next, and where
// they cross into the held page, takes that page out of memory first.
ssize_t positionedWrite(int fd, const void* bytes, std::size_t n, off_t at) {
  if (held.watch && n > 0) {
    ++held.writes;
    const auto from = reinterpret_cast<std::uintptr_t>(bytes);
    const auto first = from / held.page;
    const auto last = (from + n - 1) / held.page;
    if (first != last) {
      tell(kCrossed);
      const auto second = reinterpret_cast<std::uintptr_t>(held.region + held.page) / held.page;
      if (held.holding && first < second && second <= last) ::madvise(held.region + held.page, held.page, MADV_DONTNEED);
    }
  }
  return ::syscall(SYS_pwrite64, fd, bytes, n, at);
}

}  // namespace

// The allocator of this test program: the C library's, but for the one placed allocation.
void* operator new(std::size_t n) { return allocate(n, kPlain); }
void* operator new[](std::size_t n) { return allocate(n, kPlain); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocateOrNull(n, kPlain); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocateOrNull(n, kPlain); }
void* operator new(std::size_t n, std::align_val_t a) { return allocate(n, std::size_t(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocate(n, std::size_t(a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return allocateOrNull(n, std::size_t(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return allocateOrNull(n, std::size_t(a));
}
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }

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

// In the child: the two pages, both in memory. False where they cannot be had.
bool readyTwoPages() {
  held.page = std::size_t(::sysconf(_SC_PAGESIZE));
  void* region = ::mmap(nullptr, 2 * held.page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (region == MAP_FAILED) return false;
  held.region = static_cast<char*>(region);
  std::memset(held.region, 0, 2 * held.page);  // both pages in memory until the write
  return true;
}

// In the child: userfaultfd holds the second page back once it is out of memory, and
// tells the test when a fault on it waits. False, with errno, where this process may not
// use it.
bool holdTheSecondPage() {
  const int uffd = int(::syscall(SYS_userfaultfd, O_CLOEXEC));
  if (uffd < 0) return false;
  uffdio_api api{};
  api.api = UFFD_API;
  if (::ioctl(uffd, UFFDIO_API, &api) != 0) return false;
  uffdio_register hold{};
  hold.range.start = reinterpret_cast<std::uintptr_t>(held.region + held.page);
  hold.range.len = held.page;
  hold.mode = UFFDIO_REGISTER_MODE_MISSING;
  if (::ioctl(uffd, UFFDIO_REGISTER, &hold) != 0) return false;
  std::thread([uffd] {
    pollfd ready{uffd, POLLIN, 0};
    while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
    uffd_msg message{};
    if (::read(uffd, &message, sizeof message) == ssize_t(sizeof message) && message.event == UFFD_EVENT_PAGEFAULT) tell(kWaits);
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
    held.told = told[1];
    if (!readyTwoPages()) ::_exit(2);
    held.holding = holdTheSecondPage();
    if (!held.holding) {
      const int why = errno;
      tell(kCannot);
      tell(&why, sizeof why);
    }
    vb::RecordFile file(path());
    held.place = held.watch = true;
    const bool saved = file.writeIntsInWholeRecords(1, kNewPair);
    held.watch = false;
    const char said[] = {kEnded, char(saved), char(held.writes)};
    tell(said, sizeof said);
    ::_exit(0);
  }
  ::close(told[1]);
  forked::Child running{child};
  bool mayHold = true;
  int why = 0;  // errno, where no page could be held back
  bool crossed = false;
  char what = 0;
  while (what != kWaits && what != kEnded) {
    pollfd heard{told[0], POLLIN, 0};
    ASSERT_EQ(::poll(&heard, 1, 20000), 1) << "the write neither ended nor waited";
    ASSERT_EQ(::read(told[0], &what, 1), 1) << "the child ended before the write";
    if (what == kCannot) {
      mayHold = false;
      ASSERT_EQ(::read(told[0], &why, sizeof why), ssize_t(sizeof why));
    }
    if (what == kCrossed) crossed = true;
  }
  if (what == kWaits) {
    ::kill(child, SIGKILL);  // while the system waits for the page
  } else {
    char rest[2] = {};
    ASSERT_EQ(::read(told[0], rest, sizeof rest), ssize_t(sizeof rest));
    EXPECT_TRUE(rest[0]) << "the save was refused";
    EXPECT_EQ(rest[1], 1) << "the save made other than one write";
  }
  ::close(told[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  running.reaped();

  EXPECT_FALSE(crossed) << "the save's bytes crossed from one page of memory into the next";
  const QByteArray now = bytes();
  EXPECT_TRUE(now == oldFile(size) || now == newFile(size))
      << (what == kWaits ? "killed while the write waited: " : "") << now.toHex(' ').toStdString();
  if (!mayHold && !HasFailure())
    GTEST_SKIP() << "no page was held back, as this process may not use userfaultfd (" << std::strerror(why)
                 << "); only where the save's bytes lie and the saved file were checked";
}

INSTANTIATE_TEST_SUITE_P(Files, MissingPage,
                         testing::Values(
                             // the 42 bytes from score to level are written
                             Start{"whole_pair", 80},
                             // the file grows to two whole records in the same write
                             Start{"older_pair", 42}),
                         [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

}  // namespace
