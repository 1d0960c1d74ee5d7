#include "framework/scenes/blind_transition.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/settings/screen_size_manager.h"

namespace BaseFramework {
namespace {

using engine::Object;

constexpr float kTurnSeconds = 0.5f;
constexpr float kStaggerSeconds = 0.02f;
constexpr float kFlat = 0, kEdgeOn = 90;

}  // namespace

BlindTransition& BlindTransition::instance() {
  for (const auto& root : engine::World::Get().roots()) {
    if (_instance) break;
    if (auto* placed = root->GetComponentInChildren<BlindTransition>()) placed->Register();
  }
  return _instance ? *_instance : Object::Create("BlindTransition").AddComponent<BlindTransition>();
}

void BlindTransition::Enter() {
  KillTween();
  object().SetActive(true);
  tweener = Turn(_cellList, kEdgeOn, kFlat).OnComplete({this, &BlindTransition::OnEnterComplete});
}

void BlindTransition::Exit() {
  KillTween();
  tweener = Turn({_cellList.rbegin(), _cellList.rend()}, kFlat, kEdgeOn)
                .OnComplete({this, &BlindTransition::OnExitComplete});
}

void BlindTransition::Describe(engine::Fields& fields) {
  TransitionBase::Describe(fields);
  fields("cellSize", cellSize)("rotation", rotation);
}

void BlindTransition::Awake() {
  if (!_instance) return Register();
  if (_instance != this) Dispose();
}

void BlindTransition::OnDestroy() {
  TransitionBase::OnDestroy();
  if (_instance != this) return;
  OnSingletonDestroy();
  _instance = nullptr;
}

void BlindTransition::OnSingletonInit() {
  object().DontDestroyOnLoad();
  Init();
  object().SetActive(false);
}

void BlindTransition::OnExitComplete() {
  onExitCallback(*this);
  object().SetActive(false);
}

void BlindTransition::Register() {
  _instance = this;
  OnSingletonInit();
}

void BlindTransition::Init() {
  ScreenSizeManager& screen = ScreenSizeManager::instance();
  object().AddComponent<engine::Canvas>().sortingLayer = engine::SortingLayer::Transition;
  auto& scaler = object().AddComponent<engine::CanvasScaler>();
  scaler.referenceResolution = screen.GetIdealSize();
  scaler.Fit();

  Object& container = Object::Create("Container", &object());
  container.set_placement({.sizeDelta = screen.GetCanvasSize(), .rotation = rotation});
  const float diagonal = glm::length(screen.GetCanvasSize());
  const float count = std::ceil(diagonal / std::max(cellSize, 1.f));
  for (int index = 0; index < count; ++index) {
    Object& cell = Object::Create("Cell" + std::to_string(index), &container);
    cell.AddComponent<engine::Image>().set_color(engine::Color::Black());
    cell.set_placement(
        {.anchoredPosition = {(index + 0.5f - count / 2) * cellSize, 0}, .sizeDelta = {cellSize, diagonal}});
    _cellList.emplace_back(cell);
  }
}

engine::Tween BlindTransition::Turn(const std::vector<engine::Ref<Object>>& cells, float from, float to) {
  const engine::Sequence sequence(this);
  for (int index = 0; const engine::Ref<Object>& cell : cells) {
    // Seen from the front, a slat that turns about its length only grows narrower.
    const auto turn = [cell](float degrees) { cell->set_localScale({std::cos(glm::radians(degrees)), 1}); };
    turn(from);
    sequence.Insert(index++ * kStaggerSeconds,
                    engine::tween::Value(cell.get(), from, to, kTurnSeconds, turn));
  }
  return sequence;
}

}  // namespace BaseFramework
