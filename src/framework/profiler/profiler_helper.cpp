#include "framework/profiler/profiler_helper.h"

#include "framework/extensions/string_extension.h"

namespace Lite::ProfilerHelper {
namespace {

constexpr std::string_view kRootName = "Root";

}  // namespace

ProfilerElement& Root() {
  static ProfilerElement root(kRootName, kRootName);
  return root;
}

void Clear() { Root() = ProfilerElement(kRootName, kRootName); }

ProfilerElement& Get(std::string_view path) {
  ProfilerElement* element = &Root();
  for (const std::string& name : BaseFramework::StringExtension::Split(path, "/")) {
    element = &element->AddChild(path, name);
  }
  return *element;
}

void Begin(std::string_view name) {
  if (Enable) Get(name).Begin();
}

void End(std::string_view name) {
  if (Enable) Get(name).End();
}

void Increase(std::string_view name, int count) {
  if (Enable) Get(name).Increase(count);
}

}  // namespace Lite::ProfilerHelper
