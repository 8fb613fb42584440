// Preloaded into a game process (LD_PRELOAD) to kill it at a chosen file sync, or to make its
// Nth file or database operation fail, on the files under one or more folders only:
//
//   EW_SHIM_DIRS=/a:/b          the folders watched (absolute, without links); nothing else is
//                               touched
//   EW_SHIM_KILL_AT_SYNC=N      SIGKILL at the Nth fsync/fdatasync of a watched file or folder
//   EW_SHIM_KILL_AFTER=1        ... once that sync has returned (default: just before it)
//   EW_SHIM_FAIL_AT=N           the Nth operation fails (open for writing, write, sync,
//                               truncate, rename, unlink, mkdir, a temporary's creation; with
//                               EW_SHIM_FAIL_READS=1 reads as well)
//   EW_SHIM_FAIL_ERRNO=ENOSPC   or EIO, EROFS, EACCES
//   EW_SHIM_FAIL_ALWAYS=1       ... and every operation after it (default: that one only)
//   EW_SHIM_REPORT=FILE         appends "syncs S ops O failed F" at exit
//
// Only what a process does through the C library is seen, which is all the game and SQLite do
// on these files (SQLite's shared-memory index is mapped, and its writes are not operations).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#define MAX_DIRS 4
#define MAX_FDS 65536

static char g_dirs[MAX_DIRS][PATH_MAX];
static size_t g_dir_len[MAX_DIRS];
static int g_dir_count;
static unsigned char g_watched[MAX_FDS];
static long g_kill_at_sync, g_fail_at;
static int g_kill_after, g_fail_always, g_fail_reads, g_fail_errno = ENOSPC;
static long g_syncs, g_ops, g_failed;
static const char* g_report;
static int g_ready;

static int (*real_open)(const char*, int, ...);
static int (*real_open64)(const char*, int, ...);
static int (*real_openat)(int, const char*, int, ...);
static int (*real_openat64)(int, const char*, int, ...);
static int (*real_mkostemp)(char*, int);
static int (*real_mkstemp)(char*);
static int (*real_close)(int);
static ssize_t (*real_write)(int, const void*, size_t);
static ssize_t (*real_pwrite)(int, const void*, size_t, off_t);
static ssize_t (*real_pwrite64)(int, const void*, size_t, off_t);
static ssize_t (*real_writev)(int, const struct iovec*, int);
static ssize_t (*real_read)(int, void*, size_t);
static ssize_t (*real_pread)(int, void*, size_t, off_t);
static ssize_t (*real_pread64)(int, void*, size_t, off_t);
static int (*real_fsync)(int);
static int (*real_fdatasync)(int);
static int (*real_ftruncate)(int, off_t);
static int (*real_ftruncate64)(int, off_t);
static int (*real_rename)(const char*, const char*);
static int (*real_renameat)(int, const char*, int, const char*);
static int (*real_unlink)(const char*);
static int (*real_unlinkat)(int, const char*, int);
static int (*real_mkdir)(const char*, mode_t);

// The C library's own function, looked up on first use (a library's constructor may call in
// before this one's has run).
static void* Resolve(void** slot, const char* name) {
  if (!*slot) *slot = dlsym(RTLD_NEXT, name);
  return *slot;
}
#define REAL(name) ((__typeof__(real_##name))Resolve((void**)&real_##name, #name))

static long EnvLong(const char* name) {
  const char* v = getenv(name);
  return v ? strtol(v, NULL, 10) : 0;
}

