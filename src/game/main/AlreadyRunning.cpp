#include "game/main/AlreadyRunning.h"

#include "game/main/MainConfig.h"
#include "game/main/Tr.h"

namespace mirrowen {

namespace {

constexpr TrText kTitle{"미로웬", "Mirrowen", "ミロウェン"};
constexpr TrText kText{"미로웬이 이미 이 데이터 폴더로 실행 중입니다.\n{}",
                       "Mirrowen is already running with this data folder:\n{}",
                       "ミロウェンはすでにこのデータフォルダで起動しています。\n{}"};

} // namespace

AlreadyRunning alreadyRunning(std::string_view localeName, const std::filesystem::path& dataFolder)
{
    // The game has not chosen its language yet, and does so when it starts; this copy never will.
    const Lang lang = langForLocale(localeName);
    const auto inLang = [lang](const TrText& text) {
        return lang == Lang::Ko ? text.ko : lang == Lang::Ja ? text.ja : text.en;
    };
    return {std::string(inLang(kTitle)), fmt::format(fmt::runtime(inLang(kText)), dataFolder.string())};
}

} // namespace mirrowen
