#include "inspector/bound_fields.h"

#include "inspector/draft_holder.h"
#include "widgets/fields.h"

namespace zyp::app {

namespace {

std::string valueOf(const QString& text) {
    return text.toStdString();
}
bool valueOf(bool on) {
    return on;
}

void show(TextField* field, const std::string& text) {
    field->setText(QString::fromStdString(text));
}
void show(TextArea* field, const std::string& text) {
    field->setText(QString::fromStdString(text));
}
void show(ChoiceField* field, const std::string& value) {
    field->setValue(QString::fromStdString(value));
}
void show(OptionRow* field, const std::string& value) {
    field->setValue(QString::fromStdString(value));
}
void show(CheckField* field, bool on) {
    field->setChecked(on);
}

} // namespace

// The user's edits (the field's `signal`, with an `Arg`) go into the draft; refresh shows it.
template <class Arg, class Field, class Signal, class T>
void DraftBindings::bind(Field* field, Signal signal, inspector::DraftField<T> value) {
    QObject::connect(field, signal, field, [this, write = value.write](Arg typed) {
        m_draft.update(write(m_draft.draft(), valueOf(typed)));
    });
    m_shows.push_back([field, read = std::move(value.read)](const inspector::Draft& draft) {
        show(field, read(draft));
    });
}

void DraftBindings::bindText(TextField* field, inspector::DraftText value) {
    bind<const QString&>(field, &TextField::edited, std::move(value));
}

ChoiceField* DraftBindings::choice(ChoiceField* field, inspector::DraftText value) {
    bind<const QString&>(field, &ChoiceField::chosen, std::move(value));
    return field;
}

OptionRow* DraftBindings::option(OptionRow* field, inspector::DraftText value) {
    bind<const QString&>(field, &OptionRow::chosen, std::move(value));
    return field;
}

TextArea* DraftBindings::area(TextArea* field, inspector::DraftText value) {
    bind<const QString&>(field, &TextArea::edited, std::move(value));
    return field;
}

CheckField* DraftBindings::flag(CheckField* field, inspector::DraftFlag value) {
    bind<bool>(field, &CheckField::toggled, std::move(value));
    return field;
}

void DraftBindings::refresh() const {
    const auto& draft = m_draft.draft();
    for (const auto& shows : m_shows)
        shows(draft);
}

} // namespace zyp::app