static void Report(void) {
  if (!g_report) return;
  char line[128];
  int n = snprintf(line, sizeof line, "syncs %ld ops %ld failed %ld\n", g_syncs, g_ops, g_failed);
  int fd = REAL(open)(g_report, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (REAL(write)(fd, line, (size_t)n) < 0) {
  }
  REAL(close)(fd);
}

__attribute__((constructor)) static void Init(void) {
  const char* dirs = getenv("EW_SHIM_DIRS");
  if (dirs) {
    const char* p = dirs;
    while (*p && g_dir_count < MAX_DIRS) {
      const char* end = strchr(p, ':');
      size_t len = end ? (size_t)(end - p) : strlen(p);
      if (len > 0 && len < PATH_MAX) {
        memcpy(g_dirs[g_dir_count], p, len);
        while (len > 1 && g_dirs[g_dir_count][len - 1] == '/') --len;
        g_dirs[g_dir_count][len] = 0;
        g_dir_len[g_dir_count] = len;
        ++g_dir_count;
      }
      if (!end) break;
      p = end + 1;
    }
  }
  g_kill_at_sync = EnvLong("EW_SHIM_KILL_AT_SYNC");
  g_kill_after = EnvLong("EW_SHIM_KILL_AFTER") != 0;
  g_fail_at = EnvLong("EW_SHIM_FAIL_AT");
  g_fail_always = EnvLong("EW_SHIM_FAIL_ALWAYS") != 0;
  g_fail_reads = EnvLong("EW_SHIM_FAIL_READS") != 0;
  const char* e = getenv("EW_SHIM_FAIL_ERRNO");
  if (e && strcmp(e, "EIO") == 0) g_fail_errno = EIO;
  if (e && strcmp(e, "EROFS") == 0) g_fail_errno = EROFS;
  if (e && strcmp(e, "EACCES") == 0) g_fail_errno = EACCES;
  g_report = getenv("EW_SHIM_REPORT");
  if (g_report) atexit(Report);
  g_ready = 1;
}

// Whether an absolute or relative path names a watched folder or something in it.
static int Watched(const char* path) {
  if (!g_ready || !path || g_dir_count == 0) return 0;
  char full[PATH_MAX];
  if (path[0] != '/') {
    if (!getcwd(full, sizeof full)) return 0;
    size_t n = strlen(full);
    if (n + 1 + strlen(path) >= sizeof full) return 0;
    full[n] = '/';
    strcpy(full + n + 1, path);
    path = full;
  }
  for (int i = 0; i < g_dir_count; ++i)
    if (strncmp(path, g_dirs[i], g_dir_len[i]) == 0 &&
        (path[g_dir_len[i]] == 0 || path[g_dir_len[i]] == '/'))
      return 1;
  return 0;
}

static int WatchedAt(int dirfd, const char* path) {
  if (path && path[0] != '/' && dirfd != AT_FDCWD) {
    // Relative to a folder descriptor: watched when that folder is.
    return dirfd >= 0 && dirfd < MAX_FDS && g_watched[dirfd];
  }
  return Watched(path);
}

static int WatchedFd(int fd) {
  return g_ready && fd >= 0 && fd < MAX_FDS && g_watched[fd];
}

static void Track(int fd, int on) {
  if (fd >= 0 && fd < MAX_FDS) g_watched[fd] = (unsigned char)on;
}

// Counts one operation; true when it must fail (errno is set then).
static int Fails(void) {
  long n = __atomic_add_fetch(&g_ops, 1, __ATOMIC_SEQ_CST);
  if (g_fail_at <= 0) return 0;
  if (n == g_fail_at || (g_fail_always && n > g_fail_at)) {
    __atomic_add_fetch(&g_failed, 1, __ATOMIC_SEQ_CST);
    errno = g_fail_errno;
    return 1;
  }
  return 0;
}

static int Writes(int flags) {
  return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

static int OpenCommon(int (*real)(const char*, int, ...), const char* path, int flags,
                      mode_t mode) {
  int watched = Watched(path);
  if (watched && Writes(flags) && Fails()) return -1;
  int fd = real(path, flags, mode);
  if (fd >= 0) Track(fd, watched);
  return fd;
}

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list ap;
    va_start(ap, flags);
    mode = (mode_t)va_arg(ap, int);
    va_end(ap);
  }
  return OpenCommon(REAL(open), path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list ap;
    va_start(ap, flags);
    mode = (mode_t)va_arg(ap, int);
    va_end(ap);
  }
  return OpenCommon(REAL(open64), path, flags, mode);
}

static int OpenAtCommon(int (*real)(int, const char*, int, ...), int dirfd, const char* path,
                        int flags, mode_t mode) {
  int watched = WatchedAt(dirfd, path);
  if (watched && Writes(flags) && Fails()) return -1;
  int fd = real(dirfd, path, flags, mode);
  if (fd >= 0) Track(fd, watched);
  return fd;
}

