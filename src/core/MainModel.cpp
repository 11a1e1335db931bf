/*
 * Moves the player's state between memory and the bound preference store, and keeps the counters
 * of the level being played. All of it works on one static state object, so a change made through
 * one function is seen by the others at once. LoadConfig ends in LoadUserInfo, which fills the
 * state with the tolerant readers below; the wallet and skin functions change a field and then
 * call SaveAllInfo, which writes the whole set. The map level goes its own way: it is read from
 * the store on each request and written by SaveMapLevel alone. A store has to be bound and then
 * loaded before SaveAllInfo writes anything.
 */
#include "core/MainModel.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "core/GameConstant.hpp"
#include "core/StoreConfig.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"

namespace velspan {

using engine::Log;
using engine::PreferenceStore;

namespace {

// A whole decimal number in the int range, with optional surrounding blanks and sign.
std::optional<int> ParseDecimal(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars takes a leading '-' but not a '+', so the plus is cut off here: "+5" reads as 5.
    // "+-5" keeps its plus and is refused, as is a lone "+".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Reaching the end matters as much as the error code: "12a" parses as 12 but stops early, and
    // "3000000000" is out of range. Both give no value.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The store answers a get of the wrong type with the default: asking with two defaults tells a
// stored value of the other type from a real one.
bool HoldsText(const PreferenceStore& prefs, std::string_view key) {
    // Only an echoed default passes both tests. A stored 0 answers 0 to the second question and a
    // stored 1 answers 1 to the first, so neither is taken for text.
    return prefs.HasKey(key) && prefs.GetInt(key, 0) == 0 && prefs.GetInt(key, 1) == 1;
}
bool HoldsNumber(const PreferenceStore& prefs, std::string_view key) {
    return prefs.HasKey(key) && !HoldsText(prefs, key);
}

// An integer key; a number stored as text is read, any other text gives the default.
int ReadInt(const PreferenceStore& prefs, const char* key, int fallback) {
    // An absent key also takes this path, because HoldsText needs the key to exist; it gives the
    // fallback without a log line.
    if (!HoldsText(prefs, key)) return prefs.GetInt(key, fallback);
    if (const std::optional<int> value = ParseDecimal(prefs.GetString(key))) {
        Log::Warning("preferences: \"%s\" holds its number as text; read as %d", key, *value);
        return *value;
    }
    Log::Error("preferences: \"%s\" holds text that is not a number; using %d", key, fallback);
    return fallback;
}

// The owned skins: ids joined by ",". Pieces that are not ids are dropped rather than failing
// the whole load; with none left the player owns skin 1, as a new player does.
std::vector<int> ReadUnlockSkins(const PreferenceStore& prefs) {
    const char* key = GameConstant::PLAYER_PREF_UNLOCK_SKINS;
    // A single id may be stored as a number. GetString would answer that with its default "1" and
    // lose the id, so a stored 7 is turned into "7" first.
    const std::string text =
        HoldsNumber(prefs, key) ? std::to_string(prefs.GetInt(key)) : prefs.GetString(key, "1");
    std::vector<int> skins;
    int dropped = 0;
    size_t start = 0;
    // Splits at each comma: "1,,x,4" gives the pieces "1", "", "x" and "4", so skins becomes {1,
    // 4} and dropped is 2. An empty text is one empty piece, which leads to the skin 1 fallback.
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view piece =
            std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (const std::optional<int> id = ParseDecimal(piece)) skins.push_back(*id);
        else ++dropped;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (dropped > 0) Log::Error("preferences: \"%s\": %d piece(s) are not skin ids; dropped", key, dropped);
    if (skins.empty()) {
        Log::Error("preferences: \"%s\" names no skin; the player owns skin 1", key);
        skins.push_back(1);
    }
    return skins;
}

// Writes the form ReadUnlockSkins reads: {1, 4} becomes "1,4". A trailing comma would come back as
// an empty piece and be logged as dropped.
std::string JoinIds(const std::vector<int>& ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(ids[i]);
    }
    return text;
}

}  // namespace

int MainModel::CurrentSkinProperty::Get() const {
    return s_state.trySkin >= 0 ? s_state.trySkin : s_state.m_currentSkin;
}

MainModel::CurrentSkinProperty& MainModel::CurrentSkinProperty::operator=(int skin) {
    s_state.m_currentSkin = skin;
    return *this;
}

int MainModel::TrySkinCountProperty::Get() const { return s_state.m_trySkinCount; }

MainModel::TrySkinCountProperty& MainModel::TrySkinCountProperty::operator=(int count) {
    s_state.m_trySkinCount = std::max(count, 0);
    if (count <= 0) s_state.trySkin = -1;
    return *this;
}

void MainModel::LoadConfig(std::string store, std::string_view skins) {
    storeConfig = std::move(store);
    skinConfig = SkinConfig::Parse(skins);
    // Set before the player state is read, so it is true even when LoadUserInfo returns early for
    // want of a store.
    configLoaded = true;
    LoadUserInfo();
}

void MainModel::LoadUserInfo() {
    // Returning here leaves s_userInfoLoaded as it is and the fields at their present values.
    if (!s_prefs) {
        Log::Error("preferences: no store bound; the player starts afresh and nothing will be saved");
        return;
    }
    const PreferenceStore& prefs = *s_prefs;
    m_currentSkin = ReadInt(prefs, GameConstant::PLAYER_PREF_CURRENT_SKIN, 1);
    trySkin = ReadInt(prefs, GameConstant::PLAYER_PREF_TRY_SKIN, -1);
    // Goes to the field and not through trySkinCount, whose assignment would clear the trySkin
    // just read when the count is 0.
    m_trySkinCount = ReadInt(prefs, GameConstant::PLAYER_PREF_TRY_SKIN_COUNT, 0);  // as stored
    unlockSkins = ReadUnlockSkins(prefs);
    totalHeart = ReadInt(prefs, GameConstant::PLAYER_PREF_USER_HEART, 0);
    totalCoin = ReadInt(prefs, GameConstant::PLAYER_PREF_USER_COIN, 0);
    spinQuatity = ReadInt(prefs, GameConstant::PLAYER_PREF_SPIN_QUANTITY, 1);
    keyQuantity = ReadInt(prefs, GameConstant::PLAYER_PREF_KEY_QUANTITY, 0);
    levelCompletedFromLastLuckySpin = ReadInt(prefs, GameConstant::PLAYER_PREF_LEVEL_COMPLETED_COUNT, 0);
    // Last, once every field has come from the store: from here on SaveAllInfo may write.
    s_userInfoLoaded = true;
}

void MainModel::SaveAllInfo() {
    // The flag matters even with a store bound: after a switch of stores, memory still holds the
    // values of the earlier one, which must not be written into the new one.
    if (!s_prefs || !s_userInfoLoaded) {
        Log::Warning("preferences: player state not saved: %s",
                     s_prefs ? "it has not been read from the store yet" : "no store bound");
        return;
    }
    PreferenceStore& prefs = *s_prefs;
    prefs.SetInt(GameConstant::PLAYER_PREF_CURRENT_SKIN, m_currentSkin);  // the owned skin, also during a trial
    prefs.SetInt(GameConstant::PLAYER_PREF_TRY_SKIN, trySkin);
    prefs.SetInt(GameConstant::PLAYER_PREF_TRY_SKIN_COUNT, m_trySkinCount);
    // An empty list is never written, so the key keeps the last list that was.
    if (!unlockSkins.empty()) prefs.SetString(GameConstant::PLAYER_PREF_UNLOCK_SKINS, JoinIds(unlockSkins));
    prefs.SetInt(GameConstant::PLAYER_PREF_USER_HEART, totalHeart);
    prefs.SetInt(GameConstant::PLAYER_PREF_USER_COIN, totalCoin);
    prefs.SetInt(GameConstant::PLAYER_PREF_SPIN_QUANTITY, spinQuatity);
    prefs.SetInt(GameConstant::PLAYER_PREF_KEY_QUANTITY, keyQuantity);
    prefs.SetInt(GameConstant::PLAYER_PREF_LEVEL_COMPLETED_COUNT, levelCompletedFromLastLuckySpin);
    prefs.Save();
}

int MainModel::ReadStoredMapLevel() {
    return s_prefs ? ReadInt(*s_prefs, GameConstant::PLAYER_PREF_MAP_LEVEL, -1) : -1;
}

int MainModel::GetMapLevel() {
    // A stored 6 gives level 7, and no stored level gives -1 + 1 = 0, the first index.
    mapLevel = AddClamped(ReadStoredMapLevel(), 1);
    return mapLevel;
}

// Needs no loaded player state, since it writes just its argument. The cached mapLevel is not
// touched; it follows at the next GetMapLevel.
void MainModel::SaveMapLevel(int level) {
    if (!s_prefs) {
        Log::Warning("preferences: \"%s\" not saved: no store bound", GameConstant::PLAYER_PREF_MAP_LEVEL);
        return;
    }
    s_prefs->SetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, level);
    s_prefs->Save();
}

