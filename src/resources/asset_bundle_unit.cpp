/*
 * Opens one bundle file, at once or over several frames, and loads assets from it. Status moves
 * from Init through Loading to Loaded, and each load counts its reference before looking at it.
 * LoadAsync starts ILoadAsync, which waits for the dependencies, opens the file, passes the result
 * to Take and ends in Complete, where the waiting callbacks run. Asset loads first see to it that
 * the bundle has been loaded.
 */
#include "resources/asset_bundle_unit.h"

#include "framework/log.h"
#include "framework/tasks/coroutine_task.h"

using namespace BaseFramework;

namespace {

void RunAcrossScenes(engine::Routine routine) {
  TaskHelper::Create<CoroutineTask>().Delay(std::move(routine)).Execute();
}

}  // namespace

void AssetBundleUnit::Load(bool isRoot) {
  ++referenceCount;
  if (isRoot) {
    // Dependencies come before the unit's own file, and are counted even when this unit is already
    // loaded, since each release gives them back.
    for (const Ptr& dependency : dependencies) dependency->Load(false);
  }
  if (status != Status::Init) return Log::I(this, "{0} already load!", name);

  status = Status::Loading;
  if (HasFile()) {
    Log::I(this, "start load {0}", name);
    Take(engine::Bundle::LoadFromFile(path), "");
  }
  status = Status::Loaded;
}

void AssetBundleUnit::LoadAsync(bool isRoot, engine::Callback<> finish) {
  ++referenceCount;
  // Only the first load runs ILoadAsync, which counts the dependencies by loading them. Later root
  // loads add theirs here: after two loads a dependency stands at 2, matching two releases.
  if (isRoot && status != Status::Init) {
    for (const Ptr& dependency : dependencies) ++dependency->referenceCount;
  }
  if (status == Status::Loaded) {
    Log::I(this, "{0} already loaded, invoke finish event", name);
    return finish();
  }
  // Callers that arrive during the load join the same list and are all answered by Complete.
  _onCompleted.Add(std::move(finish));
  if (status == Status::Loading) return Log::I(this, "loading {0} async, add completed event", name);

  Log::I(this, "start load {0} async", name);
  status = Status::Loading;
  if (HasFile()) {
    RunAcrossScenes(ILoadAsync(shared_from_this(), isRoot));
  } else {
    Complete();
  }
}

engine::Routine AssetBundleUnit::ILoadAsync([[maybe_unused]] Ptr self, bool isRoot) {
  for (std::size_t i = 0; isRoot && i < dependencies.size(); ++i) {
    // The copy holds the dependency across the waits. They load one after another, and one whose
    // file fails still ends `Loaded`, so the wait ends too.
    const Ptr dependency = dependencies[i];
    dependency->LoadAsync(false, {});
    while (dependency->status != Status::Loaded) co_await engine::NextFrame();
  }
  const auto request = engine::Bundle::LoadFromFileAsync(path);
  Log::I(this, "do load {0} async", name);
  while (!request.isDone()) co_await engine::NextFrame();
  Take(request.result(), " async");
  Complete();
}

bool AssetBundleUnit::HasFile() const {
  if (!name.empty() && !path.empty()) return true;
  Log::W(this, "name or path is null!");
  return false;
}

void AssetBundleUnit::Take(std::shared_ptr<engine::Bundle> bundle, std::string_view manner) {
  assetBundle = std::move(bundle);
  if (assetBundle) {
    Log::I(this, "load {0}{1} asset bundle success", name, manner);
  } else {
    Log::W(this, "{0} asset bundle is null", name);
    // The listener may drop its reference to this unit, so whoever calls Take must hold one until
    // it returns.
    onUnreadable(name);
  }
  Log::I(this, "load {0}{1} finish", name, manner);
}

void AssetBundleUnit::Complete() {
  // The status is set first, so a callback that loads again is answered at once. The list is
  // emptied before it runs, so each callback is called once and what it captured is let go.
  status = Status::Loaded;
  std::exchange(_onCompleted, {})();
}

bool AssetBundleUnit::CanLoadAsset(const std::string& assetName) const {
  if (assetBundle && !assetName.empty()) return true;
  Log::W(this, "load asset error, asset {0} is null!", assetBundle ? "name" : "bundle");
  return false;
}

bool AssetBundleUnit::PrepareAsset(const std::string& assetName) {
  // A unit still loading asynchronously has no bundle to give yet, and loading it again would only add a
  // reference that nobody gives back.
  if (status == Status::Init) {
    Log::I(this, "load asset {0} first load asset bundle", assetName);
    Load(true);
  }
  // Also turns away a unit that is still loading; the caller then gets null instead of waiting.
  if (!CanLoadAsset(assetName)) return false;
  Log::I(this, "load asset {0} finish", assetName);
  return true;
}

void AssetBundleUnit::LoadAssetAsync(AssetOrder order) {
  // Holds the unit until the routine starts. While it waits in the unit's own list the two own
  // each other, until Complete empties that list.
  const auto start = [self = shared_from_this(), order] {
    RunAcrossScenes(self->ILoadAssetAsync(self, order));
  };
  if (status == Status::Loaded) return start();
  Log::I(this, "load asset {0} async first load asset bundle async", order.assetName);
  LoadAsync(true, engine::Callback<>::Unowned(start));
}

engine::Routine AssetBundleUnit::ILoadAssetAsync([[maybe_unused]] Ptr self, AssetOrder order) {
  if (!CanLoadAsset(order.assetName)) {
    order.finish(nullptr);
    co_return;
  }
  Log::I(this, "start load asset {0}", order.assetName);
  const auto request = order.begin(assetBundle, order.assetName);
  for (;;) {
    const float progress = request.progress();
    Log::I(this, "{0}-{1} progress = {2}", name, order.assetName, progress);
    // Progress is reported before the end is tested, so a request that is done at the first look
    // still reports once.
    order.progress(progress);
    if (request.isDone()) break;
    co_await engine::NextFrame();
  }
  Log::I(this, "load asset {0}-{1} finish", name, order.assetName);
  order.finish(request.result());
}
