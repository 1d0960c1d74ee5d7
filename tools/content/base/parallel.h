#pragma once

#include <cstddef>
#include <functional>

namespace content {

/// Calls `work` for each index below `count`, on as many cores as are free. Calls may nest. If any
/// throws, the rest still run and the exception of the lowest index is thrown on.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace content