int openat(int dirfd, const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list ap;
    va_start(ap, flags);
    mode = (mode_t)va_arg(ap, int);
    va_end(ap);
  }
  return OpenAtCommon(REAL(openat), dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list ap;
    va_start(ap, flags);
    mode = (mode_t)va_arg(ap, int);
    va_end(ap);
  }
  return OpenAtCommon(REAL(openat64), dirfd, path, flags, mode);
}

int mkostemp(char* templ, int flags) {
  int watched = Watched(templ);
  if (watched && Fails()) return -1;
  int fd = REAL(mkostemp)(templ, flags);
  if (fd >= 0) Track(fd, watched);
  return fd;
}

int mkstemp(char* templ) {
  int watched = Watched(templ);
  if (watched && Fails()) return -1;
  int fd = REAL(mkstemp)(templ);
  if (fd >= 0) Track(fd, watched);
  return fd;
}

int close(int fd) {
  Track(fd, 0);
  return REAL(close)(fd);
}

ssize_t write(int fd, const void* buf, size_t n) {
  if (WatchedFd(fd) && Fails()) return -1;
  return REAL(write)(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t at) {
  if (WatchedFd(fd) && Fails()) return -1;
  return REAL(pwrite)(fd, buf, n, at);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off_t at) {
  if (WatchedFd(fd) && Fails()) return -1;
  return REAL(pwrite64)(fd, buf, n, at);
}

ssize_t writev(int fd, const struct iovec* iov, int count) {
  if (WatchedFd(fd) && Fails()) return -1;
  return REAL(writev)(fd, iov, count);
}

ssize_t read(int fd, void* buf, size_t n) {
  if (g_fail_reads && WatchedFd(fd) && Fails()) return -1;
  return REAL(read)(fd, buf, n);
}

ssize_t pread(int fd, void* buf, size_t n, off_t at) {
  if (g_fail_reads && WatchedFd(fd) && Fails()) return -1;
  return REAL(pread)(fd, buf, n, at);
}

ssize_t pread64(int fd, void* buf, size_t n, off_t at) {
  if (g_fail_reads && WatchedFd(fd) && Fails()) return -1;
  return REAL(pread64)(fd, buf, n, at);
}

static int Sync(int (*real)(int), int fd) {
  if (!WatchedFd(fd)) return real(fd);
  long n = __atomic_add_fetch(&g_syncs, 1, __ATOMIC_SEQ_CST);
  const int kill_here = g_kill_at_sync > 0 && n == g_kill_at_sync;
  if (kill_here && !g_kill_after) kill(getpid(), SIGKILL);
  if (Fails()) return -1;
  int rc = real(fd);
  if (kill_here) kill(getpid(), SIGKILL);
  return rc;
}

int fsync(int fd) {
  return Sync(REAL(fsync), fd);
}

int fdatasync(int fd) {
  return Sync(REAL(fdatasync), fd);
}

int ftruncate(int fd, off_t size) {
  if (WatchedFd(fd) && Fails()) return -1;
  return REAL(ftruncate)(fd, size);
}

int ftruncate64(int fd, off_t size) {
  if (WatchedFd(fd) && Fails()) return -1;
  return REAL(ftruncate64)(fd, size);
}

int rename(const char* from, const char* to) {
  if ((Watched(from) || Watched(to)) && Fails()) return -1;
  return REAL(rename)(from, to);
}

int renameat(int fromfd, const char* from, int tofd, const char* to) {
  if ((WatchedAt(fromfd, from) || WatchedAt(tofd, to)) && Fails()) return -1;
  return REAL(renameat)(fromfd, from, tofd, to);
}

int unlink(const char* path) {
  if (Watched(path) && Fails()) return -1;
  return REAL(unlink)(path);
}

int unlinkat(int dirfd, const char* path, int flags) {
  if (WatchedAt(dirfd, path) && Fails()) return -1;
  return REAL(unlinkat)(dirfd, path, flags);
}

int mkdir(const char* path, mode_t mode) {
  if (Watched(path) && Fails()) return -1;
  return REAL(mkdir)(path, mode);
}
