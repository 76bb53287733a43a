#include "model/settings_store.h"
#include "model/uuid.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

namespace zyp::model {
namespace {

const std::string kKey(kSettingsStoreKey);

std::string defaultsText() {
    return defaultSettingsRecord().dump();
}

// The last argument turns parse exceptions off: bad text gives a discarded value and a missing
// entry gives null, so a test fails on its comparison instead of stopping on a throw.
Json savedRecord(const MemorySettingsStore& store) {
    const auto text = store.stored(kKey);
    return text ? Json::parse(*text, nullptr, false) : Json();
}

TEST(LoadSettings, UnusableStoredTextGivesDefaults) {
    // This is well-formed JSON, so its 100,000 nested arrays are the only reason to refuse it.
    // Handling such a value recursively could exhaust the stack.
    const std::string deep =
        R"({"futureKey":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::vector<std::string> texts = {
        "not json",
        "null",
        "[1,2]",
        "42",
        R"("text")",
        "",
        R"({"autoMdix": false)",
        deep,
        "{\"defaultIpMode\": \"\xff\"}",
    };
    for (const auto& text : texts) {
        // Cut to 40 characters because the nested text is over 200,000 characters long.
        SCOPED_TRACE(text.substr(0, 40));
        MemorySettingsStore store;
        store.setStored(kKey, text);
        EXPECT_EQ(loadSettings(store), GlobalSettings());
    }

    MemorySettingsStore empty;
    EXPECT_EQ(loadSettings(empty), GlobalSettings());

    // The store does hold a usable, non-default record, so getting the defaults here shows that
    // the failed read decides the result.
    MemorySettingsStore unreadable;
    unreadable.setStored(kKey, R"({"autoMdix": false})");
    unreadable.setReadsFail(true);
    EXPECT_EQ(loadSettings(unreadable), GlobalSettings());
}

TEST(LoadSettings, BracketsInsideTextsAreNotNesting) {
    // Only real nesting is limited; a page full of brackets is an ordinary text.
    const std::string page = "\\\"" + std::string(1000, '[') + std::string(1000, '{');
    MemorySettingsStore store;
    // The text starts with an escaped quote. A scan that took it for the end of the string would
    // count the 2,000 brackets after it as nesting. autoMdix comes after the text, so reading it
    // as false shows that the whole record was used.
    store.setStored(kKey, R"({"defaultWebHtml": ")" + page + R"(", "autoMdix": false})");
    const auto settings = loadSettings(store);
    EXPECT_EQ(settings.defaultWebHtml(), "\"" + std::string(1000, '[') + std::string(1000, '{'));
    EXPECT_FALSE(settings.autoMdix());
}

TEST(LoadSettings, OlderRecordAndUnknownKeysSurviveTheNextSave) {
    Json older = defaultSettingsRecord();
    older.erase("bootTimeSeconds");
    older["gridVisible"] = false;
    older["futureKey"] = Json{{"a", 1}};
    MemorySettingsStore store;
    store.setStored(kKey, older.dump());

    // Constructing the provider already saves, so no update is needed before looking at the stored
    // text.
    GlobalSettingsProvider provider(store);
    EXPECT_EQ(provider.settings().bootTimeSeconds(), 2);
    EXPECT_FALSE(provider.settings().gridVisible());

    const auto text = store.stored(kKey).value_or("");
    EXPECT_NE(text.find(R"("futureKey":{"a":1})"), std::string::npos) << text;
    // The key erased above is back with its default, because the save writes the completed record.
    EXPECT_NE(text.find(R"("bootTimeSeconds":2)"), std::string::npos) << text;
}

// A number out of range is returned as it is, while a value of the wrong type reads as the
// default: "yes" gives true and "2" gives 2. The save keeps the original values and does not
// replace them with what was read.
TEST(LoadSettings, StoredValuesAreNotValidated) {
    MemorySettingsStore store;
    store.setStored(kKey, R"({"dhcpPoolSize": 999, "autoMdix": "yes", "bootTimeSeconds": "2"})");
    GlobalSettingsProvider provider(store);
    const auto& settings = provider.settings();
    EXPECT_EQ(settings.dhcpPoolSize(), 999);
    EXPECT_TRUE(settings.autoMdix());
    EXPECT_EQ(settings.bootTimeSeconds(), 2);

    const Json saved = savedRecord(store);
    EXPECT_EQ(saved["dhcpPoolSize"], 999);
    EXPECT_EQ(saved["autoMdix"], "yes");
    EXPECT_EQ(saved["bootTimeSeconds"], "2");
}

struct ProviderFixture : ::testing::Test {
    MemorySettingsStore store;
    std::vector<GlobalSettings> notified;

