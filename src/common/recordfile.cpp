#include "common/recordfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vb {
namespace {

int openNoWait(const QByteArray& path, int flags) {
  int fd;
  do {
    fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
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
  const auto u = std::uint16_t(value);
  const unsigned char bytes[2] = {static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>(u >> 8)};
  ssize_t put;
  do {
    put = ::pwrite(fd_, bytes, 2, at);
  } while (put < 0 && errno == EINTR);
  // A save the player saw succeed must survive a power cut: the bytes reach the disk
  // before the write counts as done.
  return put == 2 && ::fsync(fd_) == 0;
}

bool RecordFile::writeIntInWholeRecord(int record, std::int16_t value) {
  if (fd_ < 0 || !writable_ || record < 1) return false;
  const off_t end = off_t(record) * kRecordLength;
  struct stat st;
  if (::fstat(fd_, &st) != 0) return false;
  if (st.st_size < end) {
    // The new bytes read as zeros; the write below takes them to the disk with it.
    int grown;
    do {
      grown = ::ftruncate(fd_, end);
    } while (grown < 0 && errno == EINTR);
    if (grown != 0) return false;
  }
  return writeInt(record, value);
}

}  // namespace vb
