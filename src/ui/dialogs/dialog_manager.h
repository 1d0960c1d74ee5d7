#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "framework/mono_singleton.h"
#include "framework/shared_signal.h"
#include "ui/dialogs/dialog.h"

/// Opens dialogs by short name: "Shop" is the template "ShopDialog" of the bundle "dialog/Shop". It keeps the
/// templates and the live dialogs, and shows the "Loading" dialog while a template is on its way.
///
///     DialogManager::instance().Open<ShopDialog>("Shop", {this, [this](ShopDialog& shop) { ... }});
class DialogManager : public BaseFramework::MonoSingleton<DialogManager> {
 public:
  using Dialog = BaseFramework::UI::Dialog;
  using Template = engine::AssetPtr<engine::Template>;
  template <class T>
  using Action = std::type_identity_t<engine::Callback<T&>>;

  /// A dialog's closing is heard by those who were listening when it was opened.
  BaseFramework::SharedSignal<Dialog&> onDialogOpen, onDialogClose;

  static std::string GetAssetPath(std::string_view name) { return "dialog/" + std::string(name); }
  static std::string GetAssetName(std::string_view name) { return std::string(name) + "Dialog"; }

  /// `afterOpen` gets the dialog once it exists and has begun to open. The call is dropped while an opening
  /// or a load of the same name is under way. Whenever nothing opens, `otherwise` runs instead.
  template <class T = Dialog>
  void Open(std::string_view name, Action<T> afterOpen = {}, engine::Callback<> otherwise = {}) {
    OpenDialog(std::string(name), Narrowed<T>(std::move(afterOpen)), std::move(otherwise));
  }

  /// Builds the dialog unseen and deactivates it after the wait, so that the next `Open` is instant.
  template <class T = Dialog>
  void PrepareDialog(std::string_view name, float waitTimeToInActive, Action<T> afterPrepare = {}) {
    Prepare(std::string(name), waitTimeToInActive, Narrowed<T>(std::move(afterPrepare)));
  }

  /// Closes the live dialog whose key is the name of the class.
  template <class T>
  void Close() {
    if (Dialog* dialog = FindLive(BaseFramework::TypeExtension::ReadableName(typeid(T)))) dialog->Close();
  }

  /// Loads a template without opening it; the action gets nothing if that fails. Unless forced, the call is
  /// dropped while a load of the same name is under way.
  void Load(std::string_view name, engine::Callback<const Template&> templateAction, bool force = false);
  /// Ends when the load does, whoever began it.
  engine::Routine Load(std::string name);

  /// `name` is a key such as "ShopDialog", or empty for any dialog. One that is closing is not showing, nor,
  /// with `checkRaycast`, one that takes no touches.
  bool IsDialogShowing(std::string_view name = {}, bool checkRaycast = false) const;

  Dialog& InitDialog(Dialog& dialog, const std::string& key);
  void ExportCurrntMessage() const;

 private:
  template <class T>
  static Dialog::Action Narrowed(engine::Callback<T&> action) {
    return Dialog::Action::Unowned([action](Dialog& dialog) { action(dynamic_cast<T&>(dialog)); });
  }

  void OnSingletonDestroy() override;

  void OpenDialog(const std::string& name, Dialog::Action afterOpen, engine::Callback<> otherwise = {});
  void LoadAndOpen(const std::string& name, Dialog::Action afterOpen, engine::Callback<> otherwise);
  void Prepare(const std::string& name, float waitTimeToInActive, Dialog::Action afterPrepare);
  Dialog* FindLive(std::string_view key) const;
  Dialog& Create(const engine::Template& source);
  void Announce(Dialog& dialog);

  std::map<std::string, Template> _dialogInstances;
  std::map<std::string, engine::Ref<Dialog>, std::less<>> _showCache;
  std::set<std::string> _loadingDialog;
};
