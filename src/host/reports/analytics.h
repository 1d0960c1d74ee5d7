#pragma once

#include <filesystem>

#include "engine/bridge/object.h"
#include "host/device_identity.h"
#include "host/reports/record_log.h"

namespace host {

/// App analytics, social analytics and install attribution, as three logs in `folder`. Every install is
/// reported as organic. Under any fault but lateness events are lost, as they would be without a network,
/// and the conversion report is a failure or never comes.
class Analytics {
 public:
  Analytics(const std::filesystem::path& folder, const Faults& faults, Dispatcher& dispatcher,
            DeviceIdentity& identity);

  engine::bridge::Object AppClass();
  engine::bridge::Object SocialClass();
  engine::bridge::Object AttributionClass();

 private:
  void Record(RecordLog& log, nlohmann::json record);
  void ReportConversion(const engine::bridge::Object& listener, Fault::Kind fault);

  const Faults& _faults;
  Dispatcher& _dispatcher;
  DeviceIdentity& _identity;
  RecordLog _app, _social, _attribution;
};

}  // namespace host
