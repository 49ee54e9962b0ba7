#pragma once

#include <stdexcept>

namespace vorthane {

/// A scene or template that cannot be loaded: the message names the file and the object path.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vorthane
