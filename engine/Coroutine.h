#pragma once
// The coroutine library under its standard names. Older toolchains (the browser build's) ship it
// only as <experimental/coroutine>; the few names the engine uses are brought into std from there.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
