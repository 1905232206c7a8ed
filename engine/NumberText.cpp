/*
 * Reads a float from text and accepts it if the whole text was consumed; on failure out keeps its
 * old value. The library feature macro picks from_chars or the strtof route at compile time.
 */
#include "engine/NumberText.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>

namespace engine {

bool ParseFloatWithStrtof(std::string_view text, float& out) {
    if (text.empty()) return false;
    const unsigned char first = static_cast<unsigned char>(text.front());
    if (!std::isdigit(first) && first != '-' && first != '.') return false;  // strtof skips space, takes '+'
    if (text.find_first_of("xX") != std::string_view::npos) return false;   // nor hexadecimal
    const std::string copy(text);                                           // strtof needs the terminator
    char* end = nullptr;
    const float v = std::strtof(copy.c_str(), &end);
    // strtof stops at the first character it cannot use: "1.5a" ends at the 'a' and "-" at the
    // start, so both fail.
    if (end != copy.c_str() + copy.size()) return false;
    out = v;
    return true;
}

bool ParseFloat(std::string_view text, float& out) {
#if defined(__cpp_lib_to_chars)
    float v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    out = v;
    return true;
#else
    return ParseFloatWithStrtof(text, out);
#endif
}

}  // namespace engine
