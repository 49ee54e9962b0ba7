#include "foundation/CInt.h"

#include "foundation/RecordSecrets.h"
#include "foundation/StaticTools.h"

namespace vorthane {

int32_t CipherInt::encryption(int32_t value) {
    const uint32_t mixed = static_cast<uint32_t>(value) ^ secrets::MASK32_IN;
    return static_cast<int32_t>(StaticTools::rotateleft(mixed, secrets::MASK32_ROTATION) ^ secrets::MASK32_OUT);
}

int32_t CipherInt::decyption(int32_t word) {
    const uint32_t mixed = static_cast<uint32_t>(word) ^ secrets::MASK32_OUT;
    return static_cast<int32_t>(StaticTools::rotateright(mixed, secrets::MASK32_ROTATION) ^ secrets::MASK32_IN);
}

int64_t CipherLong::encryption(int64_t value) {
    const uint64_t mixed = static_cast<uint64_t>(value) ^ secrets::MASK64_IN;
    return static_cast<int64_t>(StaticTools::rotateleft(mixed, secrets::MASK64_ROTATION) ^ secrets::MASK64_OUT);
}

int64_t CipherLong::decyption(int64_t word) {
    const uint64_t mixed = static_cast<uint64_t>(word) ^ secrets::MASK64_OUT;
    return static_cast<int64_t>(StaticTools::rotateright(mixed, secrets::MASK64_ROTATION) ^ secrets::MASK64_IN);
}

} // namespace vorthane
