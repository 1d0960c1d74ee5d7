/*
 * Turns an error into a Java exception whose stack shows the C++ frames. The stack text is parsed
 * once, at construction; the conversion then turns the frames into Java stack elements.
 */
#include "services/crash/crashlytics_exception.h"

#include "engine/base/stack_trace.h"
#include "engine/base/type_name.h"
#include "engine/bridge/bridge.h"
#include "framework/extensions/string_extension.h"

namespace GameSDK::Crashlytics {

namespace bridge = engine::bridge;

// Parsing reads the member, as the parameter has been moved from by then. This relies on
// CustomStackTrace being declared before ParsedStackTrace.
CrashlyticsException::CrashlyticsException(std::string name, const std::string& message,
                                           std::string stackTrace)
    : runtime_error(message),
      Name(std::move(name)),
      CustomStackTrace(std::move(stackTrace)),
      ParsedStackTrace(StackTraceParser::ParseStackTraceString(CustomStackTrace)) {}

// An error already of this type is copied with its own stack. For others, call this before the
// thread throws again, or the stack will belong to the later error.
CrashlyticsException CrashlyticsException::FromException(const std::exception& exception) {
  if (const auto* record = dynamic_cast<const CrashlyticsException*>(&exception)) return *record;
  return {engine::SimpleTypeName(typeid(exception)), exception.what(), engine::LastThrowStackTrace()};
}

std::vector<CrashlyticsException::Frame> CrashlyticsException::GetFrameArray() const {
  std::vector<Frame> frames;
  for (const auto& [className, method, file, line] : ParsedStackTrace) {
    frames.push_back({className, method, file, BaseFramework::StringExtension::ToInt(line)});
  }
  return frames;
}

bridge::Object CrashlyticsException::ConvertToJavaException() const {
  const bridge::Object exception = bridge::New("java.lang.Exception", what());
  // Without parsed frames, the Java exception keeps the stack of the place where it was created.
  if (ParsedStackTrace.empty()) return exception;

  const bridge::Object arrays = bridge::Class("java.lang.reflect.Array");
  const bridge::Object element = bridge::Class("java.lang.StackTraceElement");
  // setStackTrace needs an array of exactly this element type, and Java arrays cannot grow, so it
  // is made at its full length.
  const auto stack =
      arrays.Call<bridge::Object>("newInstance", element, static_cast<int>(ParsedStackTrace.size()));
  for (int index = 0; const Frame& frame : GetFrameArray()) {
    // The Java element takes class, method, file and line, so the library stands in the class's
    // place and the symbol in the method's.
    arrays.Call(
        "set", stack, index++,
        bridge::New(element.className(), frame.library, frame.symbol, frame.fileName, frame.lineNumber));
  }
  exception.Call("setStackTrace", stack);
  return exception;
}

}  // namespace GameSDK::Crashlytics
