// What makes the bake incremental: results are kept under a digest of everything that went into them.
// Entries never go stale, so several checkouts can share one cache by setting MIRROWEN_BAKE_CACHE.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace mirrowen::bake {

std::string digest(std::string_view bytes);

class Cache {
public:
    explicit Cache(const std::filesystem::path& defaultFolder);

    // The bytes that `make` gives, which runs only for inputs not seen before. Safe to call from several threads.
    // `inputs` must cover all that the result depends on, including a version of the step that makes it.
    std::string fetch(std::string_view inputs, const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder_;
};

} // namespace mirrowen::bake
