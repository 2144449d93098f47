#pragma once
// File permissions that hold for root too. Root passes them through three capabilities
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH and CAP_FOWNER); while an object of this class
// lives, the thread that made it has them no more, so a read-only file or folder is
// refused to it as to anyone. Only the effective set changes: the capabilities come
// back when the object goes. For any other user it changes nothing.

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

namespace permissions {

class Apply {
 public:
  Apply() {
    if (::syscall(SYS_capget, &header_, before_) != 0) return;
    __user_cap_data_struct without[2] = {before_[0], before_[1]};
    without[0].effective &= ~kOverrides;
    dropped_ = ::syscall(SYS_capset, &header_, without) == 0;
  }
  ~Apply() {
    if (dropped_) ::syscall(SYS_capset, &header_, before_);
  }
  Apply(const Apply&) = delete;
  Apply& operator=(const Apply&) = delete;

 private:
  static constexpr __u32 kOverrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER;
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct before_[2] = {};
  bool dropped_ = false;
};

// Whether this thread may write the file, found by opening it for writing: asking the
// system whether it may (access()) answers for the real user with every capability it
// could take back, so root would always hear yes.
inline bool mayWrite(const std::string& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// Whether this thread may make a file in the folder, found by making one and removing it.
inline bool mayWriteIn(const std::string& folder) {
  const std::string probe = folder + "/.probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

inline constexpr const char* kStillPasses = "this user passes file permissions even without the capabilities that let root do so";

}  // namespace permissions
