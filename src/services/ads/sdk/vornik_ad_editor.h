/*
 * Answers ad calls with a log line and a fixed, successful result, so that code which uses ads can
 * run without an ad service. Nothing is remembered between calls: validity does not depend on an
 * earlier Load, and a listener given to SetADListener is dropped, so no ad event follows Show.
 */
#pragma once

#include "services/ads/sdk/ad_log.h"
#include "services/ads/sdk/vornik_ad.h"

namespace ADSDKv3 {

/// An SDK that only logs what it is asked: it starts at once and always has an ad, but shows none.
class VornikAdEditor : public VornikAd {
 public:
  using Text = const std::string&;

  void SetADListener(Text, Listener) override { Note("SetADListener"); }
  void Load(Text) override { Note("Load"); }
  void SetBannerSize(Text, BannerSize) override { Note("SetBannerSize"); }
  // The callback runs before this returns, so the caller must be ready for its answer within its
  // own call.
  void IsValid(Text, bool, Text, engine::Callback<bool> validCallback) override {
    Note("IsValid");
    validCallback(true);
  }
  bool IsValid(Text, bool, Text) override {
    Note("IsValidSync");
    return true;
  }
  void Show(Text, Text) override { Note("Show"); }
  void ShowBannerAD(Text, Text, BannerPosition, int) override { Note("ShowBannerAD"); }
  void HideBanner(Text) override { Note("HideBanner"); }
  void Reset() override { Note("Reset"); }
  void Pause() override { Note("Pause"); }
  void Resume() override { Note("Resume"); }
  std::string GetConfigName() override {
    Note("GetConfigName");
    return "Editor_No_Config";
  }
  std::string GetConfigVersion() override {
    Note("GetConfigVersion");
    return "Editor_No_Config_Version";
  }

 private:
  static void Note(std::string_view operation) { AdLog::Log("--->VornikAdEditor {0}", operation); }

  // The listener is optional. When set, it hears of success inside this call, before the starting
  // code goes on.
  void DoInit(const VornikAdSettings& settings) override {
    Note("init");
    if (const auto& listener = settings.GetInitListener()) listener->OnSuccess();
  }
};

}  // namespace ADSDKv3
