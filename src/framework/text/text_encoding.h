#pragma once

#include <string>
#include <string_view>

namespace BaseFramework {

/// The UTF-8 text of `bytes`, which are UTF-8 themselves unless a byte-order mark says otherwise. The mark
/// is dropped, and the text ends where the bytes stop making sense in their encoding.
std::string DecodeText(std::string_view bytes);

}  // namespace BaseFramework
