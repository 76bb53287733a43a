#include "canvas/canvas_widget.h"
#include "editor/device_geometry.h"
#include "editor/manual_scheduler.h"
#include "host/main_window.h"
#include "host/workspace_controller.h"
#include "model/placement.h"
#include "model/settings_store.h"
#include "shell/command_table.h"
#include "shell/menu_bar.h"
#include "shell/menu_panel.h"

#include <QMenu>
#include <QWidgetAction>
#include <QtTest>
#include <functional>

namespace {

using namespace zyp;
using editor::CommandId;

// The window with a memory settings store and a manual clock; two PCs joined by a cable.
struct Harness {
    // The window is given pointers to the store and the clock. Members are destroyed in reverse
    // order, so both must stay declared above the window to outlive it.
    model::MemorySettingsStore store;
    editor::ManualScheduler clock;
    std::unique_ptr<app::MainWindow> window;
    model::DeviceId pc1;
    model::DeviceId pc2;
    model::CableId cable;

    Harness() {
        files::KeySources keys;
        keys.environmentValue = "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=";
        window = std::make_unique<app::MainWindow>(
            app::WindowServices{&store, &clock, nullptr, keys, {}});
        // Room for the canvas beside the toolbox and the Inspector panel.
        window->resize(1280, 800);
        window->show();
    }
    editor::Workspace& ws() { return window->controller().workspace(); }
    app::MenuBar& menus() { return window->menus(); }
    app::CanvasWidget& canvas() { return window->canvas(); }

    void placeTwoJoinedPcs() {
        pc1 = ws().createDevice(*model::itemByKey("pc"), 200, 160);
        pc2 = ws().createDevice(*model::itemByKey("pc"), 420, 160);
        cable = *ws().addCable({pc1, 0}, {pc2, 0});
        ws().select({}, {});
    }

    // Looks the row up by the label in the command table, so a renamed command is still found as
    // long as the menu takes its text from there.
    QAction* menuRow(CommandId id) { return menus().action(app::CommandTable::label(id)); }

    // Opens the canvas context menu over empty canvas, where the selection stays as it is.
    QMenu* openContextMenu() {
        // The spot has to miss the devices that the set-ups place, since a click on one of them
        // could change the selection under test.
        const QPoint empty(canvas().width() - 60, canvas().height() - 90);
        QTest::mouseClick(&canvas(), Qt::RightButton, {}, empty);
        auto* menu = canvas().findChild<QMenu*>();
        // Null covers both a menu that was not made and one that is hidden, so callers need a
        // single check. The click must return while the menu is open, so showing it may not block.
        return menu && menu->isVisible() ? menu : nullptr;
    }

