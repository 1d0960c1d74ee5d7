/*
 * Answers what can be seen and pressed by collecting a fresh display list for each question, so an
 * answer holds only until the next frame. Touchable items are walked front to back, and a position
 * is given only after a raycast there has met the wanted object first. Dialogs and the scene name
 * are read from the world instead of the list.
 */
#include "playtest/sight.h"

#include <algorithm>

#include "engine/input/event_system.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/display_list.h"
#include "engine/ui/screen.h"
#include "engine/ui/selectable.h"

namespace playtest {
namespace {

using namespace engine;

// Text with a lower alpha than this counts as unseen.
constexpr float kFaintestReadable = 0.1f;

DisplayList Displayed() {
  DisplayList list;
  list.Collect();
  return list;
}

/// A point at which a touch lands on `object` or below it: its middle if possible, else somewhere around.
std::optional<Vec2> Reach(const DisplayList& list, const Object& object, const Object* pressTarget) {
  // Only the part on the screen is probed, at up to 15 points, the middle one first.
  const Rect area = object.worldBounds().Intersection(Screen::worldRect());
  for (const float y : {0.5f, 0.2f, 0.8f, 0.03f, 0.97f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) {
      const auto hits = list.Raycast(area.At({x, y}));
      // The first hit is the frontmost, so a point covered by something else is passed over.
      if (hits.empty() || !hits[0]->IsChildOf(object)) continue;
      // A child may take presses for itself, so lying below the object is not enough when a target
      // is given.
      if (!pressTarget || EventSystem::PressTarget(hits[0]) == pressTarget)
        return Screen::FromWorld(area.At({x, y}));
    }
  }
  return std::nullopt;
}

// An object without a Selectable has nothing to disable it and counts as responding.
bool Responds(const Object& object) {
  const auto* control = object.GetComponent<Selectable>();
  return !control || control->IsInteractable();
}

/// The objects that take touches, front to back, each with the object that its presses go to.
template <class Visit>
void ForEachTouchable(const DisplayList& list, Visit visit) {
  if (!World::Exists() || !EventSystem::takesTouches()) return;
  // The list runs from back to front, hence the reverse walk.
  for (auto item = list.items().rbegin(); item != list.items().rend(); ++item) {
    if (item->takesTouches)
      visit(item->graphic->object(), EventSystem::PressTarget(&item->graphic->object()));
  }
}

}  // namespace

std::vector<SeenButton> ReachableButtons() {
  const DisplayList list = Displayed();
  std::vector<SeenButton> buttons;
  std::vector<const Object*> tried;
  ForEachTouchable(list, [&](const Object&, const Object* target) {
    // Several graphics can lead to one button. It is remembered even when it proves out of reach,
    // so that it is probed and listed at most once.
    if (!target || !target->GetComponent<Selectable>() || std::ranges::count(tried, target)) return;
    tried.push_back(target);
    const auto position = Responds(*target) ? Reach(list, *target, target) : std::nullopt;
    if (position) buttons.push_back({target->path(), *position});
  });
  return buttons;
}

std::optional<Vec2> WhereToTap(std::string_view name) {
  const DisplayList list = Displayed();
  std::optional<Vec2> position;
  ForEachTouchable(list, [&](const Object& touchable, const Object* target) {
    // The press target is tried before the touched object itself. Once a position is found the
    // rest are skipped; a disabled or covered match lets the search go on to those behind.
    for (const Object* named : {target, &touchable}) {
      if (position || !named || !PathEndsWith(named->path(), name) || (target && !Responds(*target)))
        continue;
      position = Reach(list, *named, target);
    }
  });
  return position;
}

std::vector<SeenText> VisibleTexts() {
  const DisplayList list = Displayed();
  std::vector<SeenText> texts;
  for (const DisplayList::Item& item : list.items()) {
    const auto* text = dynamic_cast<const Text*>(item.graphic);
    if (!text || text->text().empty() || item.tint.a < kFaintestReadable) continue;
    // Text scrolled wholly out of its clipping area is left out.
    if (!item.clip.Overlaps(text->object().worldBounds())) continue;
    texts.push_back({text->object().path(), text->PlainText(), text->overflows()});
  }
  return texts;
}

std::vector<std::string> OpenDialogs() {
  constexpr std::string_view kSuffix = "Dialog";
  std::vector<std::string> names;
  if (!World::Exists()) return names;
  for (const auto& root : World::Get().roots()) {
    if (!root->activeInHierarchy() || !root->name().ends_with(kSuffix)) continue;
    const auto* canvas = root->GetComponent<Canvas>();
    if (canvas && canvas->enabled())
      names.push_back(root->name().substr(0, root->name().size() - kSuffix.size()));
  }
  return names;
}

std::string CurrentScene() { return World::Exists() ? Scenes::Get().activeName() : ""; }

bool PathEndsWith(std::string_view path, std::string_view name) {
  // The match must start at a path part: "play" fits "Home/play" but not "Home/display". Testing
  // for equal sizes first keeps the index from wrapping below zero.
  return path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

}  // namespace playtest
