#pragma once

#include <cstdint>
#include <type_traits>

#include "foundation/DataQueue.h"

namespace vorthane {

/// The fixed reversible transforms that keep counters out of memory in their plain form. Stored records carry the
/// masked words, so the transforms never change.
struct CipherInt {
    static int32_t encryption(int32_t value);
    static int32_t decyption(int32_t word);
};

struct CipherLong {
    static int64_t encryption(int64_t value);
    static int64_t decyption(int64_t word);
};

/// A counter, currency or time stamp held masked and unmasked on every read. Arithmetic wraps at the type's width.
template <class T, class Cipher>
class MaskedNumber {
public:
    MaskedNumber() : MaskedNumber(T{0}) {}
    MaskedNumber(T value) : mValue(Cipher::encryption(value)) {}
    /// Takes the next stored word of a stream as it is: stored words are already masked.
    explicit MaskedNumber(DataQueue& stream) { load(stream); }

    void set(T value) { mValue = Cipher::encryption(value); }
    T get() const { return Cipher::decyption(mValue); }
    /// Adds a positive amount; anything else changes nothing.
    void plus(T n) {
        if (n > 0)
            cal(n);
    }
    /// Subtracts a positive amount, with no floor; anything else changes nothing.
    void minus(T n) {
        if (n > 0)
            cal(static_cast<T>(0 - static_cast<Unsigned>(n)));
    }
    /// Adds a signed amount.
    void cal(T n) { set(static_cast<T>(static_cast<Unsigned>(get()) + static_cast<Unsigned>(n))); }
    int compare(const MaskedNumber& other) const { return compare(other.get()); }
    int compare(T number) const { return get() > number ? 1 : get() < number ? -1 : 0; }

    void save(DataQueue& stream) const { stream.Add(mValue); }
    void load(DataQueue& stream) {
        if constexpr (sizeof(T) == 4)
            mValue = stream.GetInt();
        else
            mValue = stream.GetLong();
    }
    static constexpr int getSize() { return sizeof(T); }
    /// The masked word itself, for diagnostics and stored records.
    T testGet() const { return mValue; }

    bool operator==(const MaskedNumber& other) const { return mValue == other.mValue; }

private:
    using Unsigned = std::make_unsigned_t<T>;
    T mValue;
};

using CInt = MaskedNumber<int32_t, CipherInt>;
using CLong = MaskedNumber<int64_t, CipherLong>;

} // namespace vorthane
