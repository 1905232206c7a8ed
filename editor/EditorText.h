#pragma once
// The checks the map tool applies to what an author types before it reaches a record or a path.
#include <optional>
#include <string>

class EditorText {
public:
    // The number test of the level and size inputs: an optional sign, digits, an optional decimal
    // point followed by at least one digit ("^[-+]?[0-9]*\.?[0-9]+$"), written out by hand so a
    // long text cannot exhaust the stack of a regex engine.
    static bool IsNumber(const std::string& text);
    // The value of a text that passes IsNumber and is a whole number fitting 32 bits; nullopt for
    // "2.5", "1e3", "99999999999".
    static std::optional<int> WholeNumber(const std::string& text);
    // Surrounding blanks removed.
    static std::string Trim(const std::string& text);
    // A single folder name of letters, digits, '_', '-' and '.', not starting with '.': no
    // separator, no "..", nothing that leaves the folder it is joined to.
    static bool IsPlainFolderName(const std::string& text);
};
