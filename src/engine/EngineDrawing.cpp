// How the engine draws: into the window, and into bitmaps.
#include "engine/EngineState.h"
#include "platform/Window.h"

#include <algorithm>
#include <cctype>

namespace mirrowen {

namespace {

// Rounds to the nearest pixel, since a scaled length may come out as 479.9999, which a plain cast
// would cut to 479.
int wholePixels(double length)
{
    return static_cast<int>(std::lround(length));
}

// The list is emptied afterwards, so that it keeps no texture alive.
Bitmap takePicture(Renderer& renderer, DrawList& list, Renderer::Backdrop backdrop)
{
    Bitmap picture = renderer.drawToBitmap(list, backdrop);
    list.reset();
    return picture;
}

} // namespace

// Only records the two layers in the draw list, the plain one last so that it lies on top. The
// callers then draw or count the list, and empty it.
void Engine::paintLayers(int width, int height)
{
    state_->drawList.reset(width, height, DrawList::Ground::Opaque);
    // Takes stage units to pixels: a picture of 960 x 1600 gives a scale of 2 each way. On a
    // screen of that size resize() has set the plain layer's scale to 0.5, so its children come
    // out pixel for pixel.
    Painter painter(state_->drawList, {.a = width / kStageWidth, .d = height / kStageHeight});
    painter.paint(stage());
    painter.paint(plain());
}

void Engine::render()
{
    const Window::Area area = window().screenArea();
    paintLayers(area.width, area.height);
    // The last argument is the gap beneath the area, as OpenGL counts rows from the bottom: a
    // drawable height of 1000 with y 50 and height 800 gives 150.
    state_->renderer.drawToWindow(state_->drawList, area.x, window().drawableHeight() - area.y - area.height);
    state_->drawList.reset();
}

std::size_t Engine::countDrawCalls()
{
    const Window::Area area = window().screenArea();
    paintLayers(area.width, area.height);
    const std::size_t count = state_->drawList.batches().size();
    state_->drawList.reset();
    return count;
}

Bitmap Engine::capture(const Node& node, const Rect& area, double pixelsPerUnit)
{
    state_->drawList.reset(wholePixels(area.width * pixelsPerUnit), wholePixels(area.height * pixelsPerUnit));
    // The area's corner is the pivot and goes to the picture's origin. At 2 pixels a unit, an area
    // {10, 20, 50, 30} gives 100 x 60 pixels, and the point (15, 25) lands on (10, 10).
    Painter(state_->drawList, Matrix::place({}, pixelsPerUnit, pixelsPerUnit, 0, {area.x, area.y})).paintInPlace(node);
    return takePicture(state_->renderer, state_->drawList, Renderer::Backdrop::Transparent);
}

Bitmap Engine::captureScreen()
{
    paintLayers(wholePixels(screenSize().width), wholePixels(screenSize().height));
    return takePicture(state_->renderer, state_->drawList, Renderer::Backdrop::Black);
}

Bitmap Engine::captureScreen(double pixelsPerUnit)
{
    paintLayers(wholePixels(kStageWidth * pixelsPerUnit), wholePixels(kStageHeight * pixelsPerUnit));
    return takePicture(state_->renderer, state_->drawList, Renderer::Backdrop::Black);
}

void Engine::saveOverdraw(bool on)
{
    state_->drawList.saveOverdraw(on);
}

const std::string& Engine::rendererDescription() const
{
    return state_->rendererDescription;
}

void Engine::overrideRendererDescription(std::string description)
{
    state_->rendererDescription = std::move(description);
}

// Only the description's letters are lowered, so kSoftware must stay in lower case. An empty
// description counts as hardware.
bool Engine::hardwareRendering() const
{
    constexpr std::string_view kSoftware = "software";
    const auto sameLetter = [](char shown, char wanted) {
        // tolower() is undefined for negative values, which a plain char may hold; hence the cast.
        return std::tolower(static_cast<unsigned char>(shown)) == wanted;
    };
    const std::string& description = rendererDescription();
    return std::search(description.begin(), description.end(), kSoftware.begin(), kSoftware.end(), sameLetter) ==
           description.end();
}

} // namespace mirrowen
