/*
 * Exercises a key-value store of integers and text kept in a JSON file. A store loads its file
 * when constructed, serves and changes values in memory, and puts changes on disk when Save is
 * called, so tests check persistence by building a second store on the same path. Damaged content
 * is kept under a numbered name beside the original. Messages are checked by wrapping the load or
 * save in a log capture.
 */
#include "engine/prefs/PreferenceStore.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/log/Log.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, for exact comparison. A file that cannot be opened
// gives "" just like an empty one, so existence needs a check of its own.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole file. The stream closes on return, so a store built next sees all the bytes.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    fs::path out = path;
    // Extends the file name itself, where / would add a new path component: prefs.json becomes
    // prefs.json.tmp.
    out += suffix;
    return out;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and counter together keep the folders apart, both between tests in one
        // process and between test processes running at once.
        static std::atomic<int> counter{0};
        m_dir = fs::temp_directory_path() /
                ("velspan-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(m_dir);
        // The path is set but no file is made, so a test starts with an empty store unless it
        // writes one.
        m_path = m_dir / "prefs.json";
    }
    void TearDown() override {
        std::error_code ec;
        // This overload reports a failed removal through ec instead of throwing, so cleanup does
        // not fail the test.
        fs::remove_all(m_dir, ec);
    }

    fs::path m_dir;
    fs::path m_path;
};

TEST_F(PreferenceStoreTest, GetSeesSetsAndDeletesBeforeAnySave) {
    PreferenceStore store(m_path);
    EXPECT_FALSE(store.HasKey("user-coin"));
    EXPECT_EQ(store.GetInt("user-coin"), 0);
    EXPECT_EQ(store.GetInt("user-coin", 3), 3);
    EXPECT_EQ(store.GetString("unlock-skins"), "");
    EXPECT_EQ(store.GetString("unlock-skins", "1"), "1");

    store.SetInt("user-coin", 250);
    store.SetString("unlock-skins", "1,2");
    EXPECT_TRUE(store.HasKey("user-coin"));
    EXPECT_EQ(store.GetInt("user-coin", 3), 250);
    EXPECT_EQ(store.GetString("unlock-skins"), "1,2");

    store.SetInt("user-coin", 7);  // overwrite
    store.SetString("user-coin", "now text");  // and change its type
    EXPECT_EQ(store.GetString("user-coin"), "now text");

    store.DeleteKey("user-coin");
    EXPECT_FALSE(store.HasKey("user-coin"));
    EXPECT_EQ(store.GetInt("user-coin", 9), 9);
    store.DeleteKey("never-set");  // nothing to delete: nothing happens
    EXPECT_FALSE(fs::exists(m_path)) << "nothing is written before Save";
}

TEST_F(PreferenceStoreTest, GetOfTheOtherTypeReturnsTheDefault) {
    PreferenceStore store(m_path);
    store.SetInt("number", 42);
    store.SetString("text", "42");
    EXPECT_EQ(store.GetString("number"), "");
    EXPECT_EQ(store.GetString("number", "fallback"), "fallback");
    // The text "42" is not parsed into a number: a get answers for the stored type alone, while
    // HasKey ignores the type.
    EXPECT_EQ(store.GetInt("text"), 0);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_TRUE(store.HasKey("number"));
    EXPECT_TRUE(store.HasKey("text"));
}

TEST_F(PreferenceStoreTest, SavedValuesReadBackExactly) {
    const int32_t low = std::numeric_limits<int32_t>::min();
    const int32_t high = std::numeric_limits<int32_t>::max();
    const std::string awkward = "quote \" backslash \\ newline \n tab \t unicode \xc3\xa9 nul-free";
    {
        PreferenceStore store(m_path);
        store.SetInt("low", low);
        store.SetInt("high", high);
        store.SetInt("zero", 0);
        store.SetString("awkward", awkward);
        store.SetString("", "empty key");
        store.SetString("empty", "");
        ASSERT_TRUE(store.Save());
    }
    EXPECT_FALSE(fs::exists(WithSuffix(m_path, ".tmp")));
    PreferenceStore store(m_path);
    EXPECT_EQ(store.GetInt("low", 1), low);
    EXPECT_EQ(store.GetInt("high", 1), high);
    // A default that differs from the stored 0 shows that the value was read back and not filled
    // in; "empty" below does the same for "".
    EXPECT_EQ(store.GetInt("zero", 1), 0);
    EXPECT_EQ(store.GetString("awkward"), awkward);
    EXPECT_EQ(store.GetString(""), "empty key");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "x"), "");

    // One entry a line, readable by a person.
    const std::string text = ReadText(m_path);
    // Each value is wrapped in an object whose key gives its type: i for integers, s for text.
    EXPECT_NE(text.find("\"high\": {\"i\": 2147483647}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"empty\": {\"s\": \"\"}"), std::string::npos) << text;
}

