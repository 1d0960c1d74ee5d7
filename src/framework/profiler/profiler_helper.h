#pragma once

#include "framework/profiler/profiler_element.h"

/// A development aid that times sections of code, named by paths such as "Level/Board". Main thread only.
namespace Lite::ProfilerHelper {

/// While false, `Begin`, `End` and `Increase` do nothing.
inline bool Enable = true;

ProfilerElement& Root();
void Clear();
/// The section of that path, made when missing.
ProfilerElement& Get(std::string_view path);

void Begin(std::string_view name);
void End(std::string_view name);
void Increase(std::string_view name, int count = 1);

inline double GetAverageTime(std::string_view name) { return Get(name).GetAverageTime(); }
inline double GetTotalTime(std::string_view name) { return Get(name).GetTotalTime(); }
inline int GetCount(std::string_view name) { return Get(name).GetCount(); }
inline int GetMaxCount(std::string_view name) { return Get(name).GetMaxCount(); }

inline double SumTotalTime() { return Root().SumTotalTime(); }
inline std::vector<const ProfilerElement*> GetSortElements() { return Root().GetSortElements(); }
inline void Tick() { Root().Tick(); }
inline void Display() { Root().Display(); }

}  // namespace Lite::ProfilerHelper
