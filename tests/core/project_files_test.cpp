#include "editor/manual_scheduler.h"
#include "editor/project_files.h"
#include "files/open_project.h"
#include "grading/assignment.h"
#include "model/json_text.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace zyp::editor {
namespace {

class FakeHost : public HostServices {
public:
    // The answer the save dialog will give; an empty optional stands for a cancelled dialog. The
    // open dialog uses openPath in the same way, and that one starts out cancelled.
    std::optional<std::string> savePath = "/klas/netwerk.zyp";
    std::optional<std::string> openPath;
    // While this is not empty, each write fails with this text as its reason and stores nothing.
    std::string writeError;
    std::map<std::string, std::string> files;
    std::vector<std::string> messages;
    std::vector<std::string> savedTitles;
    std::vector<std::string> proposedNames;
    // Runs inside saveDialog before the path is returned, so a test can change the workspace while
    // the user is still choosing a name.
    std::function<void()> whileDialogOpen;
    bool destroyed = false;

    std::optional<std::string> openDialog(std::string_view,
                                          const std::vector<FileFilter>&) override {
        return openPath;
    }
    std::optional<std::string> saveDialog(std::string_view title, std::string_view proposed,
                                          const std::vector<FileFilter>&) override {
        savedTitles.emplace_back(title);
        proposedNames.emplace_back(proposed);
        if (whileDialogOpen)
            whileDialogOpen();
        return savePath;
    }
    ReadResult readTextFile(const std::string& path) override {
        // Paths are compared exactly, including case. A path that was never stored gives no text
        // plus a reason, like a failed read from disk.
        const auto it = files.find(path);
        if (it == files.end())
            return {std::nullopt, "No such file or directory"};
        return {it->second, ""};
    }
    std::string writeTextFile(const std::string& path, const std::string& text) override {
        // An empty return value means success, so the error text doubles as the failure flag.
        if (!writeError.empty())
            return writeError;
        files[path] = text;
        return {};
    }
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
    void setTitle(std::string_view) override {}
    void closeWindow() override {}
    void destroyWindow() override { destroyed = true; }
    // Work handed to the background waits here while `holdBackgroundWork` is set.
    bool holdBackgroundWork = false;
    // Pairs of work and completion, in the order they were handed over. A test has to run the
    // first part of a pair before its second, since the completion uses what the work produced.
    std::vector<std::pair<std::function<void()>, std::function<void()>>> backgroundWork;
    void runInBackground(std::function<void()> work, std::function<void()> done) override {
        // Without holding, the base class implementation decides how the work runs; most tests
        // here count on it being finished when the call returns.
        if (!holdBackgroundWork)
            return HostServices::runInBackground(std::move(work), std::move(done));
        backgroundWork.emplace_back(std::move(work), std::move(done));
    }
};

class ProjectFilesTest : public ::testing::Test {
protected:
    ProjectFilesTest() { key.bytes.fill(3); }

    editor::DeviceId place(std::string_view item) {
        return ws.createDevice(*model::itemByKey(item), 100, 100);
    }
    // Throws, and so fails the test, when nothing was written to the path or when the text does
    // not decrypt with the present key.
    std::string decrypted(const std::string& path) {
        return files::decryptProjectText(host.files.at(path), &key).plainText.value();
    }

