#pragma once

#include <string_view>

#include "resources/asset_bundle_manager.h"

/// Downloads the pack of a story or a month for someone who is watching, and calls `finish` however that
/// goes. A success first fills `progress` and afterwards sets the background downloader going. A failure, or
/// a refusal for want of a manifest, is told after a moment, so that a retry is seen to have been tried.
/// A missing manifest is asked for in that moment, and the download goes ahead if it comes. Returns false for
/// a refusal.
bool FetchPack(std::string_view groupName, AssetBundleManager::DownloadProgress progress,
               engine::Callback<bool> finish);
