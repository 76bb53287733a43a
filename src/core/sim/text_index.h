#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace zyp::sim {

// Finds the number of a text among texts that are kept elsewhere (device ids, node keys): a flat
// open-addressing table of numbers and hashes. The engine builds such lookups many times per edit;
// this one costs a single allocation and copies no text, where a hash map of strings allocates a
// node and a string per entry.
class TextIndex {
public:
    TextIndex() = default;
    explicit TextIndex(std::size_t expected) { reserve(expected); }

    void reserve(std::size_t expected) {
        std::size_t capacity = 16;
        while (capacity < expected * 2)
            capacity *= 2;
        if (capacity > m_slots.size())
            rehash(capacity);
    }

    // The number stored for `text`, or -1. `textOf(number)` gives the text of a stored number.
    template <class TextOf> int find(std::string_view text, const TextOf& textOf) const {
        if (m_slots.empty())
            return -1;
        const auto hash = hashOf(text);
        for (auto at = hash & mask();; at = (at + 1) & mask()) {
            const auto& slot = m_slots[at];
            if (slot.number < 0)
                return -1;
            if (slot.hash == hash && textOf(slot.number) == text)
                return slot.number;
        }
    }

    // Stores `number` for `text` unless the text already has one; gives the number it has.
    template <class TextOf> int insert(std::string_view text, int number, const TextOf& textOf) {
        if ((m_used + 1) * 2 > m_slots.size())
            rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
        const auto hash = hashOf(text);
        for (auto at = hash & mask();; at = (at + 1) & mask()) {
            auto& slot = m_slots[at];
            if (slot.number < 0) {
                slot = {hash, number};
                ++m_used;
                return number;
            }
            if (slot.hash == hash && textOf(slot.number) == text)
                return slot.number;
        }
    }

private:
    struct Slot {
        std::size_t hash = 0;
        int number = -1;
    };

    static std::size_t hashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }
    std::size_t mask() const { return m_slots.size() - 1; }

    void rehash(std::size_t capacity) {
        std::vector<Slot> old(capacity);
        old.swap(m_slots);
        for (const auto& slot : old) {
            if (slot.number < 0)
                continue;
            auto at = slot.hash & mask();
            while (m_slots[at].number >= 0)
                at = (at + 1) & mask();
            m_slots[at] = slot;
        }
    }

    std::vector<Slot> m_slots; // a power of two in size, at most half full
    std::size_t m_used = 0;
};

// The places of the records of a list (devices, cables) by their `id`; the first of equal ids
// wins, as everywhere in the engine. The list must outlive the index and keep its records.
template <class Record> class IdIndex {
public:
    explicit IdIndex(const std::vector<Record>& records)
        : m_records(records.data()), m_byId(records.size()) {
        for (std::size_t at = 0; at < records.size(); ++at)
            m_byId.insert(records[at].id, static_cast<int>(at), idAt());
    }
    int positionOf(std::string_view id) const { return m_byId.find(id, idAt()); } // -1: none
    bool contains(std::string_view id) const { return positionOf(id) >= 0; }

private:
    auto idAt() const {
        return [this](int at) -> std::string_view { return m_records[at].id; };
    }

    const Record* m_records;
    TextIndex m_byId;
};

} // namespace zyp::sim
