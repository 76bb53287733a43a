#include "dialogs/ip_table_dialog.h"
#include "editor/manual_scheduler.h"
#include "editor/toast_stack.h"
#include "host/app_fonts.h"
#include "model/global_settings.h"
#include "model/id_counter.h"
#include "model/placement.h"
#include "shell/floating_dialog.h"
#include "shell/toast_area.h"
#include "shell/unsaved_changes_prompt.h"
#include "style/palette.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace zyp;
using namespace zyp::app;

namespace {

// Many expected positions below derive from this size: a toast, for instance, ends at 780 and 580,
// 20 px from the right and bottom edges.
constexpr QSize kWindowSize(800, 600);

// Shown, so that layouts have placed everything as on screen.
std::unique_ptr<QWidget> makeWindow(QSize size = kWindowSize) {
    auto window = std::make_unique<QWidget>();
    window->resize(size);
    window->show();
    // Aborts the whole run if the window does not appear. The check macros of Qt Test return
    // without a value, so they cannot be used in a function that returns a pointer.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("window not exposed");
    return window;
}

// A mouse event as the window system delivers it to `target`, at a point of `window`.
void sendMouse(QWidget* target, QWidget* window, QEvent::Type type, QPoint windowPoint,
               Qt::MouseButton button, Qt::MouseButtons held) {
    // The point is given in window coordinates because a dragged header moves under the pointer;
    // its own coordinates would shift with every move. The event goes straight to the target, even
    // if the point lies outside it, just as a pressed widget keeps receiving the mouse.
    const QPointF local = target->mapFrom(window, windowPoint);
    const QPointF global = window->mapToGlobal(windowPoint);
    QMouseEvent event(type, local, QPointF(windowPoint), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QRect inWindow(QWidget* widget, QWidget* window) {
    // The window must be an ancestor of the widget, or the mapping has no meaning.
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

QString shownText(const QPushButton* button) {
    // In a button's text "&&" stands for one visible ampersand. text() returns a copy, so the
    // button itself is not changed.
    return button->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QString plainText(const QLabel* label) {
    // Reads the label as rich text and returns what the user sees. A tab name with markup in it
    // comes back intact only if the prompt escaped it.
    return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

// The window becomes the parent and so owns the dialog. The body has a fixed height, which lets a
// test force the card against its height limit. The dialog is returned unopened.
FloatingDialog* makeDialog(QWidget* window, int bodyHeight = 120) {
    auto* dialog = new FloatingDialog(QStringLiteral("info"), QStringLiteral("Proef"), window);
    auto* body = new QLabel(QStringLiteral("Inhoud"));
    body->setObjectName(QStringLiteral("body"));
    body->setFixedHeight(bodyHeight);
    dialog->setBody(body);
    return dialog;
}

// Devices placed from the toolbox, so they carry their real defaults.
struct NetworkMaker {
    model::Network network;
    model::GlobalSettings settings;
    // One counter serves devices and cables alike, so their ids do not clash within a network.
    model::IdCounter ids;

    std::string add(std::string_view item, const std::string& label) {
        // The item key must exist, as the lookup is dereferenced directly. The id is returned
        // instead of the device, because it stays good while more devices are added.
        auto device = model::newDevice(*model::itemByKey(item), 0, 0, settings, network, ids);
        device.label = label;
        network.devices.push_back(device);
        return device.id;
    }
    std::string pc(const std::string& label, const std::string& address) {
        const auto id = add("pc", label);
        // add() stored a copy, so the address is set on the device in the network, which is the
        // last one at this point.
        auto& config = network.devices.back().config;
        config.ipMode = "static";
        config.ipAddress = address;
        config.subnetMask = "255.255.255.0";
        return id;
    }
    // Nothing here checks whether a port is free. The tests pick the port numbers so that no port
    // gets two cables.
    void cable(const std::string& a, std::int64_t portA, const std::string& b, std::int64_t portB) {
        model::Cable cable;
        cable.id = ids.next();
        cable.from = {a, portA, {}};
        cable.to = {b, portB, {}};
        network.cables.push_back(cable);
    }
};

} // namespace

class ShellOverlaysTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test.
    void initTestCase() {
        // The program's own fonts, so that text is as wide as on a student's screen.
        setUpAppFonts();
    }

    // ---- Toasts ----

    void toastsFollowTheClockInTheBottomRightCorner() {
        auto window = makeWindow();
        editor::ManualScheduler clock;
        editor::ToastStack stack(clock);
        // The area is a local object and also a child of the window. Being declared last it is
        // destroyed first and leaves the window in time; the other way round the window would
        // delete it too.
        ToastArea area(stack, window.get());
        QVERIFY(area.isHidden());

        stack.post("Netwerk opgeslagen");
        QVERIFY(!area.isHidden());
        QCOMPARE(area.messages(), QStringList{QStringLiteral("Netwerk opgeslagen")});
        // The right and bottom edges are computed as position plus size, since QRect's own right()
        // and bottom() are one pixel less.
        const QRect only = area.toastRect(0);
        QCOMPARE(only.x() + only.width(), 780);
        QCOMPARE(only.y() + only.height(), 580);

        clock.advance(1000);
        stack.post("Werkmap opgeslagen");
        QCOMPARE(area.messages(), (QStringList{QStringLiteral("Netwerk opgeslagen"),
                                               QStringLiteral("Werkmap opgeslagen")}));
        const QRect older = area.toastRect(0);
        const QRect newer = area.toastRect(1);
        // The newest toast takes the bottom place and pushes the older one up, with 8 px between
        // them.
        QCOMPARE(newer.y() + newer.height(), 580);
        QCOMPARE(newer.y() - (older.y() + older.height()), 8);
        QCOMPARE(older.x() + older.width(), 780);
        QCOMPARE(newer.x() + newer.width(), 780);

        // The first toast was posted at 0 and the clock now stands at 1000 + 1199 = 2199, so it is
        // still there. It goes at 2200.
        clock.advance(1199);
        QCOMPARE(area.messages().size(), 2);
        clock.advance(1);
        QCOMPARE(area.messages(), QStringList{QStringLiteral("Werkmap opgeslagen")});
        // The remaining toast drops to the bottom at once.
        QCOMPARE(area.toastRect(0).y() + area.toastRect(0).height(), 580);
        // The second was posted at 1000, so its 2200 ms end at 3200, which is reached here.
        clock.advance(1000);
        QVERIFY(area.messages().isEmpty());
        QVERIFY(area.isHidden());
    }

    void repeatedToastShowsOnceAndFollowsTheWindowSize() {
        auto window = makeWindow();
        editor::ManualScheduler clock;
        editor::ToastStack stack(clock);
        ToastArea area(stack, window.get());
        stack.post("Netwerk opgeslagen");
        clock.advance(1500);
        // The same message again does not add a toast but starts its time anew. Posted at 1500 it
        // lasts until 3700; without the restart it would have gone at 2200, before the next check
        // at 3699.
        stack.post("Netwerk opgeslagen");
        QCOMPARE(area.messages().size(), 1);
        clock.advance(2199);
        QCOMPARE(area.messages().size(), 1);

        // The window grows while the toast has 1 ms left. It must keep its 20 px from the new
        // edges: 1000 - 20 and 700 - 20.
        window->resize(1000, 700);
        const QRect rect = area.toastRect(0);
        QCOMPARE(rect.x() + rect.width(), 980);
        QCOMPARE(rect.y() + rect.height(), 680);
        clock.advance(1);
        QVERIFY(area.isHidden());
    }

    void toastsLetPressesThroughAndStayAboveDialogs() {
        // The stack outlives the window that owns the area.
        editor::ManualScheduler clock;
        editor::ToastStack stack(clock);
        auto window = makeWindow();
        auto* beneath = new QPushButton(QStringLiteral("Onder"), window.get());
        // Fills the window, so a press that passes through the toast is bound to land on this
        // button.
        beneath->setGeometry(QRect(QPoint(0, 0), kWindowSize));
        beneath->show();
        // Made with new and left to the window to delete, unlike in the tests above. This is why
        // the stack has to be declared before the window.
        auto* area = new ToastArea(stack, window.get());
        stack.post("Instellingen opgeslagen");
        area->settle();
        // Widgets made or raised after the toasts stay beneath them.
        auto* dialog = makeDialog(window.get());
        // Qt keeps child widgets in stacking order, so the last direct child is the one on top.
        QCOMPARE(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).last(), area);
        dialog->open();
        QCOMPARE(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).last(), area);
        // The open dialog covers the window and would take the press meant for the button.
        dialog->dismiss();

        const QPoint centre = area->toastRect(0).center();
        // childAt() passes over widgets that let the mouse through, so it names the button
        // although the toast lies above it.
        QCOMPARE(window->childAt(centre), beneath);
        QSignalSpy clicked(beneath, &QPushButton::clicked);
        // Sent to the native window instead of to the button, so that Qt has to find the receiver
        // itself.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
        QCOMPARE(clicked.count(), 1);
        // Since the area cannot be clicked or focused by a press, its accessible name carries the
        // message for screen readers.
        QCOMPARE(area->accessibleName(), QStringLiteral("Instellingen opgeslagen"));
    }

    // ---- Floating dialog ----

    void dialogDragStopsAtTheWindowLimits() {
        auto window = makeWindow();
        auto* dialog = makeDialog(window.get());
        dialog->open();
        QWidget* header = dialog->header();
        const QRect start = inWindow(header, window.get());
        QCOMPARE(dialog->card()->geometry().center().x(), window->rect().center().x());
        QCOMPARE(header->cursor().shape(), Qt::OpenHandCursor);

        // Other buttons do not grab the header.
        const QPoint grip = start.center();
        sendMouse(header, window.get(), QEvent::MouseButtonPress, grip, Qt::RightButton,
                  Qt::RightButton);
        QVERIFY(!dialog->drag().dragging);
        sendMouse(header, window.get(), QEvent::MouseButtonRelease, grip, Qt::RightButton, {});

        // The offsets of the moves below are counted from this press, not from the move before.
        sendMouse(header, window.get(), QEvent::MouseButtonPress, grip, Qt::LeftButton,
                  Qt::LeftButton);
        QVERIFY(dialog->drag().dragging);
        QCOMPARE(header->cursor().shape(), Qt::ClosedHandCursor);
        sendMouse(header, window.get(), QEvent::MouseMove, grip + QPoint(30, -20), Qt::NoButton,
                  Qt::LeftButton);
        QCOMPARE(inWindow(header, window.get()).topLeft(), start.topLeft() + QPoint(30, -20));
        // Far up and right: the header's top meets the window's top, its left edge stops 80 px
        // before the right edge.
        sendMouse(header, window.get(), QEvent::MouseMove, grip + QPoint(5000, -5000), Qt::NoButton,
                  Qt::LeftButton);
        // The header's left edge may go no further than 800 - 80 = 720, and its top stops at 0, so
        // it can still be grabbed.
        QCOMPARE(inWindow(header, window.get()).topLeft(), QPoint(720, 0));
        // Far down and left: 80 px of the header stay in reach.
        sendMouse(header, window.get(), QEvent::MouseMove, grip + QPoint(-5000, 5000), Qt::NoButton,
                  Qt::LeftButton);
        const QRect low = inWindow(header, window.get());
        // To the left it is the header's right end that stays 80 px inside the window. At the
        // bottom its top stops at 600 - 80 = 520.
        QCOMPARE(low.x() + low.width(), 80);
        QCOMPARE(low.y(), 520);
        // The button is released at the old grip point, far from the last move. The dialog must
        // stay where the last move left it, which the comparison with low confirms.
        sendMouse(header, window.get(), QEvent::MouseButtonRelease, grip, Qt::LeftButton, {});
        QVERIFY(!dialog->drag().dragging);
        QCOMPARE(header->cursor().shape(), Qt::OpenHandCursor);
        QCOMPARE(inWindow(header, window.get()), low);

        // Every opening starts centred.
        dialog->dismiss();
        dialog->open();
        QCOMPARE(inWindow(header, window.get()), start);
    }

    void backdropPressClosesAndPressesInsideTheCardDoNot() {
        auto window = makeWindow();
        auto* dialog = makeDialog(window.get());
        dialog->open();
        // Counts how often the dialog reports that it closed, so a close that happens twice or not
        // at all is noticed.
        QSignalSpy closed(dialog, &FloatingDialog::closed);

        auto* body = dialog->findChild<QLabel*>(QStringLiteral("body"));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          inWindow(body, window.get()).center());
        // A point just inside the card's corner, away from its contents: the card's own edge must
        // not count as backdrop.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          dialog->card()->geometry().topLeft() + QPoint(6, 6));
        // Escape must not close it either. The checks after this cover the two presses and the key
        // together.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isOpen());
        QCOMPARE(closed.count(), 0);

        // The card is centred, so this corner of the window is backdrop.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!dialog->isOpen());
        QCOMPARE(closed.count(), 1);

        // Opened again to show that the close button takes the same way out as the backdrop, with
        // one report more.
        dialog->open();
        QCOMPARE(dialog->closeButton()->toolTip(), QStringLiteral("Sluiten"));
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QVERIFY(!dialog->isOpen());
        QCOMPARE(closed.count(), 2);
        dialog->close(); // already closed: nothing more to report
        QCOMPARE(closed.count(), 2);
    }

    // The soft shadow is stretched from one picture kept per look; it must look as layering
    // the whole shape on every paint did.
    void theSoftShadowIsOnePictureStretched_data() {
        QTest::addColumn<QRect>("shape");
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("spread");
        QTest::newRow("help dialog card") << QRect(180, 90, 920, 720) << 14.0 << 18;
        QTest::newRow("small card") << QRect(40, 30, 120, 60) << 14.0 << 18;
        QTest::newRow("toast") << QRect(60, 50, 300, 44) << 10.0 << 8;
        QTest::newRow("smaller than its corners") << QRect(60, 50, 20, 20) << 14.0 << 18;
    }
    void theSoftShadowIsOnePictureStretched() {
        QFETCH(QRect, shape);
        QFETCH(double, radius);
        QFETCH(int, spread);
        const QSize canvas(shape.right() + 60, shape.bottom() + 60);
        auto paint = [&](auto&& shadow) {
            QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
            image.fill(palette::kBackdrop);
            QPainter painter(&image);
            shadow(painter);
            return image;
        };
        const QImage stretched =
            paint([&](QPainter& p) { paintSoftShadow(p, QRectF(shape), radius, spread); });
        const QImage layered = paint([&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(palette::withAlpha(palette::kSlate900, 3));
            const QRectF lowered = QRectF(shape).translated(0, spread / 3.0);
            for (int grow = spread; grow >= 1; --grow)
                p.drawRoundedRect(lowered.adjusted(-grow, -grow, grow, grow), radius + grow,
                                  radius + grow);
        });
        int largest = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const QRgb a = stretched.pixel(x, y);
                const QRgb b = layered.pixel(x, y);
                largest =
                    std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
            }
        // Layered on the backdrop each layer is rounded again; in the picture they add up first.
        // That differs by a few levels of 255 in the shade at most.
        QVERIFY2(largest <= 8, qPrintable(QString::number(largest)));
        // Under an opaque card the middle is left out; what shows around the card is the same.
        if (shape.width() > 2 * (radius + spread)) {
            auto underCard = [&](ShadowInside inside) {
                return paint([&](QPainter& p) {
                    paintSoftShadow(p, QRectF(shape), radius, spread, inside);
                    p.setRenderHint(QPainter::Antialiasing);
                    p.setPen(Qt::NoPen);
                    p.setBrush(Qt::white);
                    p.drawRoundedRect(QRectF(shape), radius, radius);
                });
            };
            QCOMPARE(underCard(ShadowInside::Covered), underCard(ShadowInside::Shown));
        }
        // Drawn once, then the same picture.
        const auto key = softShadowPicture(radius, spread, 1).cacheKey();
        paint([&](QPainter& p) { paintSoftShadow(p, QRectF(shape), radius, spread); });
        QCOMPARE(softShadowPicture(radius, spread, 1).cacheKey(), key);
    }

