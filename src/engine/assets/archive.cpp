#include "engine/assets/archive.h"

#include <zip.h>

#include <mutex>

namespace engine {
namespace {

/// Far above any real asset: a damaged header must not be able to exhaust memory.
constexpr zip_uint64_t kMaxEntryBytes = 64 << 20;
constexpr zip_uint16_t kFirstDosDate = 1 << 5 | 1;
constexpr zip_uint32_t kDeflateLevel = 6;
constexpr std::string_view kEmptyArchive{"PK\5\6\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22};

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// Takes over the source.
Zip OpenSource(zip_source_t* source, zip_error_t& error) {
  if (zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr) {
    return {archive, zip_discard};
  }
  zip_source_free(source);
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw AssetError(reason);
}

bool IsCompressedAlready(std::string_view bytes) {
  return bytes.starts_with("RIFF") || bytes.starts_with("OggS");
}

bool AddEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  const zip_int32_t method = IsCompressedAlready(bytes) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  return zip_set_file_compression(archive, index, method, kDeflateLevel) == 0 &&
         zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0) == 0;
}

std::string ReadAll(zip_source_t* source) {
  zip_stat_t stat;
  if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0)
    throw AssetError("cannot read back the archive");
  std::string bytes(stat.size, '\0');
  zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  return bytes;
}

}  // namespace

/// An archive read from a file is closed while it is not among those read last; one in memory stays open.
struct Archive::Handle {
  std::filesystem::path file;
  std::string bytes;
  std::mutex mutex;
  Zip zip{nullptr, zip_discard};

  /// Under `mutex`.
  zip_t* Opened() {
    if (zip) return zip.get();
    zip_error_t error{};
    zip = OpenSource(file.empty() ? zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error)
                                  : zip_source_file_create(file.c_str(), 0, -1, &error),
                     error);
    return zip.get();
  }

  /// Under `read->mutex`. Closes those read longest ago beyond `kMostOpen`, except any that is being read
  /// just now: it is left for a later read to close.
  static void MarkRead(const std::shared_ptr<Handle>& read) {
    // Never destroyed: a thread may still read an archive while the process ends.
    static std::mutex& mutex = *new std::mutex;
    static std::vector<std::weak_ptr<Handle>>& recent =
        *new std::vector<std::weak_ptr<Handle>>;  // The one read last first.
    const std::lock_guard lock(mutex);
    std::erase_if(recent, [&](const std::weak_ptr<Handle>& handle) {
      return handle.expired() || !(handle.owner_before(read) || read.owner_before(handle));
    });
    recent.insert(recent.begin(), read);
    for (std::size_t i = recent.size(); i-- > kMostOpen;) {
      if (const std::shared_ptr<Handle> old = recent[i].lock()) {
        const std::unique_lock busy(old->mutex, std::try_to_lock);
        if (!busy) continue;
        old->zip.reset();
      }
      recent.erase(recent.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
};

template <class Use>
auto Archive::With(Use use) const {
  const std::lock_guard lock(_handle->mutex);
  zip_t* archive = _handle->Opened();
  if (!_handle->file.empty()) Handle::MarkRead(_handle);
  return use(archive);
}

Archive Archive::Open(const std::filesystem::path& file) {
  Archive archive;
  archive._handle = std::make_shared<Handle>();
  archive._handle->file = file;
  archive.With([](zip_t*) { return 0; });
  return archive;
}

Archive Archive::FromBytes(std::string bytes) {
  Archive archive;
  archive._handle = std::make_shared<Handle>();
  archive._handle->bytes = std::move(bytes);
  archive.With([](zip_t*) { return 0; });
  return archive;
}

std::string Archive::Pack(const std::map<std::string, std::string>& entries) {
  if (entries.empty()) return std::string(kEmptyArchive);  // libzip writes nothing at all for one.
  const Source output(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open_from_source(output.get(), ZIP_TRUNCATE, nullptr), zip_discard);
  if (!archive) throw AssetError("cannot start an archive");
  zip_source_keep(output.get());
  for (const auto& [name, bytes] : entries) {
    if (!AddEntry(archive.get(), name, bytes)) throw AssetError(name + ": " + zip_strerror(archive.get()));
  }
  if (zip_close(archive.get()) != 0) throw AssetError(zip_strerror(archive.get()));
  std::ignore = archive.release();  // Closing has freed it.
  return ReadAll(output.get());
}

std::vector<std::string> Archive::Entries() const {
  return With([](zip_t* archive) {
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
      if (const char* name = zip_get_name(archive, i, 0)) names.emplace_back(name);
    }
    return names;
  });
}

bool Archive::Contains(const std::string& entry) const {
  return With([&](zip_t* archive) { return zip_name_locate(archive, entry.c_str(), 0) >= 0; });
}

std::optional<std::string> Archive::Read(const std::string& entry) const {
  return With([&](zip_t* archive) -> std::optional<std::string> {
    zip_stat_t stat;
    if (zip_stat(archive, entry.c_str(), 0, &stat) != 0) return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, stat.index, 0),
                                                                  zip_fclose);
    if (!file || stat.size > kMaxEntryBytes) throw AssetError(entry + " is damaged");
    std::string bytes(stat.size, '\0');
    char beyondEnd;  // The checksum is compared on reaching the end.
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyondEnd, 1) != 0) {
      throw AssetError(entry + " is damaged");
    }
    return bytes;
  });
}

}  // namespace engine
