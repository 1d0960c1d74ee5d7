#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lite {

/// One named section of the profiler's tree: its total time, the average of its last ticks, and a counter.
/// Times are in seconds.
class ProfilerElement {
 public:
  static constexpr int StatisticsCount = 60;

  ProfilerElement(std::string_view fullPath, std::string_view elementType)
      : _fullPath(fullPath), _elementType(elementType) {}

  const std::string& GetFullPath() const { return _fullPath; }
  const std::string& GetElementType() const { return _elementType; }
  double GetAverageTime() const { return _averageTime; }
  double GetTotalTime() const { return _totalTime; }
  int GetCount() const { return _count; }
  int GetMaxCount() const { return _maxCount; }
  /// True once the last `Begin` has had its `End`.
  bool IsValid() const { return _isEnd; }

  void Begin();
  void End();
  void Increase(int count) { _count += count; }
  /// Closes a measuring period, here and in all below.
  void Tick();

  ProfilerElement* GetChild(std::string_view type) const;
  /// The child of that name, made when there is none.
  ProfilerElement& AddChild(std::string_view full, std::string_view type);
  /// The children, longest total first.
  std::vector<const ProfilerElement*> GetSortElements() const;
  /// Of the children that have ended.
  double SumTotalTime() const;

  /// Writes this section's line to the platform's log; `Display` goes on to all below.
  void DisplayMsg() const;
  void Display() const;

 private:
  std::string _fullPath;
  std::string _elementType;
  std::array<double, StatisticsCount> _elapsedTime{};
  int _index = 0;
  double _averageTime = 0;
  double _totalTime = 0;
  int _count = 0;
  int _maxCount = 0;
  double _beginTime = 0;
  bool _isEnd = false;
  std::vector<std::unique_ptr<ProfilerElement>> _childList;
};

}  // namespace Lite
