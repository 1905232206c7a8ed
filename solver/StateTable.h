#pragma once
#include <cstdint>
#include <vector>

#include "solver/CompactBoard.h"

// Open-addressing table from board keys to V. It only grows (doubling at half load), so a search
// allocates a handful of times in all, never per position.
template <class V>
class StateTable {
public:
    explicit StateTable(std::size_t capacity = 1u << 10) { entries_.resize(RoundUp(capacity)); }

    // The value stored for key, or nullptr.
    const V* Find(const CompactBoard::Key& key) const {
        const CompactBoard::Key k = Stored(key);
        for (std::size_t i = Slot(k);; i = (i + 1) & Mask()) {
            const Entry& e = entries_[i];
            if (e.key == k) return &e.value;
            if (e.key.a == 0) return nullptr;
        }
    }

    void Insert(const CompactBoard::Key& key, const V& value) {
        if (2 * (size_ + 1) > entries_.size()) Grow();
        Place(Stored(key), value);
    }

    std::size_t Size() const { return size_; }
    void Clear() {
        for (Entry& e : entries_) e = Entry{};
        size_ = 0;
    }

private:
    struct Entry {
        CompactBoard::Key key;  // a == 0 marks a free slot
        V value{};
    };

    // Keys are stored with their low bit set, so no key looks like a free slot.
    static CompactBoard::Key Stored(CompactBoard::Key k) {
        k.a |= 1;
        return k;
    }
    static std::size_t RoundUp(std::size_t n) {
        std::size_t c = 16;
        while (c < n) c *= 2;
        return c;
    }
    std::size_t Mask() const { return entries_.size() - 1; }
    // The low bit is always set: start from the bits above it.
    std::size_t Slot(const CompactBoard::Key& k) const { return (k.a >> 1) & Mask(); }

    void Place(const CompactBoard::Key& k, const V& value) {
        for (std::size_t i = Slot(k);; i = (i + 1) & Mask()) {
            Entry& e = entries_[i];
            if (e.key.a == 0) {
                e = {k, value};
                ++size_;
                return;
            }
            if (e.key == k) {
                e.value = value;
                return;
            }
        }
    }

    void Grow() {
        std::vector<Entry> old(entries_.size() * 2);
        old.swap(entries_);
        size_ = 0;
        for (const Entry& e : old) {
            if (e.key.a != 0) Place(e.key, e.value);
        }
    }

    std::vector<Entry> entries_;
    std::size_t size_ = 0;
};