    // Stores a copy of each notified state, so later changes do not alter earlier entries. It is
    // called after construction, so the first save is not recorded.
    void listen(GlobalSettingsProvider& provider) {
        provider.setChangeCallback([this](const GlobalSettings& s) { notified.push_back(s); });
    }
};

TEST_F(ProviderFixture, SavesOnceAfterLoading) {
    GlobalSettingsProvider provider(store);
    EXPECT_EQ(store.writeCount(), 1);
    EXPECT_EQ(store.stored(kKey), defaultsText()); // compact, in record order
    EXPECT_EQ(provider.settings(), GlobalSettings());

    // Garbage in the store is replaced by the defaults it was read as.
    MemorySettingsStore damaged;
    damaged.setStored(kKey, "not json");
    GlobalSettingsProvider repaired(damaged);
    EXPECT_EQ(damaged.stored(kKey), defaultsText());
}

TEST_F(ProviderFixture, UpdateMergesOnlyGivenKeysAndSaves) {
    store.setStored(kKey, R"({"gridVisible": false, "futureKey": 7})");
    GlobalSettingsProvider provider(store);
    listen(provider);

    provider.updateSettings(Json{{"autoMdix", false}, {"dhcpPoolSize", 100}});
    const auto& settings = provider.settings();
    EXPECT_FALSE(settings.autoMdix());
    EXPECT_EQ(settings.dhcpPoolSize(), 100);
    EXPECT_FALSE(settings.gridVisible());
    EXPECT_EQ(settings.record()["futureKey"], 7);
    EXPECT_EQ(settings.defaultIpRange(), "192.168.1.0/24");

    // One write from loading and one from the update; both keys were changed in a single save.
    EXPECT_EQ(store.writeCount(), 2);
    EXPECT_EQ(savedRecord(store), settings.record());
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified.back(), settings);

    // An array has no keys to merge, so the settings stay as they were at the first notification.
    provider.updateSettings(Json::array({1}));
    EXPECT_EQ(provider.settings(), notified.front());
}

TEST_F(ProviderFixture, ResetGivesExactlyTheDefaults) {
    store.setStored(kKey, R"({"gridVisible": false, "futureKey": 7})");
    GlobalSettingsProvider provider(store);
    listen(provider);
    provider.updateSettings(Json{{"canvasBgColor", "dark"}});

    provider.resetDefaults();
    // Unlike an update, a reset also drops unknown keys such as futureKey.
    EXPECT_EQ(provider.settings().record(), defaultSettingsRecord());
    EXPECT_EQ(store.stored(kKey), defaultsText());
    // Loading, updating and resetting each wrote once.
    EXPECT_EQ(store.writeCount(), 3);
    ASSERT_EQ(notified.size(), 2u);
    EXPECT_EQ(notified.back(), GlobalSettings());
}

// A store whose every access throws, as a faulty platform store might.
class ThrowingStore : public SettingsStore {
public:
    std::optional<std::string> read(std::string_view) override { throw std::runtime_error("read"); }
    bool write(std::string_view, const std::string&) override { throw std::runtime_error("write"); }
};

TEST_F(ProviderFixture, FailingStoreOrListenerLeavesTheSettingsInMemory) {
    store.setStored(kKey, R"({"gridVisible": false})");
    // Set before the provider exists, so the save after loading fails as well. That leaves the
    // count at 0 and the stored text untouched.
    store.setWritesFail(true);
    GlobalSettingsProvider provider(store);
    provider.updateSettings(Json{{"autoMdix", false}});
    EXPECT_FALSE(provider.settings().autoMdix());
    EXPECT_EQ(store.writeCount(), 0);
    EXPECT_EQ(store.stored(kKey), R"({"gridVisible": false})");

    ThrowingStore throwing;
    // The read throws inside the constructor, which must fall back to the defaults and not pass
    // the exception on.
    GlobalSettingsProvider fallback(throwing);
    EXPECT_EQ(fallback.settings(), GlobalSettings());
    // From here both the store and the listener throw on each change, yet the new settings must
    // still take effect.
    fallback.setChangeCallback([](const GlobalSettings&) { throw std::runtime_error("listener"); });
    fallback.updateSettings(Json{{"gridVisible", false}});
    fallback.resetDefaults();
    EXPECT_EQ(fallback.settings(), GlobalSettings());
    EXPECT_FALSE(saveSettings(throwing, GlobalSettings()));
}

