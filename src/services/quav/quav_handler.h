#pragma once

#include <string>

/// Fetches the identifiers at start and hands them to analytics and push, which must be started first.
namespace Lite::QuavHandler {

void Init(bool debug);
void OnGenerate(const std::string& quav);
const std::string& GetUuid();
const std::string& GetQuav();

}  // namespace Lite::QuavHandler
