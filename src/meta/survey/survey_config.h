#pragma once

#include <string>

/// The survey's block of the remote configuration.
struct SurveyConfig {
  bool isOpen = false;
  /// The first level number at which it is offered.
  int openLevel = 9999;
  /// The two texts of the invitation, and the two of the reward.
  std::string surveyNote1, surveyNote2, surveyNote3, surveyNote4;
  /// Empty unless it is an http or https address.
  std::string surveyUrl;
  int surveyRewardGems = 0;

  /// The block as it stands; the defaults until one has arrived.
  static SurveyConfig Current();

  /// Whether the player has come far enough and has not been invited yet.
  bool IsInvitationDue() const;
};
