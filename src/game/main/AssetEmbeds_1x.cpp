#include "game/main/AssetEmbeds_1x.h"

#include "platform/Device.h"

namespace mirrowen {

std::filesystem::path AssetEmbeds_1x::xml(std::string_view name)
{
    return (device().assetFolder / name).concat(".xml");
}

std::filesystem::path AssetEmbeds_1x::picture(std::string_view name)
{
    return (device().assetFolder / name).concat(".png");
}

std::filesystem::path AssetEmbeds_1x::sound(std::string_view name)
{
    return (device().assetFolder / "sound" / name).concat(".ogg");
}

} // namespace mirrowen
