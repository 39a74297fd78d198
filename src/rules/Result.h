#pragma once

#include <string>
#include <utility>
#include <variant>

namespace Rules
{

/// What is wrong with a piece of data, and where.
struct Error
{
    std::string file;
    int line = 0; ///< From 1; 0 when the fault is not in one line.
    std::string what;

    /// "file:line: what", without the parts that are not known.
    std::string ToString() const;
};

/// A value, or the reason why there is none.
template <typename T>
class [[nodiscard]] Result
{
public:
    Result(T value) : _content(std::move(value)) {}
    Result(Error error) : _content(std::move(error)) {}

    /// Whether there is a value.
    explicit operator bool() const { return _content.index() == 0; }

    /// The value, which must be there.
    T& operator*() { return std::get<T>(_content); }
    const T& operator*() const { return std::get<T>(_content); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    /// The error, which must be there.
    const Error& GetError() const { return std::get<Error>(_content); }

private:
    std::variant<T, Error> _content;
};

} // namespace Rules
