#include "common/recordfile.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace vb {
namespace {

int openNoWait(const QByteArray& path, int flags) {
  int fd;
  do {
    fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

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
  const off_t at = off_t(record - 1) * kRecordLength;
  unsigned char bytes[2];
  putInt(bytes, value);
  ssize_t put;
  do {
    put = ::pwrite(fd_, bytes, 2, at);
  } while (put < 0 && errno == EINTR);
  // A save the player saw succeed must survive a power cut: the bytes reach the disk
  // before the write counts as done.
  return put == 2 && ::fsync(fd_) == 0;
}

bool RecordFile::writeIntInWholeRecord(int record, std::int16_t value) { return writeIntsInWholeRecords(record, {&value, 1}); }

bool RecordFile::writeIntsInWholeRecords(int first, std::span<const std::int16_t> values) {
  if (fd_ < 0 || !writable_ || first < 1 || values.empty()) return false;
  const off_t start = off_t(first - 1) * kRecordLength;
  const off_t span = off_t(values.size() - 1) * kRecordLength + 2;  // first integer to the end of the last
  const off_t end = start + off_t(values.size()) * kRecordLength;   // end of the last record
  struct stat st;
  if (::fstat(fd_, &st) != 0) return false;
  // Past the file-size limit the system would cut the write short, or stop the program.
  if (!withinSizeLimit(st.st_size < end ? end : start + span)) return false;
  if (st.st_size < end) {
    // Room first, allocated rather than a hole, so the one write below cannot end short
    // on a full disk. The new bytes read as zeros, as the missing ones did.
    int grown;
    do {
      grown = ::posix_fallocate(fd_, st.st_size, end - st.st_size);
    } while (grown == EINTR);
    if (grown != 0) return false;
  }

  std::vector<unsigned char> bytes(std::size_t(span), 0);
  for (std::size_t have = 0; have < bytes.size();) {
    const ssize_t got = ::pread(fd_, bytes.data() + have, bytes.size() - have, start + off_t(have));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;  // the file ended early after all: zeros there
    have += std::size_t(got);
  }
  for (std::size_t k = 0; k < values.size(); ++k) putInt(&bytes[k * kRecordLength], values[k]);
  ssize_t put;
  do {
    put = ::pwrite(fd_, bytes.data(), bytes.size(), start);
  } while (put < 0 && errno == EINTR);
  return put == span && ::fsync(fd_) == 0;
}

}  // namespace vb
