/*
 * Leads a short name to an open dialog. A request reuses the live dialog, builds one from a kept
 * template, or loads the template first while the loading dialog is asked for, and then announces
 * the result. Templates are kept by short name, live dialogs by key, and names in progress in a
 * set that turns repeated requests away. A dialog leaves the live cache through its own
 * destruction listener.
 */
#include "ui/dialogs/dialog_manager.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "framework/tasks/coroutine_task.h"
#include "resources/asset_bundle_manager.h"

using namespace BaseFramework;
using UI::DialogStatus;

namespace {

constexpr char kLoadingDialog[] = "Loading";

/// The wait for one template. The spinner may itself have to load, and so turn up after the wait is over.
struct TemplateWait {
  bool over = false;
  engine::Ref<UI::Dialog> spinner;

  void Update() const {
    if (over && spinner) spinner->Close();
  }
};

}  // namespace

void DialogManager::OpenDialog(const std::string& name, Dialog::Action afterOpen,
                               engine::Callback<> otherwise) {
  // The insertion both tests and marks: while "Shop" is in the set, a second request for it runs
  // only `otherwise`.
  if (!_loadingDialog.insert(name).second) return otherwise();
  Dialog* dialog = FindLive(GetAssetName(name));
  if (!dialog && !_dialogInstances.contains(name))
    return LoadAndOpen(name, std::move(afterOpen), std::move(otherwise));

  // A failure while building the dialog or in `afterOpen` must still reach the erase below, or the
  // name would stay blocked.
  const bool opened = engine::Guarded([&] {
    if (!dialog) dialog = &Create(*_dialogInstances.at(name));
    dialog->object().SetActive(true);
    afterOpen(*dialog);
  });
  _loadingDialog.erase(name);
  opened ? Announce(*dialog) : otherwise();
}

void DialogManager::LoadAndOpen(const std::string& name, Dialog::Action afterOpen,
                                engine::Callback<> otherwise) {
  // Shared by two callbacks that may run in either order, so it lives until both have been
  // released.
  const auto wait = std::make_shared<TemplateWait>();
  const auto rememberSpinner = [wait](Dialog& spinner) {
    wait->spinner = spinner;
    wait->Update();
  };
  const auto open = [this, wait, afterOpen, otherwise](const Template& source) {
    wait->over = true;
    wait->Update();
    if (!source) return otherwise();
    Dialog& dialog = Create(*source);
    afterOpen(dialog);
    Announce(dialog);
  };
  // The loading dialog takes this path too. Its first opening finds no template, comes back here
  // and asks for "Loading" again; that name is already marked, so the inner request is dropped and
  // the recursion ends.
  OpenDialog(kLoadingDialog, {this, rememberSpinner});
  // Forced because OpenDialog has already marked the name, which an unforced load would take for a
  // load under way and return.
  Load(name, {this, open}, /*force=*/true);
}

DialogManager::Dialog& DialogManager::Create(const engine::Template& source) {
  return InitDialog(source.Instantiate<Dialog>(), source.name());
}

DialogManager::Dialog& DialogManager::InitDialog(Dialog& dialog, const std::string& key) {
  dialog.object().set_name(key);
  dialog.object().set_localRotation(0);
  const auto forget = [this](Dialog& destroyed) {
    // Compared by address and not by key, since a newer dialog may have taken over the key by the
    // time the old one is destroyed.
    std::erase_if(_showCache, [&](const auto& entry) { return entry.second == &destroyed; });
  };
  dialog.SetDialogName(key).OnDestroyed({this, forget});
  // The key is the template's name, so it has to equal GetAssetName of the short name for FindLive
  // to find the dialog again.
  _showCache[key] = dialog;
  return dialog;
}

void DialogManager::Announce(Dialog& dialog) {
  onDialogOpen(dialog);
  // Added at each opening, because a dialog drops its close listeners when it is deactivated.
  dialog.OnClose(Dialog::Action::Unowned(onDialogClose.Snapshot()));
}

DialogManager::Dialog* DialogManager::FindLive(std::string_view key) const {
  const auto entry = _showCache.find(key);
  Dialog* dialog = entry == _showCache.end() ? nullptr : entry->second.get();
  // Closed together with `destroyOnClose` means that destruction has been requested. Such a dialog
  // counts as absent even if it can still be reached, so a new one is built in its place.
  const bool doomed = dialog && dialog->destroyOnClose && dialog->dialogStatus == DialogStatus::Closed;
  return doomed ? nullptr : dialog;
}

void DialogManager::Prepare(const std::string& name, float waitTimeToInActive, Dialog::Action afterPrepare) {
  const auto hide = [waitTimeToInActive, afterPrepare](Dialog& dialog) {
    const engine::Ref<engine::Canvas> canvas = dialog.object().GetComponent<engine::Canvas>();
    // Only the canvas is switched off: the object stays active, so the dialog goes through its
    // opening unseen.
    canvas->set_enabled(false);
    // Deactivation turns the canvas on again, so that the next opening is visible.
    dialog.OnDisabled({&dialog, [canvas](Dialog&) { canvas->set_enabled(true); }});
    CoroutineTaskExtension::Delay(&dialog, waitTimeToInActive,
                                  [&dialog] { dialog.object().SetActive(false); });
    afterPrepare(dialog);
  };
  OpenDialog(name, {this, hide});
}

void DialogManager::Load(std::string_view name, engine::Callback<const Template&> templateAction,
                         bool force) {
  if (!_loadingDialog.emplace(name).second && !force) return;
  const auto arrive = [this, key = std::string(name), templateAction](const Template& source) {
    // Erased before the action runs and on failure too, so the action may ask for the same name
    // again and a waiting routine does not hang.
    _loadingDialog.erase(key);
    if (source) {
      _dialogInstances[key] = source;
    } else {
      engine::Console::Fault("there is no dialog " + key);
    }
    templateAction(source);
  };
  AssetBundleManager::instance().LoadAssetAsync<engine::Template>(GetAssetPath(name), GetAssetName(name), {},
                                                                  {this, arrive});
}

engine::Routine DialogManager::Load(std::string name) {
  const double start = engine::Time::realtimeSinceStartup();
  Log::I(this, "load diaolog-{0} start at {1}", name, start);
  // If the name is already marked, this call is dropped and the loop below waits for the work
  // under way.
  Load(name, {});
  while (_loadingDialog.contains(name)) co_await engine::NextFrame();
  const double end = engine::Time::realtimeSinceStartup();
  Log::I(this, "load  diaolog-{0} end at {1}, total use {2}", name, end, end - start);
}

bool DialogManager::IsDialogShowing(std::string_view name, bool checkRaycast) const {
  // Goes through the whole cache because an empty name matches any key.
  return std::ranges::any_of(_showCache, [&](const auto& entry) {
    const auto& [key, dialog] = entry;
    if (!dialog || !dialog->object().activeSelf() || (!name.empty() && name != key)) return false;
    if (checkRaycast && dialog->ignoreRaycaster) return false;
    return dialog->dialogStatus != DialogStatus::Closing && dialog->dialogStatus != DialogStatus::Closed;
  });
}

void DialogManager::ExportCurrntMessage() const {
  std::string names;
  for (const auto& [name, source] : _dialogInstances) names += "dialog name:" + name + "\n";
  Log::I(this, names);
}

void DialogManager::OnSingletonDestroy() {
  // The cache is emptied before the loop, since a destroyed dialog's listener erases from it and
  // would disturb an iteration over the member itself.
  for (const auto& [key, dialog] : std::exchange(_showCache, {})) {
    if (dialog) dialog->Remove();
  }
  _dialogInstances.clear();
}
