#include "engine/storage/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace engine {
namespace {

/// Unlike `strerror`, it may be asked on any thread, as sounds are decoded on one of their own.
std::string cannotBeRead(int error) {
  return "cannot be read: " + std::system_category().message(error);
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file, std::string* whyNot,
                                    std::size_t limit) {
  const auto fail = [whyNot](std::string why) -> std::optional<std::string> {
    if (whyNot) *whyNot = std::move(why);
    return std::nullopt;
  };
  // Not blocking, for a pipe in its place.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (descriptor < 0) {
    return fail(errno == ENOENT || errno == ENOTDIR ? std::string(kNoSuchFile) : cannotBeRead(errno));
  }
  struct stat status {};
  const bool isKnown = ::fstat(descriptor, &status) == 0;
  // A folder refuses to be read at once; a device or a pipe could go on for ever.
  if (!isKnown || !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))) {
    ::close(descriptor);
    return fail("cannot be read: it is not a file");
  }
  std::string bytes;
  bytes.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)), limit));
  int readError = 0;
  for (char buffer[65536]; bytes.size() < limit;) {
    const ssize_t count = ::read(descriptor, buffer, std::min(sizeof buffer, limit - bytes.size()));
    if (count == 0) break;
    if (count > 0) bytes.append(buffer, static_cast<std::size_t>(count));
    if (count < 0 && errno != EINTR) {
      readError = errno;
      break;
    }
  }
  ::close(descriptor);
  if (readError != 0) return fail(cannotBeRead(readError));
  return bytes;
}

}  // namespace engine
