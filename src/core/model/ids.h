#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace zyp::model {

// The id of a device or of a cable as the editor passes it around. The two are distinct types,
// so a list of cable ids can never be handed to an operation on devices. Turning text into an id
// and an id into text is always written out (`DeviceId(text)`, `id.str()`).
template <class Tag> class Id {
public:
    Id() = default;
    explicit Id(std::string text) : m_text(std::move(text)) {}
    explicit Id(std::string_view text) : m_text(text) {}
    explicit Id(const char* text) : m_text(text) {}

    const std::string& str() const { return m_text; }
    bool empty() const { return m_text.empty(); }

    friend bool operator==(const Id&, const Id&) = default;
    friend auto operator<=>(const Id&, const Id&) = default;
    friend bool operator==(const Id& id, std::string_view text) { return id.m_text == text; }
    // Lets maps keyed by text be searched with an id.
    friend auto operator<=>(const Id& id, std::string_view text) {
        return std::string_view(id.m_text) <=> text;
    }
    friend std::ostream& operator<<(std::ostream& out, const Id& id) { return out << id.m_text; }

private:
    std::string m_text;
};

using DeviceId = Id<struct DeviceIdTag>;
using CableId = Id<struct CableIdTag>;

} // namespace zyp::model

template <class Tag> struct std::hash<zyp::model::Id<Tag>> {
    std::size_t operator()(const zyp::model::Id<Tag>& id) const noexcept {
        return std::hash<std::string>{}(id.str());
    }
};
