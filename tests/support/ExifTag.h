// Marks a JPEG file with the way the camera was held.
#pragma once

#include <string>

namespace mirrowen::test {

inline std::string withOrientation(std::string jpeg, char orientation)
{
    using namespace std::string_literals;
    const auto exif = "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0"s + orientation + "\0\0\0\0\0\0"s;
    return jpeg.insert(2, "\xff\xe1\0"s + static_cast<char>(exif.size() + 2) + exif);
}

} // namespace mirrowen::test
