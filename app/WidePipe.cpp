#include "WidePipe.h"

#include <fcntl.h>
#include <sys/stat.h>

void widenPipe(int fd) noexcept {
#ifdef F_SETPIPE_SZ
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode)) return;
  constexpr int kPipeBytes = 1 << 20;   // the most an unprivileged process may ask by default
  fcntl(fd, F_SETPIPE_SZ, kPipeBytes);  // a refusal leaves the pipe as it was, which still works
#else
  (void)fd;
#endif
}