    // Everything a command may change, in one comparable text.
    QString outcome() {
        // The text holds counts, flags and the view but no ids, so windows built separately can be
        // compared.
        const auto& s = ws().selection();
        const auto& v = ws().view();
        return QStringLiteral("devices %1 cables %2 selected %3/%4 paste %5 undo %6 redo %7 "
                              "view %8 %9 %10")
            .arg(ws().live().devices.size())
            .arg(ws().live().cables.size())
            .arg(s.devices.size())
            .arg(s.cables.size())
            .arg(ws().canPaste())
            .arg(ws().canUndo())
            .arg(ws().canRedo())
            .arg(v.zoom)
            .arg(v.panX)
            .arg(v.panY);
    }
};

using SetUp = std::function<void(Harness&)>;

// The keys are written out by hand, apart from the command table. A key changed there but not here
// makes the two outcomes differ wherever the command has an effect.
struct KeyOf {
    CommandId id;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// The commands that have a key and act on the window's state.
const KeyOf kKeyed[] = {
    {CommandId::Undo, Qt::Key_Z, Qt::ControlModifier},
    {CommandId::Redo, Qt::Key_Y, Qt::ControlModifier},
    {CommandId::Cut, Qt::Key_X, Qt::ControlModifier},
    {CommandId::Copy, Qt::Key_C, Qt::ControlModifier},
    {CommandId::Paste, Qt::Key_V, Qt::ControlModifier},
    {CommandId::DeleteSelection, Qt::Key_Delete, Qt::NoModifier},
    {CommandId::ZoomIn, Qt::Key_Plus, Qt::ControlModifier},
    {CommandId::ZoomOut, Qt::Key_Minus, Qt::ControlModifier},
    {CommandId::ResetView, Qt::Key_0, Qt::ControlModifier},
    {CommandId::FitAll, Qt::Key_9, Qt::ControlModifier},
};

// The rows the canvas context menu shares with BEWERKEN.
const CommandId kShared[] = {CommandId::Cut, CommandId::Copy, CommandId::Paste,
                             CommandId::DeleteSelection};

} // namespace

// Lets Qt Test keep a SetUp in a QVariant, as the data column needs. The macro has to stand at
// global scope, outside the unnamed namespace that holds the alias.
Q_DECLARE_METATYPE(SetUp)

class CommandTableTest : public QObject {
    Q_OBJECT
private slots:
    void windowShowsAndActsTheSame_data() {
        // The column holds a function and not a window, because the test builds 21 windows per
        // row: one for the context menu and two for each of the ten keyed commands.
        QTest::addColumn<SetUp>("setUp");
        QTest::newRow("empty network") << SetUp([](Harness&) {});
        QTest::newRow("nothing selected") << SetUp([](Harness& h) { h.placeTwoJoinedPcs(); });
        QTest::newRow("devices selected") << SetUp([](Harness& h) {
            h.placeTwoJoinedPcs();
            h.ws().select({h.pc1, h.pc2}, {});
        });
        QTest::newRow("only a cable selected") << SetUp([](Harness& h) {
            h.placeTwoJoinedPcs();
            h.ws().select({}, {h.cable});
        });
        // Clearing the selection after copy() separates two conditions: there is something to
        // paste, but nothing selected to cut, copy or delete.
        QTest::newRow("clipboard filled") << SetUp([](Harness& h) {
            h.placeTwoJoinedPcs();
            h.ws().select({h.pc1}, {});
            h.ws().copy();
            h.ws().select({}, {});
        });
        // The undo comes first so that the drag starts with steps both to undo and to redo.
        // Whether those stay available during a drag must then be the same for menu and key.
        QTest::newRow("drag running") << SetUp([](Harness& h) {
            h.placeTwoJoinedPcs();
            h.ws().undo();
            h.ws().beginDrag();
        });
        // Placing the PCs takes several edits, so a single undo leaves earlier ones to undo and
        // one to redo.
        QTest::newRow("undo and redo available") << SetUp([](Harness& h) {
            h.placeTwoJoinedPcs();
            h.ws().undo();
        });
    }

    // In every state the menu bar and the context menu show a command alike, and choosing it in
    // the menu bar leaves the window as its key does.
    void windowShowsAndActsTheSame() {
        QFETCH(SetUp, setUp);
        {
            // The enclosing block closes this window before the loop further down opens its own.
            Harness h;
            setUp(h);
            auto* context = h.openContextMenu();
            QVERIFY(context);
            for (const auto id : kShared) {
                const auto label = app::CommandTable::label(id);
                QAction* row = nullptr;
                // Ends with the last row whose text matches, or null when there is none, which the
                // next check reports under the command's label.
                for (auto* candidate : context->actions())
                    row = candidate->text() == label ? candidate : row;
                QVERIFY2(row, qPrintable(label));
                QCOMPARE(row->isEnabled(), h.menuRow(id)->isEnabled());
                // Together with the line above this ties three sources to one state: the context
                // menu, the menu bar and the command table.
                QCOMPARE(row->isEnabled(), h.window->commands().enabled(id));
                QCOMPARE(row->property(app::kShortcutText),
                         h.menuRow(id)->property(app::kShortcutText));
            }
            context->hide();
        }
        for (const auto& keyed : kKeyed) {
            const auto label = app::CommandTable::label(keyed.id);
            // The two windows differ in nothing but the way the command is given. Sharing one
            // window would let Cut, for example, change what Paste finds.
            Harness byMenu;
            setUp(byMenu);
            QAction* row = byMenu.menuRow(keyed.id);
            QVERIFY2(row, qPrintable(label));
            // With a disabled row this window stays as set up, so the key must then change nothing
            // either.
            if (row->isEnabled())
                row->trigger();

            Harness byKey;
            setUp(byKey);
            byKey.canvas().setFocus();
            QTest::keyClick(&byKey.canvas(), keyed.key, keyed.modifiers);
            QVERIFY2(byMenu.outcome() == byKey.outcome(),
                     qPrintable(label + QStringLiteral(": menu ") + byMenu.outcome() +
                                QStringLiteral(", key ") + byKey.outcome()));
        }
    }