    // The order of these members matters: the workspace uses the clock, and projectFiles uses the
    // workspace, the host and, through its callbacks, the key and the toasts. Members are
    // constructed from top to bottom, so projectFiles has to stay last.
    files::ProjectKey key;
    ManualScheduler clock;
    Workspace ws{model::GlobalSettings{}, clock};
    FakeHost host;
    std::vector<std::string> toasts;
    ProjectFiles projectFiles{ws, host, [this] { return &key; },
                              [this](std::string_view t) { toasts.emplace_back(t); }};
};

TEST_F(ProjectFilesTest, SavingAFreshTabWritesTheEmptyDocument) {
    EXPECT_TRUE(projectFiles.saveActiveTab());
    EXPECT_EQ(decrypted("/klas/netwerk.zyp"),
              "{\n  \"version\": 1,\n  \"devices\": [],\n  \"cables\": []\n}");
    // The stored container is longer than the 51 bytes of plain text in it. A different size means
    // that the file format or the document text has changed.
    EXPECT_EQ(host.files.at("/klas/netwerk.zyp").size(), 122u);
    EXPECT_EQ(toasts, std::vector<std::string>{"Netwerk opgeslagen"});
    EXPECT_EQ(host.savedTitles.front(), "Netwerk opslaan");
    EXPECT_EQ(host.proposedNames.front(), "netwerk-tabblad.zyp");
}

TEST_F(ProjectFilesTest, TabFileIsTheJsonExportEncrypted) {
    place("router");
    place("pc");
    host.savePath = "/klas/a.zyp";
    ASSERT_TRUE(projectFiles.saveActiveTab());
    EXPECT_FALSE(ws.isDirty(ws.activeTabId()));
    host.savePath = "/klas/a.json";
    ASSERT_TRUE(projectFiles.exportNetworkJson());
    EXPECT_EQ(host.proposedNames.back(), "Netwerk 1.json");
    // Compares whole texts, so the encrypted tab file and the JSON export have to agree in layout
    // and order as well as in content.
    EXPECT_EQ(decrypted("/klas/a.zyp"), host.files.at("/klas/a.json"));
    EXPECT_EQ(toasts.back(), "Netwerk geëxporteerd als JSON");
}

TEST_F(ProjectFilesTest, CancelledOrFailedSavesLeaveTheTabDirtyAndThePromptOpen) {
    ws.newTab();
    place("pc");
    ws.switchToTab("tab1");
    // Closing a tab with changes is refused at first and opens the close prompt, which the saves
    // below are meant to answer.
    ASSERT_FALSE(ws.requestCloseTab("tab2"));

    host.savePath.reset();
    projectFiles.saveAndCloseTab("tab2");
    EXPECT_EQ(ws.tabs().size(), 2u);
    EXPECT_EQ(ws.closePromptTab(), "tab2");
    EXPECT_TRUE(ws.isDirty("tab2"));
    // Cancelling is a choice of the user and not an error, so no message appears.
    EXPECT_TRUE(host.messages.empty());

    host.savePath = "/readonly/x.zyp";
    host.writeError = "Permission denied";
    projectFiles.saveAndCloseTab("tab2");
    EXPECT_EQ(ws.tabs().size(), 2u);
    EXPECT_TRUE(ws.isDirty("tab2"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("Permission denied"), std::string::npos);
    EXPECT_TRUE(toasts.empty());

    // Saved from its own record although another tab is active, then closed.
    host.writeError.clear();
    projectFiles.saveAndCloseTab("tab2");
    EXPECT_EQ(ws.tabs().size(), 1u);
    EXPECT_FALSE(ws.closePromptTab().has_value());
    const auto saved = files::readDocumentText(decrypted("/readonly/x.zyp"));
    // The one device proves that tab2 was written: the active tab1 is empty and would have given
    // 0.
    EXPECT_EQ(std::get<files::OpenedNetwork>(saved).network.devices.size(), 1u);
}

TEST_F(ProjectFilesTest, WorkspaceIsCapturedBeforeTheDialog) {
    place("pc");
    ws.newTab();
    place("switch");
    // Adds a second device to tab2 after saveWorkspace has started but before it knows the path.
    host.whileDialogOpen = [this] { place("pc"); };
    EXPECT_TRUE(projectFiles.saveWorkspace());
    EXPECT_EQ(host.proposedNames.back(), "netwerk-werkmap.zyp");
    EXPECT_FALSE(ws.isDirty("tab1"));
    EXPECT_TRUE(ws.isDirty("tab2")); // changed while the dialog was open
    const auto opened = files::readDocumentText(decrypted("/klas/netwerk.zyp"));
    const auto& tabs = std::get<files::OpenedWorkspace>(opened).tabs;
    ASSERT_EQ(tabs.size(), 2u);
    // The file holds the switch alone, without the PC added during the dialog. That is why tab2
    // has to stay dirty while tab1 becomes clean.
    EXPECT_EQ(tabs[1].network.devices.size(), 1u);
    EXPECT_EQ(toasts.back(), "Werkmap opgeslagen");

    // Save and exit saves the whole workspace when several tabs are open.
    host.whileDialogOpen = nullptr;
    projectFiles.saveAndExit();
    EXPECT_TRUE(host.destroyed);
}

TEST_F(ProjectFilesTest, OpeningATabFileReplacesOnlyTheActiveTab) {
    place("pc");
    host.savePath = "/klas/tab.zyp";
    ASSERT_TRUE(projectFiles.saveActiveTab());
    ws.newTab();
    place("switch"); // tab2 dirty
    ws.newTab();
    place("router");
    ws.newTab();
    // Makes a tab in the middle active, with tabs on both sides that have to stay untouched.
    ws.switchToTab("tab3");
    host.openPath = "/klas/TAB.ZYP";
    // The upper-case extension has to be accepted like .zyp.
    host.files["/klas/TAB.ZYP"] = host.files.at("/klas/tab.zyp");
    projectFiles.openProjectFile();
    // The message is streamed when the check fails and not otherwise, so front() is not reached on
    // an empty list.
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    EXPECT_EQ(ws.tab("tab3")->name, "Netwerk 3");
    ASSERT_EQ(ws.live().devices.size(), 1u);
    EXPECT_EQ(ws.live().devices[0].type, model::DeviceType::Pc);
    EXPECT_FALSE(ws.isDirty("tab3"));
    EXPECT_TRUE(ws.isDirty("tab2"));
    // Opening a tab file is one undoable step: undo brings the router back and, with it, the
    // unsaved state of the tab.
    ws.undo();
    EXPECT_EQ(ws.live().devices[0].type, model::DeviceType::RouterConsumer);
    EXPECT_TRUE(ws.isDirty("tab3"));
}

TEST_F(ProjectFilesTest, OpeningAWorkspaceReplacesEveryTab) {
    const std::vector<files::NamedNetwork> tabs{{"A", {}}, {"B", {}}};
    host.files["/w.zyp"] =
        files::encryptProjectText(files::writeWorkspaceDocument(tabs), &key).container.value();
    // Each round fills the active tab and opens another: 1 + 4 = 5 tabs, the last one empty.
    for (int i = 0; i < 4; ++i) {
        place("pc");
        ws.newTab();
    }
    ASSERT_EQ(ws.tabs().size(), 5u);
    host.openPath = "/w.zyp";
    projectFiles.openProjectFile();
    ASSERT_EQ(ws.tabs().size(), 2u);
    EXPECT_EQ(ws.tab(ws.activeTabId())->name, "A");
    EXPECT_FALSE(ws.anyDirty());
    EXPECT_FALSE(ws.canUndo());
    ws.switchToTab(ws.tabs()[1].id);
    // The undo history has to be gone in both tabs; otherwise undo could bring devices of the
    // replaced workspace into the new one.
    EXPECT_FALSE(ws.canUndo());
}

// Reading, decrypting and parsing run in the background, with the key of the moment the file was
// chosen; the workspace and the messages change only when the work is done.
TEST_F(ProjectFilesTest, OpeningDecryptsInTheBackgroundAndAppliesWhenDone) {
    place("switch");
    host.savePath = "/klas/pc.zyp";
    ws.newTab();
    place("pc");
    ASSERT_TRUE(projectFiles.saveActiveTab());
    ws.switchToTab("tab1");
    const auto before = ws.live();
    host.holdBackgroundWork = true;

    host.openPath = "/klas/pc.zyp";
    projectFiles.openProjectFile();
    host.openPath = "/klas/rommel.zyp";
    projectFiles.openProjectFile();
    ASSERT_EQ(host.backgroundWork.size(), 2u);
    // The work reads the file, not the window when it is chosen: one written in between is read.
    host.files["/klas/rommel.zyp"] = "rommel";
    key.bytes.fill(9);
    for (auto& [work, done] : host.backgroundWork)
        work();
    EXPECT_EQ(ws.live(), before) << "nothing changes before the window's side runs";
    EXPECT_TRUE(host.messages.empty());

    host.backgroundWork[0].second();
    ASSERT_EQ(ws.live().devices.size(), 1u);
    EXPECT_EQ(ws.live().devices[0].type, model::DeviceType::Pc);
    EXPECT_FALSE(ws.isDirty(ws.activeTabId()));
    host.backgroundWork[1].second();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], files::messages::kInvalidContainer);
    EXPECT_EQ(ws.live().devices[0].type, model::DeviceType::Pc);
}

