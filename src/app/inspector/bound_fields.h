#pragma once

#include "inspector/draft_fields.h"

#include <functional>
#include <vector>

namespace zyp::app {

class CheckField;
class ChoiceField;
class DraftHolder;
class OptionRow;
class TextArea;
class TextField;

// The fields of a tab body that show one value of the draft each. A field is bound once, when it
// is made: each user edit writes its value into the draft, and `refresh` shows the draft's
// values in every bound field. Fields must live as long as the bindings (rows that come and go
// keep their own code).
class DraftBindings {
public:
    explicit DraftBindings(DraftHolder& draft) : m_draft(draft) {}

    // Each returns the field it was given, so that making and binding a field is one line.
    template <class Field> Field* text(Field* field, inspector::DraftText value) {
        bindText(field, std::move(value));
        return field;
    }
    ChoiceField* choice(ChoiceField* field, inspector::DraftText value);
    OptionRow* option(OptionRow* field, inspector::DraftText value);
    TextArea* area(TextArea* field, inspector::DraftText value);
    CheckField* flag(CheckField* field, inspector::DraftFlag value);

    // Shows the draft's values; a field whose text is already right keeps its cursor.
    void refresh() const;

private:
    void bindText(TextField* field, inspector::DraftText value);
    template <class Arg, class Field, class Signal, class T>
    void bind(Field* field, Signal signal, inspector::DraftField<T> value);

    DraftHolder& m_draft;
    std::vector<std::function<void(const inspector::Draft&)>> m_shows;
};

} // namespace zyp::app
