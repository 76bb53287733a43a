#include "editor/settings_form.h"
#include "host/show_request.h"
#include "settings/number_field.h"
#include "settings/settings_dialog.h"
#include "settings/settings_pages.h"
#include "shell/floating_dialog.h"
#include "shell/menu_bar.h"
#include "widgets/fields.h"
#include "window_harness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace zyp;
using namespace zyp::app;
using editor::SettingsCategory;

namespace {

// The main window with the settings dialog open.
struct SettingsHarness : apptest::Harness {
    // Opens through the workspace's state instead of showing the widget, which is the same state
    // the close button is later expected to clear.
    SettingsHarness() { ws().setOpen(editor::Dialog::Settings, true); }

    FloatingDialog* frame() {
        return window->findChild<FloatingDialog*>(QStringLiteral("settingsWindow"));
    }
    SettingsDialog* dialog() { return window->findChild<SettingsDialog*>(); }
    // Turns the dialog to the category before handing out its page, so the controls a test works
    // on are on show. Calling it therefore changes the dialog and is not a mere lookup.
    SettingsPage* page(SettingsCategory category) {
        dialog()->showCategory(category);
        return dialog()->page(category);
    }
    // The settings the window works with now; stored() below reads what was written. Tests compare
    // the two separately, as either could lag behind.
    const model::Json& live() { return window->controller().settings().record(); }
    model::Json stored() {
        // With nothing stored yet the text "null" is parsed, so a test sees a JSON null that
        // differs from the expected value instead of a parse error.
        return model::Json::parse(store.stored(model::kSettingsStoreKey).value_or("null"));
    }
    // A spy counts from the moment it is made, so a test must ask for it before the action whose
    // toast it wants to see.
    QSignalSpy toasts() {
        return QSignalSpy(&window->controller(), &WorkspaceController::toastPosted);
    }
};

// The name is the object name of the NumberField; what comes back is the line edit inside it, the
// part that takes the keys. The field must exist on that page, because the lookup is used
// unchecked.
QLineEdit* numberInput(QWidget* page, const QString& name) {
    return page->findChild<NumberField*>(name)->input();
}

QLineEdit* textInput(QWidget* page, const QString& name) {
    return page->findChild<TextField*>(name)->input();
}

// Also matches the accessible name, which is how buttons without that text on their face are
// found, such as the remove button of a port chip. The first match wins; without one the result is
// null.
template <typename Button> Button* buttonNamed(QWidget* page, const QString& text) {
    for (auto* button : page->findChildren<Button*>()) {
        if (button->text() == text || button->accessibleName() == text)
            return button;
    }
    return nullptr;
}

// Uses key events rather than setText, so the field reacts as it does to a user, once per key. The
// old text is removed first and separately: an empty text then sends no further keys and leaves
// the field empty.
void retype(QLineEdit* input, const QString& text) {
    input->setFocus();
    input->selectAll();
    QTest::keyClick(input, Qt::Key_Backspace);
    QTest::keyClicks(input, text);
}

// Collects the texts of the labels with this object name, skipping hidden ones. Visibility is
// asked relative to root, so a label counts as shown even if something above root is hidden.
QStringList shownTexts(QWidget* root, const QString& objectName) {
    QStringList texts;
    for (auto* label : root->findChildren<QLabel*>(objectName)) {
        if (label->isVisibleTo(root))
            texts << label->text();
    }
    return texts;
}

} // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Each control through its widget: the change is in the window's settings and in the store
    // at once, before any toast.
    void everyControlStoresAtOnce_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("action"); // kind:target[:input]
        QTest::addColumn<QString>("key");
        // Compared as text with what dump() writes, so strings need their quotes and whole numbers
        // no decimals: 5, not 5.0.
        QTest::addColumn<QString>("expected"); // JSON
        QTest::newRow("range") << "ip"
                               << "type:settingsIpRange:10.0.0.0/8"
                               << "defaultIpRange"
                               << "\"10.0.0.0/8\"";
        // A half-typed range is stored as it stands. Being invalid only marks the field, as the
        // typing test further on shows; it does not hold back the change.
        QTest::newRow("invalid range is stored too") << "ip"
                                                     << "type:settingsIpRange:10.0"
                                                     << "defaultIpRange"
                                                     << "\"10.0\"";
        QTest::newRow("mode") << "ip"
                              << "radio:Statisch"
                              << "defaultIpMode"
                              << "\"static\"";
        QTest::newRow("gateway") << "ip"
                                 << "number:settingsGateway:5"
                                 << "defaultGatewayHostOctet"
                                 << "5";
        // Typing is not held to a limit here: 300 arrives in the store as 300. Compare the boot
        // time below, where it is.
        QTest::newRow("gateway beyond its arrows") << "ip"
                                                   << "number:settingsGateway:300"
                                                   << "defaultGatewayHostOctet"
                                                   << "300";
        // Nothing follows the last colon, so the field is only emptied. An empty number field
        // counts as 0.
        QTest::newRow("empty dns") << "ip"
                                   << "number:settingsDns:"
                                   << "defaultDnsHostOctet"
                                   << "0";
        QTest::newRow("power") << "power"
                               << "radio:Uit"
                               << "defaultPowerState"
                               << "\"off\"";
        // The boot time has an upper limit that applies while typing: 25 goes in and 10 is stored,
        // without leaving the field or pressing Return.
        QTest::newRow("boot time held to 10") << "power"
                                              << "number:settingsBootTime:25"
                                              << "bootTimeSeconds"
                                              << "10";
        // For "choose" the input is a row of the list, not a value: row 1 stands for the size with
        // 8 ports.
        QTest::newRow("default switch") << "switches"
                                        << "choose:settingsDefaultSwitch:1"
                                        << "defaultSwitchPortCount"
                                        << "8";
        // A click flips the box, so the expected value is the opposite of the default. A changed
        // default needs a changed row here.
        QTest::newRow("router firewall") << "router"
                                         << "check:Firewall standaard AAN op nieuwe routers"
                                         << "consumerRouterFirewallEnabled"
                                         << "false";
        // The text to type stands in the place of the target, since this page has one plain text
        // edit to find. It must not contain a colon, or the rest would be split off.
        QTest::newRow("web page") << "devices"
                                  << "html:<p>Hoi</p>"
                                  << "defaultWebHtml"
                                  << "\"<p>Hoi</p>\"";
        QTest::newRow("pool size") << "devices"
                                   << "number:settingsPoolSize:100"
                                   << "dhcpPoolSize"
                                   << "100";
        // "Uit" is also a button on the power page. The lookup stays within the page of the row's
        // category, so the two do not mix.
        QTest::newRow("server firewall") << "devices"
                                         << "radio:Uit"
                                         << "defaultFirewallEnabled"
                                         << "false";
        QTest::newRow("labels") << "simulation"
                                << "check:Permanent interface-labels tonen bij kabels (bijv. "
                                   "eth0, Fa0/1)"
                                << "showCableInterfaceLabels"
                                << "true";
        QTest::newRow("speed") << "simulation"
                               << "choose:settingsAnimationSpeed:2"
                               << "packetAnimationSpeed"
                               << "\"fast\"";
        QTest::newRow("warnings") << "simulation"
                                  << "check:Toon netwerkwaarschuwingen en IP-conflicten op canvas"
                                  << "showNetworkWarnings"
                                  << "false";
        QTest::newRow("auto-mdix") << "simulation"
                                   << "check:Automatische kabeltype-selectie (Auto-MDIX)"
                                   << "autoMdix"
                                   << "false";
    }
    void everyControlStoresAtOnce() {
        QFETCH(QString, category);
        QFETCH(QString, action);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        SettingsHarness h;
        // The result is dereferenced at once, so a row must name a category key that exists.
        auto* page = h.page(*editor::findSettingsCategory(category.toStdString()));
        const auto parts = action.split(QLatin1Char(':'));
        const QString kind = parts.at(0);
        const QString target = parts.at(1);
        const QString input = parts.mid(2).join(QLatin1Char(':'));
        if (kind == QLatin1String("type")) {
            retype(textInput(page, target), input);
        } else if (kind == QLatin1String("number")) {
            retype(numberInput(page, target), input);
        } else if (kind == QLatin1String("radio")) {
            buttonNamed<QRadioButton>(page, target)->click();
        } else if (kind == QLatin1String("check")) {
            buttonNamed<QCheckBox>(page, target)->click();
        } else if (kind == QLatin1String("choose")) {
            // Walks down with the arrow key as a user would, until the wanted row is current. The
            // row must exist, because the loop ends only when the index reaches it.
            auto* list = page->findChild<ChoiceField*>(target)->list();
            while (list->currentIndex() < input.toInt())
                QTest::keyClick(list, Qt::Key_Down);
        } else if (kind == QLatin1String("html")) {
            // The selection is replaced by the first key typed, so no separate delete is needed.
            auto* edit = page->findChild<QPlainTextEdit*>();
            edit->selectAll();
            QTest::keyClicks(edit, target);
        }
        const auto want = model::Json::parse(expected.toStdString());
        // The clock has not moved since the control was used. The controller's settings, the store
        // and the workspace's settings must agree already, so none of them may depend on a delayed
        // save.
        QCOMPARE(QString::fromStdString(h.live()[key.toStdString()].dump()), expected);
        QCOMPARE(QString::fromStdString(h.stored()[key.toStdString()].dump()), expected);
        QVERIFY(h.ws().settings().record()[key.toStdString()] == want);
    }

    void typingARangeMarksItOnTheWayAndConfirmsOnce() {
        SettingsHarness h;
        auto toasts = h.toasts();
        auto* page = h.page(SettingsCategory::Ip);
        auto* range = textInput(page, QStringLiteral("settingsIpRange"));
        range->setFocus();
        range->selectAll();
        QTest::keyClick(range, Qt::Key_Backspace);
        const QString typed = QStringLiteral("10.0.0.0/8");
        // One key at a time, so the state of the page can be checked halfway through the range.
        for (int i = 0; i < typed.size(); ++i) {
            QTest::keyClick(range, typed.at(i).toLatin1());
            // True once, after the sixth key. "10.0.0" is not yet a range, so the field is marked,
            // the message shows, and the derived values give way to placeholders.
            if (typed.left(i + 1) == QLatin1String("10.0.0")) {
                QVERIFY(range->property("invalid").toBool());
                QVERIFY(shownTexts(page, QStringLiteral("zypFieldError"))
                            .contains(QString::fromUtf8(editor::kInvalidCidrMessage.data())));
                // One dash for the network class and one for the mask. Stale values from the
                // previous range would be wrong here.
                QVERIFY(shownTexts(page, QStringLiteral("zypInfoValue")) ==
                        (QStringList{"-", "-"}));
                QVERIFY(shownTexts(page, QStringLiteral("zypHint"))
                            .contains(QStringLiteral("Vul eerst een geldige IP-range in")));
            }
            // Ten keys with 100 ms after each make 1000 ms, well past the toast's wait of 600 ms.
            // That no toast has come by the end shows that each key starts the wait anew.
            h.clock.advance(100); // quicker than the toast's wait
        }
        QVERIFY(!range->property("invalid").toBool());
        QVERIFY(shownTexts(page, QStringLiteral("zypFieldError")).isEmpty());
        QCOMPARE(shownTexts(page, QStringLiteral("zypInfoValue")), (QStringList{"A", "255.0.0.0"}));
        const auto hints = shownTexts(page, QStringLiteral("zypHint"));
        // The hints put the host numbers 1 and 11 into the new range, so they must follow the
        // range as well as their own fields.
        QVERIFY(hints.contains(QStringLiteral("-> 10.0.0.1")));
        QVERIFY(hints.contains(QStringLiteral("-> 10.0.0.11")));
        QCOMPARE(toasts.count(), 0);
        // The loop already let 100 ms pass after the last key. 100 + 499 is 599, one short of the
        // wait; the next single millisecond brings the toast.
        h.clock.advance(499); // 600 ms after the last key
        QCOMPARE(toasts.count(), 0);
        h.clock.advance(1);
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Instellingen opgeslagen"));
        // A long wait afterwards shows that the ten changes led to one toast and left no others
        // queued.
        h.clock.advance(5000);
        QCOMPARE(toasts.count(), 1);
    }

    void portEntryRefusesWhatIsNotANewPort_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("addable");
        // 0 and 65536 are the nearest numbers outside the allowed 1 to 65535, so an error of one
        // at either end shows up.
        QTest::newRow("zero") << "0"
                              << "Kies een poortnummer van 1 t/m 65535." << false;
        QTest::newRow("too high") << "65536"
                                  << "Kies een poortnummer van 1 t/m 65535." << false;
        QTest::newRow("letters") << "80a"
                                 << "Kies een poortnummer van 1 t/m 65535." << false;
        QTest::newRow("negative") << "-1"
                                  << "Kies een poortnummer van 1 t/m 65535." << false;
        // 443 is among the ports that are open by default, so the number is valid but not new.
        QTest::newRow("listed") << "443"
                                << "Deze poort staat al in de lijst." << false;
        QTest::newRow("new") << "8080"
                             << "" << true;
    }
    void portEntryRefusesWhatIsNotANewPort() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, addable);
        SettingsHarness h;
        // The dialog hands out pages by their base type. The cast holds only for the Router
        // category, whose page has the port controls.
        auto* page = static_cast<RouterSettingsPage*>(h.page(SettingsCategory::Router));
        // Counted after the dialog has opened, so that only writes caused by the port entry make a
        // difference below.
        const int writes = h.store.writeCount();
        QTest::keyClicks(page->portInput(), typed);
        // Checked before Return is pressed: the message and the button follow the text while it is
        // typed.
        QCOMPARE(page->portMessage()->isVisibleTo(page), !message.isEmpty());
        QCOMPARE(page->portMessage()->text(), message);
        QCOMPARE(page->addButton()->isEnabled(), addable);
        // Return must obey the same check as the button. A refused text causes no write and stays
        // in the field to be corrected; an accepted one is written once and the field is emptied.
        QTest::keyClick(page->portInput(), Qt::Key_Return);
        QCOMPARE(h.store.writeCount(), writes + (addable ? 1 : 0));
        QCOMPARE(page->portInput()->text(), addable ? QString() : typed);
    }

    void portsAreAddedSortedAndRemovedByTheirChip() {
        SettingsHarness h;
        auto* page = static_cast<RouterSettingsPage*>(h.page(SettingsCategory::Router));
        // The leading zero is dropped because the entry is read as a number: "08080" is stored as
        // 8080.
        QTest::keyClicks(page->portInput(), QStringLiteral("08080"));
        QTest::mouseClick(page->addButton(), Qt::LeftButton);
        QVERIFY(h.stored()["consumerRouterOpenPorts"] ==
                model::Json::array({22, 53, 80, 443, 8080}));
        QVERIFY(page->portInput()->text().isEmpty());
        // The store is checked straight after the click, but the chips are read after pending
        // events have run.
        QCoreApplication::processEvents();
        QCOMPARE(shownTexts(page, QStringLiteral("settingsChipPort")),
                 (QStringList{"22", "53", "80", "443", "8080"}));
        QVERIFY(shownTexts(page, QStringLiteral("settingsChipService")).contains("HTTPS"));

        for (const int port : {22, 53, 80, 443, 8080}) {
            // Looked up again for each port, after the events of the previous removal, instead of
            // collecting the buttons beforehand and holding pointers across changes to the list.
            auto* remove =
                buttonNamed<QToolButton>(page, QStringLiteral("Poort %1 verwijderen").arg(port));
            QVERIFY(remove);
            QCOMPARE(remove->toolTip(), QStringLiteral("Poort %1 verwijderen").arg(port));
            remove->click();
            QCoreApplication::processEvents();
        }
        // Unlike the switch sizes below, the list of ports may become empty. The page then says so
        // in words.
        QVERIFY(h.stored()["consumerRouterOpenPorts"] == model::Json::array());
        QCOMPARE(shownTexts(page, QStringLiteral("settingsNoPorts")),
                 QStringList{"Geen: alle poorten zijn standaard dicht."});
    }

    void theLastSwitchSizeCannotBeRemoved() {
        SettingsHarness h;
        // Two sizes are left, and the larger is the default, so that removing it touches both
        // settings.
        h.window->controller().updateSettings(
            {{"availableSwitchPortCounts", {4, 16}}, {"defaultSwitchPortCount", 16}});
        auto* page = h.page(SettingsCategory::Switches);
        // Finds the box by its size each time it is asked, so no pointer is kept across the
        // clicks.
        auto box = [page](int size) {
            return page->findChild<QCheckBox*>(QStringLiteral("settingsSwitchSize%1").arg(size));
        };
        // Taking away 16 also takes away the default. The default must be one of the available
        // sizes, so it moves to 4, the one that remains.
        QTest::mouseClick(box(16), Qt::LeftButton);
        QVERIFY(h.stored()["availableSwitchPortCounts"] == model::Json::array({4}));
        QVERIFY(h.stored()["defaultSwitchPortCount"] == 4);
        QVERIFY(box(4)->isChecked());
        // The last box stays ticked but cannot be used, which keeps the list of sizes from
        // becoming empty. The cursor tells the user why nothing happens.
        QVERIFY(!box(4)->isEnabled());
        QCOMPARE(box(4)->cursor().shape(), Qt::ForbiddenCursor);
        auto* list = page->findChild<ChoiceField*>(QStringLiteral("settingsDefaultSwitch"))->list();
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->currentText(), QStringLiteral("4 poorten"));

        const int writes = h.store.writeCount();
        // A press on the disabled box must not change the tick and must not cause a write either.
        QTest::mouseClick(box(4), Qt::LeftButton);
        QVERIFY(box(4)->isChecked());
        QCOMPARE(h.store.writeCount(), writes);

        // Ticking puts a size in catalogue order and frees the last one again.
        QTest::mouseClick(box(16), Qt::LeftButton);
        // Clicked as 16, 12, 8, and stored as 4, 8, 12, 16: the order of clicking leaves no trace.
        QTest::mouseClick(box(12), Qt::LeftButton);
        QTest::mouseClick(box(8), Qt::LeftButton);
        QVERIFY(h.stored()["availableSwitchPortCounts"] == model::Json::array({4, 8, 12, 16}));
        QVERIFY(box(4)->isEnabled());
    }

    void resetRestoresEveryDefaultWithoutAQuestion() {
        SettingsHarness h;
        auto toasts = h.toasts();
        // The grid is switched from the BEELD menu, not in this dialog; reset brings it back too.
        h.window->menus().action(QStringLiteral("Raster tonen (Grid)"))->trigger();
        // Makes sure the menu really switched the grid off; otherwise the check after the reset
        // would prove nothing.
        QVERIFY(!h.window->controller().settings().gridVisible());
        auto* power = h.page(SettingsCategory::Power);
        buttonNamed<QRadioButton>(power, QStringLiteral("Uit"))->click();
        // Only 200 of the 600 ms pass, so the toast for the power change is still waiting when
        // reset is pressed.
        h.clock.advance(200);
        auto* reset = h.frame()->findChild<QPushButton*>(QStringLiteral("settingsReset"));
        QCOMPARE(reset->text(), QStringLiteral("Herstel Standaardwaarden"));
        QTest::mouseClick(reset, Qt::LeftButton);

        QVERIFY(h.window->controller().settings() == model::GlobalSettings());
        QVERIFY(h.stored() == model::defaultSettingsRecord());
        QVERIFY(h.ws().settings().gridVisible());
        // Asked of the page fetched before the reset: its controls must show the restored values
        // while the same category stays open.
        QVERIFY(buttonNamed<QRadioButton>(power, QStringLiteral("Aan"))->isChecked());
        QCOMPARE(h.dialog()->category(), SettingsCategory::Power);
        QVERIFY(h.frame()->isOpen());
        QVERIFY(h.host.messages.empty());
        // One toast, with the message of the last action.
        h.clock.advance(600);
        // The waiting message for the power change was replaced, not joined, by that of the reset.
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(),
                 QStringLiteral("Standaardwaarden hersteld en opgeslagen"));
    }

    void closingShowsAWaitingToastAtOnce() {
        SettingsHarness h;
        auto toasts = h.toasts();
        auto* sim = h.page(SettingsCategory::Simulation);
        buttonNamed<QCheckBox>(sim, QStringLiteral("Automatische kabeltype-selectie (Auto-MDIX)"))
            ->click();
        // After 100 ms the toast is still waiting. Closing must bring it out without the clock
        // moving, and the 1000 ms afterwards must not bring it a second time.
        h.clock.advance(100);
        QTest::mouseClick(h.frame()->closeButton(), Qt::LeftButton);
        QVERIFY(!h.ws().isOpen(editor::Dialog::Settings));
        QCOMPARE(toasts.count(), 1);
        h.clock.advance(1000);
        QCOMPARE(toasts.count(), 1);
    }

    void everyOpeningStartsAtTheFirstCategoryWithAnEmptyPortField() {
        SettingsHarness h;
        auto* router = static_cast<RouterSettingsPage*>(h.page(SettingsCategory::Router));
        // Typed but not added, so this is a draft that belongs to no setting.
        QTest::keyClicks(router->portInput(), QStringLiteral("99"));
        // A press on the backdrop closes; Escape does not.
        QTest::keyClick(h.frame(), Qt::Key_Escape);
        QVERIFY(h.frame()->isOpen());
        // A point near the corner of the frame, which lies on the backdrop and outside the card.
        QTest::mouseClick(h.frame(), Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!h.frame()->isOpen());
        h.ws().setOpen(editor::Dialog::Settings, true);
        QCOMPARE(h.dialog()->category(), SettingsCategory::Ip);
        QVERIFY(h.dialog()->categoryButton(SettingsCategory::Ip)->isChecked());
        // The router page is the same object as before closing, so its draft has to be cleared on
        // purpose.
        QVERIFY(router->portInput()->text().isEmpty());
        QVERIFY(!router->isVisibleTo(h.dialog()));
        QVERIFY(h.dialog()->page(SettingsCategory::Ip)->isVisibleTo(h.dialog()));

        // Also when the category is chosen again in the sidebar.
        h.page(SettingsCategory::Router);
        QTest::keyClicks(router->portInput(), QStringLiteral("99"));
        // Leaving the page and coming back is enough to clear the draft; the dialog stays open
        // throughout.
        QTest::mouseClick(h.dialog()->categoryButton(SettingsCategory::Power), Qt::LeftButton);
        QTest::mouseClick(h.dialog()->categoryButton(SettingsCategory::Router), Qt::LeftButton);
        QCOMPARE(h.dialog()->category(), SettingsCategory::Router);
        QVERIFY(router->portInput()->text().isEmpty());
    }

    void showOptionOpensADialogOnItsPage_data() {
        // A dialog name, a colon and a page. An empty error column means that the request
        // succeeds.
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("error");
        QTest::newRow("settings by key") << "settings:power"
                                         << "settingsWindow"
                                         << "";
        // The key "power" and the visible label "Stroom" must lead to the same page.
        QTest::newRow("settings by label") << "settings:Stroom"
                                           << "settingsWindow"
                                           << "";
        // An unknown page does not keep the dialog shut. It opens anyway, and the error lists the
        // names that can be used.
        QTest::newRow("unknown category") << "settings:kleur"
                                          << "settingsWindow"
                                          << "Onbekende categorie: kleur (gebruik ip, power, "
                                             "switches, router, devices of simulation).";
        QTest::newRow("about features") << "about:features"
                                        << "aboutWindow"
                                        << "";
        QTest::newRow("unknown tab") << "about:x"
                                     << "aboutWindow"
                                     << "Onbekend tabblad: x (gebruik over of features).";
    }
    void showOptionOpensADialogOnItsPage() {
        QFETCH(QString, argument);
        QFETCH(QString, frame);
        QFETCH(QString, error);
        // The plain harness, because SettingsHarness would have the settings dialog open before
        // the request is made.
        apptest::Harness h;
        const auto request = parseShowRequest(argument);
        QVERIFY(request);
        QCOMPARE(openShowRequest(*h.window, *request).value_or(QString()), error);
        QVERIFY(h.window->findChild<FloatingDialog*>(frame)->isOpen());
        if (error.isEmpty() && frame == QLatin1String("settingsWindow"))
            QCOMPARE(h.window->findChild<SettingsDialog*>()->category(), SettingsCategory::Power);
        // A name that is no known dialog is refused while parsing, before any window is involved.
        QVERIFY(!parseShowRequest(QStringLiteral("kleuren")));
        QCOMPARE(parseShowRequest(QStringLiteral("help:ping-meldingen"))->page,
                 QStringLiteral("ping-meldingen"));
    }

    // The desktop's store is QSettings; a new window reads what the old one stored.
    void settingsAreKeptAcrossARestart() {
        // The program names itself before any setting is read; without a name QSettings stores
        // nothing.
        QCoreApplication::setOrganizationName(QStringLiteral("lanlab-test"));
        // These names, the format and the path hold for the whole process, and must be set before
        // the first QSettings is made. This is the last test of the class, so no later one runs
        // with them.
        QCoreApplication::setApplicationName(QStringLiteral("zyp-settings-test"));
        QTemporaryDir dir;
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        // Host and clock are passed by address to both windows, so they are declared outside the
        // inner scope and outlive them.
        apptest::FakeHost host;
        editor::ManualScheduler clock;
        files::KeySources keys;
        keys.environmentValue = "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=";
        {
            // The first window lives in its own scope and is destroyed before the second is built.
            // What the second knows can then only come from the storage.
            MainWindow first(WindowServices{nullptr, &clock, &host, keys, {}});
            first.show();
            first.controller().workspace().setOpen(editor::Dialog::Settings, true);
            auto* dialog = first.findChild<SettingsDialog*>();
            dialog->showCategory(SettingsCategory::Power);
            retype(numberInput(dialog->page(SettingsCategory::Power),
                               QStringLiteral("settingsBootTime")),
                   QStringLiteral("7"));
            QCOMPARE(first.controller().settings().bootTimeSeconds(), 7.0);
        }
        MainWindow second(WindowServices{nullptr, &clock, &host, keys, {}});
        // Read before the window is shown or the dialog opened: the value must be loaded when the
        // window is made.
        QCOMPARE(second.controller().settings().bootTimeSeconds(), 7.0);
        second.show();
        second.controller().workspace().setOpen(editor::Dialog::Settings, true);
        auto* dialog = second.findChild<SettingsDialog*>();
        QCOMPARE(
            numberInput(dialog->page(SettingsCategory::Power), QStringLiteral("settingsBootTime"))
                ->text(),
            QStringLiteral("7"));
        // The file exists and lies in the temporary directory, so the test wrote there and not
        // into the user's own settings.
        QVERIFY(QFile::exists(QSettings().fileName()));
        QVERIFY(QSettings().fileName().startsWith(dir.path()));
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
