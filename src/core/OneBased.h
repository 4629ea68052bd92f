// A fixed-size array indexed from 1, as slots, items, judges, rounds and catalogue
// entries are numbered. An index outside 1..N is caught, never read.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>

namespace qm7 {

[[noreturn]] inline void IndexOutOfRange(int index, int size) {
    std::fprintf(stderr, "qm7: index %d outside 1..%d\n", index, size);
    std::abort();
}

template <typename T, int N>
class OneBased {
public:
    static constexpr int Size = N;

    T& operator[](int index) {
        Check(index);
        return items_[static_cast<std::size_t>(index - 1)];
    }
    const T& operator[](int index) const {
        Check(index);
        return items_[static_cast<std::size_t>(index - 1)];
    }
    static constexpr bool InRange(int index) { return index >= 1 && index <= N; }
    void Fill(const T& value) { items_.fill(value); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const OneBased&) const = default;

private:
    static void Check([[maybe_unused]] int index) {
#if defined(QM7_CHECK_INDEX) || !defined(NDEBUG)
        if (!InRange(index))
            IndexOutOfRange(index, N);
#endif
    }
    std::array<T, N> items_{};
};

}  // namespace qm7
