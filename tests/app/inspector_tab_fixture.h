#pragma once

// A tab body of a device window on a small network, refreshed after every draft change the way
// the window does it. The network the body sees is kept aside so a test can show that typing never
// reaches it.

#include "../core/network_builder.h"
#include "editor/derive.h"
#include "inspector/draft_holder.h"
#include "inspector/tab_factory.h"
#include "model/device_ports.h"
#include "widgets/fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace zyp::testing {

class OpenTab {
public:
    OpenTab(model::Network network, const std::string& deviceId, inspector::TabKey key,
            bool advancedRoles = false)
        : m_network(std::move(network)), m_saved(m_network),
          m_derived(editor::derive(m_network, m_settings)),
          m_draft(inspector::draftFrom(*model::deviceById(m_network, deviceId))) {
        m_context.device = model::deviceById(m_network, deviceId);
        m_context.network = &m_network;
        m_context.derived = &m_derived;
        m_context.settings = &m_settings;
        m_context.allowAdvancedServerRoles = advancedRoles;
        m_body.reset(app::createTabBody(key, m_context, inspector::ipPlaceholders(m_settings),
                                        m_draft, nullptr));
        QObject::connect(&m_draft, &app::DraftHolder::changed, m_body.get(),
                         [this] { m_body->refresh(m_context); });
        m_body->resize(440, 900);
        m_body->show();
    }

    app::TabBody* body() { return m_body.get(); }
    const inspector::Draft& draft() const { return m_draft.draft(); }
    // The network the window shows is still the one it opened with.
    bool networkUntouched() const { return m_network == m_saved; }
    void setAdvancedRoles(bool on) {
        m_context.allowAdvancedServerRoles = on;
        m_body->refresh(m_context);
    }

    // The visible text field whose label reads `label`.
    app::TextField* field(const QString& label) {
        for (auto* field : m_body->findChildren<app::TextField*>()) {
            const auto* title = field->findChild<QLabel*>(QStringLiteral("zypFieldLabel"));
            if (title != nullptr && title->text() == label && field->isVisible())
                return field;
        }
        return nullptr;
    }
    QString fieldError(app::TextField* field) {
        const auto* error = field->findChild<QLabel*>(QStringLiteral("zypFieldError"));
        return error->isVisible() ? error->text() : QString();
    }
    void type(app::TextField* field, const QString& text) {
        QVERIFY(field != nullptr);
        field->input()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field->input(), Qt::Key_Backspace);
        else
            QTest::keyClicks(field->input(), text);
    }
    template <class Button> Button* button(const QString& text) {
        for (auto* button : m_body->findChildren<Button*>()) {
            // A check box stands beside its text and is named by it.
            const bool named = button->text() == text || button->accessibleName() == text;
            if (named && button->isVisible())
                return button;
        }
        return nullptr;
    }
    void click(QAbstractButton* button) {
        QVERIFY(button != nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The titles of the visible sections, in order.
    QStringList sections() {
        QStringList titles;
        for (auto* section : m_body->findChildren<app::Section*>()) {
            if (section->isVisible())
                titles << section->accessibleName();
        }
        return titles;
    }
    QStringList visibleTexts(const QString& objectName) {
        QStringList texts;
        for (auto* label : m_body->findChildren<QLabel*>(objectName)) {
            if (label->isVisible())
                texts << label->text();
        }
        return texts;
    }

private:
    model::GlobalSettings m_settings;
    model::Network m_network;
    const model::Network m_saved;
    editor::Derived m_derived;
    app::DraftHolder m_draft;
    app::InspectorContext m_context;
    std::unique_ptr<app::TabBody> m_body;
};

} // namespace zyp::testing