    void fitRowFollowsTheZoomRowsAndShowsEveryDevice() {
        Harness h;
        auto* view = h.menus().viewMenu();
        const auto rows = view->actions();
        // indexOf() counts separators and gives -1 for a row outside this menu, hence the check
        // for at least 0. The + 1 below also means that no separator stands between the two rows.
        const auto at = [&](CommandId id) { return rows.indexOf(h.menuRow(id)); };
        QVERIFY(at(CommandId::FitAll) >= 0);
        QCOMPARE(at(CommandId::FitAll), at(CommandId::ResetView) + 1);
        QVERIFY(at(CommandId::ResetView) > at(CommandId::ZoomOut));
        QCOMPARE(h.menuRow(CommandId::FitAll)->property(app::kShortcutText).toString(),
                 app::CommandTable::modifierLabel() + QStringLiteral(" 9"));
        QVERIFY(!h.menuRow(CommandId::FitAll)->isEnabled()); // nothing to fit

        // A classroom: three rows of six PCs, each under its switch; wider and taller than the
        // canvas at 100 %, small enough for the smallest zoom.
        for (int row = 0; row < 3; ++row) {
            // The switches land at y 100, 420 and 740. The PCs run from x 80 to 980 in steps of
            // 180, at y 260, 580 and 900.
            h.ws().createDevice(*model::itemByKey("switch"), 500, 100 + 320 * row);
            for (int column = 0; column < 6; ++column)
                h.ws().createDevice(*model::itemByKey("pc"), 80 + 180 * column, 260 + 320 * row);
        }
        // Read once the devices are in place, so the comparison at the end measures the fit alone.
        const auto before = h.ws().view();
        QVERIFY(h.menuRow(CommandId::FitAll)->isEnabled());
        h.menuRow(CommandId::FitAll)->trigger();
        const QRect canvas = h.canvas().rect();
        for (const auto& device : h.ws().live().devices) {
            // The obstacle box has a margin around the device. Taking it off on all four sides
            // checks the device itself and not the free space around it.
            auto box = editor::obstacleBox(device);
            const auto topLeft =
                editor::worldToScreen(h.ws().view(), {box.left + editor::kObstacleMargin,
                                                      box.top + editor::kObstacleMargin});
            const auto bottomRight =
                editor::worldToScreen(h.ws().view(), {box.right - editor::kObstacleMargin,
                                                      box.bottom - editor::kObstacleMargin});
            const QRectF onScreen(QPointF(topLeft.x, topLeft.y),
                                  QPointF(bottomRight.x, bottomRight.y));
            QVERIFY2(QRectF(canvas).contains(onScreen), device.label.c_str());
        }
        QVERIFY(h.ws().view().zoom < 1);
        // Guards against shrinking far more than needed: starting from zoom 1, the result must lie
        // between 0.5 and 1.
        QVERIFY(h.ws().view().zoom > before.zoom / 2);
    }

