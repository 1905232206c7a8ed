#include "bench/AllocCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

bool counting = false;
bool tracing = false;  // inside backtrace(), which may allocate itself
long count = 0;
long bytes = 0;
long traceLeft = 0;

void Trace() {
    if (traceLeft <= 0 || tracing) return;
    tracing = true;
    --traceLeft;
    void* frames[24];
    const int n = backtrace(frames, 24);
    static const char kRule[] = "--- allocation\n";
    (void)!write(STDERR_FILENO, kRule, sizeof kRule - 1);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    tracing = false;
}

void* Allocate(std::size_t size, std::size_t align = 0) {
    if (counting && !tracing) {
        ++count;
        bytes += static_cast<long>(size);
        Trace();
    }
    if (size == 0) size = 1;
    void* p = align ? std::aligned_alloc(align, (size + align - 1) / align * align) : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void AllocCounter::Start() {
    const char* trace = std::getenv("FL_ALLOC_TRACE");
    traceLeft = trace ? std::atol(trace) : 0;
    count = bytes = 0;
    counting = true;
}

long AllocCounter::Stop() {
    counting = false;
    return count;
}

long AllocCounter::Bytes() { return bytes; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return Allocate(size, static_cast<std::size_t>(align)); }
void* operator new[](std::size_t size, std::align_val_t align) { return Allocate(size, static_cast<std::size_t>(align)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
