#pragma once
#include <optional>
#include <string>
#include <utility>

// A value or the reason there is none. Parsers and file I/O hand these back instead of throwing;
// the message names the file and the fault.
template <class T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    static Result Fail(std::string message) {
        Result r;
        r.error_ = std::move(message);
        return r;
    }

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    const T& Value() const& { return *value_; }
    T& Value() & { return *value_; }
    T&& Value() && { return std::move(*value_); }
    const std::string& Error() const { return error_; }

private:
    Result() = default;
    std::optional<T> value_;
    std::string error_;
};

struct Done {};
using Status = Result<Done>;
inline Status Success() { return Status(Done{}); }