    void cardSizeFollowsTheWindow() {
        auto window = makeWindow(QSize(500, 400));
        // A body of 1000 px is taller than any window used here, so the card's height is set by
        // its limits and not by its contents.
        auto* dialog = makeDialog(window.get(), 1000);
        CardSize size;
        size.width = 480;
        dialog->setCardSize(size);
        dialog->open();
        QCOMPARE(dialog->card()->width(), 460); // 92 % of 500
        QCOMPARE(dialog->geometry(), window->rect());

        // 92 % of 1200 is 1104, more than the wanted 480, so the wanted width applies this time.
        // The dialog has to follow the resize while it is open.
        window->resize(1200, 300);
        QCOMPARE(dialog->geometry(), window->rect());
        QCOMPARE(dialog->card()->width(), 480);
        QCOMPARE(dialog->card()->height(), 255); // 85 % of 300; the body scrolls
        QCOMPARE(dialog->card()->geometry().center(), window->rect().center());

        // 72 % of the new height of 1000 would be 720. The maximum of 640 is smaller and wins.
        size.heightShare = 0.72;
        size.maxHeight = 640;
        dialog->setCardSize(size);
        window->resize(1200, 1000);
        QCOMPARE(dialog->card()->height(), 640);
    }

    // ---- Unsaved-changes prompt ----

