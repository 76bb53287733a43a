#include "inspector/web_role_tab.h"

#include "host/qt_text.h"
#include "inspector/draft_holder.h"
#include "inspector/server_roles.h"
#include "model/device_config.h"
#include "widgets/fields.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

constexpr int kHtmlRows = 14;

} // namespace

WebRoleTab::WebRoleTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent)
    : TabBody(parent), m_draft(draft) {
    auto* section = new Section(QStringLiteral("globe"), QStringLiteral(" Webserver (HTTP)"), this);
    m_html = new TextArea(QStringLiteral("HTML-inhoud (getoond aan bezoekers in hun Webbrowser)"),
                          kHtmlRows, section);
    connect(m_html, &TextArea::edited, this, [this](const QString& text) {
        m_draft.update(inspector::withRoles(
            m_draft.draft(),
            [html = text.toStdString()](model::ServerRoles& roles) { roles.webHtml = html; }));
    });
    section->add(m_html);
    bodyColumn(this)->addWidget(section);
    refresh(context);
}

void WebRoleTab::refresh(const InspectorContext&) {
    const auto& roles = m_draft.draft().config.serverRoles;
    m_html->setText(qtText(roles ? model::textOf(roles->webHtml) : std::string()));
}

} // namespace zyp::app
