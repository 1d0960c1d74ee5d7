/*
 * Owns the platform's identifier library and keeps the results, so later reads need no native
 * call.
 */
#include "services/quav/quav_manager.h"

#include "services/quav/android_quav.h"

namespace Quav {

void QuavManager::Init(const QuavSettings& settings) {
  QuavManager& self = instance();
  self._quav = std::make_unique<AndroidQuav>();
  self._settings = settings;
  // The library is initialised before it is asked for the uuid.
  self._quav->Init(settings.IsDebug());
  self._currentUuid = self._quav->GetUuid();
}

void QuavManager::Generate(OnQuav onGenerate) {
  if (!instance()._quav) return engine::Console::Error("QuavManager need init first.");
  const auto remember = [onGenerate](const std::string& quav) {
    // Stored before the callback runs, so GetQuav already returns the new value inside it.
    instance()._currentQuav = quav;
    onGenerate(quav);
  };
  instance()._quav->Generate({&instance(), remember});
}

}  // namespace Quav
