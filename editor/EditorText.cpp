/*
 * Checks and converts typed text with plain character tests, independent of the locale.
 * WholeNumber builds on IsNumber and then lets from_chars do the conversion; Trim and
 * IsPlainFolderName stand on their own. None of them changes its input or throws for badly formed
 * text.
 */
#include "editor/EditorText.h"

#include <algorithm>
#include <charconv>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool EditorText::IsNumber(const std::string& text) {
    size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (start == text.size()) return false;
    // Turns away "5." and a lone "."; ".5" passes.
    if (!IsDigit(text.back())) return false;
    int points = 0;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] == '.') {
            ++points;
        } else if (!IsDigit(text[i])) {
            return false;
        }
    }
    return points <= 1;
}

std::optional<int> EditorText::WholeNumber(const std::string& text) {
    if (!IsNumber(text) || text.find('.') != std::string::npos) return std::nullopt;
    // from_chars takes a leading '-' but not a '+', so the plus is skipped. Reading text[0] is
    // fine here because IsNumber has refused the empty text.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    const char* last = text.data() + text.size();
    int value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    // A number too large for int, such as 2147483648, sets error.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::string EditorText::Trim(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    // For "  12 " first is 2 and the last non-blank is 3, so 3 - 2 + 1 = 2 characters are kept.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool EditorText::IsPlainFolderName(const std::string& text) {
    // Refusing a leading '.' rules out "." and ".."; a name like "a..b" still passes.
    if (text.empty() || text.size() > 64 || text[0] == '.') return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' || c == '.';
    });
}
