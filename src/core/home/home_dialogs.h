#pragma once

/// The dialogs that the home screen opens by itself, at most one on a visit.
namespace HomeDialogs {

/// True if one opened. The achievements' tutorial is due once `achieveGuideLevel` levels are passed.
bool OpenFirstDue(int achieveGuideLevel);

}  // namespace HomeDialogs
