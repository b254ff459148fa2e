#pragma once

#include <memory>

namespace forms {

template <auto release>
struct Releaser {
  void operator()(auto* handle) const { release(handle); }
};

// A handle of a C library or of the system, with the function that frees it.
template <typename Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

}  // namespace forms
