#pragma once
// Marks memory as off limits to the address sanitizer (and back), so that a pool's block
// that is free, or the bookkeeping around a live one, still reports a stray read or write.
// Without the sanitizer both do nothing.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define WARDEN_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define WARDEN_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define WARDEN_POISON(p, n) ((void)(p), (void)(n))
#define WARDEN_UNPOISON(p, n) ((void)(p), (void)(n))
#endif
