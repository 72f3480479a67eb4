// Cuts a fuzz input into the pieces that a target needs: a selector byte, then parts separated by a NUL byte.
#pragma once

#include "fuzz/FuzzTargets.h"

#include <string_view>
#include <vector>

namespace mirrowen::fuzz {

class FuzzInput {
public:
    explicit FuzzInput(Bytes input) : rest_(reinterpret_cast<const char*>(input.data()), input.size()) {}

    // The first byte, or 0 for an empty input.
    std::uint8_t takeByte();

    // What is left, cut at each NUL byte. A NUL in the middle of a value is thus never seen, which no text needs.
    std::vector<std::string_view> takeParts();

    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

} // namespace mirrowen::fuzz
