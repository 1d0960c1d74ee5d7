#pragma once

#include <string_view>

/// The analytics events of ads, each under its placement's category.
namespace ADAnalyticsHelp {

/// An unknown placement counts as a rewarded video.
std::string_view GetCategory(std::string_view placementId);

void ADCall(std::string_view placementId, std::string_view adFrom);
void ADShow(std::string_view placementId, std::string_view platformId);
void ADShowFrom(std::string_view placementId, std::string_view adFrom);
void ADClick(std::string_view placementId, std::string_view platformId);
void ADClickFrom(std::string_view placementId, std::string_view adFrom);

}  // namespace ADAnalyticsHelp
