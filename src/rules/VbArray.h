#pragma once
#include "VbError.h"
#include <array>

namespace kerav {

// A fixed array with inclusive bounds Lo..Hi. Any index outside them raises the subscript error;
// memory outside the array is never touched.
template <class T, int Lo, int Hi>
class VbArray {
public:
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;

    T &operator[](long long i) { return items_[check(i)]; }
    const T &operator[](long long i) const { return items_[check(i)]; }
    void fill(const T &v) { items_.fill(v); }
    bool operator==(const VbArray &o) const = default;

private:
    static std::size_t check(long long i)
    {
        if (i < Lo || i > Hi)
            throw VbError::subscript();
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, Hi - Lo + 1> items_{};
};

} // namespace kerav
