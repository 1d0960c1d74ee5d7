#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "framework/net/download_item.h"
#include "resources/asset_group_bean.h"

/// One attempt at a group: its files, fetched in turn and each checked to be an intact archive. It ends with
/// the first that fails. Safe from any thread; its actions run on the download thread.
class GroupDownload : public std::enable_shared_from_this<GroupDownload> {
 public:
  struct Listener {
    BaseFramework::DownloadProgressAction onProgress;
    std::function<void(bool ok)> onFinish;
  };
  using DoneAction = std::function<void(GroupDownload& download, bool ok)>;

  /// The group must have files. `onDone` is called exactly once, and passes the result on through `Report`.
  GroupDownload(AssetGroupBean group, std::string baseUrl, std::filesystem::path basePath, DoneAction onDone);

  const AssetGroupBean& group() const { return _group; }

  void AddListener(Listener listener);
  void Start();
  /// Cuts the transfer short and starts no further file.
  void Stop();
  void Report(bool ok) const;

 private:
  bool FetchNextFile();
  void OnFileProgress(std::int64_t current);
  void OnFileFinish(const std::string& fileName, bool ok);
  bool Accept(const std::filesystem::path& file);
  std::vector<Listener> listeners() const;

  const AssetGroupBean _group;
  const std::string _baseUrl;
  const std::filesystem::path _basePath;
  const DoneAction _onDone;
  std::size_t _filesDone = 0;
  std::int64_t _bytesDone = 0;

  mutable std::mutex _mutex;
  std::vector<Listener> _listeners;
  bool _stopped = false;
};
