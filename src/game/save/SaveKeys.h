#pragma once

#include "game/save/SaveValue.h"

// Everything that the game keeps between runs.
namespace game {

/// Keys of the save object. Flags are 0 or 1, and an absent one reads as 0.
namespace SaveKey {
inline constexpr const char* ini = "ini";                     ///< the first-run values have been written
inline constexpr const char* op = "op";                       ///< in-house adverts; has no effect
inline constexpr const char* ed = "ed";                       ///< unused
inline constexpr const char* review = "review";               ///< the request for a review was answered
inline constexpr const char* soundNg = "soundNg";             ///< music and effects are muted
inline constexpr const char* tutorial = "tutorial";           ///< the tutorial was completed
inline constexpr const char* install = "install";             ///< the install report got through
inline constexpr const char* useMovieInter = "useMovieInter"; ///< video interstitials are on
inline constexpr const char* lastAppData = "lastAppData";     ///< Unix time of the last suspension, in seconds
inline constexpr const char* last_login = "last_login";       ///< login days, year, month, day
/// A `STAGE_STATE_` for each stage number, 1 to 25.
inline constexpr const char* stageSelectSaveDataVec = "stageSelectSaveDataVec";
/// A `NEW_CLEAR_` for each stage number, 1 to 24.
inline constexpr const char* stageNewClearVec = "stageNewClearVec";
/// At `rewardIndex`, 1 once that hint is unlocked.
inline constexpr const char* rewardVec = "rewardVec";
} // namespace SaveKey

// Element 0 of each vector is not used.
inline constexpr int STAGE_SELECT_SAVEDATA_VEC_LENGTH = 26;
inline constexpr int STAGE_NEW_CLEAR_VEC_LENGTH = 25;
inline constexpr int REWARD_VEC_LENGTH = 76;

inline constexpr int STAGE_STATE_LOCKED = 0;
inline constexpr int STAGE_STATE_OPEN_PENDING = 1; ///< opened; the stage select has yet to show it opening
inline constexpr int STAGE_STATE_NEW = 2;          ///< open and never entered
inline constexpr int STAGE_STATE_PLAYED = 3;
inline constexpr int STAGE_STATE_CLEAR_PENDING = 4; ///< cleared; the stage select has yet to show it
inline constexpr int STAGE_STATE_CLEARED = 5;

inline constexpr int NEW_CLEAR_NONE = 0;
inline constexpr int NEW_CLEAR_PENDING = 1; ///< cleared; not yet revealed on the final stage's tile
inline constexpr int NEW_CLEAR_SHOWN = 2;

inline constexpr int hintsPerStage = 3;
/// Stages and hints count from 1.
constexpr int rewardIndex(int stageNo, int hint) { return (stageNo - 1) * hintsPerStage + hint; }

/// The values of a new game: the flags, and the three vectors with the first three stages open.
SaveData firstRunValues();
/// False if a progress vector is of the wrong kind or length, or is missing from a game that has begun.
bool hasSoundProgress(const SaveData& data);

/// The small stores outside the save database (`platform::LocalStore`); each holds one key.
struct LocalKey {
  const char* store;
  const char* key;
};
inline constexpr LocalKey firstLaunchMarker{"quorin_first_launch_cross", "first_launch"};
inline constexpr LocalKey blockedAdvertLinks{"ng_ad_string", "ngArray"};
inline constexpr LocalKey seenTipsCount{"quorin_tips", "tip"};
inline constexpr LocalKey seenMoreGamesCount{"getmoregames", "count"};

} // namespace game
