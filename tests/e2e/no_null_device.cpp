// A system without the null device (a chroot or a container without
// /dev/null), for a program loaded with this library ahead of the C library
// (LD_PRELOAD): opening /dev/null fails as it would there, with ENOENT;
// every other file opens as usual. Built with NO_MEMORY_FILE, a system
// without memory files too (a kernel before 3.17): memfd_create fails with
// ENOSYS.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace {

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);

bool IsNullDevice(const char* path) { return path != nullptr && std::strcmp(path, "/dev/null") == 0; }

// The mode that follows the flags, when they create a file.
mode_t ModeAfter(int flags, va_list args) {
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

int Opened(const char* name, const char* path, int flags, mode_t mode) {
  if (IsNullDevice(path)) {
    errno = ENOENT;
    return -1;
  }
  return reinterpret_cast<Open>(dlsym(RTLD_NEXT, name))(path, flags, mode);
}

int OpenedAt(const char* name, int dir, const char* path, int flags, mode_t mode) {
  if (IsNullDevice(path)) {
    errno = ENOENT;
    return -1;
  }
  return reinterpret_cast<OpenAt>(dlsym(RTLD_NEXT, name))(dir, path, flags, mode);
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeAfter(flags, args);
  va_end(args);
  return Opened("open", path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeAfter(flags, args);
  va_end(args);
  return Opened("open64", path, flags, mode);
}

extern "C" int openat(int dir, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeAfter(flags, args);
  va_end(args);
  return OpenedAt("openat", dir, path, flags, mode);
}

extern "C" int openat64(int dir, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeAfter(flags, args);
  va_end(args);
  return OpenedAt("openat64", dir, path, flags, mode);
}

#ifdef NO_MEMORY_FILE
extern "C" int memfd_create(const char*, unsigned) {
  errno = ENOSYS;
  return -1;
}
#endif
