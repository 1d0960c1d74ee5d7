#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Something loaded from a bundle. Assets are immutable and shared: one stays usable for as long as it is
/// held, whether or not its bundle is still open.
class Asset {
 public:
  explicit Asset(std::string name) : _name(std::move(name)) {}
  virtual ~Asset() = default;

  const std::string& name() const { return _name; }

 private:
  std::string _name;
};

template <class T>
using AssetPtr = std::shared_ptr<const T>;

/// A table or document, as text or as bytes.
class TextAsset : public Asset {
 public:
  TextAsset(std::string name, std::string text) : Asset(std::move(name)), _text(std::move(text)) {}

  const std::string& text() const { return _text; }

 private:
  std::string _text;
};

class RigData;
class Template;
struct Sprite;

/// Finds the assets that a template names: in the template's own bundle, then among the built-in resources.
/// Each lookup gives nothing for an unknown name.
class AssetScope {
 public:
  virtual ~AssetScope() = default;

  /// By "atlas/sprite".
  virtual AssetPtr<Sprite> FindSprite(std::string_view name) const = 0;
  virtual AssetPtr<RigData> FindRig(std::string_view name) const = 0;
  virtual AssetPtr<Template> FindTemplate(std::string_view /*name*/) const { return nullptr; }
};

}  // namespace engine
