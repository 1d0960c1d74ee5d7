/*
 * Flattens the object tree into one list in two walks. `FindSheets` gathers the separately sorted
 * canvases with what each inherits, `Collect` sorts them, and `AddItems` walks below each to
 * append its graphics and clip marks. `Draw` then reads the list forwards and `Raycast` backwards,
 * so what is drawn last is hit first.
 */
#include "engine/ui/display_list.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/world.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

// Only `Draw` goes by this: a graphic faded below it stays in the list and can still take touches.
constexpr float kLeastVisibleAlpha = 1.f / 512;

/// `GetComponent` for a final class, at a fraction of the cost: this runs for every object in every frame.
template <class T>
T* Exactly(const Object& object) {
  for (const auto& component : object.components()) {
    const Component& each = *component;
    // Compares the exact type, so an object of a subclass would be missed; `T` has to be final.
    if (&typeid(each) == &typeid(T) && !each.removed()) return static_cast<T*>(component.get());
  }
  return nullptr;
}

}  // namespace

void DisplayList::Inherited::AddGroupOf(const Object& object) {
  const CanvasGroup* group = Exactly<CanvasGroup>(object);
  if (!group || !group->enabled()) return;
  tint = tint * group->tint;
  blocksRaycasts &= group->blocksRaycasts;
}

void DisplayList::Collect() {
  _sheets.clear();
  _items.clear();
  for (const auto& root : World::Get().roots()) FindSheets(*root, {.clip = Screen::worldRect()});
  std::ranges::sort(_sheets, {}, [](const Sheet& sheet) {
    // The sort is not stable, so the tree order settles ties.
    return std::tuple(sheet.canvas->sortingLayer, sheet.canvas->sortingOrder, sheet.treeOrder);
  });
  for (const Sheet& sheet : _sheets) AddItems(sheet.canvas->object(), sheet.inherited, *sheet.canvas);
}

void DisplayList::FindSheets(const Object& object, Inherited inherited) {
  if (!object.activeInHierarchy()) return;
  if (const Canvas* canvas = Exactly<Canvas>(object)) {
    if (!canvas->enabled()) return;
    if (canvas->overrideSorting || !inherited.onCanvas) {
      const GraphicRaycaster* raycaster = Exactly<GraphicRaycaster>(object);
      inherited.hasRaycaster = raycaster && raycaster->enabled();
      // Saved before this object's group is added, because `AddItems` starts at the same object
      // and adds it there; an alpha of 0.5 would otherwise count twice. The clip is still the
      // whole screen, as this walk never narrows it, so clippers above do not reach this canvas.
      _sheets.push_back({canvas, inherited, _sheets.size()});
    }
    inherited.onCanvas = true;
  }
  inherited.AddGroupOf(object);
  for (const auto& child : object.children()) FindSheets(*child, inherited);
}

void DisplayList::AddItems(const Object& object, Inherited inherited, const Canvas& sheet) {
  if (!object.activeInHierarchy()) return;
  const Canvas* canvas = Exactly<Canvas>(object);
  // A nested canvas with its own sorting has its own sheet, and its graphics would be listed
  // twice.
  if (canvas && canvas != &sheet && (canvas->overrideSorting || !canvas->enabled())) return;
  inherited.AddGroupOf(object);

  Clipper* clipper = nullptr;
  for (const auto& component : object.components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      const bool takesTouches =
          graphic->raycastTarget() && inherited.hasRaycaster && inherited.blocksRaycasts;
      _items.push_back({Item::Kind::Graphic, graphic, nullptr, graphic->color() * inherited.tint,
                        inherited.clip, takesTouches});
    } else if (!clipper) {
      clipper = dynamic_cast<Clipper*>(component.get());
    }
  }

  if (clipper) {
    // Follows the object's own graphics, which its clipper therefore leaves whole.
    _items.push_back({.kind = Item::Kind::PushClip, .clipper = clipper});
    // `Raycast` tests this rectangle, while `Draw` relies on the push and pop marks.
    inherited.clip = inherited.clip.Intersection(object.worldBounds());
  }
  for (const auto& child : object.children()) AddItems(*child, inherited, sheet);
  if (clipper) _items.push_back({.kind = Item::Kind::PopClip, .clipper = clipper});
}

void DisplayList::Draw(Painter& painter) const {
  for (const Item& item : _items) {
    if (item.kind == Item::Kind::PushClip) {
      item.clipper->Push(painter);
    } else if (item.kind == Item::Kind::PopClip) {
      item.clipper->Pop(painter);
    } else if (item.tint.a >= kLeastVisibleAlpha) {
      Guarded([&] { item.graphic->Draw(painter, item.tint); });
    }
  }
}

std::vector<Object*> DisplayList::Raycast(Vec2 world) const {
  std::vector<Object*> hits;
  for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
    if (item->takesTouches && item->clip.Contains(world) &&
        item->graphic->object().ContainsWorldPoint(world)) {
      hits.push_back(&item->graphic->object());
    }
  }
  return hits;
}

}  // namespace engine
