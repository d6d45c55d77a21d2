// A disk that fails one chosen call: linked before the C library into a test program, it makes the Nth call of one
// kind on a file whose path matches a pattern fail, as a full or a broken disk would. The environment chooses:
//   ZARVO_FAIL_CALL     open (for writing), write, fsync, rename or unlink (which remove also is)
//   ZARVO_FAIL_PATH     a shell pattern of the whole path (of either path, for rename)
//   ZARVO_FAIL_AT       which matching call fails first, from 1; those before it pass
//   ZARVO_FAIL_TIMES    how many matching calls fail from there on, since a write may be tried again; 1 when it is
//                       not given
//   ZARVO_FAIL_ERRNO    the error, as a number; ENOSPC when it is not given
// Nothing is changed while ZARVO_FAIL_CALL is unset. Changing any of them starts the count again.
// It is a slow disk too, for files that two processes write at once:
//   ZARVO_SLOW_PATH     a shell pattern of the new name of a renamed file
//   ZARVO_SLOW_MS       how long each rename to such a name waits before it is done
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static char chosen[4096];
static int seen;

// The C library's own `name`, stored in the function pointer at `real`: ISO C does not convert a data pointer to one.
static void Real(const char* name, void* real) {
  void* found = dlsym(RTLD_NEXT, name);
  if (found == NULL) abort();
  memcpy(real, &found, sizeof found);
}

// Whether this call of kind `call` on `path` is the one to fail; sets errno when it is.
static int Fails(const char* call, const char* path) {
  const char* kind = getenv("ZARVO_FAIL_CALL");
  if (kind == NULL || strcmp(kind, call) != 0 || path == NULL) return 0;
  const char* pattern = getenv("ZARVO_FAIL_PATH");
  const char* at = getenv("ZARVO_FAIL_AT");
  const char* error = getenv("ZARVO_FAIL_ERRNO");
  const char* times = getenv("ZARVO_FAIL_TIMES");
  char choice[sizeof chosen];
  snprintf(choice, sizeof choice, "%s|%s|%s|%s|%s", kind, pattern ? pattern : "", at ? at : "", error ? error : "",
           times ? times : "");
  int fails = 0;
  pthread_mutex_lock(&lock);
  if (strcmp(choice, chosen) != 0) {
    strcpy(chosen, choice);
    seen = 0;
  }
  if (pattern == NULL || fnmatch(pattern, path, 0) == 0) {
    const int first = at ? atoi(at) : 1;
    ++seen;
    fails = seen >= first && seen < first + (times ? atoi(times) : 1);
  }
  pthread_mutex_unlock(&lock);
  if (fails) errno = error ? atoi(error) : ENOSPC;
  return fails;
}

// The path of an open file, or NULL.
static const char* PathOf(int descriptor, char* path, size_t size) {
  if (getenv("ZARVO_FAIL_CALL") == NULL) return NULL;
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  const ssize_t length = readlink(link, path, size - 1);
  if (length < 0) return NULL;
  path[length] = '\0';
  return path;
}

// An open of either name, whose mode, when it has one, is in `more`.
static int Open(const char* name, const char* path, int flags, va_list more) {
  int (*real)(const char*, int, ...) = NULL;
  Real(name, &real);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(more, mode_t) : 0;
  if ((flags & (O_WRONLY | O_RDWR)) != 0 && Fails("open", path)) return -1;
  return real(path, flags, mode);
}

int open(const char* path, int flags, ...) {
  va_list more;
  va_start(more, flags);
  const int descriptor = Open("open", path, flags, more);
  va_end(more);
  return descriptor;
}

int open64(const char* path, int flags, ...) {
  va_list more;
  va_start(more, flags);
  const int descriptor = Open("open64", path, flags, more);
  va_end(more);
  return descriptor;
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
  static ssize_t (*real)(int, const void*, size_t);
  if (real == NULL) Real("write", &real);
  char path[4096];
  if (Fails("write", PathOf(descriptor, path, sizeof path))) return -1;
  return real(descriptor, bytes, count);
}

int fsync(int descriptor) {
  static int (*real)(int);
  if (real == NULL) Real("fsync", &real);
  char path[4096];
  if (Fails("fsync", PathOf(descriptor, path, sizeof path))) return -1;
  return real(descriptor);
}

// Waits as a slow disk would before `to` takes its new content.
static void Slow(const char* to) {
  const char* pattern = getenv("ZARVO_SLOW_PATH");
  const char* milliseconds = getenv("ZARVO_SLOW_MS");
  if (pattern == NULL || milliseconds == NULL || fnmatch(pattern, to, 0) != 0) return;
  const long wait = atol(milliseconds);
  const struct timespec pause = {wait / 1000, (wait % 1000) * 1000000};
  nanosleep(&pause, NULL);
}

int rename(const char* from, const char* to) {
  static int (*real)(const char*, const char*);
  if (real == NULL) Real("rename", &real);
  Slow(to);
  const char* pattern = getenv("ZARVO_FAIL_PATH");
  const int target_matches = pattern != NULL && fnmatch(pattern, to, 0) == 0;
  if (Fails("rename", target_matches ? to : from)) return -1;
  return real(from, to);
}

int unlink(const char* path) {
  static int (*real)(const char*);
  if (real == NULL) Real("unlink", &real);
  if (Fails("unlink", path)) return -1;
  return real(path);
}

int remove(const char* path) {
  static int (*real)(const char*);
  if (real == NULL) Real("remove", &real);
  if (Fails("unlink", path)) return -1;
  return real(path);
}
