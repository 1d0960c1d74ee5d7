/*
 * Shares the indexes of a loop between the calling thread and helpers, which draw them from one
 * atomic counter. One count of spare cores serves all loops of the process, and the caller works
 * too, so a loop ends even when no core is spare.
 */
#include "content/base/parallel.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace content {
namespace {

std::atomic<int> spareCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool TakeSpareCore() {
  if (spareCores-- > 0) return true;
  ++spareCores;
  return false;
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<size_t> next = 0;
  const auto runOne = [&] {
    const size_t index = next++;
    if (index >= count) return false;
    try {
      work(index);
    } catch (...) {
      failures[index] = std::current_exception();
    }
    return true;
  };
  {
    std::vector<std::jthread> helpers;
    do {
      // The caller counts as a worker: 3 items start at most 2 helpers. Asked again after each
      // item, so cores freed later still help.
      while (next + helpers.size() + 1 < count && TakeSpareCore()) {
        helpers.emplace_back([&] {
          while (runOne()) continue;
          ++spareCores;
        });
      }
    } while (runOne());
    ++spareCores;  // This thread only waits from here, so nested loops may have its core.
  }
  --spareCores;
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace content
