// A picture on the graphics card. Its pixels are read and uploaded when it is first drawn, and go when it goes.
#pragma once

#include "platform/Bitmap.h"

#include <filesystem>
#include <memory>

namespace mirrowen {

class Texture {
public:
    explicit Texture(Bitmap pixels);
    Texture(std::filesystem::path file, int width, int height); // throws MissingAsset if there is no such file
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }

    // Of all living textures, uploaded or not.
    static std::size_t totalBytes();

private:
    friend class Renderer;

    // `context` lives as long as OpenGL may be called; a texture that outlives it has nothing left to free.
    void bind(const std::shared_ptr<const void>& context, bool mipmapped);
    void upload();
    Bitmap takePixels();
    std::size_t bytes() const;

    int width_;
    int height_;
    Bitmap pixels_; // until they are uploaded
    std::filesystem::path file_;
    std::weak_ptr<const void> context_;
    unsigned name_ = 0;
    bool hasMipmaps_ = false; // most textures are never shown small enough to get them
};

} // namespace mirrowen
