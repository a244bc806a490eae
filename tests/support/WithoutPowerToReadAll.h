#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace engine {

/// Root may read and write any file; while this lives, the calling thread may not, nor the threads that it
/// starts meanwhile, and the permissions count.
class WithoutPowerToReadAll {
 public:
  WithoutPowerToReadAll() {
    ::syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct lessened[2] = {saved_[0], saved_[1]};
    lessened[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
    ::syscall(SYS_capset, &header_, lessened);
  }
  WithoutPowerToReadAll(const WithoutPowerToReadAll&) = delete;
  WithoutPowerToReadAll& operator=(const WithoutPowerToReadAll&) = delete;
  ~WithoutPowerToReadAll() { ::syscall(SYS_capset, &header_, saved_); }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

}  // namespace engine
