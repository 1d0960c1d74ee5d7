/*
 * Supplies the strings that locate bundled assets, split into bundle paths and asset names. A path
 * says which bundle to open and a name says what to take from it. The same identifier may occur in
 * both halves, so `Path::LEVEL` is "data/level" while `Name::LEVEL` is "level_encrypt", and the
 * namespaces keep them apart. As inline constexpr arrays, the constants have one definition across
 * all translation units and need no construction at startup. Two of them cannot be joined with `+`
 * unless one side is first made a string object.
 */
#pragma once

/// Logical paths of bundles. One that ends in "/" or "_" is completed by the caller.
namespace Const::AssetBundle::Path {

inline constexpr char COMMON[] = "common";
inline constexpr char FONT1[] = "font/font1";
inline constexpr char LEVEL[] = "data/level";
inline constexpr char QUIZ[] = "data/quiz";
inline constexpr char STORY_CONFIG[] = "data/config/story";
inline constexpr char STORY_DETAIL_CONFIG[] = "data/config/storydetail";
// The slash is part of the constant, so the caller appends the rest directly: adding "x" gives
// "storydetail/x". A second slash would make a different path.
inline constexpr char STORY_DETAIL[] = "storydetail/";
inline constexpr char STORY_MAP[] = "storymap/";
inline constexpr char IAP_CONFIG[] = "data/config/iap";
inline constexpr char DAILYREWARD_CONFIG[] = "data/config/dailyreward";
inline constexpr char ACHIEVEMENT_CONFIG[] = "data/config/achievement";
inline constexpr char AUDIO_MUSIC[] = "audio/music";
inline constexpr char AUDIO_SOUND[] = "audio/sound";
inline constexpr char QUIA_MEDAL[] = "quizmedal";
// Both the folder and the start of the last part are fixed here. Appending 3 gives "dc/dc_3", with
// no separator to add.
inline constexpr char DC_CONFIG[] = "dc/dc_";
inline constexpr char FILM_HEAD[] = "filmhead";

}  // namespace Const::AssetBundle::Path

/// Names of assets. One that ends in "_" is completed with a number.
namespace Const::AssetBundle::Name {

inline constexpr char COIN_PANEL[] = "CoinPanel";
inline constexpr char LEVEL[] = "level_encrypt";
inline constexpr char QUIZ[] = "quiz";
inline constexpr char STORY_CONFIG[] = "story_config";
inline constexpr char STORY_SPRITE_MAIN[] = "main";
// Appending 2 gives "chip_2". The content and line prefixes work the same way, while
// `STORY_SPRITE_MAIN` is complete as it stands.
inline constexpr char STORY_SPRITE_CHIP[] = "chip_";
inline constexpr char STORY_SPRITE_CONTENT[] = "content_";
inline constexpr char STORY_SPRITE_LINE[] = "line_";
// A whole name, though it starts with the same "storymap_" as `STORY_MAP_EFFECT`. Numbers complete
// that prefix, so the two cannot yield the same name, but a search by prefix would match both.
inline constexpr char STORY_MAP_ICON[] = "storymap_icon";
inline constexpr char STORY_MAP_EFFECT[] = "storymap_";
inline constexpr char STORY_DETAIL[] = "storydetail_";
inline constexpr char IAP_CONFIG[] = "iap";
inline constexpr char DAILYREWARD_CONFIG[] = "dailyreward";
inline constexpr char ACHIEVEMENT_CONFIG[] = "achievement";
inline constexpr char MUSIC_MAP[] = "music_map";
inline constexpr char MUSIC_GAME_1[] = "music_game_1";
inline constexpr char MUSIC_STORY_FULL[] = "music_story_full";
inline constexpr char SOUND_BUTTON[] = "sound_button";
inline constexpr char SOUND_WINDOW_OPEN[] = "sound_window_open";
inline constexpr char SOUND_WINDOW_CLOSE[] = "sound_window_close";
inline constexpr char SOUND_GEMS[] = "sound_gems";
inline constexpr char SOUND_GAME_COMBO[] = "sound_game_combo_";
// Complete, and not to be numbered, although it begins with the whole of `SOUND_GAME_COMBO`. A
// numbered name such as "sound_game_combo_4" cannot equal it.
inline constexpr char SOUND_GAME_COMBO_SPECIAL[] = "sound_game_combo_special";
inline constexpr char SOUND_GAME_CONNECT[] = "sound_game_connect_";
inline constexpr char SOUND_GAME_BLOCK_IN[] = "sound_game_block_in";
inline constexpr char SOUND_GAME_WRONG[] = "sound_game_wrong";
inline constexpr char SOUND_GAME_HINT[] = "sound_game_hint";
inline constexpr char SOUND_GAME_SHUFFLE[] = "sound_game_shuffle";
inline constexpr char SOUND_GAME_EXTRA[] = "sound_game_extra";
inline constexpr char SOUND_LEVELPASS_TITLE[] = "sound_levelpass_title";
inline constexpr char SOUND_LEVELPASS_ANGEL[] = "sound_levelpass_angel";
inline constexpr char SOUND_LEVELPASS_STAR[] = "sound_levelpass_star";
inline constexpr char SOUND_LEVELPASS_FRAGMENT[] = "sound_levelpass_fragment";
inline constexpr char SOUND_STORY_FRAGMENT_UNLOCK[] = "sound_story_fragment_unlock";
inline constexpr char SOUND_STORY_FRAGMENT_FULL[] = "sound_story_fragment_full";
inline constexpr char SOUND_STORY_FRAGMENT_DRAG[] = "sound_story_fragment_drag";
inline constexpr char SOUND_STORY_IMG_FULL[] = "sound_story_img_full";
inline constexpr char SOUND_STORY_VERSE[] = "sound_story_verse";
inline constexpr char SOUND_STORY_COMPLETE[] = "sound_story_complete";
inline constexpr char SOUND_MAP_UNLOCK[] = "sound_map_unlock";
inline constexpr char SOUND_MAP_QUIZ_MASTER[] = "sound_map_quiz_master";
inline constexpr char SOUND_MAP_STORY_COMPLETE[] = "sound_map_story_complete";
inline constexpr char SOUND_SPIN_BEGIN[] = "sound_spin_begin";
inline constexpr char SOUND_SPIN_STOP[] = "sound_spin_stop";
inline constexpr char SOUND_DAILY_REWARD[] = "sound_daily_reward";
inline constexpr char SOUND_DC_FLYIN[] = "sound_dc_flyin";
inline constexpr char SOUND_DC_STAR[] = "sound_dc_star";
inline constexpr char SOUND_DC_COUNTDOWN[] = "sound_dc_countdown";
inline constexpr char QUIZ_MEDAL[] = "QuizMedalAni";
inline constexpr char SOUND_QUIZ_CORRECT[] = "sound_quiz_correct";
inline constexpr char DC_QUIZ[] = "DC_quiz_";
inline constexpr char DC_VERSE[] = "DC_verse_";
inline constexpr char DC_SPRITES[] = "DC_sprites_";
// Differs from the bundle path "filmhead" in its capital F, so neither string can stand in for the
// other.
inline constexpr char FILM_HEAD[] = "Filmhead";

}  // namespace Const::AssetBundle::Name
