/*
 * Draws a DrawList with OpenGL ES 2, into a window or a bitmap. Both ways lead to draw(), which
 * clears, uploads new textures and all the vertices, then issues one call for each batch within
 * its clip. They differ in the matrix that takes the list's pixels to the target's, whose rows
 * OpenGL counts from the bottom. The vertex buffer and its layout are bound once, in the
 * constructor, and relied on from then on.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Texture.h"
#include "platform/Alpha.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <stdexcept>

namespace mirrowen {

namespace {

using Vertex = DrawList::Vertex;

// While it lives, drawing goes to a picture of its own.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height)
    {
        // Remembered so that the destructor can give drawing back to whatever was bound, which
        // need not be the window.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }

    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    ~OffscreenTarget()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, previous_);
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }

private:
    GLint previous_ = 0;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

std::string_view driverText(GLenum name)
{
    // A null answer, as glGetString() gives on an error, counts as empty.
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// OpenGL ES 2 by itself has mipmaps only for sides that are powers of two.
bool mipmapsAnySize()
{
    return driverText(GL_EXTENSIONS).find("GL_OES_texture_npot") != std::string_view::npos;
}

void describeAttribute(Shader::Attribute attribute, int components, GLenum type, std::size_t offset)
{
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
    glEnableVertexAttribArray(attribute);
    // GL takes an offset into the bound buffer in the place of a pointer.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

void setArea(void (*glSetter)(GLint, GLint, GLsizei, GLsizei), const Rect& area)
{
    glSetter(static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
             static_cast<int>(area.height));
}

} // namespace

Renderer::Renderer() : context_(std::make_shared<bool>()), canMipmap_(mipmapsAnySize())
{
    glGenBuffers(1, &vertexBuffer_);
    // Attribute pointers refer to the buffer bound when they are set, so this comes first. draw()
    // fills that buffer without binding it again.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(Shader::kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(Shader::kTexturePoint, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(Shader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &vertexBuffer_);
}

std::string Renderer::description()
{
    return std::string(driverText(GL_RENDERER));
}

void Renderer::drawToWindow(const DrawList& list, int left, int bottom)
{
    // Flips the rows: with `bottom` 10 and a height of 100, y = 0 goes to 110 and y = 100 to 10.
    draw(list, {.d = -1, .tx = static_cast<double>(left), .ty = static_cast<double>(bottom + list.height())},
         Backdrop::Black);
}

Bitmap Renderer::drawToBitmap(const DrawList& list, Backdrop backdrop)
{
    if (list.width() <= 0 || list.height() <= 0)
        return {};
    const OffscreenTarget target(list.width(), list.height());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("OpenGL cannot draw a picture of this size");

    // Upside down for OpenGL, so that the rows are read back top first.
    draw(list, {}, backdrop);
    Bitmap picture(list.width(), list.height());
    glReadPixels(0, 0, list.width(), list.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
    // Blending leaves colours multiplied by alpha. Over black, alpha stays at 1 and there is
    // nothing to undo.
    if (backdrop == Backdrop::Transparent)
        straightenAlpha(picture);
    return picture;
}

void Renderer::draw(const DrawList& list, const Matrix& toTarget, Backdrop backdrop)
{
    // glClear() obeys the scissor box, which an earlier draw leaves on its last batch's clip.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, backdrop == Backdrop::Black ? 1 : 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (list.batches().empty())
        return;

    uploadNewTextures(list);
    const Rect whole{0, 0, static_cast<double>(list.width()), static_cast<double>(list.height())};
    // The viewport sets the position, so only the direction matters here: with d = -1, y = 0 goes
    // to 1 and y = height to -1; with d = 1 it is the other way round.
    const Matrix projection{.a = 2 / whole.width, .d = 2 * toTarget.d / whole.height, .tx = -1, .ty = -toTarget.d};
    setArea(glViewport, toTarget.enclose(whole));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(Vertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.batches()) {
        setArea(glScissor, toTarget.enclose(batch.style.clip));
        drawBatch(batch, projection);
    }
}

// A frame that has nothing to upload allocates nothing here.
void Renderer::uploadNewTextures(const DrawList& list) const
{
    const auto isNew = [](const DrawList::Batch& batch) { return batch.texture && batch.texture->awaitsReading(); };
    if (std::ranges::none_of(list.batches(), isNew))
        return;
    std::vector<Texture*> fresh;
    for (const DrawList::Batch& batch : list.batches()) {
        if (isNew(batch)) {
            // Gathered over all batches before the upload, so one shrunk use is enough to ask for
            // mipmaps.
            batch.texture->wantsMipmaps_ |= batch.shrunk && canMipmap_;
            fresh.push_back(batch.texture.get());
        }
    }
    Texture::uploadTogether(fresh, context_);
}

void Renderer::drawBatch(const DrawList::Batch& batch, const Matrix& projection)
{
    const Shader::Features features{.textured = batch.texture != nullptr,
                                    .mipmapped = batch.shrunk && canMipmap_,
                                    .filtered = batch.style.filter != Filter{}};
    // A shader is made when its set of features first turns up, and reused after that.
    shaders_.try_emplace(features, features).first->second.use(projection, batch.style.filter);
    if (batch.texture)
        batch.texture->bind(context_, features.mipmapped);
    // Colours are premultiplied, hence GL_ONE for the source. Adding keeps the whole of what is
    // beneath.
    glBlendFunc(GL_ONE, batch.style.blend == Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
}

} // namespace mirrowen
