#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "framework/singleton.h"

namespace Quav {

using OnQuav = engine::Callback<const std::string&>;

class QuavSettings {
 public:
  QuavSettings& SetDebug(bool debug) {
    _isDebug = debug;
    return *this;
  }
  bool IsDebug() const { return _isDebug; }

 private:
  bool _isDebug = false;
};

/// A platform's identifier library.
class IQuav {
 public:
  virtual ~IQuav() = default;
  virtual void Init(bool isDebug) = 0;
  virtual void Generate(OnQuav callback) = 0;
  virtual std::string GetUuid() = 0;
};

/// The two identifiers: the install's uuid, known from `Init` on, and the player's quav, which takes a while.
class QuavManager : public BaseFramework::Singleton<QuavManager> {
 public:
  static void Init(const QuavSettings& settings);
  /// A second call replaces the callback of the first.
  static void Generate(OnQuav onGenerate);

  /// Empty until it is generated.
  static const std::string& GetQuav() { return instance()._currentQuav; }
  static const std::string& GetUuid() { return instance()._currentUuid; }

 private:
  QuavSettings _settings;
  std::unique_ptr<IQuav> _quav;
  std::string _currentQuav, _currentUuid;
};

}  // namespace Quav