struct FileStoreFixture : ::testing::Test {
    // The new id in the name keeps simultaneous runs and leftovers of earlier ones apart. file is
    // built from folder, so folder must stay declared first.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("settings_store_test_" + newUuid());
    std::filesystem::path file = folder / "settings.json";

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override {
        std::error_code ignored;
        // The error_code form does not throw on a file system error, so a failed clean-up cannot
        // turn a passing test into a failing one.
        std::filesystem::remove_all(folder, ignored);
    }

    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before a test reads it. Binary mode prevents newline conversion.
    void put(const std::string& content) { std::ofstream(file, std::ios::binary) << content; }
    std::string content() const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(FileStoreFixture, MissingFileReadsNone) {
    FileSettingsStore store(file);
    EXPECT_EQ(store.read(kKey), std::nullopt);
    // Reading must not create the file.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(FileStoreFixture, WriteThenReadBack) {
    FileSettingsStore store(file);
    EXPECT_TRUE(store.write(kKey, R"({"autoMdix":false})"));
    EXPECT_TRUE(store.write("other", "tekst met \"quotes\"\n"));
    EXPECT_TRUE(store.write(kKey, "second"));

    // A second store on the same path has to get its data from disk, so this does not depend on
    // what the first one may remember.
    FileSettingsStore reopened(file);
    EXPECT_EQ(reopened.read(kKey), "second");
    EXPECT_EQ(reopened.read("other"), "tekst met \"quotes\"\n");
    EXPECT_EQ(reopened.read("missing"), std::nullopt);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1); // no temporary file left behind
}

TEST_F(FileStoreFixture, WriteIntoMissingFolderFails) {
    FileSettingsStore store(folder / "absent" / "settings.json");
    EXPECT_FALSE(store.write(kKey, "text"));
    EXPECT_EQ(store.read(kKey), std::nullopt);
    // A write does not create missing parent folders; it just reports failure.
    EXPECT_FALSE(std::filesystem::exists(folder / "absent"));
}

TEST_F(FileStoreFixture, GarbageReadsNoneAndIsReplacedCleanly) {
    // Three kinds of damage: no JSON at all, JSON that is not an object, and an object whose value
    // under the key is a number instead of text.
    for (const std::string garbage :
         {"garbage {", "[\"lanlab_settings\"]", R"({"lanlab_settings": 5})"}) {
        SCOPED_TRACE(garbage);
        put(garbage);
        FileSettingsStore store(file);
        EXPECT_EQ(store.read(kKey), std::nullopt);
        EXPECT_TRUE(store.write(kKey, "fresh"));
        EXPECT_EQ(store.read(kKey), "fresh");
        // The whole file is compared, so nothing of the damaged content may remain beside the new
        // entry.
        EXPECT_EQ(Json::parse(content()), Json({{kKey, "fresh"}}));
    }
}

TEST_F(FileStoreFixture, FailedWriteKeepsTheOldFile) {
    FileSettingsStore store(file);
    ASSERT_TRUE(store.write(kKey, "old"));
    const auto before = content();
    // A folder where the temporary file should go makes the write fail halfway.
    std::filesystem::create_directory(folder / "settings.json.tmp");
    // The new text goes to the temporary file first, so a failure there leaves settings.json as it
    // was, byte for byte.
    EXPECT_FALSE(store.write(kKey, "new"));
    EXPECT_EQ(content(), before);
    EXPECT_EQ(store.read(kKey), "old");
}

TEST_F(FileStoreFixture, SettingsSurviveARestart) {
    {
        // The inner block destroys the first store and provider before the second pair opens the
        // file, as a restart would.
        FileSettingsStore store(file);
        GlobalSettingsProvider provider(store);
        provider.updateSettings(Json{{"packetAnimationSpeed", "fast"}, {"futureKey", true}});
    }
    FileSettingsStore store(file);
    GlobalSettingsProvider provider(store);
    EXPECT_EQ(provider.settings().packetAnimationSpeed(), "fast");
    EXPECT_EQ(provider.settings().record()["futureKey"], true);
}

} // namespace
} // namespace zyp::model