TEST_F(PreferenceStoreTest, DeletesLastOnlyOnceSaved) {
    {
        PreferenceStore store(m_path);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
        // No Save follows, and destroying the store does not write, so the next block still finds
        // the key in the file.
        store.DeleteKey("a");
    }
    {
        PreferenceStore store(m_path);
        EXPECT_TRUE(store.HasKey("a")) << "an unsaved delete is not on disk";
        store.DeleteKey("a");
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(m_path);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("b"));
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(m_path);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
}

TEST_F(PreferenceStoreTest, MissingFileIsAnEmptyStoreWithoutComplaint) {
    // The capture starts before construction because loading, and any message about it, happens in
    // the constructor.
    Log::CaptureBegin();
    PreferenceStore store(m_path);
    const std::string log = Log::CaptureEnd();
    EXPECT_FALSE(store.HasKey("map-level"));
    EXPECT_EQ(log, "");
}

TEST_F(PreferenceStoreTest, DamagedFileIsKeptAsideLoggedAndDefaultsApply) {
    // The binary case passes its length because it starts with a zero byte, which would otherwise
    // end the string at once.
    const std::string cases[] = {
        "",                              // empty, as a power cut can leave it
        "{\"map-level\": {\"i\": 4}",    // cut short
        "not json at all",
        "[{\"i\": 1}]",                  // valid JSON, not an object
        "\"text\"",
        std::string("\x00\xff\xfe{", 4),  // binary garbage
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        WriteText(m_path, content);
        // The number is 1 in every pass because the loop removes the kept file at its end; left
        // there, it would push the next one to 2.
        const fs::path kept = WithSuffix(m_path, ".damaged-1");

        Log::CaptureBegin();
        PreferenceStore store(m_path);
        const std::string log = Log::CaptureEnd();

        EXPECT_FALSE(store.HasKey("map-level"));
        EXPECT_EQ(store.GetInt("map-level", -1), -1);
        EXPECT_NE(log.find("error: "), std::string::npos) << log;
        EXPECT_NE(log.find(m_path.string()), std::string::npos) << log;
        EXPECT_NE(log.find(kept.string()), std::string::npos) << log;
        // Checked before the comparison because in the empty case a missing file would read as
        // equal.
        ASSERT_TRUE(fs::exists(kept));
        EXPECT_EQ(ReadText(kept), content);

        // The next save works and writes a good file.
        store.SetInt("map-level", 2);
        ASSERT_TRUE(store.Save());
        PreferenceStore reloaded(m_path);
        EXPECT_EQ(reloaded.GetInt("map-level"), 2);
        fs::remove(kept);
    }
}

TEST_F(PreferenceStoreTest, EarlierKeptFilesAreNeverOverwritten) {
    WriteText(m_path, "first damage");
    { PreferenceStore store(m_path); }
    // The store above was built just for its load, which set the first file aside. The second
    // damage has to take the next free number.
    WriteText(m_path, "second damage");
    Log::CaptureBegin();
    { PreferenceStore store(m_path); }
    const std::string log = Log::CaptureEnd();
    EXPECT_EQ(ReadText(WithSuffix(m_path, ".damaged-1")), "first damage");
    EXPECT_EQ(ReadText(WithSuffix(m_path, ".damaged-2")), "second damage");
    EXPECT_NE(log.find(".damaged-2"), std::string::npos) << log;
}

