/*
 * Defines text keys and a few reward numbers as inline compile-time constants, so all sources that
 * include them share one definition. The texts are plain character pointers: == between two of
 * them compares addresses, so code has to compare the characters, for instance through
 * std::string. Case, hyphens and underscores vary between entries, so take a key from its constant
 * instead of deriving it from the constant's name.
 */
#pragma once
#include <functional>

namespace velspan {

// Names the scene data, the preference store, the ball skeletons, the ad service and the sound
// service share with the code. The texts are data: never rename one without the data that uses it.
namespace GameConstant {

// Object tags.
inline constexpr const char* TAG_PLAYER = "Player";
// From here on the tags are lower case, unlike "Player", so a comparison has to respect case.
inline constexpr const char* TAG_CLOUD = "cloud";
inline constexpr const char* TAG_COIN = "coin";
inline constexpr const char* TAG_ELEVATOR = "elevator";
inline constexpr const char* TAG_STAR = "star";
inline constexpr const char* TAG_MIRROR = "mirror";
inline constexpr const char* TAG_GROUND = "ground";
inline constexpr const char* TAG_LASER_RECEIVER = "laser-receiver";
inline constexpr const char* TAG_OBJECT_BOX = "object-box";
inline constexpr const char* TAG_WATER = "water";
inline constexpr const char* TAG_WALL = "wall";
inline constexpr const char* TAG_PRESS = "press";
// Contains the whole text of TAG_GROUND. A search for "ground" inside a tag would match this one
// too; only comparing complete tags tells them apart.
inline constexpr const char* TAG_MONSTER_MOVE_GROUND = "monster-move-ground";
inline constexpr const char* TAG_MAGNET = "magnet";

// Preference keys.
inline constexpr const char* PLAYER_PREF_MAP_LEVEL = "map-level";
// Values already saved on a device sit under these exact texts. After a change of text the old
// value is no longer found, as if the player had never saved it.
inline constexpr const char* PLAYER_PREF_CURRENT_SKIN = "current-skin";
inline constexpr const char* PLAYER_PREF_TRY_SKIN = "try-skin";
// Begins with the complete "try-skin" key, so a prefix match would confuse the two entries.
inline constexpr const char* PLAYER_PREF_TRY_SKIN_COUNT = "try-skin-count";
inline constexpr const char* PLAYER_PREF_UNLOCK_SKINS = "unlock-skins";
inline constexpr const char* PLAYER_PREF_USER_COIN = "user-coin";
inline constexpr const char* PLAYER_PREF_USER_HEART = "user-heart";
inline constexpr const char* PLAYER_PREF_SPIN_QUANTITY = "spin-quantity";
inline constexpr const char* PLAYER_PREF_KEY_QUANTITY = "key-quantity";
inline constexpr const char* PLAYER_PREF_LEVEL_COMPLETED_COUNT = "level-completed-count";
// The text carries "-setting", which the constant's name does not show; the sound key follows the
// same pattern.
inline constexpr const char* PLAYER_PREF_MUSIC = "music-setting";
inline constexpr const char* PLAYER_PREF_SOUND = "sound-setting";
inline constexpr const char* PLAYER_PREF_LUCKY_SPIN_START_TIME = "lucky-spin-start-time";
inline constexpr const char* PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME = "lucky-spin-countdown-time";
inline constexpr const char* PLAYER_PREF_SPIN_PROCESS_LAST_DAY = "spin-process-last-day";
// The words are ordered differently from the key above: "process-spin-time" against
// "spin-process-last-day". Neither follows from the other.
inline constexpr const char* PLAYER_PREF_SPIN_TIME = "process-spin-time";

// Skeleton animations of the balls.
inline constexpr const char* PLAYER_ANIMATION_IDLE_IN_GAME = "idle";
// Ends in "ingame2", while the in-game variants of wins 1, 2 and 3 below end in "ingame". A name
// put together from the number, such as "win_4_ingame", would miss this one.
inline constexpr const char* PLAYER_ANIMATION_WIN_4_INGAME = "win_4_ingame2";
// Has the same text as the in-game idle, so code that sees only the text cannot tell which of the
// two was asked for.
inline constexpr const char* PLAYER_ANIMATION_IDLE_IN_HOME = "idle";
inline constexpr const char* PLAYER_ANIMATION_DANCE = "dance";
// Name and text differ for several entries: hurt is "hit", moving is "run" and pushing is
// "push_2". The text is what the skeleton data must contain.
inline constexpr const char* PLAYER_ANIMATION_HURT = "hit";
inline constexpr const char* PLAYER_ANIMATION_DOOR = "door_1";
inline constexpr const char* PLAYER_ANIMATION_WIN_1 = "win_1";
inline constexpr const char* PLAYER_ANIMATION_AIR_ON = "air_on";
// A separate animation from "win_1" and "win_1_ingame", although all three begin alike.
inline constexpr const char* PLAYER_ANIMATION_WIN_1_2 = "win_1_2";
inline constexpr const char* PLAYER_ANIMATION_JUMP_UP = "jump_up";
inline constexpr const char* PLAYER_ANIMATION_WIN_2 = "win_2";
inline constexpr const char* PLAYER_ANIMATION_MOVE = "run";
inline constexpr const char* PLAYER_ANIMATION_WIN_3 = "win_3";
inline constexpr const char* PLAYER_ANIMATION_MOVE_PUSH = "push_2";
inline constexpr const char* PLAYER_ANIMATION_WIN_4 = "win_4";
// Numbered like the win animations, yet reached only under this name; there is no constant for a
// fifth win.
inline constexpr const char* PLAYER_ANIMATION_FINISH = "win_5_vaocua";
inline constexpr const char* PLAYER_ANIMATION_WIN_1_INGAME = "win_1_ingame";
// Opening a door uses "unlock_key"; the text "door_1" belongs to PLAYER_ANIMATION_DOOR.
inline constexpr const char* PLAYER_ANIMATION_OPEN_DOOR = "unlock_key";
inline constexpr const char* PLAYER_ANIMATION_WIN_2_INGAME = "win_2_ingame";
inline constexpr const char* PLAYER_ANIMATION_WIN_3_INGAME = "win_3_ingame";

// Rewarded-video placements (three are written with underscores).
inline constexpr const char* ADS_HEART = "ads-heart";
inline constexpr const char* ADS_GAME_TRY_SKIN = "ads-game-try-skin";
inline constexpr const char* ADS_COINS_500 = "ads-coins-500";
inline constexpr const char* ADS_LUCKY_SPIN = "ads-lucky-spin";
inline constexpr const char* ADS_DAILY_REWARD_X2 = "ads-coins-daily-x2";
// One of several placements that mention hearts, beside "ads-heart", "ads-coin-heart" and
// "ads-game-heart". Each is a key of its own, so compare the whole text.
inline constexpr const char* ADS_HEART_ONLY = "ads-heart-only";
inline constexpr const char* ADS_TRY_SKIN = "ads-try-skin";
inline constexpr const char* ADS_COIN_ONLY = "ads-coin-only";
inline constexpr const char* ADS_GET_SKIN = "ads-get-skin";
inline constexpr const char* ADS_COIN_HEART = "ads-coin-heart";
// The spelling is the same in the name and the text; the text has to stay equal to the one the ad
// service knows.
inline constexpr const char* ADS_RIVIVE = "ads-rivive";
inline constexpr const char* ADS_GET_KEY_TREASURE = "ads-get-key-treasure";
inline constexpr const char* ADS_SKIP_LEVEL = "ads-skip-level";
inline constexpr const char* ADS_SPECIAL_SHOP_BUY_SKIN = "ads-special-shop-buy-skin";
inline constexpr const char* ADS_X2_LEVEL_REWARD = "ads-x2-level-reward";
inline constexpr const char* ADS_SPECIAL_SHOP_BUY_COIN = "ads-special-shop-buy-coin";
inline constexpr const char* ADS_GAME_HEART = "ads-game-heart";
// The first of the three texts with underscores; the others are "ads_get_chest_ingame" and
// "ads_x2_spin_chest".
inline constexpr const char* ADS_SKIP_DAILY_GIFT = "ads_skip_daily_gift";
inline constexpr const char* ADS_GAME_COIN = "ads-game-coin";
inline constexpr const char* ADS_GET_CHEST_INGAME = "ads_get_chest_ingame";
inline constexpr const char* ADS_GAME_MAGNET = "ads-game-magnet";
inline constexpr const char* ADS_X2_SPIN_CHEST = "ads_x2_spin_chest";

// Sound clips.
inline constexpr const char* AUDIO_MUSIC_HOME = "music-main";
inline constexpr const char* AUDIO_HOME_WHEEL = "home-wheel";
inline constexpr const char* AUDIO_MUSIC_GAME = "music-game-2";
// No hyphen stands before the digit in the three ball-complete clips, whereas the game music has
// one: "music-game-2".
inline constexpr const char* AUDIO_BALL_COMPLETE_1 = "ball-complete1";
inline constexpr const char* AUDIO_CLICK = "click";
inline constexpr const char* AUDIO_BALL_COMPLETE_2 = "ball-complete2";
inline constexpr const char* AUDIO_OBJECT_BULLET = "object-bullet";
inline constexpr const char* AUDIO_BALL_COMPLETE_3 = "ball-complete3";
inline constexpr const char* AUDIO_OBJECT_DOOR_SWITCH = "object-door-switch";
inline constexpr const char* AUDIO_OBJECT_CHECK_POINT = "object-check-point";
inline constexpr const char* AUDIO_OBJECT_SWITCH = "object-switch";
inline constexpr const char* AUDIO_BALL_JUMP = "ball-jump";
inline constexpr const char* AUDIO_OBJECT_CLOUD_IN = "object-cloud-in";
inline constexpr const char* AUDIO_BALL_HURT_ENEMI = "ball-hurt-enemi";
inline constexpr const char* AUDIO_OBJECT_CLOUD_OUT = "object-cloud-out";
inline constexpr const char* AUDIO_BALL_HELP = "ball-help";
// The text shares only its "object-" prefix with the name, so look for "object-loxo" among the
// clips.
inline constexpr const char* AUDIO_OBJECT_SPRINGS = "object-loxo";
inline constexpr const char* AUDIO_EAT_COIN = "collect-coin";
inline constexpr const char* AUDIO_OBJECT_SAVE_BALL = "object-save-ball";
inline constexpr const char* AUDIO_VICTORY = "victory";
inline constexpr const char* AUDIO_OBJECT_ENEMI_SHOOT = "object-enemi-shoot";
inline constexpr const char* AUDIO_RAIN_COIN = "rain-coin";
inline constexpr const char* AUDIO_BALL_HURT = "ball-hurt";
inline constexpr const char* AUDIO_MAGNET = "magnet";
inline constexpr const char* AUDIO_OBJECT_ELEVATOR = "object-elevator";
inline constexpr const char* AUDIO_GAMEOVER = "gameover";
// The name says OBJECT but the text has no "object-" prefix, unlike most of its neighbours, so the
// prefix cannot be used to pick out object sounds.
inline constexpr const char* AUDIO_OBJECT_BALL_DEAD = "ball-dead";
inline constexpr const char* AUDIO_BONUS_HEART = "bonus-heart";
inline constexpr const char* AUDIO_EAT_ITEM = "collect-item";
inline constexpr const char* AUDIO_SPIN_START = "spin-start";
inline constexpr const char* AUDIO_OBJECT_SWITCH_PRESS = "object-switch-press";
inline constexpr const char* AUDIO_SPIN_WIN = "spin-win";
// Written with an underscore, as is "door_unlock" below; the other clip names use hyphens.
inline constexpr const char* AUDIO_HOME_OPEN = "home_open";
inline constexpr const char* AUDIO_OBJECT_MACE = "object-mace";
inline constexpr const char* AUDIO_SWITCH_CHARACTER = "switch-char";
inline constexpr const char* AUDIO_UNLOCK_DOOR = "door_unlock";

// Collecting 3 units credits 3 * 5 = 15 coins.
inline constexpr int COIN_RATIO = 5;         // coins credited per collected coin unit
inline constexpr int BONUS_HEART_ADS = 1;    // hearts granted by the "ads-heart" video
// The 500 in the placement's text and this number are independent: changing the reward here leaves
// the key as it is, and the key must not be edited to match.
inline constexpr int BONUS_COIN_ADS = 500;   // coins granted by the "ads-coins-500" video

// Continuation of a rewarded video, run after its reward has been granted.
using GameCallback = std::function<void()>;

}  // namespace GameConstant
}  // namespace velspan
