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
    : TabBody(parent), m_fields(draft) {
    auto* section = new Section(QStringLiteral("globe"), QStringLiteral(" Webserver (HTTP)"), this);
    section->add(m_fields.area(
        new TextArea(QStringLiteral("HTML-inhoud (getoond aan bezoekers in hun Webbrowser)"),
                     kHtmlRows, section),
        inspector::webHtmlField()));
    bodyColumn(this)->addWidget(section);
    refresh(context);
}

void WebRoleTab::refresh(const InspectorContext&) {
    m_fields.refresh();
}

} // namespace zyp::app
