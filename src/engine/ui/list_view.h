#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace engine {

/// A long row or column of which only the visible items exist: one that scrolls out is kept and handed out
/// again. It works the `ScrollView` on its object, runs left to right or top to bottom, and can snap the item
/// nearest to the middle into it. Items are made from `templates`, usually inactive children of the content.
class ListView : public Behaviour {
 public:
  /// Returns the item for an index: it calls `NewItem` and fills the result. Null leaves the place empty.
  using ItemSource = std::function<Object*(int index)>;

  struct Shown {
    int index;
    Ref<Object> item;
  };

  std::vector<Ref<Object>> templates;
  bool horizontal = false;
  float spacing = 0;
  /// Room before the first item and after the last.
  Vec2 padding{0};
  bool snaps = false;
  /// A snap starts once the list moves slower than this, and takes about `snapSeconds`.
  float snapSpeed = 300;
  float snapSeconds = 0.15f;

  Signal<int> onSnapNearestChanged, onSnapFinished;

  /// `source` is not called once `owner` is gone. An item that has not been seen yet counts as
  /// `defaultLength` long, or as long as the first template.
  void Init(int count, Referable* owner, ItemSource source, std::optional<float> defaultLength = {});
  bool initialised() const { return static_cast<bool>(_source); }
  int count() const { return static_cast<int>(_lengths.size()); }
  void SetCount(int count, bool resetPosition = true);

  /// An active item under the content, recycled or new. Only for use inside the item source.
  Object& NewItem(std::size_t templateIndex = 0);
  Object& NewItem(const std::string& templateName);

  /// Asks the source again for everything that shows.
  void RefreshShown();
  /// Makes and recycles items for where the content is now. This also happens every frame.
  void UpdateShown();
  /// In index order.
  const std::vector<Shown>& shown() const { return _shown; }
  Object* GetShown(int index) const;

  /// Jumps so that the item's leading edge is `offset` inside the view's, as far as the ends allow.
  void MoveTo(int index, float offset = 0);

  /// The item whose middle is nearest to the view's; -1 for an empty list.
  int nearestIndex() const;
  /// How far an item's middle lies after (positive) or before the view's.
  float DistanceToCenter(int index) const;
  /// Glides until that item is in the middle. A drag cancels it.
  void SnapTo(int index);
  void FinishSnap();
  void ClearSnap() { _snapTarget.reset(); }

  ScrollView& scrollView() const;

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  struct Made {
    Ref<Object> item;
    Ref<Object> original;
  };

  void Layout() override;

  int axis() const { return horizontal ? 0 : 1; }
  float ViewLength() const { return object().size()[axis()]; }
  float ItemStart(int index) const;
  float scrolled() const;
  void set_scrolled(float distance);
  float Clamped(float distance) const;
  bool IsVisible(int index) const;
  void Show(int index);
  void RecycleAll();
  void PlaceItems();
  void Snap();

  mutable Ref<ScrollView> _scrollView;
  Ref<Referable> _owner;
  ItemSource _source;
  float _defaultLength = 0;
  std::vector<float> _lengths;
  std::vector<Shown> _shown;
  std::vector<Made> _made;
  std::optional<int> _snapTarget;
  int _reportedNearest = -1;
};

}  // namespace engine