    // Escape closes an open menu and leaves no title marked: the bar's active action is what
    // the style draws highlighted.
    void escapeLeavesNoTitleHighlighted() {
        Harness h;
        auto& bar = h.menus();
        for (auto* menu : {bar.fileMenu(), bar.editMenu(), bar.viewMenu()}) {
            // Clicking the middle of the title opens the menu through the bar's own mouse
            // handling, which is what marks the title active.
            QTest::mouseClick(&bar, Qt::LeftButton, {},
                              bar.actionGeometry(menu->menuAction()).center());
            QTRY_VERIFY(menu->isVisible());
            QCOMPARE(bar.activeAction(), menu->menuAction());
            QTest::keyClick(menu, Qt::Key_Escape);
            QVERIFY(!menu->isVisible());
            // A closed menu is not proof enough, since a QMenuBar can keep its title active after
            // Escape.
            QCOMPARE(bar.activeAction(), nullptr);
        }
    }

    // Menus are as wide as their widest row (label, a normal gap, shortcut) and the panel's
    // padding and icon column, never wider; no shortcut runs into its label.
    void menusSizeToTheirRows() {
        // The look of a panel: padding 6 and a 1 px border on each side, rows padded 8 left and
        // 16 right, and the style's column for 14 px icons with its spacing.
        constexpr int kPanelFrame = 2 * (6 + 1);
        const QMargins kRowPadding(8, 0, 16, 0);
        constexpr int kIconColumn = 26;
        Harness h;
        auto& bar = h.menus();
        for (auto* menu :
             {bar.fileMenu(), bar.editMenu(), bar.viewMenu(), bar.optionsMenu(), bar.helpMenu()}) {
            QTest::mouseClick(&bar, Qt::LeftButton, {},
                              bar.actionGeometry(menu->menuAction()).center());
            QTRY_VERIFY(menu->isVisible());
            QFont labelFont = menu->font();
            // The size and weight must match what the rows are drawn with, or the measured widths
            // say nothing about the real ones.
            labelFont.setPixelSize(13);
            labelFont.setWeight(QFont::DemiBold);
            const QFontMetrics labels(labelFont);
            const QFontMetrics shortcuts(app::MenuPanel::shortcutFont(menu->font()));
            int widest = 0;
            for (auto* row : menu->actions()) {
                if (row->isSeparator())
                    continue;
                if (auto* widgetRow = qobject_cast<QWidgetAction*>(row)) {
                    // A widget row draws its own content, so its size hint stands in for label and
                    // shortcut together.
                    widest = std::max(widest, widgetRow->defaultWidget()->sizeHint().width());
                    continue;
                }
                const QString shortcut = row->property(app::kShortcutText).toString();
                const int label = labels.horizontalAdvance(row->text());
                const int keys = shortcut.isEmpty() ? 0 : shortcuts.horizontalAdvance(shortcut);
                // The gap between label and shortcut is left out here, because the allowance below
                // adds it once for the whole menu.
                widest = std::max(widest, label + keys);
                if (!shortcut.isEmpty()) {
                    // The shortcut's left edge lies a gap right of the label's right edge.
                    const QRect place = menu->actionGeometry(row);
                    const int labelRight = place.left() + kRowPadding.left() + kIconColumn + label;
                    // For a row from x 7 to 246 with a label of 100 and a shortcut of 40, the
                    // label ends at 141 and the shortcut starts at 190, a gap of 49.
                    const int shortcutLeft = place.right() - kRowPadding.right() - keys;
                    QVERIFY2(shortcutLeft - labelRight >= 12, qPrintable(row->text()));
                }
            }
            // The fixed parts come to 14 + 8 + 16 + 26 = 64, and the shortcut gap is added to
            // that.
            const int allowance = kPanelFrame + kRowPadding.left() + kRowPadding.right() +
                                  kIconColumn + app::MenuPanel::kShortcutGap;
            // Short rows may leave a menu narrower than 220 px without breaking the rule, so that
            // width is allowed whatever the rows measure.
            QVERIFY2(
                menu->width() <= std::max(220, widest + allowance),
                qPrintable(menu->title() +
                           QStringLiteral(": %1 for rows of %2").arg(menu->width()).arg(widest)));
            // An open popup would take the next click, so it is closed before the loop clicks the
            // following title.
            menu->hide();
        }
    }
};

QTEST_MAIN(CommandTableTest)
#include "command_table_test.moc"
