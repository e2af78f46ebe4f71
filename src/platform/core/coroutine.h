#pragma once
// One name for the coroutine support library: the browser toolchain's libc++ has it only under
// <experimental/coroutine>, in std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
