#include "common/recordfile.h"

namespace vb {

RecordFile::RecordFile(const QString& path) : file_(path) {
  if (!file_.open(QIODevice::ReadWrite)) file_.open(QIODevice::ReadOnly);
}

RecordFile::~RecordFile() { file_.close(); }

std::optional<std::int16_t> RecordFile::readInt(int record) {
  if (!file_.isOpen() || record < 1) return std::nullopt;
  const qint64 at = qint64(record - 1) * kRecordLength;
  if (file_.size() < at + 2) return std::int16_t(0);
  if (!file_.seek(at)) return std::nullopt;
  char bytes[2];
  if (file_.read(bytes, 2) != 2) return std::nullopt;
  const auto lo = std::uint8_t(bytes[0]);
  const auto hi = std::uint8_t(bytes[1]);
  return std::int16_t(std::uint16_t(lo | hi << 8));
}

bool RecordFile::writeInt(int record, std::int16_t value) {
  if (!file_.isOpen() || !file_.isWritable() || record < 1) return false;
  const qint64 at = qint64(record - 1) * kRecordLength;
  if (!file_.seek(at)) return false;
  const auto u = std::uint16_t(value);
  const char bytes[2] = {char(u & 0xFF), char(u >> 8)};
  return file_.write(bytes, 2) == 2 && file_.flush();
}

bool RecordFile::writeIntInWholeRecord(int record, std::int16_t value) {
  if (!file_.isOpen() || !file_.isWritable() || record < 1) return false;
  const qint64 end = qint64(record) * kRecordLength;
  if (file_.size() < end && !file_.resize(end)) return false;
  return writeInt(record, value);
}

}  // namespace vb
