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
  // (a gap before the record reads as zeros). Made as every write of this class is (see
  // below): refused, with false and the file as it was, where its two bytes would pass
  // the file-size limit, the disk has no room for them or the file may only be read;
  // true only once they are on the disk. Its two bytes always lie within one page of the
  // file, since a record starts at a multiple of 8.
  bool writeInt(int record, std::int16_t value);

  // Writes the integers at the start of records `first`, `first` + 1, ... in a file that
  // is to hold whole records, as one write to the file: the bytes from the first integer
  // to the end of the last, those between the integers as they were. Where the file ends
  // before the last record does, that write also runs to the end of the last record,
  // with zeros past the file's old end, so the file grows in the same write; room for it
  // is reserved on the disk before, where the file system can. Then the file goes to the
  // disk. No byte outside the integers changes and the file never shrinks. (Growing past
  // the end of a file that stops inside the integer of a record before `first` makes that
  // integer read with its missing byte as zero.)
  //
  // Refused, with false and the file as it was: records that do not lie within one
  // 4096-byte page of the file (records 1 to 102 lie in the first), a write the file-size
  // limit would cut short, a disk with no room for the growth, a file that may only be
  // read.
  //
  // Every write of this class, this one and writeInt's, is made the same way: the checks
  // above, then one positioned write whose bytes all come from one 4096-byte page of
  // memory, then the flush to the disk. On Linux, for the calls it accepts, a kill of the
  // program at any moment leaves the file as it was, its size included, or holding every
  // new integer: the system neither cuts short nor half-makes a write to a regular file
  // that lies within one page of the file, a write that fails has changed nothing, and a
  // write's bytes are taken from memory as a whole. That last needs the one page of
  // memory: the system copies a write a page of memory at a time, and where a later page
  // is not in memory (swapped out, say) it waits for it with the earlier part already in
  // the file, so a kill in that wait would leave that part alone. True only once the new
  // integers are on the disk. Should the file fail to reach the disk after the write, the
  // call returns false with the new integers, all of them, in the file.
  bool writeIntsInWholeRecords(int first, std::span<const std::int16_t> values);

 private:
  int fd_ = -1;
  bool writable_ = false;
};

}  // namespace vb
