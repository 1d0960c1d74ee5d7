#include "framework/profiler/profiler_element.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <utility>

#include "framework/native/log_sinks.h"
#include "framework/text/format.h"

namespace Lite {
namespace {

/// The engine's clocks stand still within a frame, which is just where sections begin and end.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void ProfilerElement::Begin() {
  _isEnd = false;
  _beginTime = WallSeconds();
}

void ProfilerElement::End() {
  if (_beginTime == 0) return;
  const double elapsed = WallSeconds() - _beginTime;
  _elapsedTime[_index] += elapsed;
  _totalTime += elapsed;
  _isEnd = true;
}

void ProfilerElement::Tick() {
  _averageTime = std::accumulate(_elapsedTime.begin(), _elapsedTime.end(), 0.0) / StatisticsCount;
  _maxCount = std::max(_maxCount, std::exchange(_count, 0));
  _index = (_index + 1) % StatisticsCount;
  _elapsedTime[_index] = 0;
  for (const auto& child : _childList) child->Tick();
}

ProfilerElement* ProfilerElement::GetChild(std::string_view type) const {
  const auto found = std::ranges::find(_childList, type, &ProfilerElement::_elementType);
  return found == _childList.end() ? nullptr : found->get();
}

ProfilerElement& ProfilerElement::AddChild(std::string_view full, std::string_view type) {
  ProfilerElement* child = GetChild(type);
  return child ? *child : *_childList.emplace_back(std::make_unique<ProfilerElement>(full, type));
}

std::vector<const ProfilerElement*> ProfilerElement::GetSortElements() const {
  std::vector<const ProfilerElement*> sorted;
  for (const auto& child : _childList) sorted.push_back(child.get());
  std::ranges::stable_sort(sorted, std::greater(), &ProfilerElement::_totalTime);
  return sorted;
}

double ProfilerElement::SumTotalTime() const {
  double sum = 0;
  for (const auto& child : _childList) sum += child->_isEnd ? child->_totalTime : 0;
  return sum;
}

void ProfilerElement::DisplayMsg() const {
  using namespace BaseFramework;
  if (_isEnd) Log2Android::I("", Format("[Profiler] {0}  ({1:0.000}s)", _fullPath, _totalTime));
}

void ProfilerElement::Display() const {
  DisplayMsg();
  for (const auto& child : _childList) child->Display();
}

}  // namespace Lite
