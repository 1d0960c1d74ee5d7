/*
 * Collects the names by which the interface refers to its dialogs, scenes, sorting layers and
 * shader properties. Dialog names are short and are expanded into a bundle path and an asset name,
 * while the other groups hold names in full. Several words recur between groups, such as "Guide"
 * for a dialog and a layer, so the namespace tells which kind of thing a string denotes.
 */
#pragma once

/// Short names of dialogs: X is the asset X + `NAME_SUFFIX` of the bundle `PATH_PREFIX` + X.
namespace Const::Dialog {

// This constant and the next are building parts, not dialogs. With `SHOP` they give the bundle
// "dialog/Shop" and the asset "ShopDialog", so a new dialog's bundle and asset must both follow
// that pattern.
inline constexpr char PATH_PREFIX[] = "dialog/";
inline constexpr char NAME_SUFFIX[] = "Dialog";
inline constexpr char LEVEL_PASS[] = "LevelPass";
inline constexpr char SETTING[] = "Setting";
inline constexpr char SHOP[] = "Shop";
inline constexpr char OFFER[] = "Offer";
inline constexpr char EXTRA[] = "Extra";
inline constexpr char FREE_COIN_NOTE[] = "FreeCoinNote";
inline constexpr char FREE_COIN_DONE[] = "FreeCoinDone";
inline constexpr char GAME_LUCKY_SPIN[] = "GameLuckySpin";
inline constexpr char DAILY_BONUS[] = "DailyBonus";
inline constexpr char REMOVE_ADS[] = "RemoveAds";
inline constexpr char RATE_US[] = "RateUs";
inline constexpr char HOW_TO_PLAY[] = "HowToPlay";
inline constexpr char GUIDE[] = "Guide";
inline constexpr char HINT_GUIDE[] = "HintGuide";
inline constexpr char STORY_DETAIL_DRAG_GUIDE[] = "StoryDetailDragGuide";
inline constexpr char EXTRA_GUIDE[] = "ExtraGuide";
inline constexpr char BONUS_GUIDE[] = "BonusGuide";
inline constexpr char STORY_MAP_GUIDE[] = "StoryMapGuide";
inline constexpr char STICK_GUIDE[] = "StickGuide";
inline constexpr char STORY_PASS[] = "StoryPass";
inline constexpr char NET_ERROR[] = "NetError";
inline constexpr char DEBUG[] = "Debug";
// Has the same text as `Scene::LOADING` but names a dialog. The compiler cannot tell the two apart
// once they are passed as plain strings.
inline constexpr char LOADING[] = "Loading";
inline constexpr char SURVEY[] = "Survey";
inline constexpr char SURVEY_REWARD[] = "SurveyReward";
inline constexpr char QUIZ[] = "Quiz";
inline constexpr char QUIZ_MASTER[] = "QuizMaster";
inline constexpr char DC_DEAD[] = "DCDead";
inline constexpr char DC_COLLECT[] = "DCCollect";
inline constexpr char DC_GUIDE[] = "DCGuide";
inline constexpr char DC_COLLECT_GUIDE[] = "DCCollectGuide";
inline constexpr char DOWNLOAD[] = "Download";
inline constexpr char QUIZ_GUIDE[] = "QuizGuide";
inline constexpr char QUIZ_MASTER_GUIDE[] = "QuizMasterGuide";
inline constexpr char DC_GAME_GUIDE[] = "DCGameGuide";

}  // namespace Const::Dialog

/// Names of scenes. `LOADING` is the home screen.
namespace Const::Scene {

inline constexpr char SPLASH[] = "Splash";
inline constexpr char LOADING[] = "Loading";
inline constexpr char GAME[] = "Game";
inline constexpr char DC[] = "DailyChallenge";
inline constexpr char STORYARCHIVE[] = "StoryArchive";
inline constexpr char ARCHIVEDETAIL[] = "ArchiveDetail";
// The text is "StoryDetail", not "Story", and it is a different scene from `ARCHIVEDETAIL`.
inline constexpr char STORY[] = "StoryDetail";

}  // namespace Const::Scene

/// Sorting layers of the interface.
namespace Const::Canvas::Layer {

// These strings identify layers and say nothing about which is drawn on top. Moving a line here
// does not change the stacking.
inline constexpr char DEFAULT[] = "Default";
inline constexpr char COIN_DEFAULT[] = "CoinDefault";
inline constexpr char GUIDE[] = "Guide";
inline constexpr char LINE[] = "Line";
inline constexpr char MESSAGE[] = "Message";
inline constexpr char DIALOG[] = "Dialog";
inline constexpr char COIN_FLY[] = "CoinFly";
inline constexpr char Transition[] = "Transition";

}  // namespace Const::Canvas::Layer

/// The shader properties of a dialog's blurred background.
namespace Const::Uniforms {

// The leading underscore is part of the property name and has to match the shader's own
// declaration, as it does for the size below.
inline constexpr char MASKEDUIBLUR_MULTIPLYCOLOR[] = "_MultiplyColor";
inline constexpr char MASKEDUIBLUR_SIZE[] = "_Size";

}  // namespace Const::Uniforms
