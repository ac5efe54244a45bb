// The one place that includes the coroutine header (toolchains without <coroutine> still ship the
// experimental one).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace paw::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace paw::coro
#else
#include <experimental/coroutine>
namespace paw::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace paw::coro
#endif
