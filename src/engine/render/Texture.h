// A picture on the graphics card. Its pixels are read and uploaded when it is first drawn, and go when it goes.
#pragma once

#include "platform/Bitmap.h"

#include <filesystem>
#include <memory>
#include <span>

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

    // Reads the files of those still to be uploaded side by side, each on a thread of its own, and uploads each as
    // it is read. A screen's first frame may need several large atlases, and reading them one after another keeps
    // the player waiting.
    static void uploadTogether(std::span<Texture* const> textures, const std::shared_ptr<const void>& context);
    void upload(const std::shared_ptr<const void>& context);
    void uploadMipmaps(Bitmap pixels);
    bool awaitsReading() const;
    Bitmap readPixels() const; // on any thread
    std::size_t bytes() const;

    int width_;
    int height_;
    Bitmap pixels_; // premultiplied, until they are uploaded
    std::filesystem::path file_;
    std::weak_ptr<const void> context_;
    unsigned name_ = 0;
    bool hasMipmaps_ = false;   // most textures are never shown small enough to get them
    bool wantsMipmaps_ = false; // it is shown small in the frame that uploads it
};

} // namespace mirrowen
