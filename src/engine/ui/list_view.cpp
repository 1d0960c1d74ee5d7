/*
 * Keeps objects only for the indices near the view and scrolls by moving the content. `_lengths`
 * holds a known or assumed length per index, from which positions follow; `_shown` holds the
 * indices in view and `_made` the objects to reuse. Each frame `Layout` moves any snap along, then
 * `UpdateShown` recycles, asks the source for newcomers and places the items. `Init` must come
 * first, as nothing is shown without an owner.
 */
#include "engine/ui/list_view.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/base/time.h"

namespace engine {
namespace {

/// Items are kept this far beyond the view, so that shadows and overhangs do not pop in.
constexpr float kMargin = 80;
constexpr float kSnappedDistance = 0.5f;

}  // namespace

void ListView::Init(int count, Referable* owner, ItemSource source, std::optional<float> defaultLength) {
  _owner = owner;
  _source = std::move(source);
  // The fallback is evaluated even when a length is given, so `templates` must never be empty
  // here.
  _defaultLength = defaultLength.value_or(templates.at(0)->size()[axis()]);
  SetCount(count);
}

void ListView::SetCount(int count, bool resetPosition) {
  // The shown indices go before the lengths are replaced, since a shorter list would leave some of
  // them out of range.
  RecycleAll();
  _lengths.assign(std::max(count, 0), _defaultLength);
  _snapTarget.reset();
  // Sets the content's size, which `Clamped` reads on the next line.
  PlaceItems();
  set_scrolled(resetPosition ? 0 : Clamped(scrolled()));
  UpdateShown();
}

Object& ListView::NewItem(std::size_t templateIndex) {
  const Ref<Object> original = templates.at(templateIndex);
  // An object is spare when it came from the same template and is not in `_shown`. `Show` records
  // it only after the source returns, so a second call for the same template within one source
  // call gives the same object.
  auto spare = std::ranges::find_if(_made, [&](const Made& made) {
    return made.original == original && made.item &&
           std::ranges::find(_shown, made.item, &Shown::item) == _shown.end();
  });
  if (spare == _made.end()) {
    spare = _made.insert(spare, {Instantiate(*original, scrollView().content.get()), original});
  }
  Object& item = *spare->item;
  item.SetActive(true);
  return item;
}

Object& ListView::NewItem(const std::string& templateName) {
  const auto found =
      std::ranges::find_if(templates, [&](auto& each) { return each->name() == templateName; });
  if (found == templates.end()) throw std::invalid_argument("no list item " + templateName);
  return NewItem(found - templates.begin());
}

void ListView::RefreshShown() {
  RecycleAll();
  UpdateShown();
}

void ListView::UpdateShown() {
  if (!_owner) return;
  for (std::size_t i = 0; i < _shown.size(); ++i) {
    if (IsVisible(_shown[i].index)) continue;
    const Ref<Object> item = _shown[i].item;
    // Steps back so that the next item, now at this index, is not skipped. At 0 the unsigned index
    // wraps, and the loop's increment brings it back to 0.
    _shown.erase(_shown.begin() + i--);
    if (item) item->SetActive(false);
  }
  // Runs after the removals so that their objects can be reused. `Show` may correct a length,
  // which the visibility of later indices then takes into account.
  for (int index = 0; index < count(); ++index) {
    if (IsVisible(index) && std::ranges::find(_shown, index, &Shown::index) == _shown.end()) Show(index);
  }
  PlaceItems();
}

Object* ListView::GetShown(int index) const {
  const auto found = std::ranges::find(_shown, index, &Shown::index);
  return found == _shown.end() ? nullptr : found->item.get();
}

// Items that come into view may turn out longer or shorter than assumed, which moves the goal.
void ListView::MoveTo(int index, float offset) {
  _snapTarget.reset();
  scrollView().velocity = Vec2(0);
  for (int pass = 0; pass < 2; ++pass) {
    set_scrolled(Clamped(ItemStart(std::clamp(index, 0, count())) - offset));
    UpdateShown();
  }
}

int ListView::nearestIndex() const {
  int nearest = count() - 1;
  for (int index = nearest - 1; index >= 0; --index) {
    // On a tie the lower index wins. An empty list starts at -1 and skips the loop.
    if (std::abs(DistanceToCenter(index)) <= std::abs(DistanceToCenter(nearest))) nearest = index;
  }
  return nearest;
}

float ListView::DistanceToCenter(int index) const {
  // With items of 100, spacing 10, no padding and a view of 300 at its start, item 2 is at 50 +
  // 220 - 0 - 150 = 120.
  return _lengths.at(index) / 2 + ItemStart(index) - scrolled() - ViewLength() / 2;
}

void ListView::SnapTo(int index) {
  if (count() > 0) _snapTarget = std::clamp(index, 0, count() - 1);
}

void ListView::FinishSnap() {
  if (!_snapTarget) return;
  // Cleared before the signal, so a handler can start another snap.
  const int target = *std::exchange(_snapTarget, std::nullopt);
  set_scrolled(Clamped(scrolled() + DistanceToCenter(target)));
  UpdateShown();
  onSnapFinished(target);
}

ScrollView& ListView::scrollView() const {
  if (!_scrollView) _scrollView = object().GetComponent<ScrollView>();
  return *_scrollView;
}

void ListView::Describe(Fields& fields) {
  Behaviour::Describe(fields);
  fields.Optional("templates", templates)("horizontal", horizontal)("spacing", spacing)("padding", padding);
  fields("snaps", snaps)("snapSpeed", snapSpeed)("snapSeconds", snapSeconds);
}

void ListView::Validate() const {
  if (!object().GetComponent<ScrollView>()) throw std::runtime_error("needs a ScrollView on its object");
}

void ListView::Layout() {
  if (!_owner) return;
  Snap();
  UpdateShown();
  if (!snaps) return;
  const int nearest = nearestIndex();
  // Stored before the signal, which goes out only when the nearest item changes.
  if (std::exchange(_reportedNearest, nearest) != nearest) onSnapNearestChanged(nearest);
}

float ListView::ItemStart(int index) const {
  // An index equal to the count is allowed and gives the end of the list, with one spacing too
  // many.
  return std::accumulate(_lengths.begin(), _lengths.begin() + std::min(index, count()), padding.x) +
         spacing * index;
}

float ListView::scrolled() const {
  const Vec2 position = scrollView().content->anchoredPosition();
  // Scrolling on moves the content left, towards negative x, or up, towards positive y.
  return horizontal ? -position.x : position.y;
}

void ListView::set_scrolled(float distance) {
  scrollView().content->set_anchoredPosition(horizontal ? Vec2(-distance, 0) : Vec2(0, distance));
}

float ListView::Clamped(float distance) const {
  // Content shorter than the view has an upper limit of 0 and stays at the start.
  return std::clamp(distance, 0.f, std::max(scrollView().content->size()[axis()] - ViewLength(), 0.f));
}

bool ListView::IsVisible(int index) const {
  // Two spans overlap when their middles are closer than half their summed lengths: for a view of
  // 300 and an item of 100, within 200 plus the margin.
  return std::abs(DistanceToCenter(index)) < (ViewLength() + _lengths[index]) / 2 + kMargin;
}

void ListView::Show(int index) {
  Object* item = nullptr;
  Guarded([&] { item = _source(index); });
  // The source may have shortened the list, which leaves this index without a length.
  if (index >= count()) return;
  // A null item is recorded too, so the source is not asked for it again while the index stays in
  // view.
  _shown.insert(std::ranges::upper_bound(_shown, index, {}, &Shown::index), {index, item});
  if (item) _lengths[index] = item->size()[axis()];
}

void ListView::RecycleAll() {
  for (const Shown& shown : std::exchange(_shown, {})) {
    if (shown.item) shown.item->SetActive(false);
  }
}

// The content hangs from the view's leading edge and spans it the other way.
void ListView::PlaceItems() {
  // Shown items may have changed size since they were made, so they are measured before anything
  // is placed.
  for (const Shown& shown : _shown) {
    if (shown.item) _lengths[shown.index] = shown.item->size()[axis()];
  }
  // Three items of 100, spacing 10 and padding 20 at both ends give 350 - 10 + 20 = 360.
  const float total = ItemStart(count()) - (count() > 0 ? spacing : 0) + padding.y;
  Object& content = *scrollView().content;
  content.SetAnchors(horizontal ? Vec2(0) : Vec2(0, 1), horizontal ? Vec2(0, 1) : Vec2(1));
  // The pivot is on the leading edge, so a change of the total length leaves the start where it
  // is.
  content.set_pivot(horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
  content.set_sizeDelta(horizontal ? Vec2(total, 0) : Vec2(0, total));

  for (const Shown& shown : _shown) {
    if (!shown.item) continue;
    const float middle = ItemStart(shown.index) + _lengths[shown.index] / 2;
    shown.item->set_localPosition((horizontal ? Vec2(middle, 0) : Vec2(0, -middle)) -
                                  shown.item->rect().center());
  }
}

void ListView::Snap() {
  ScrollView& scroll = scrollView();
  if (scroll.isDragging()) return ClearSnap();
  const auto remaining = [this](int index) {
    // Clamped, because items near the ends may never reach the middle. For item 0 of 100 in a view
    // of 300 the distance is -100, but at the start nothing remains, so the snap can finish.
    return Clamped(scrolled() + DistanceToCenter(index)) - scrolled();
  };
  // Only a snap that starts by itself needs `snaps`; a target from `SnapTo` is followed without
  // it.
  if (!_snapTarget && snaps && count() > 0 && glm::length(scroll.velocity) < snapSpeed &&
      std::abs(remaining(nearestIndex())) > kSnappedDistance) {
    _snapTarget = nearestIndex();
  }
  if (!_snapTarget) return;

  scroll.velocity = Vec2(0);
  const float distance = remaining(*_snapTarget);
  if (std::abs(distance) <= kSnappedDistance) return FinishSnap();
  // Covers a fixed share of the distance per unit of time, whatever the frame rate: after
  // `snapSeconds` about 86% is done, so 100 becomes about 14.
  set_scrolled(scrolled() + distance * (1 - std::exp(-2 * Time::unscaledDeltaTime() / snapSeconds)));
}

}  // namespace engine