    void promptTexts_data() {
        QTest::addColumn<bool>("exit");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("cancelTooltip");
        QTest::addColumn<QString>("discard");
        QTest::addColumn<QString>("save");
        QTest::newRow("exit") << true
                              << "Je hebt onopgeslagen wijzigingen. Wil je het netwerk opslaan "
                                 "voordat je afsluit?"
                              << "Sluiten"
                              << "Terug naar het netwerk, niet afsluiten"
                              << "Afsluiten zonder opslaan"
                              << "Opslaan & Afsluiten";
        // The name of the tab contains markup and an ampersand on purpose. They must appear as
        // typed, not turn text bold or vanish.
        QTest::newRow("close tab") << false
                                   << "Je hebt onopgeslagen wijzigingen in 'Lab <b>2</b> & co'. "
                                      "Wil je het netwerk opslaan voordat je dit tabblad sluit?"
                                   << "Annuleren"
                                   << ""
                                   << "Sluiten zonder opslaan"
                                   << "Opslaan & Sluiten";
    }

    void promptTexts() {
        QFETCH(bool, exit);
        QFETCH(QString, message);
        QFETCH(QString, cancel);
        QFETCH(QString, cancelTooltip);
        QFETCH(QString, discard);
        QFETCH(QString, save);
        auto window = makeWindow();
        UnsavedChangesPrompt prompt(window.get());
        QVERIFY(!prompt.isOpen());
        // The other variant first: nothing of it may stay behind.
        if (exit) {
            // One prompt object serves both variants, so each opening has to replace the texts the
            // other one set.
            prompt.openForTab(QStringLiteral("Netwerk 1"));
            prompt.openForExit();
        } else {
            prompt.openForExit();
            prompt.openForTab(QStringLiteral("Lab <b>2</b> & co"));
        }
        QVERIFY(prompt.isOpen());
        QCOMPARE(prompt.kind(),
                 exit ? UnsavedChangesPrompt::Kind::Exit : UnsavedChangesPrompt::Kind::CloseTab);
        QCOMPARE(plainText(prompt.message()), message);
        QCOMPARE(shownText(prompt.cancelButton()), cancel);
        // The tab variant has no tooltip on this button. The empty text shows that the one from
        // the exit variant was taken away.
        QCOMPARE(prompt.cancelButton()->toolTip(), cancelTooltip);
        QCOMPARE(shownText(prompt.discardButton()), discard);
        QCOMPARE(shownText(prompt.saveButton()), save);
    }

