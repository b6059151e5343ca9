// Dense numbers for the distinct texts (ScanTextIds) and small keys
// (ScanKeyIds) a re-scoring pass meets: the first met is 0, the next new one
// 1, and so on, so that what a case learns of a call, a station or a group
// of contacts is kept in a vector by its number; MemoByIds keeps what a
// case works out by the numbers of its inputs alone.
//
// Flat tables of slots with open addressing: no allocation for each key, as
// a node-based map would make, and a lookup is one hash and, mostly, one
// comparison.
#pragma once

#include "core/arcall.h"
#include "scoring/scans.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Appends one part of a key made of several texts to `key`: its length and
// its bytes, so that two different lists of parts never make the same key.
inline void AppendKeyPart(std::string& key, std::string_view part)
{
    const auto length = static_cast<std::uint32_t>(part.size());
    key.append(reinterpret_cast<const char*>(&length), sizeof length);
    key.append(part.data(), part.size());
}

class ScanTextIds {
public:
    // `expected`: about how many distinct texts will come (only to size the
    // table at once).
    explicit ScanTextIds(std::size_t expected = 0)
    {
        texts_.reserve(expected);
        Rebuild(SlotsFor(expected));
    }

    // The number of `text`; `added` (when given) tells whether it is new.
    // A text of the pass's table is kept as it is, another text is copied.
    std::uint32_t Intern(ScanText text, bool* added = nullptr) { return Find(text, HashOf(text), text, added); }
    std::uint32_t Intern(std::string_view text, bool* added = nullptr)
    {
        return Find(text, HashOf(text), std::nullopt, added);
    }

    // The numbers of `count` texts, textAt(0) to textAt(count - 1), into
    // `ids`, as Intern gives them one after another.
    template <typename TextAt>
    void InternEach(std::size_t count, TextAt textAt, std::uint32_t* ids)
    {
        for (std::size_t i = 0; i < count; ++i)
            ids[i] = Intern(textAt(i));
    }

    // The text of a number given out.
    std::string_view Text(std::uint32_t id) const { return texts_[id]; }
    std::size_t size() const { return texts_.size(); }

private:
    static constexpr std::uint32_t Empty = UINT32_MAX;
    // A slot holds a short text itself (a call, a band, an exchange), so
    // that most lookups read no memory but the slot; of a longer text it
    // holds the first bytes.
    static constexpr std::size_t HeadSize = 11;
    static constexpr std::uint8_t Long = UINT8_MAX;  // `size` of a text longer than the head
    struct Slot {
        std::uint32_t id = Empty;
        std::uint8_t size = 0;  // the text's length, or Long
        char head[HeadSize] = {};
    };
    static Slot SlotOf(std::string_view text, std::uint32_t id)
    {
        Slot slot;
        slot.id = id;
        slot.size = text.size() <= HeadSize ? static_cast<std::uint8_t>(text.size()) : Long;
        std::memcpy(slot.head, text.data(), std::min(text.size(), HeadSize));
        return slot;
    }
    bool Holds(const Slot& slot, std::string_view text) const
    {
        if (text.size() <= HeadSize)
            return slot.size == text.size() && std::memcmp(slot.head, text.data(), text.size()) == 0;
        return slot.size == Long && std::memcmp(slot.head, text.data(), HeadSize) == 0 && texts_[slot.id] == text;
    }

    static std::size_t HashOf(std::string_view text) { return std::hash<std::string_view>()(text); }

    std::uint32_t Find(std::string_view text, std::size_t hash, std::optional<ScanText> kept, bool* added)
    {
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.id == Empty) {
                const auto id = static_cast<std::uint32_t>(texts_.size());
                texts_.push_back(kept ? kept->view() : copies_.Keep(text).view());
                slot = SlotOf(text, id);
                if (added)
                    *added = true;
                if (2 * texts_.size() > slots_.size())
                    Rebuild(2 * slots_.size());
                return id;
            }
            if (Holds(slot, text)) {
                if (added)
                    *added = false;
                return slot.id;
            }
        }
    }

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
        for (std::uint32_t id = 0; id < texts_.size(); ++id) {
            std::size_t i = HashOf(texts_[id]) & mask_;
            while (slots_[i].id != Empty)
                i = (i + 1) & mask_;
            slots_[i] = SlotOf(texts_[id], id);
        }
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::vector<std::string_view> texts_;   // by number
    ScanTexts copies_;                     // the texts that are not the table's
};

// The number of each row's call among the distinct calls of `table`, in
// the order of its rows (ScanTextIds::InternEach), by row.
inline std::vector<std::uint32_t> NumberCalls(ScanTextIds& calls, const ScanTable& table)
{
    std::vector<std::uint32_t> callOf(table.rows.size());
    calls.InternEach(table.rows.size(), [&](std::size_t r) { return table.rows[r].callSign; }, callOf.data());
    return callOf;
}

// What a pass learns of `text`, kept in `known` by the text's number in
// `ids`: `learn()` makes it the first time the text is met.
template <typename Facts, typename Learn>
const Facts& FactsOfText(ScanTextIds& ids, std::vector<Facts>& known, ScanText text, Learn learn)
{
    bool added = false;
    const std::uint32_t id = ids.Intern(text, &added);
    if (added)
        known.push_back(learn());
    return known[id];
}

// Dense numbers for small keys compared with == (numbers, tuples of
// numbers); `Hash` as for an unordered_map (ScanKeyHash for tuples).
template <typename Key, typename Hash>
class ScanKeyIds {
public:
    explicit ScanKeyIds(std::size_t expected = 0)
    {
        keys_.reserve(expected);
        Rebuild(SlotsFor(expected));
    }

