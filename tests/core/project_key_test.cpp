#include "files/base64.h"
#include "files/project_key.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace zyp::files {
namespace {

namespace fs = std::filesystem;

// Bytes 0..31 and 32..63.
constexpr std::string_view kKeyA = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
constexpr std::string_view kKeyB = "ICEiIyQlJicoKSorLC0uLzAxMjM0NTY3ODk6Ozw9Pj8=";

// Fills the key with consecutive values from the given start, so countingKey(0) is what kKeyA
// encodes and countingKey(32) what kKeyB encodes.
ProjectKey countingKey(unsigned char first) {
    ProjectKey key;
    for (std::size_t i = 0; i < key.bytes.size(); ++i)
        key.bytes[i] = static_cast<unsigned char>(first + i);
    return key;
}

// Key mismatches are checked with EXPECT_TRUE so that a failing test never prints key bytes.
bool holdsKey(const KeyPreparation& preparation, const ProjectKey& key) {
    // The test for a value comes first because a failed preparation has no key to dereference.
    return preparation.key.has_value() && *preparation.key == key;
}

// Binary mode keeps the content byte for byte, including a final newline. A file that cannot be
// opened reads as empty.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates missing parent folders and replaces existing content. The stream is a temporary, so the
// file is closed and complete when the statement ends.
void writeFile(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

unsigned modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // Keeps the permission bits together with setuid, setgid and sticky, and drops the file type,
    // so the result can be compared with a plain mode such as 0600.
    return info.st_mode & 07777;
}

class ProjectKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::temp_directory_path() /
                 ("zyp-key-test-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        sources.systemKeyFile = m_root / "etc" / "zyp-tool" / "project.key";
        sources.userKeyFile = m_root / "home" / ".config" / "zyp-tool" / "project.key";
    }

    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed clean-up cannot fail the
        // test.
        fs::remove_all(m_root, ignored);
    }

    const fs::path& root() const { return m_root; }

    KeySources sources;

private:
    fs::path m_root;
};

TEST(KeyFromBase64, AcceptsOnly44CharactersFor32Bytes) {
    EXPECT_TRUE(keyFromBase64(kKeyA) == countingKey(0));
    EXPECT_TRUE(keyFromBase64(" \t" + std::string(kKeyA) + "\r\n") == countingKey(0));

    const std::string a(kKeyA);
    // 32 bytes take ten full groups of 3 bytes, 40 characters, and then 2 bytes as 3 characters
    // and one padding sign: 44 in all. The length alone is not enough: 44 times A has no padding
    // and gives 33 bytes, and 40 characters plus AA== give 30 + 1 = 31.
    const std::string refused[] = {
        "",
        a.substr(0, 43),                      // padding missing
        a + "A",                              // 45 characters
        a.substr(0, 20) + "*" + a.substr(21), // outside the alphabet
        std::string(44, 'A'),                 // 33 bytes
        a.substr(0, 20) + " " + a.substr(21), // white space inside
        a.substr(0, 40) + "AA==",             // 31 bytes
    };
    for (const auto& text : refused)
        EXPECT_FALSE(keyFromBase64(text).has_value()) << "case of length " << text.size();
}

TEST_F(ProjectKeyTest, EnvironmentValueComesBeforeEveryFile) {
    writeFile(sources.systemKeyFile, kKeyB);
    sources.environmentValue = "  " + std::string(kKeyA) + "\n";

    const auto preparation = prepareProjectKey(sources);
    EXPECT_TRUE(holdsKey(preparation, countingKey(0)));
    // The source names a file, so it stays empty for a key from the environment.
    EXPECT_TRUE(preparation.source.empty());
    EXPECT_FALSE(preparation.created);
    EXPECT_TRUE(preparation.problem.empty());
    EXPECT_FALSE(fs::exists(sources.userKeyFile));
}