TEST_F(ProjectFilesTest, RefusedFilesShowTheirMessageAndChangeNothing) {
    place("pc");
    const auto before = ws.live();
    struct Case {
        std::string name;
        std::string content;
        std::string_view message;
    };
    // The first two cases hold the same valid document, so the name decides between them: a wrong
    // extension is refused as such, while plain JSON under .zyp counts as a legacy file. The third
    // is neither a container nor a document.
    const Case cases[] = {
        {"/n.json", files::writeTabDocument({}), files::messages::kWrongExtension},
        {"/n.zyp", files::writeTabDocument({}), files::messages::kLegacyFile},
        {"/n.zyp", "rommel", files::messages::kInvalidContainer},
    };
    for (const auto& c : cases) {
        host.messages.clear();
        host.files[c.name] = c.content;
        host.openPath = c.name;
        projectFiles.openProjectFile();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0], c.message);
        EXPECT_EQ(ws.live(), before);
    }
    host.messages.clear();
    host.openPath = "/missing.zyp";
    projectFiles.openProjectFile();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("/missing.zyp"), std::string::npos);
    host.openPath.reset();
    projectFiles.openProjectFile(); // cancelled: nothing at all
    // Still the one message of the missing file, so cancelling added none.
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(ProjectFilesTest, PictureExportWritesTheFormatTheChosenNameAsksFor) {
    struct Case {
        const char* path;
        PictureFormat format;
    };
    // The last extension decides, in upper or lower case: net.svg.png gives PNG. A name without an
    // extension, such as svg, gives PNG too.
    const Case cases[] = {{"/klas/net.png", PictureFormat::Png},
                          {"/klas/net.SVG", PictureFormat::Svg},
                          {"/klas/net.svg.png", PictureFormat::Png},
                          {"/klas/svg", PictureFormat::Png}};
    for (const auto& c : cases) {
        host.savePath = c.path;
        std::vector<PictureFormat> asked;
        ASSERT_TRUE(projectFiles.exportPicture([&asked](PictureFormat format) {
            asked.push_back(format);
            return std::optional<std::string>(format == PictureFormat::Svg ? "<svg/>" : "PNG");
        })) << c.path;
        // One entry in the list means the picture was drawn once, and in the format that belongs
        // to the path.
        EXPECT_EQ(asked, std::vector<PictureFormat>{c.format}) << c.path;
        EXPECT_EQ(host.files.at(c.path), c.format == PictureFormat::Svg ? "<svg/>" : "PNG");
    }
    EXPECT_EQ(host.savedTitles.back(), "Netwerk exporteren als afbeelding");
    EXPECT_EQ(host.proposedNames.back(), "Netwerk 1.png");
    EXPECT_EQ(toasts.back(), "Netwerk geëxporteerd als afbeelding");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ProjectFilesTest, PictureExportReportsWhatWentWrongAndWhere) {
    int rendered = 0;
    // Builds a drawing callback that counts its calls and returns the given content; an empty
    // optional stands for a drawing that failed.
    const auto render = [&rendered](std::optional<std::string> content) {
        return [&rendered, content](PictureFormat) {
            ++rendered;
            return content;
        };
    };
    host.savePath.reset();
    EXPECT_FALSE(projectFiles.exportPicture(render("PNG")));
    EXPECT_EQ(rendered, 0); // cancelled before anything was drawn
    EXPECT_TRUE(host.messages.empty());

    host.savePath = "/alleen-lezen/net.png";
    host.writeError = "Toegang geweigerd";
    EXPECT_FALSE(projectFiles.exportPicture(render("PNG")));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0],
              "Kon het bestand niet opslaan: /alleen-lezen/net.png (Toegang geweigerd).");

    host.writeError.clear();
    EXPECT_FALSE(projectFiles.exportPicture(render(std::nullopt)));
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1], "Kon de afbeelding niet maken: /alleen-lezen/net.png.");
    // A failed drawing must not leave an empty file behind. Writing works again at this point, so
    // the missing file is due to the drawing alone.
    EXPECT_FALSE(host.files.contains("/alleen-lezen/net.png"));
    EXPECT_TRUE(toasts.empty());
}

