/*
 * Calls the Java helper for the identifiers and receives the generated one through a named scene
 * object. Generate sends that object's name along, and the answer comes back as the action
 * "OnGenerate", which runs the stored callback.
 */
#include "services/quav/android_quav.h"

namespace Quav {

namespace bridge = engine::bridge;

void AndroidQuav::Init(bool isDebug) {
  _helper.Call("init", bridge::CurrentActivity().Call<bridge::Object>("getApplication"), isDebug);
}

void AndroidQuav::Generate(OnQuav callback) {
  // The listener is stored before the request goes out, so that an early answer finds it.
  QuavCallbackListener::SetListener(std::move(callback));
  _helper.Call("generate", QuavCallbackListener::GetListenerObjectName());
}

std::string AndroidQuav::GetUuid() { return _helper.Call<std::string>("getUuid"); }

void QuavCallbackListener::Describe(engine::Fields& fields) {
  fields.Action("OnGenerate", this, &QuavCallbackListener::OnGenerate);
}

void QuavCallbackListener::OnSingletonInit() {
  MonoSingleton::OnSingletonInit();
  object().set_name("QuavCallbackListener");
}

void QuavCallbackListener::OnGenerate(const std::string& quav) {
  const OnQuav listener = _listener;  // It may set another.
  listener(quav);
}

}  // namespace Quav
