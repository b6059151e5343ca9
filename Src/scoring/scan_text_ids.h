// Dense numbers for the distinct texts a re-scoring pass meets (calls, base
// calls, names): the first text met is 0, the next new one 1, and so on, so
// that what a case learns of a text is kept in a vector by its number.
//
// One flat table of slots with open addressing and a copy of every distinct
// text in one buffer: no allocation for each text, as a node-based map would
// make, and a lookup is one hash and, mostly, one comparison.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ScanTextIds {
public:
    // `expected`: about how many distinct texts will come (only to size the
    // table at once).
    explicit ScanTextIds(std::size_t expected = 0)
    {
        starts_.reserve(expected);
        bytes_.reserve(expected * 8);
        Rebuild(SlotsFor(expected));
    }

    // The number of `text`; `added` (when given) tells whether it is new.
    std::uint32_t Intern(std::string_view text, bool* added = nullptr)
    {
        const std::size_t hash = std::hash<std::string_view>()(text);
        const auto tag = static_cast<std::uint32_t>(hash);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.id == Empty) {
                const auto id = static_cast<std::uint32_t>(starts_.size());
                starts_.push_back(bytes_.size());
                bytes_.append(text.data(), text.size());
                slot = {tag, id};
                if (added)
                    *added = true;
                if (2 * starts_.size() > slots_.size())
                    Rebuild(2 * slots_.size());
                return id;
            }
            if (slot.tag == tag && Text(slot.id) == text) {
                if (added)
                    *added = false;
                return slot.id;
            }
        }
    }

    // The text of a number given out.
    std::string_view Text(std::uint32_t id) const
    {
        const std::size_t end = id + 1 < starts_.size() ? starts_[id + 1] : bytes_.size();
        return std::string_view(bytes_.data() + starts_[id], end - starts_[id]);
    }
    std::size_t size() const { return starts_.size(); }

private:
    static constexpr std::uint32_t Empty = UINT32_MAX;
    struct Slot {
        std::uint32_t tag = 0;  // the low bits of the text's hash
        std::uint32_t id = Empty;
    };

    // A power of two at least twice `expected`.
    static std::size_t SlotsFor(std::size_t expected)
    {
        std::size_t slots = 16;
        while (slots < 2 * expected)
            slots *= 2;
        return slots;
    }

    void Rebuild(std::size_t slots)
    {
        slots_.assign(slots, Slot());
        mask_ = slots - 1;
        for (std::uint32_t id = 0; id < starts_.size(); ++id) {
            const std::size_t hash = std::hash<std::string_view>()(Text(id));
            std::size_t i = hash & mask_;
            while (slots_[i].id != Empty)
                i = (i + 1) & mask_;
            slots_[i] = {static_cast<std::uint32_t>(hash), id};
        }
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::string bytes_;                // the texts, one after another
    std::vector<std::size_t> starts_;  // where each begins in bytes_
};