// The project's own members (an assignment) stay with the workspace from the open to every save,
// byte for byte; a damaged one is said once and kept as it was.
TEST_F(ProjectFilesTest, AssignmentMemberIsKeptFromOpenToSave) {
    struct Case {
        const char* name;
        std::string assignment; // JSON of the member
        bool damaged;
    };
    const Case cases[] = {
        {"an assignment",
         R"({"title": "T", "instructions": "- a", "rules": "[[regel]]\nomschrijving = \"a\"\n)"
         R"(conflicten = 0\n", "later": [1, {"x": "é"}]})",
         false},
        {"not an object", R"(["kapot"])", true},
        {"broken rules", R"({"title": "T", "rules": "[[regel"})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        const auto document =
            std::string(R"({"version": 1, "tabs": [{"name": "A", "devices": [],)") +
            R"( "cables": []}], "assignment": )" + c.assignment + "}";
        const auto sealedText = files::encryptProjectText(document, &key).container.value();
        projectFiles.openProjectText("opdracht.zyp", sealedText);
        ASSERT_EQ(ws.tabs().size(), 1u);
        EXPECT_EQ(ws.tabs().front().name, "A");
        EXPECT_EQ(host.messages.size(), c.damaged ? 1u : 0u);
        if (c.damaged) {
            EXPECT_EQ(host.messages.front(),
                      grading::assignmentProblem(ws.documentMembers()).value());
        }
        const auto member = model::parseJsonText(c.assignment).value();
        EXPECT_EQ(ws.documentMembers().at("assignment"), member);

        host.savePath = "/klas/werkmap.zyp";
        ASSERT_TRUE(projectFiles.saveWorkspace());
        host.savePath = "/klas/tab.zyp";
        ASSERT_TRUE(projectFiles.saveActiveTab());
        for (const auto* path : {"/klas/werkmap.zyp", "/klas/tab.zyp"}) {
            const auto saved = model::parseJsonText(decrypted(path)).value();
            EXPECT_EQ(saved.at("assignment"), member) << path;
        }
        // Saved by the program, the workspace file reads back to the same text.
        const auto again = files::readDocumentText(decrypted("/klas/werkmap.zyp"));
        const auto& workspace = std::get<files::OpenedWorkspace>(again);
        EXPECT_EQ(files::writeWorkspaceDocument(workspace.tabs, workspace.members),
                  decrypted("/klas/werkmap.zyp"));
    }
    // A project without the member leaves none behind.
    const auto generation = ws.documentGeneration();
    projectFiles.openProjectText(
        "oud.zyp", files::encryptProjectText(files::writeTabDocument({}), &key).container.value());
    EXPECT_EQ(ws.documentMembers(), model::Json::object());
    EXPECT_GT(ws.documentGeneration(), generation);
    host.savePath = "/klas/oud.zyp";
    ASSERT_TRUE(projectFiles.saveActiveTab());
    EXPECT_EQ(decrypted("/klas/oud.zyp"), files::writeTabDocument(ws.live()));
}

} // namespace
} // namespace zyp::editor
