// Draws a DrawList with OpenGL ES 2, into the window or into a bitmap. It needs a current context for all its life.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"
#include "platform/Bitmap.h"

#include <map>
#include <string>

namespace mirrowen {

class Renderer {
public:
    enum class Backdrop { Black, Transparent };

    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    static std::string description();

    // The picture's bottom left corner goes that many pixels from the window's. The rest of the window is black.
    void drawToWindow(const DrawList& list, int left, int bottom);

    Bitmap drawToBitmap(const DrawList& list, Backdrop backdrop);

private:
    // `toTarget` takes the list's pixels to OpenGL's, whose rows count from the bottom.
    void draw(const DrawList& list, const Matrix& toTarget, Backdrop backdrop);
    void drawBatch(const DrawList::Batch& batch, const Matrix& projection);
    void uploadNewTextures(const DrawList& list) const;

    std::shared_ptr<const void> context_; // textures watch it
    bool canMipmap_;
    unsigned vertexBuffer_ = 0;
    std::map<Shader::Features, Shader> shaders_; // each is built when first needed
};

} // namespace mirrowen