void MainModel::InitGameInfo() {
    redPoint = 0;
    bluePoint = 0;
    levelCoin = 0;
    keys.clear();
    health = S_MAX_HEALTH;
    // The level's count starts from the treasure keys already owned, not from zero.
    levelTreasureKeys = keyQuantity;
    // Puts an empty result in place, so the optional holds a value from here on instead of being
    // none.
    levelResult = LevelResult{};
}

float MainModel::GetRemainHealth() { return static_cast<float>(health) / 100.0f; }

void MainModel::ResetSavePoint() { health = S_MAX_HEALTH; }

int MainModel::GetRemainTotalPoint() { return AddClamped(redPoint, bluePoint); }

void MainModel::AddKey(const std::string& key) { keys.push_back(key); }

bool MainModel::HasKey(std::string_view key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

// With a name held twice, one call still leaves HasKey true for it; a name not held changes
// nothing.
void MainModel::RemoveKey(std::string_view key) {
    if (auto it = std::find(keys.begin(), keys.end(), key); it != keys.end()) keys.erase(it);
}

// The argument is a change, not a new total; a negative one spends.
void MainModel::UpdateTotalCoin(int coin) {
    totalCoin = AddClamped(totalCoin, coin);
    SaveAllInfo();
}

void MainModel::UpdateKeyTreasure(int count) {
    keyQuantity = AddClamped(keyQuantity, count);
    SaveAllInfo();
}

void MainModel::UpdateHeart(int heart) {
    totalHeart = AddClamped(totalHeart, heart);
    SaveAllInfo();
}

void MainModel::BuySkin(int skin) {
    unlockSkins.push_back(skin);
    SaveAllInfo();
}

void MainModel::TrySkin(int skin) {
    // Must come before the count: assigning a count of 0 or less sets trySkin back to -1. The
    // other way round, a trySkinTime of 0 would leave a trial running with no levels left.
    trySkin = skin;
    // A remote length beyond the int range means "very long", not a wrapped-around count.
    trySkinCount = AddClamped(0, trySkinTime);
    SaveAllInfo();
}

int MainModel::GetUnlockRescueSkin() {
    const StoreConfig config = StoreConfig::Parse(storeConfig);
    const int stored = ReadStoredMapLevel();
    mapLevel = AddClamped(stored, 1);
    for (const RescueSkinConfig& entry : config.rescue_skins) {
        // Compared with the last completed level, not the one to play next: with 4 stored, an
        // entry for level 4 matches while mapLevel becomes 5. The first match wins.
        if (entry.level == stored) return entry.skin;
    }
    return -1;
}

bool MainModel::CanShowInterstitial() { return false; }

bool MainModel::CheckForcePlayTutorial() {
    // With the switch off, mapLevel is not refreshed. Otherwise the answer is true while no
    // completed level is stored, which includes having no store bound.
    if (!forcePlayBegin) return false;
    const int stored = ReadStoredMapLevel();
    mapLevel = AddClamped(stored, 1);
    return stored == -1;
}

// Adds in 64 bits and then cuts back to int: 2147483647 + 1 stays 2147483647, and 0 + 5000000000
// gives 2147483647 too.
int MainModel::AddClamped(int value, int64_t delta) {
    constexpr int64_t low = std::numeric_limits<int>::min();
    constexpr int64_t high = std::numeric_limits<int>::max();
    // delta is clamped first so the sum itself cannot overflow.
    const int64_t sum = static_cast<int64_t>(value) + std::clamp(delta, 2 * low, 2 * high);
    return static_cast<int>(std::clamp(sum, low, high));
}

void MainModel::BindPrefs(engine::PreferenceStore* prefs) {
    // Unbinding counts as a change as well, while binding the same store again keeps the loaded
    // mark.
    if (prefs != s_prefs) s_userInfoLoaded = false;
    s_prefs = prefs;
}

void MainModel::Reset() {
    // Assigns into the existing object, so MainModel's static references stay valid.
    s_state = MainModelState{};
    s_userInfoLoaded = false;
}

MainModelPrefsScope::MainModelPrefsScope(engine::PreferenceStore& prefs) : m_previous(MainModel::Prefs()) {
    MainModel::BindPrefs(&prefs);
}

// Going back to a different store clears the loaded mark, so LoadUserInfo has to run again before
// anything is saved.
MainModelPrefsScope::~MainModelPrefsScope() { MainModel::BindPrefs(m_previous); }

}  // namespace velspan