    void promptButtonsReportAndWaitWhileBusy() {
        auto window = makeWindow();
        UnsavedChangesPrompt prompt(window.get());
        // The prompt is opened once and stays open after a click, which is why the three buttons
        // can be pressed one after another.
        prompt.openForExit();
        QSignalSpy cancel(&prompt, &UnsavedChangesPrompt::cancelRequested);
        QSignalSpy discard(&prompt, &UnsavedChangesPrompt::discardRequested);
        QSignalSpy save(&prompt, &UnsavedChangesPrompt::saveRequested);

        QTest::mouseClick(prompt.saveButton(), Qt::LeftButton);
        QCOMPARE(save.count(), 1);
        QTest::mouseClick(prompt.discardButton(), Qt::LeftButton);
        QCOMPARE(discard.count(), 1);
        QTest::mouseClick(prompt.cancelButton(), Qt::LeftButton);
        QCOMPARE(cancel.count(), 1);

        prompt.setBusy(true);
        // The buttons are disabled while busy, so clicks on them must not be reported. The total
        // stays at 3, one for each click made before.
        for (auto* button : {prompt.cancelButton(), prompt.discardButton(), prompt.saveButton()}) {
            QVERIFY(!button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(cancel.count() + discard.count() + save.count(), 3);
        prompt.setBusy(false);
        for (auto* button : {prompt.cancelButton(), prompt.discardButton(), prompt.saveButton()})
            QVERIFY(button->isEnabled());
        // The prompt only reports; the window hides it.
        QVERIFY(prompt.isOpen());
    }

    void promptCardIsCentredAndItsButtonsWrapWhenNarrow() {
        auto window = makeWindow();
        UnsavedChangesPrompt prompt(window.get());
        prompt.openForTab(QStringLiteral("Netwerk 1"));
        // 92 % of 800 is 736, so there is room for the full 460 px.
        QCOMPARE(prompt.card()->width(), 460);
        QCOMPARE(prompt.card()->geometry().center(), window->rect().center());
        const QList<QPushButton*> buttons{prompt.cancelButton(), prompt.discardButton(),
                                          prompt.saveButton()};
        // In a card's coordinates, with the padding of 20 px on the right.
        const auto place = [&](QPushButton* button) {
            // Computed afresh at each call, so the same helper serves before and after the window
            // is resized.
            return QRect(button->mapTo(prompt.card(), QPoint(0, 0)), button->size());
        };
        // A failing check in here leaves the lambda but not the test. The failure is still
        // recorded, and the test goes on after the call.
        const auto checkRows = [&] {
            for (int i = 0; i < buttons.size(); ++i) {
                const QRect here = place(buttons[i]);
                // A button ends its row if it is the last one or if the next lies lower. Such a
                // button must end at the padding; the others must end before the next one begins.
                const bool lastInRow =
                    i + 1 == buttons.size() || place(buttons[i + 1]).top() > here.top();
                if (lastInRow)
                    QCOMPARE(here.x() + here.width(), prompt.card()->width() - 20);
                else
                    QVERIFY(here.x() + here.width() < place(buttons[i + 1]).x());
                QVERIFY(here.y() + here.height() <= prompt.card()->height() - 20);
            }
        };
        checkRows();

        window->resize(300, 600);
        // At 276 px the three buttons no longer fit side by side, so saving has to move to a lower
        // row than cancelling.
        QCOMPARE(prompt.card()->width(), 276); // 92 % of 300
        QVERIFY(place(prompt.saveButton()).top() > place(prompt.cancelButton()).top());
        checkRows();

        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(prompt.card());
        QVERIFY(card);
        // The alert role lets assistive tools announce the card as a message that needs an answer.
        QCOMPARE(card->role(), QAccessible::AlertMessage);
    }

    // ---- IP table ----

    void ipTableWithoutDevicesShowsTheHint() {
        // This dialog is never shown, so the checks use isHidden(), which tells whether a widget
        // was hidden itself. isVisible() would be false for all of its parts.
        IpTableDialog dialog;
        dialog.setNetwork({}, {}, true);
        QVERIFY(!dialog.emptyText()->isHidden());
        QCOMPARE(dialog.emptyText()->text(),
                 QStringLiteral("Plaats eerst apparaten op het werkvlak."));
        QVERIFY(dialog.table()->isHidden());
        QVERIFY(dialog.summaryBox()->isHidden());
    }

    void ipTableMarksConflictRows() {
        NetworkMaker net;
        // The devices are added as switch, PC-2, PC-1, but the table lists PC-1, PC-2 and then the
        // switch. Its order is not that of adding.
        const auto sw = net.add("switch", "Switch-1");
        const auto pc2 = net.pc("PC-2", "192.168.1.10");
        const auto pc1 = net.pc("PC-1", "192.168.1.10");
        // Both computers hang on the same switch, which puts their equal addresses in one domain,
        // named after that switch.
        net.cable(pc1, 0, sw, 0);
        net.cable(pc2, 0, sw, 1);

        auto window = makeWindow(QSize(1280, 900));
        // Gives back the frame and the table dialog inside it. Data goes to the body; opening and
        // size belong to the frame.
        const auto ip = createIpTableWindow(window.get());
        IpTableDialog& dialog = *ip.body;
        dialog.setNetwork(net.network, {}, true);
        ip.frame->open();
        QVERIFY(dialog.emptyText()->isHidden());
        QTableWidget* table = dialog.table();
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("DOMEIN / SEGMENT"));
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("PC-1"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("192.168.1.10"));
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("Switch-1"));
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("Default"));
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("Conflict (Dubbel IP)"));
        // The mark covers the whole row: tooltip and background are the same in each of the seven
        // columns, so hovering anywhere explains the conflict.
        for (int column = 0; column < 7; ++column) {
            QCOMPARE(table->item(0, column)->toolTip(),
                     QStringLiteral("Zelfde IP-adres als PC-2 in domein Switch-1"));
            QCOMPARE(table->item(0, column)->background().color(), QColor(0xfe, 0xf2, 0xf2));
        }
        // The address itself stands out further, in red and bold, and the first cell gets an icon.
        QCOMPARE(table->item(0, 2)->foreground().color(), QColor(0xdc, 0x26, 0x26));
        QVERIFY(table->item(0, 2)->font().bold());
        QVERIFY(!table->item(0, 0)->icon().isNull());
        // The explanation is mutual: each of the two rows names the other device.
        QCOMPARE(table->item(1, 0)->toolTip(),
                 QStringLiteral("Zelfde IP-adres als PC-1 in domein Switch-1"));
        // The switch has no conflict.
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Switch-1"));
        QVERIFY(table->item(2, 0)->toolTip().isEmpty());
        QVERIFY(table->item(2, 0)->icon().isNull());
        // No brush at all, rather than a white one, so an unmarked row keeps the table's own
        // background.
        QCOMPARE(table->item(2, 0)->background().style(), Qt::NoBrush);
        QVERIFY(!dialog.summaryBox()->isHidden());
        QVERIFY(dialog.summaryText()->text().startsWith(
            QStringLiteral("2 interfaces gebruiken een IP-adres")));

        // With warnings off the domains stay, the marks go.
        dialog.setNetwork(net.network, {}, false);
        // The cells are fetched again after the second setNetwork. The status falls back to how
        // the address was set, "Statisch", in place of the conflict.
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("Switch-1"));
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("Statisch"));
        QVERIFY(table->item(0, 0)->toolTip().isEmpty());
        QVERIFY(dialog.summaryBox()->isHidden());
    }

    // A classroom network with a conflict, in the card of every window size from the smallest
    // the program starts with: all seven columns lie inside the table, nothing scrolls sideways,
    // and a cell that had to be cut shows its whole text as its tooltip.
    void ipTableFitsTheCard_data() {
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("1024 x 768") << QSize(1024, 768);
        QTest::newRow("1280 x 900") << QSize(1280, 900);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    }

    void ipTableFitsTheCard() {
        QFETCH(QSize, windowSize);
        NetworkMaker net;
        const auto wan = net.add("wcd", "WAN-1");
        const auto router = net.add("router", "Router-1");
        // Left without a cable; it adds a row with a long name that has few places to break.
        net.add("enterprise-router", "EnterpriseRouter-1");
        const auto sw1 = net.add("switch", "Switch-1");
        const auto sw2 = net.add("switch", "Switch-2");
        // Port 0 of the router goes to the WAN and port 1 to the first switch. The devices behind
        // it share the domain "Router-1 LAN", which the tooltip below names.
        net.cable(router, 0, wan, 0);
        net.cable(router, 1, sw1, 0);
        // Links the switches, so the computers on both are in one domain and the address shared by
        // PC-1 and the teacher is a conflict across them.
        net.cable(sw1, 7, sw2, 0);
        net.cable(net.add("server-web", "Webserver-1"), 0, sw2, 1);
        net.cable(net.add("server-dns", "DNS-server-1"), 0, sw2, 2);
        for (int i = 1; i <= 6; ++i)
            net.cable(net.pc("PC-" + std::to_string(i), "192.168.1." + std::to_string(10 + i)), 0,
                      i <= 3 ? sw1 : sw2, i);
        // The teacher's PC has the address of PC-1 and a long name without spaces.
        net.cable(net.pc("Docentcomputer-Lokaal-B2.14-Achterin", "192.168.1.11"), 0, sw2, 7);

        auto window = makeWindow(windowSize);
        const auto ip = createIpTableWindow(window.get());
        ip.body->setNetwork(net.network, {}, true);
        ip.frame->open();
        // Lets pending layout work finish, so that the column widths measured below are final.
        QCoreApplication::processEvents();
        QTableWidget* table = ip.body->table();
        QVERIFY(!ip.body->summaryBox()->isHidden());

        QVERIFY(!table->horizontalScrollBar()->isVisible());
        // A hidden bar alone would not be enough: a maximum of 0 means that there is nothing to
        // scroll to.
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        const auto* header = table->horizontalHeader();
        // The width inside the table's frame and beside a vertical scroll bar, which is what the
        // columns really have.
        const int viewport = table->viewport()->width();
        QVERIFY(inWindow(table, window.get()).right() <=
                inWindow(ip.frame->card(), window.get()).right());
        for (int c = 0; c < table->columnCount(); ++c) {
            QVERIFY2(header->sectionViewportPosition(c) >= 0, qPrintable(QString::number(c)));
            QVERIFY2(
                header->sectionViewportPosition(c) + header->sectionSize(c) <= viewport,
                qPrintable(QStringLiteral("column %1 ends at %2 of %3")
                               .arg(c)
                               .arg(header->sectionViewportPosition(c) + header->sectionSize(c))
                               .arg(viewport)));
        }

        int cut = 0;
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem* item = table->item(r, c);
                // Lines may break after spaces, hyphens and underscores: the widest piece between
                // two breaks must fit, or the cell is cut.
                const QFontMetrics metrics(item->font());
                int widest = 0;
                // A space is put after each hyphen and underscore, and the text is split at the
                // spaces. "Docentcomputer-Lokaal-B2.14-Achterin" becomes "Docentcomputer-",
                // "Lokaal-", "B2.14-" and "Achterin", each with the hyphen that stays on its line.
                // It works on a copy, because replace() changes the string.
                const auto pieces = QString(item->text())
                                        .replace(QLatin1Char('-'), QStringLiteral("- "))
                                        .replace(QLatin1Char('_'), QStringLiteral("_ "))
                                        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
                for (const auto& piece : pieces)
                    widest = std::max(widest, metrics.horizontalAdvance(piece));
                // A column of 100 px leaves 84 px for text, or 64 px beside an icon. If the
                // padding or icon size of the cells changes, these numbers must change with it.
                const int room = header->sectionSize(c) - 16 - (item->icon().isNull() ? 0 : 20);
                if (widest <= room)
                    continue;
                // Addresses and masks are never cut.
                QVERIFY2(c != 2 && c != 3, qPrintable(item->text()));
                ++cut;
                // The tooltip has to begin with the full text of the cell; an explanation of a
                // conflict may follow it.
                QVERIFY2(item->toolTip().startsWith(item->text()),
                         qPrintable(item->text() + QStringLiteral(" -> ") + item->toolTip()));
            }
        }
        // The teacher's row keeps its conflict explanation, cut or not; a wide card cuts nothing.
        const auto* teacher =
            table
                ->findItems(QStringLiteral("Docentcomputer-Lokaal-B2.14-Achterin"),
                            Qt::MatchExactly)
                .value(0);
        // value(0) gives null when no row has this name, so a missing row fails here instead of
        // crashing on the next line.
        QVERIFY(teacher);
        // Only the end is compared, because a cut cell puts its own text before the explanation.
        QVERIFY(teacher->toolTip().endsWith(
            QStringLiteral("Zelfde IP-adres als PC-1 in domein Router-1 LAN")));
        if (windowSize.width() >= 1280)
            QCOMPARE(cut, 0);
    }

    void ipTableWindowHasItsFrame() {
        auto window = makeWindow(QSize(1000, 700));
        const auto ip = createIpTableWindow(window.get());
        QVERIFY(!ip.frame->isOpen());
        QCOMPARE(ip.frame->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text(),
                 QStringLiteral("IP-tabel"));
        ip.body->setNetwork({}, {}, true);
        ip.frame->open();
        // 920 is also 92 % of the 1000 px window, the share the cards above are held to.
        QCOMPARE(ip.frame->card()->width(), 920);
        auto* footer = ip.frame->findChild<QPushButton*>(QStringLiteral("dialogFooterClose"));
        QVERIFY(footer);
        QCOMPARE(footer->text(), QStringLiteral("Sluiten"));
        QSignalSpy closed(ip.frame, &FloatingDialog::closed);
        // The button in the footer must close the frame with the same signal as the other ways of
        // closing, and send it once.
        QTest::mouseClick(footer, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(ShellOverlaysTest)
#include "shell_overlays_test.moc"
