#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/base/callback.h"
#include "services/ads/sdk/vornik_ad_settings.h"

namespace ADSDKv3 {

enum class BannerPosition { BOTTOM, TOP };
enum class BannerSize { HEIGHT_SMALL = 50, HEIGHT_MEDIUM = 90, HEIGHT_LARGE = 250 };

namespace ExtendEnum {

template <class Enum>
requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) { return static_cast<int>(value); }

}  // namespace ExtendEnum

/// The advertising SDK as the game sees it. Requests return at once; the answers go to the listeners.
class VornikAd {
 public:
  using Listener = std::shared_ptr<Common::IADListener>;

  /// The implementation of this platform, until shutdown.
  static VornikAd& Get();

  virtual ~VornikAd() = default;

  void Init(const VornikAdSettings& settings);

  /// The SDK keeps one listener to a placement, the newest. It may be null.
  virtual void SetADListener(const std::string& placementId, Listener listener) = 0;
  virtual void Load(const std::string& placementId) = 0;
  virtual void SetBannerSize(const std::string& placementId, BannerSize size) = 0;
  /// Whether an ad is ready to show.
  virtual void IsValid(const std::string& placementId, bool userTrigger, const std::string& positionId,
                       engine::Callback<bool> validCallback) = 0;
  virtual bool IsValid(const std::string& placementId, bool userTrigger, const std::string& positionId) = 0;
  virtual void Show(const std::string& placementId, const std::string& positionId) = 0;
  virtual void ShowBannerAD(const std::string& placementId, const std::string& positionId,
                            BannerPosition position, int offset) = 0;
  virtual void HideBanner(const std::string& placementId) = 0;
  virtual void Reset() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual std::string GetConfigName() = 0;
  virtual std::string GetConfigVersion() = 0;

  void Show(const std::string& placementId) { Show(placementId, placementId); }
  void ShowBannerAD(const std::string& placementId, BannerPosition position, int offset) {
    ShowBannerAD(placementId, placementId, position, offset);
  }

  /// Logs which configuration the SDK started from.
  void LogConfig();

 private:
  virtual void DoInit(const VornikAdSettings& settings) = 0;

  std::optional<VornikAdSettings> _settings;
};

}  // namespace ADSDKv3
