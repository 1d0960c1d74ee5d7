/*
 * Keeps each product in a file named by a digest of its key. FetchAll looks there first, and on a
 * miss takes a lock, looks again, makes the product and stores it. A file that ReadParts cannot
 * read back whole counts as a miss and is made anew. If making throws, nothing is stored and the
 * lock is let go.
 */
#include "content/build/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <optional>

#include "content/base/digest.h"
#include "content/base/files.h"

namespace content {
namespace {

namespace fs = std::filesystem;

/// Held while a product is made. It only saves work: without it, two builds write the same bytes.
class MakerLock {
 public:
  explicit MakerLock(fs::path file)
      : _file(std::move(file)), _descriptor(open(_file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    flock(_descriptor, LOCK_EX);
  }
  ~MakerLock() {
    unlink(_file.c_str());
    close(_descriptor);
  }
  MakerLock(const MakerLock&) = delete;
  MakerLock& operator=(const MakerLock&) = delete;

 private:
  // Must stay ahead of `_descriptor`, whose initializer opens this path.
  fs::path _file;
  int _descriptor;
};

/// The count of parts, then each part after its length, so that a file cut short is known for one.
std::string Join(const std::vector<std::string>& parts) {
  // {"ab", "c"} becomes "2\n2\nab1\nc". The lengths also keep keys apart: {"a", "bc"} joins
  // differently.
  std::string joined = std::to_string(parts.size()) + "\n";
  for (const std::string& part : parts) joined.append(std::to_string(part.size())).append("\n").append(part);
  return joined;
}

std::optional<size_t> TakeNumber(std::string_view& text) {
  size_t number = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // A number must have its line break after it; one that runs to the end of the text may have lost
  // digits.
  if (error != std::errc() || end == last) return std::nullopt;
  text = {end + 1, last};
  return number;
}

std::optional<std::vector<std::string>> ReadParts(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  const std::string bytes = ReadFile(file);
  std::string_view rest = bytes;
  const std::optional<size_t> count = TakeNumber(rest);
  std::vector<std::string> parts;
  for (auto size = TakeNumber(rest); size && *size <= rest.size(); size = TakeNumber(rest)) {
    parts.emplace_back(rest.substr(0, *size));
    rest.remove_prefix(*size);
  }
  // The loop stops at the end of the text or at a part cut short; the count tells the two apart. A
  // count that could not be read equals no size.
  if (count != parts.size()) return std::nullopt;
  return parts;
}

}  // namespace

std::string Cache::Fetch(const Key& key, const std::function<std::string()>& make) const {
  return std::move(FetchAll(key, [&] { return std::vector{make()}; }).at(0));
}

std::vector<std::string> Cache::FetchAll(const Key& key,
                                         const std::function<std::vector<std::string>()>& make) const {
  const fs::path file = _folder / Digest(Join(key));
  if (auto parts = ReadParts(file)) return std::move(*parts);
  // The lock file lives in this folder, so the folder must come first.
  fs::create_directories(_folder);
  const MakerLock lock(file.string() + ".lock");
  // Another build may have made the product while this one waited for the lock.
  if (auto parts = ReadParts(file)) return std::move(*parts);
  std::vector<std::string> parts = make();
  WriteFile(file, Join(parts));
  return parts;
}

}  // namespace content
