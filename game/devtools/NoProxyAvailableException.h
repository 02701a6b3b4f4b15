#pragma once
#include <stdexcept>
#include <string>

namespace game {

/// Declared for the exporter's callers; the capture records a component without a proxy as ignored
/// instead of throwing it.
class NoProxyAvailableException : public std::runtime_error {
public:
    NoProxyAvailableException() : std::runtime_error("") {}
    explicit NoProxyAvailableException(const std::string& message) : std::runtime_error(message) {}
    NoProxyAvailableException(const std::string& message, const std::exception& inner)
        : std::runtime_error(message + ": " + inner.what()) {}
};

}  // namespace game
