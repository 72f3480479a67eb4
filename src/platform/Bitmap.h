// A picture in memory: rows of RGBA bytes with straight alpha, top row first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen {

class Bitmap {
public:
    struct Pixel {
        std::uint8_t r, g, b, a;
        bool operator==(const Pixel&) const = default;
    };

    // Room for any phone's photo: a picture's file that is larger is not read, nor served by the game's server.
    static constexpr std::uintmax_t kMostFileBytes = 64 << 20;

    Bitmap() = default;
    Bitmap(int width, int height); // transparent

    // PNG or JPEG. Nothing for anything else, for broken data and for an enormous picture.
    static std::optional<Bitmap> decode(std::string_view bytes);

    // The same, then turned upright as the photo's orientation tag says. A broken tag counts as none.
    static std::optional<Bitmap> decodeUpright(std::string_view bytes);

    std::string encodePng() const;

    // The area must lie inside the picture.
    Bitmap cropped(int x, int y, int width, int height) const;
    Bitmap resized(int width, int height) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

private:
    static std::optional<Bitmap> decodePng(std::string_view bytes);

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace mirrowen