    // The number of `key`; `added` (when given) tells whether it is new.
    std::uint32_t Intern(const Key& key, bool* added = nullptr)
    {
        for (std::size_t i = SlotOf(key);; i = (i + 1) & mask_) {
            std::uint32_t& slot = slots_[i];
            if (slot == Empty) {
                slot = static_cast<std::uint32_t>(keys_.size());
                keys_.push_back(key);
                if (added)
                    *added = true;
                const std::uint32_t id = slot;
                if (2 * keys_.size() > slots_.size())
                    Rebuild(2 * slots_.size());
                return id;
            }
            if (keys_[slot] == key) {
                if (added)
                    *added = false;
                return slot;
            }
        }
    }

    // Whether `key` has a number already.
    bool Contains(const Key& key) const
    {
        for (std::size_t i = SlotOf(key);; i = (i + 1) & mask_) {
            if (slots_[i] == Empty)
                return false;
            if (keys_[slots_[i]] == key)
                return true;
        }
    }
    const Key& KeyOf(std::uint32_t id) const { return keys_[id]; }
    std::size_t size() const { return keys_.size(); }

private:
    static constexpr std::uint32_t Empty = UINT32_MAX;

    static std::size_t SlotsFor(std::size_t expected)
    {
        std::size_t slots = 16;
        while (slots < 2 * expected)
            slots *= 2;
        return slots;
    }
    // The hash mixed, so that keys of nearby numbers spread over the table.
    std::size_t SlotOf(const Key& key) const
    {
        std::uint64_t h = static_cast<std::uint64_t>(Hash()(key));
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return static_cast<std::size_t>(h) & mask_;
    }
    void Rebuild(std::size_t slots)
    {
        slots_.assign(slots, Empty);
        mask_ = slots - 1;
        for (std::uint32_t id = 0; id < keys_.size(); ++id) {
            std::size_t i = SlotOf(keys_[id]);
            while (slots_[i] != Empty)
                i = (i + 1) & mask_;
            slots_[i] = id;
        }
    }

    std::vector<std::uint32_t> slots_;
    std::size_t mask_ = 0;
    std::vector<Key> keys_;
};

// What a case works out from a few inputs it has numbered (texts by
// ScanTextIds, keys by ScanKeyIds), kept by those numbers alone:
//   const ScanText& points = pointsOfMode.Of({mode}, [&] { return ...; });
// runs the lambda the first time the numbers are asked and gives what it
// gave then.  The rule stays whole in the lambda, so that a change of the
// rule needs no change of the memo.
template <typename Result, std::size_t Inputs = 1>
class MemoByIds {
public:
    using Ids = std::array<std::uint32_t, Inputs>;

    // `expected`: about how many distinct inputs will come.
    explicit MemoByIds(std::size_t expected = 0) : keys_(Inputs == 1 ? 0 : expected) { results_.reserve(expected); }

    template <typename Work>
    Result& Of(const Ids& ids, Work work)
    {
        if constexpr (Inputs == 1) {
            // One input: its numbers are dense, the result is kept at its number.
            const std::uint32_t id = ids[0];
            if (id >= results_.size())
                results_.resize(std::size_t(id) + 1);
            Entry& entry = results_[id];
            if (!entry.known) {
                entry.result = work();
                entry.known = true;
            }
            return entry.result;
        } else {
            bool added = false;
            const std::uint32_t slot = keys_.Intern(ids, &added);
            if (added)
                results_.push_back({work(), true});
            return results_[slot].result;
        }
    }

private:
    struct Entry {
        Result result{};
        bool known = false;
    };
    struct IdsHash {
        std::size_t operator()(const Ids& ids) const
        {
            std::size_t h = 0;
            for (const std::uint32_t id : ids)
                h = h * 1000003u ^ id;
            return h;
        }
    };
    ScanKeyIds<Ids, IdsHash> keys_;  // more than one input: their numbers' slot in results_
    std::vector<Entry> results_;
};

// The first steps of a case whose rules ask of each call its base call and
// whether it counts (`counts` with the parsed call, not empty), once for
// each distinct call, and that tells stations apart by base call and band:
// each selected contact whose call counts and whose time can be read goes
// to `take(row index, station, seconds)`, the station a number of its band
// and base call that is the same for the contacts of one station on one
// band; the others are marked "I".
template <typename Counts, typename Take>
void EachCountingContact(ScanTable& table, Counts counts, Take take)
{
    struct CallFacts {
        std::uint32_t base = 0;
        bool counts = false;
    };
    ScanTextIds calls(table.rows.size() / 2), bases(table.rows.size() / 2), bands;
    const std::vector<std::uint32_t> callOf = NumberCalls(calls, table);
    MemoByIds<CallFacts> factsOfCall(calls.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        ScanRow& row = table.rows[r];
        if (!row.selected)
            continue;
        const CallFacts facts = factsOfCall.Of({callOf[r]}, [&] {
            const arCall parsed(TextOf(row.callSign));
            return CallFacts{bases.Intern(std::string(parsed.GetBaseCall().utf8_str())),
                             !parsed.IsEmpty() && counts(parsed)};
        });
        const auto seconds = ContactSeconds(row.zDTime.data(), row.zDTime.size());
        if (!facts.counts || !seconds) {
            row.value[ScanStatus] = "I";
            continue;
        }
        take(r, (static_cast<std::uint64_t>(bands.Intern(row.band)) << 32) | facts.base, *seconds);
    }
}
