#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Every visible graphic of the world, back to front: the one order that both drawing and touches go by.
/// It holds plain pointers, so it is good only until the world next changes.
class DisplayList {
 public:
  struct Item {
    enum class Kind { Graphic, PushClip, PopClip };

    Kind kind;
    Graphic* graphic = nullptr;
    Clipper* clipper = nullptr;
    Color tint;
    Rect clip;  ///< World bounds outside which nothing of it shows.
    bool takesTouches = false;
  };

  /// Reuses its storage, so a steady frame allocates nothing.
  void Collect();

  const std::vector<Item>& items() const { return _items; }
  void Draw(Painter& painter) const;
  /// The objects that take a touch at this world point, front to back.
  std::vector<Object*> Raycast(Vec2 world) const;

 private:
  /// What an object inherits from those above it.
  struct Inherited {
    Color tint;
    Rect clip;
    bool onCanvas = false;
    bool hasRaycaster = false;
    bool blocksRaycasts = true;

    void AddGroupOf(const Object& object);
  };

  /// A canvas that is sorted on its own.
  struct Sheet {
    const Canvas* canvas;
    Inherited inherited;
    std::size_t treeOrder;
  };

  void FindSheets(const Object& object, Inherited inherited);
  void AddItems(const Object& object, Inherited inherited, const Canvas& sheet);

  std::vector<Sheet> _sheets;
  std::vector<Item> _items;
};

}  // namespace engine