TEST_F(ProjectKeyTest, InvalidEnvironmentValueIsReportedNotReplaced) {
    writeFile(sources.systemKeyFile, kKeyB);
    const std::string a(kKeyA);
    // The last value is set but empty. That counts as an invalid key and not as an absent one, so
    // the valid system file is not used here either.
    for (const std::string& value : {a.substr(0, 43), a + "A", a.substr(0, 20) + "*" + a.substr(21),
                                     std::string(44, 'A'), std::string()}) {
        sources.environmentValue = value;
        const auto preparation = prepareProjectKey(sources);
        EXPECT_FALSE(preparation.key.has_value()) << value.size();
        EXPECT_NE(preparation.problem.find("ZYP_PROJECT_KEY"), std::string::npos) << value.size();
        // The problem names the variable but must not repeat its value. The line below does the
        // same for the value made of 44 times A, which does not contain the start of kKeyA.
        EXPECT_EQ(preparation.problem.find(a.substr(0, 20)), std::string::npos) << value.size();
        EXPECT_EQ(preparation.problem.find(std::string(20, 'A')), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(sources.userKeyFile));
}

TEST_F(ProjectKeyTest, SystemKeyFileComesBeforeUserKeyFile) {
    writeFile(sources.systemKeyFile, std::string(kKeyA) + "\n");
    writeFile(sources.userKeyFile, std::string(kKeyB) + "\n");
    const auto preparation = prepareProjectKey(sources);
    EXPECT_TRUE(holdsKey(preparation, countingKey(0)));
    EXPECT_EQ(preparation.source, sources.systemKeyFile);
    EXPECT_FALSE(preparation.created);

    // With the system file gone the same sources lead to the user file, and the other key shows
    // which of the two was read.
    fs::remove(sources.systemKeyFile);
    const auto fromUser = prepareProjectKey(sources);
    EXPECT_TRUE(holdsKey(fromUser, countingKey(32)));
    EXPECT_EQ(fromUser.source, sources.userKeyFile);
    EXPECT_FALSE(fromUser.created);
}

TEST_F(ProjectKeyTest, UnusableKeyFileIsReportedByPathAndKeptAsItIs) {
    const std::string a(kKeyA);
    const struct {
        std::string_view label;
        bool inSystemFile;
        std::string content;
    } cases[] = {
        {"user file with one character too many", false, a + "x\n"},
        {"user file with a character outside the alphabet", false, "*" + a.substr(1)},
        {"empty user file", false, ""},
        // An existing but broken system file must not silently give way to the user file.
        {"system file, valid user file", true, a.substr(0, 43) + "\n"},
    };
    for (const auto& [label, inSystemFile, content] : cases) {
        const fs::path broken = inSystemFile ? sources.systemKeyFile : sources.userKeyFile;
        // Each case starts from a valid user file and no system file, after which the broken file
        // is written. In the system case the user file stays valid, so wrongly falling through to
        // it would show up as a key.
        fs::remove(sources.systemKeyFile);
        writeFile(sources.userKeyFile, kKeyB);
        writeFile(broken, content);

        const auto preparation = prepareProjectKey(sources);
        EXPECT_FALSE(preparation.key.has_value()) << label;
        EXPECT_FALSE(preparation.created) << label;
        EXPECT_NE(preparation.problem.find(broken.string()), std::string::npos) << label;
        // Starts at the second character because one case replaces the first, and stops after 40
        // so that the shortened key contains the whole piece too.
        EXPECT_EQ(preparation.problem.find(a.substr(1, 40)), std::string::npos) << label;
        // The broken file must keep its content, as it may be a real key with a typing error that
        // the user can still correct.
        EXPECT_EQ(readFile(broken), content) << label;
    }
}

TEST_F(ProjectKeyTest, UnreadableKeyFileIsReportedByPath) {
    // A folder where the file should be cannot be read, not even by root.
    fs::create_directories(sources.userKeyFile);
    const auto preparation = prepareProjectKey(sources);
    EXPECT_FALSE(preparation.key.has_value());
    EXPECT_NE(preparation.problem.find(sources.userKeyFile.string()), std::string::npos);
}

// A pipe without a writer would hold up the start for good, a device without end would be read
// forever: both are refused at once, and left where they are.
TEST_F(ProjectKeyTest, KeyFileThatIsNoFileIsRefusedAtOnce) {
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "FIFO" : "link to /dev/zero");
        fs::remove(sources.userKeyFile);
        fs::create_directories(sources.userKeyFile.parent_path());
        if (pipe)
            ASSERT_EQ(::mkfifo(sources.userKeyFile.c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/zero", sources.userKeyFile);
        const auto preparation = prepareProjectKey(sources);
        EXPECT_FALSE(preparation.key.has_value());
        EXPECT_FALSE(preparation.created);
        EXPECT_NE(preparation.problem.find(sources.userKeyFile.string() +
                                           " kon niet worden gelezen (het is geen gewoon bestand)"),
                  std::string::npos)
            << preparation.problem;
        EXPECT_EQ(fs::is_fifo(fs::symlink_status(sources.userKeyFile)), pipe);
    }
}

TEST_F(ProjectKeyTest, SystemReasonsAreDutch) {
    const struct {
        const char* label;
        fs::path file;
        const char* reason;
    } cases[] = {
        // A folder name longer than any file system allows.
        {"name too long", root() / std::string(300, 'm') / "project.key", "(de naam is te lang)"},
        // A folder where the file should be: unreadable, and no Dutch text for that.
        {"folder", root() / "folder" / "project.key", "(Is a directory)"},
    };
    // Creates project.key itself as a folder, which makes the second case unreadable instead of
    // missing.
    fs::create_directories(root() / "folder" / "project.key");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        sources.userKeyFile = test.file;
        const auto preparation = prepareProjectKey(sources);
        EXPECT_NE(preparation.problem.find(test.reason), std::string::npos) << preparation.problem;
    }
}

