// libFuzzer's entry for one target, named at compile time (KREVOL_FUZZ_TARGET).
#include "FuzzTargets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace krevol::fuzz;
    static const FuzzTarget *target = [] {
        prepareFuzzing();
        return fuzzTargetNamed(QStringLiteral(KREVOL_FUZZ_TARGET));
    }();
    target->run(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
