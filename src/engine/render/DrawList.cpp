#include "engine/render/DrawList.h"

namespace mirrowen {

void DrawList::reset(int width, int height)
{
    width_ = width;
    height_ = height;
    vertices_.clear();
    batches_.clear();
}

void DrawList::add(const std::shared_ptr<Texture>& texture, const Style& style, std::span<const Vertex> triangles,
                   bool shrunk)
{
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().style != style)
        batches_.push_back({texture, style, static_cast<int>(vertices_.size())});
    batches_.back().count += static_cast<int>(triangles.size());
    batches_.back().shrunk |= shrunk;
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

} // namespace mirrowen
