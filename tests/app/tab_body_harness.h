#pragma once

// One tab body of a device window without the window around it: the saved network with its
// derived results, the draft, and a refresh after every draft change as the window does it.

#include "../core/network_builder.h"
#include "editor/derive.h"
#include "inspector/draft_holder.h"
#include "inspector/tab_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace zyp::testing {

class OpenTab {
public:
    OpenTab(model::Network network, std::string deviceId, inspector::TabKey key,
            model::GlobalSettings settings = {})
        : m_network(std::move(network)), m_settings(std::move(settings)),
          m_derived(editor::derive(m_network, m_settings)), m_deviceId(std::move(deviceId)),
          m_draft(inspector::draftFrom(device())) {
        m_body.reset(app::createTabBody(key, context(), inspector::ipPlaceholders(m_settings),
                                        m_draft, nullptr));
        QObject::connect(&m_draft, &app::DraftHolder::changed, m_body.get(),
                         [this] { m_body->refresh(context()); });
        m_body->resize(440, 600);
        m_body->show();
        // Typing goes to a focused field, as in the window; focus needs an active window.
        m_body->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(m_body.get());
    }

    app::TabBody& body() { return *m_body; }
    const inspector::Draft& draft() const { return m_draft.draft(); }
    app::DraftHolder& holder() { return m_draft; }

    const model::Device& device() const {
        for (const auto& d : m_network.devices) {
            if (d.id == m_deviceId)
                return d;
        }
        throw std::logic_error("no device " + m_deviceId);
    }

    app::InspectorContext context() const {
        return {&device(), &m_network, &m_derived, &m_settings, false};
    }

    // New rows are shown, and removed ones deleted, once the event loop runs; tests let that
    // happen so that exactly the widgets a user sees are found.
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The shown widgets of a kind, in creation order.
    template <class W> QList<W*> shown() {
        settle();
        QList<W*> result;
        for (W* widget : m_body->findChildren<W*>()) {
            if (widget->isVisibleTo(m_body.get()))
                result.push_back(widget);
        }
        return result;
    }

    QCheckBox* checkBox(const QString& text) {
        for (auto* box : m_body->findChildren<QCheckBox*>()) {
            if (box->accessibleName() == text)
                return box;
        }
        return nullptr;
    }

    // Shown line inputs whose placeholder is `placeholder`.
    QList<QLineEdit*> inputs(const QString& placeholder) {
        QList<QLineEdit*> result;
        for (auto* input : shown<QLineEdit>()) {
            if (input->placeholderText() == placeholder)
                result.push_back(input);
        }
        return result;
    }

    // The shown button whose text or tooltip is `text`.
    template <class Button> QList<Button*> buttons(const QString& text) {
        QList<Button*> result;
        for (auto* button : shown<Button>()) {
            if (button->text() == text || button->toolTip() == text)
                result.push_back(button);
        }
        return result;
    }

    // Replaces the text of an input the way a user does: select all, then type.
    static void type(QLineEdit* input, const QString& text) {
        input->setFocus();
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(input, Qt::Key_Backspace);
        else
            QTest::keyClicks(input, text);
    }

    // Chooses the entry with `text` as a user does (the list reports `activated`).
    static void choose(QComboBox* list, const QString& text) {
        const int index = list->findText(text);
        QVERIFY(index >= 0);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    static QStringList entries(const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    static bool marked(const QLineEdit* input) { return input->property("invalid").toBool(); }
    static bool locked(const QLineEdit* input) { return input->isReadOnly(); }

    // The body's height at a width, as the window's scroll area asks for it.
    int heightAt(int width) {
        settle(); // pending layout requests first, as the event loop would run them
        m_body->resize(width, 600);
        settle();
        return m_body->hasHeightForWidth() ? m_body->heightForWidth(width)
                                           : m_body->sizeHint().height();
    }

    // Lays the body out at `width` and the height it asks for there; the inputs, lists and
    // wrapped texts that got less height than they need.
    int squeezedAt(int width) {
        m_body->resize(width, heightAt(width));
        settle();
        int squeezed = 0;
        for (QWidget* widget : shown<QWidget>()) {
            int needed = 0;
            if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap())
                needed = label->heightForWidth(label->width());
            else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget))
                needed = widget->minimumSizeHint().height();
            squeezed += widget->height() < needed;
        }
        return squeezed;
    }

private:
    model::Network m_network;
    model::GlobalSettings m_settings;
    editor::Derived m_derived;
    std::string m_deviceId;
    app::DraftHolder m_draft;
    std::unique_ptr<app::TabBody> m_body;
};

} // namespace zyp::testing
