#pragma once
// A file of fixed 40-byte records numbered from 1, opened for random access.
// Opening creates a missing file, empty, and never truncates an existing one.
// A 16-bit signed little-endian integer is read or written at the start of a record.
// The file is closed when the object goes, so a handler keeps one only while it runs.
// A write counts as done only once its bytes are on the disk.
//
// Only a regular file is used. Anything else of that name (a folder, a named pipe, a
// device) counts as a file that cannot be opened, and opening never waits.

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace vb {

class RecordFile {
 public:
  static constexpr int kRecordLength = 40;

  explicit RecordFile(const QString& path);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // False when the file could not be opened at all (unwritable folder, a folder of
  // that name, ...). A read-only file opens for reading only.
  bool isOpen() const { return fd_ >= 0; }

  // The integer at the start of the record; 0 where the file ends before its two bytes.
  // Nothing when the file is not open or the read failed.
  std::optional<std::int16_t> readInt(int record);

  // Writes the integer at the start of the record and leaves every other byte as it was
  // (a gap before the record reads as zeros). False when nothing could be written.
  bool writeInt(int record, std::int16_t value);

  // The same, for a file that is to hold whole records: where the file ends before the
  // end of this record, it first grows with zeros to hold all of it. Bytes already in
  // the file stay as they are.
  bool writeIntInWholeRecord(int record, std::int16_t value);

  // Writes the integers at the start of records `first`, `first` + 1, ... as one change,
  // in a file that is to hold whole records. The file first grows with zeros, on space
  // taken from the disk there and then, to the end of the last record; growing changes
  // no value a read gives. Then the bytes from the first integer to the end of the last
  // go to the file in a single write, those between the integers as they were, and
  // then to the disk. Bytes outside the integers stay as they are.
  //
  // A kill or a crash of the program at any moment leaves either every old integer or
  // every new one: once the file has room for it, the system does not cut short a write
  // that lies within one 4096-byte page of a regular file, and the integers of the
  // first hundred records lie in the first page. A write that could not be made whole,
  // for want of disk space, past the file-size limit or in a file that may only be
  // read, is not begun: the call returns false with every integer as it was. True only
  // once the new integers are on the disk.
  bool writeIntsInWholeRecords(int first, std::span<const std::int16_t> values);

 private:
  int fd_ = -1;
  bool writable_ = false;
};

}  // namespace vb
