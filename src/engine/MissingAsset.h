// A frame, skeleton, animation or file that the game asked for and the bake did not make: a defect of the build.
#pragma once

#include <stdexcept>
#include <string>

namespace mirrowen {

class MissingAsset : public std::runtime_error {
public:
    explicit MissingAsset(const std::string& what) : std::runtime_error("missing asset: " + what) {}
};

} // namespace mirrowen
