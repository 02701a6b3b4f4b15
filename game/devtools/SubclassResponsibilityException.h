#pragma once
#include <stdexcept>
#include <string>

namespace game {

/// A proxy operation that the base class leaves to its subclasses was called on the base.
class SubclassResponsibilityException : public std::runtime_error {
public:
    SubclassResponsibilityException() : std::runtime_error("") {}
    explicit SubclassResponsibilityException(const std::string& message) : std::runtime_error(message) {}
    /// The inner cause is kept as text; the standard library has no exception chaining.
    SubclassResponsibilityException(const std::string& message, const std::exception& inner)
        : std::runtime_error(message + ": " + inner.what()) {}
};

}  // namespace game
