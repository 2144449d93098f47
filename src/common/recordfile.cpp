#include "common/recordfile.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace vb {
namespace {

int openNoWait(const QByteArray& path, int flags) {
  int fd;
  do {
    fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

constexpr off_t kPage = 4096;

// The bytes of one write, all in one page of memory (see the header).
struct alignas(kPage) Page {
  unsigned char bytes[kPage] = {};
};

// Whether a file may reach this size under the process's file-size limit.
bool withinSizeLimit(off_t size) {
  rlimit limit;
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
  return rlim_t(size) <= limit.rlim_cur;
}

// A 16-bit integer as its two bytes, low byte first.
void putInt(unsigned char* at, std::int16_t value) {
  const auto u = std::uint16_t(value);
  at[0] = static_cast<unsigned char>(u & 0xFF);
  at[1] = static_cast<unsigned char>(u >> 8);
}

// Writes `length` bytes from the start of the page at `at` in the file, as one write,
// then takes the file to the disk; refused, with the file as it was, where the write
// would be cut short by the file-size limit or the disk has no room for it.
bool writeFromPage(int fd, const Page& page, off_t at, std::size_t length) {
  // Past the file-size limit the system would cut the write short.
  if (!withinSizeLimit(at + off_t(length))) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  if (st.st_size < at + off_t(length)) {
    // Room on the disk first, without changing the file's size, so that the write cannot
    // end short on a full disk. A file system that cannot reserve room gets the write
    // all the same.
    int reserved;
    do {
      reserved = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, at, off_t(length));
    } while (reserved != 0 && errno == EINTR);
    if (reserved != 0 && errno != EOPNOTSUPP && errno != ENOSYS) return false;
  }
  ssize_t put;
  do {
    put = ::pwrite(fd, page.bytes, length, at);
  } while (put < 0 && errno == EINTR);
  // A save the player saw succeed must survive a power cut: the bytes reach the disk
  // before the write counts as done.
  return put == ssize_t(length) && ::fsync(fd) == 0;
}

}  // namespace

RecordFile::RecordFile(const QString& path) {
  const QByteArray name = path.toLocal8Bit();
  if (name.isEmpty()) return;
  // Read and write, creating the file when missing; a file we may only read opens for
  // reading. O_NONBLOCK keeps a named pipe from holding the window until a writer comes.
  fd_ = openNoWait(name, O_RDWR | O_CREAT);
  writable_ = fd_ >= 0;
  if (fd_ < 0 && (errno == EACCES || errno == EROFS)) fd_ = openNoWait(name, O_RDONLY);
  if (fd_ < 0) return;
  struct stat st;
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    writable_ = false;
    return;
  }
  const int fl = ::fcntl(fd_, F_GETFL);
  if (fl >= 0) ::fcntl(fd_, F_SETFL, fl & ~O_NONBLOCK);
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::int16_t> RecordFile::readInt(int record) {
  if (fd_ < 0 || record < 1) return std::nullopt;
  const off_t at = off_t(record - 1) * kRecordLength;
  unsigned char bytes[2];
  ssize_t got;
  do {
    got = ::pread(fd_, bytes, 2, at);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return std::nullopt;
  if (got < 2) return std::int16_t(0);  // the file ends before the integer
  return std::int16_t(std::uint16_t(bytes[0] | bytes[1] << 8));
}

bool RecordFile::writeInt(int record, std::int16_t value) {
  if (fd_ < 0 || !writable_ || record < 1) return false;
  const auto page = std::make_unique<Page>();
  putInt(page->bytes, value);
  return writeFromPage(fd_, *page, off_t(record - 1) * kRecordLength, 2);
}

bool RecordFile::writeIntsInWholeRecords(int first, std::span<const std::int16_t> values) {
  if (fd_ < 0 || !writable_ || first < 1 || values.empty()) return false;
  const off_t start = off_t(first - 1) * kRecordLength;
  const off_t end = start + off_t(values.size()) * kRecordLength;  // end of the last record
  // Only a write within one page is made whole or not at all; these records must lie in
  // one. So the write's bytes also fit the one page of memory they are taken from.
  if (start / kPage != (end - 1) / kPage) return false;
  struct stat st;
  if (::fstat(fd_, &st) != 0) return false;
  // A file long enough keeps its size: the write runs from the first integer to the end
  // of the last. A shorter one grows in that same write, which then runs to the end of
  // the last record, so that the file never holds the growth without the integers.
  const off_t length = st.st_size < end ? end - start : off_t(values.size() - 1) * kRecordLength + 2;

  // The bytes as they are in the file, zeros past its end, with the integers put in.
  const auto page = std::make_unique<Page>();
  for (off_t have = 0; have < length;) {
    const ssize_t got = ::pread(fd_, page->bytes + have, std::size_t(length - have), start + have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;  // the end of the file
    have += got;
  }
  for (std::size_t k = 0; k < values.size(); ++k) putInt(page->bytes + k * kRecordLength, values[k]);
  return writeFromPage(fd_, *page, start, std::size_t(length));
}

}  // namespace vb
