#pragma once

#include <exception>

namespace varnelle {

/// Thrown by a check that ends the whole command silently (after it has shown its message).
/// Each command entry point catches it; nothing after the check runs.
class CommandAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "command ended by a check"; }
};

} // namespace varnelle