TEST_F(PreferenceStoreTest, DamagedEntriesAreDroppedTheRestKeptAndTheOriginalCopied) {
    // Two good entries among eight bad ones. 2147483648 is one above the largest int32_t and
    // -2147483649 one below the smallest; the others have no tag, an unknown tag, two tags, or a
    // value that does not fit the tag.
    const std::string content =
        "{\"good-int\": {\"i\": 5}, \"good-text\": {\"s\": \"x\"},"
        " \"bare\": 5, \"wrong-type\": {\"i\": \"5\"}, \"fraction\": {\"i\": 1.5},"
        " \"too-big\": {\"i\": 2147483648}, \"too-small\": {\"i\": -2147483649},"
        " \"both\": {\"i\": 1, \"s\": \"a\"}, \"unknown-tag\": {\"f\": 1.0}, \"text-number\": {\"s\": 3}}";
    WriteText(m_path, content);
    Log::CaptureBegin();
    PreferenceStore store(m_path);
    const std::string log = Log::CaptureEnd();

    EXPECT_EQ(store.GetInt("good-int"), 5);
    EXPECT_EQ(store.GetString("good-text"), "x");
    for (const char* key : {"bare", "wrong-type", "fraction", "too-big", "too-small", "both", "unknown-tag",
                            "text-number"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        // The quotes make the search match the key as the log cites it, since a word such as both
        // could also occur in the message's own text.
        EXPECT_NE(log.find(std::string("\"") + key + "\""), std::string::npos) << key << "\n" << log;
    }
    EXPECT_TRUE(fs::exists(m_path)) << "a partly good file stays in place";
    // The copy still has the dropped entries, which the store no longer knows.
    EXPECT_EQ(ReadText(WithSuffix(m_path, ".damaged-1")), content);
}

TEST_F(PreferenceStoreTest, CrashBetweenWriteAndRenameLeavesTheOldValues) {
    {
        PreferenceStore store(m_path);
        store.SetInt("user-coin", 100);
        ASSERT_TRUE(store.Save());
    }
    const fs::path tmp = WithSuffix(m_path, ".tmp");
    // A finished but unrenamed write and a half-written one: neither replaces the old file.
    for (const std::string& leftover : {std::string("{\n  \"user-coin\": {\"i\": 999}\n}\n"),
                                        std::string("{\n  \"user-coin\": {\"i\"")}) {
        SCOPED_TRACE(leftover);
        WriteText(tmp, leftover);
        Log::CaptureBegin();
        PreferenceStore store(m_path);
        const std::string log = Log::CaptureEnd();
        // The first leftover is complete and says 999, yet 100 stands: a temporary file counts for
        // nothing until it is renamed. The load deletes it and names it in the log, but does not
        // treat it as damage.
        EXPECT_EQ(store.GetInt("user-coin"), 100);
        EXPECT_FALSE(fs::exists(tmp));
        EXPECT_FALSE(fs::exists(WithSuffix(m_path, ".damaged-1")));
        EXPECT_NE(log.find(tmp.string()), std::string::npos) << log;
    }
}

TEST_F(PreferenceStoreTest, SaveCreatesAMissingFolder) {
    // Neither new nor folder exists yet, so Save has to make both levels.
    const fs::path nested = m_dir / "new" / "folder" / "prefs.json";
    PreferenceStore store(nested);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(nested).GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, FailedSaveIsLoggedAndKeepsTheValuesInMemory) {
    // A folder cannot be created below a regular file, so the save fails whatever rights the test
    // runs with.
    WriteText(m_dir / "blocker", "a file where a folder should be");
    const fs::path path = m_dir / "blocker" / "prefs.json";
    PreferenceStore store(path);
    store.SetInt("a", 1);
    Log::CaptureBegin();
    EXPECT_FALSE(store.Save());
    const std::string log = Log::CaptureEnd();
    EXPECT_NE(log.find("error: "), std::string::npos) << log;
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8IsSavedWithReplacementsNotLost) {
    PreferenceStore store(m_path);
    // The byte 0xff cannot occur in UTF-8. Saving turns it into U+FFFD, the bytes ef bf bd, and
    // logs a warning, but still succeeds and leaves the other key alone.
    store.SetString("bytes", "ok\xff");
    store.SetInt("other", 3);
    Log::CaptureBegin();
    ASSERT_TRUE(store.Save());
    const std::string log = Log::CaptureEnd();
    EXPECT_NE(log.find("warning: "), std::string::npos) << log;
    PreferenceStore reloaded(m_path);
    EXPECT_EQ(reloaded.GetString("bytes"), "ok\xef\xbf\xbd");
    EXPECT_EQ(reloaded.GetInt("other"), 3);
}

}  // namespace
}  // namespace engine
