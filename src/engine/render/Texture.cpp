#include "engine/render/Texture.h"

#include "engine/MissingAsset.h"
#include "platform/Alpha.h"
#include "platform/Files.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <future>
#include <iterator>
#include <utility>

namespace mirrowen {

namespace {

std::size_t livingBytes = 0;

// Texture coordinates are fractions, so a picture too large for the card is simply drawn from a smaller copy.
void shrinkToFitCard(Bitmap& pixels)
{
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (pixels.width() > limit || pixels.height() > limit)
        pixels = pixels.resized(std::min(pixels.width(), limit), std::min(pixels.height(), limit));
}

} // namespace

Texture::Texture(Bitmap pixels) : width_(pixels.width()), height_(pixels.height()), pixels_(std::move(pixels))
{
    premultiplyAlpha(pixels_);
    livingBytes += bytes();
}

Texture::Texture(std::filesystem::path file, int width, int height)
    : width_(width), height_(height), file_(std::move(file))
{
    if (std::error_code error; !std::filesystem::is_regular_file(file_, error))
        throw MissingAsset(file_.string());
    livingBytes += bytes();
}

Texture::~Texture()
{
    livingBytes -= bytes();
    if (!context_.expired())
        glDeleteTextures(1, &name_);
}

std::size_t Texture::totalBytes()
{
    return livingBytes;
}

std::size_t Texture::bytes() const
{
    return sizeof(Bitmap::Pixel) * width_ * height_;
}

// The largest begins first and is uploaded last, so that the small ones do not wait for it, nor hold their pixels.
void Texture::uploadTogether(std::span<Texture* const> textures, const std::shared_ptr<const void>& context)
{
    std::vector<Texture*> unread;
    std::ranges::copy_if(textures, std::back_inserter(unread), &Texture::awaitsReading);
    std::ranges::sort(unread, std::greater(),
                      [](const Texture* texture) { return std::pair(texture->bytes(), texture); });
    unread.erase(std::unique(unread.begin(), unread.end()), unread.end());

    std::vector<std::future<Bitmap>> reading;
    reading.reserve(unread.size());
    for (const Texture* texture : unread)
        reading.push_back(std::async(std::launch::async, &Texture::readPixels, texture));
    for (std::size_t i = unread.size(); i-- > 0;) {
        unread[i]->pixels_ = reading[i].get();
        unread[i]->upload(context);
    }
}

bool Texture::awaitsReading() const
{
    return !file_.empty() && pixels_.width() == 0 && context_.expired();
}

Bitmap Texture::readPixels() const
{
    auto decoded = Bitmap::decode(readFile(file_).value_or(""));
    if (!decoded)
        throw MissingAsset(file_.string());
    premultiplyAlpha(*decoded);
    return std::move(*decoded);
}

void Texture::bind(const std::shared_ptr<const void>& context, bool mipmapped)
{
    if (context_.expired()) {
        wantsMipmaps_ |= mipmapped;
        upload(context);
    }
    glBindTexture(GL_TEXTURE_2D, name_);
    if (mipmapped && !std::exchange(hasMipmaps_, true))
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Texture::upload(const std::shared_ptr<const void>& context)
{
    Bitmap pixels = awaitsReading() ? readPixels() : std::exchange(pixels_, {});
    shrinkToFitCard(pixels);
    hasMipmaps_ = false;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Before the pixels: a driver may size its storage by the filter, and keep room for mipmaps that never come.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, wantsMipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    if (wantsMipmaps_)
        uploadMipmaps(std::move(pixels));
    context_ = context;
}

// A software renderer makes mipmaps several times more slowly than this, which halves the picture while it has it.
void Texture::uploadMipmaps(Bitmap pixels)
{
    for (GLint level = 1; pixels.width() > 1 || pixels.height() > 1; ++level) {
        pixels = halvedPremultiplied(pixels);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    }
    hasMipmaps_ = true;
}

} // namespace mirrowen
