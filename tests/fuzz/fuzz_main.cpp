// The libFuzzer entry of one target (FL_FUZZ_TARGET names it): a broken check is a crash, so
// libFuzzer keeps the input and prints it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/fuzz/fuzz_check.h"

namespace {

const fuzz::Target* Chosen() {
    for (const fuzz::Target& t : fuzz::kTargets)
        if (std::strcmp(t.name, FL_FUZZ_TARGET) == 0) return &t;
    std::fprintf(stderr, "no fuzz target named %s\n", FL_FUZZ_TARGET);
    std::abort();
}

void Crash(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed (%s): %s\n", FL_FUZZ_TARGET, what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Target* target = [] {
        fuzz::SetFailureSink(Crash);
        return Chosen();
    }();
    target->run(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
