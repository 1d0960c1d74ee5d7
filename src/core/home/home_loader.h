#pragma once

#include <string>

#include "engine/scene/behaviour.h"

class ProgressFillBar;

/// The bar of the home screen's first visit: the packs, if the current story's is missing, then the content
/// that every screen needs. It never waits long for a download that gets nowhere.
class HomeLoader : public engine::Behaviour {
 public:
  engine::Ref<ProgressFillBar> loadProgress;

  void Run(engine::Callback<> finish);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine DownloadThenLoad();
  engine::Routine DoDownload(int groups);
  void OnGroupDownloaded(const std::string& group, bool success);
  void DoLoad();
  void OnBarStopped(bool completed);

  engine::Callback<> _finish;
  bool _downloadFailed = false;
};