// Sets the umask for a scope and puts the old one back. The umask belongs to the whole process, so
// without the destructor later tests would create files with the wrong mode; it also runs when an
// ASSERT leaves the test early.
class UmaskGuard {
public:
    explicit UmaskGuard(mode_t mask) : m_previous(::umask(mask)) {}
    ~UmaskGuard() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

TEST_F(ProjectKeyTest, MissingKeyIsCreatedPrivatelyAndReusedByTheNextCopy) {
    // With no umask to hide them, any permissions beyond the owner's come from the code.
    const UmaskGuard openMask(0);
    const auto first = prepareProjectKey(sources);
    ASSERT_TRUE(first.key.has_value()) << first.problem;
    EXPECT_TRUE(first.created);
    EXPECT_EQ(first.source, sources.userKeyFile);
    EXPECT_TRUE(first.problem.empty());

    EXPECT_EQ(modeOf(sources.userKeyFile), 0600u);
    EXPECT_EQ(modeOf(sources.userKeyFile.parent_path()), 0700u);
    // The folders created on the way to the key file have to be private too, not just the last
    // one.
    EXPECT_EQ(modeOf(root() / "home"), 0700u);
    const std::string content = readFile(sources.userKeyFile);
    // 44 characters of Base64 plus the newline. keyFromBase64 trims that newline, so the content
    // can be passed to it unchanged.
    ASSERT_EQ(content.size(), 45u);
    EXPECT_EQ(content.back(), '\n');
    EXPECT_TRUE(keyFromBase64(content) == first.key);

    const auto second = prepareProjectKey(sources);
    EXPECT_TRUE(second.key == first.key);
    EXPECT_FALSE(second.created);
    EXPECT_EQ(readFile(sources.userKeyFile), content);

    // Two copies of the program share their files.
    const auto container = encryptProjectText("netwerk", &*first.key);
    ASSERT_TRUE(container.container.has_value());
    EXPECT_EQ(decryptProjectText(*container.container, &*second.key).plainText, "netwerk");

    // The user hears once where the new key lives, and never the key itself.
    const auto notice = keyNotice(first);
    ASSERT_TRUE(notice.has_value());
    EXPECT_NE(notice->find(sources.userKeyFile.string()), std::string::npos);
    EXPECT_EQ(notice->find(content.substr(0, 44)), std::string::npos);
    // The second preparation found the file and created nothing, so there is nothing to tell the
    // user.
    EXPECT_FALSE(keyNotice(second).has_value());

    // Every new key is random.
    KeySources elsewhere;
    elsewhere.userKeyFile = root() / "elsewhere" / "project.key";
    const auto other = prepareProjectKey(elsewhere);
    ASSERT_TRUE(other.created);
    EXPECT_FALSE(other.key == first.key);
}

TEST_F(ProjectKeyTest, KeyThatCannotBeCreatedIsReported) {
    // Without a path for the user file there is nowhere to store a new key, so none is handed out.
    sources.userKeyFile.clear();
    const auto withoutPath = prepareProjectKey(sources);
    EXPECT_FALSE(withoutPath.key.has_value());
    EXPECT_FALSE(withoutPath.created);
    EXPECT_FALSE(withoutPath.problem.empty());

    // A file stands where the key folder should be.
    writeFile(root() / "blocked", "");
    sources.userKeyFile = root() / "blocked" / "zyp-tool" / "project.key";
    const auto blocked = prepareProjectKey(sources);
    EXPECT_FALSE(blocked.key.has_value());
    EXPECT_FALSE(blocked.created);
    EXPECT_NE(blocked.problem.find(sources.userKeyFile.string()), std::string::npos);
    // When preparation fails, the notice is the problem text itself.
    EXPECT_EQ(keyNotice(blocked), blocked.problem);
}

TEST_F(ProjectKeyTest, ProviderPreparesOnlyOnce) {
    ProjectKeyProvider provider(sources);
    const KeyPreparation& first = provider.get();
    ASSERT_TRUE(first.created);
    // Removing the file makes a second preparation visible: it would have to create the file
    // again.
    fs::remove(sources.userKeyFile);

    const KeyPreparation& again = provider.get();
    // Comparing addresses shows that the provider returns the stored result itself. For the same
    // reason created remains true on later calls.
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.created);
    EXPECT_FALSE(fs::exists(sources.userKeyFile));
}

} // namespace
} // namespace zyp::files
