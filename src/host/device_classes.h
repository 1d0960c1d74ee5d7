#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/work_queue.h"
#include "engine/bridge/object.h"
#include "host/launcher.h"

// The small classes through which the game reaches the device. Each holds on to what it is given.

namespace host {

/// The engine's player class, with the current activity and the opening of addresses.
engine::bridge::Object PlayerClass(const std::string& packageName, engine::WorkQueue& uiThread,
                                   Launcher& launcher);
/// "android.util.Log": lines on standard error.
engine::bridge::Object LogClass();
/// "com.lintora.util.LocaleUtil": the language and country of the user's environment.
engine::bridge::Object LocaleClass(const Faults& faults);
/// "com.lintora.util.AssetBundleUtil": the bytes of the files in `assets`, and of no others.
engine::bridge::Object AssetBytesClass(const std::filesystem::path& assets, const Faults& faults);
/// "com.lintora.util.QuitUtil".
engine::bridge::Object QuitClass(std::function<void()> quit);
/// "com.lintora.util.share.ShareUtil": a new mail, which for a picture says where its file is.
engine::bridge::Object ShareClass(Launcher& launcher);

}  // namespace host
