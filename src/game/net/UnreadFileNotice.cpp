#include "game/net/UnreadFileNotice.h"

#include "game/main/Tr.h"

namespace mirrowen {

namespace {

constexpr TrText kTitle{"미로웬", "Mirrowen", "ミロウェン"};
constexpr TrText kText{
    "파일 {0}을(를) 읽을 수 없어 미로웬을 시작할 수 없습니다: {1}.\n"
    "모든 파일은 그대로 남아 있습니다. 디스크 문제나 파일 권한을 바로잡기 전에는 다시 시작해도 달라지지 않을 수 "
    "있습니다.",
    "Mirrowen cannot start, as its file {0} cannot be read: {1}.\n"
    "Every file is kept as it is. Until the disk or the file's permissions are put right, starting again may not help.",
    "ファイル {0} を読み込めないため、ミロウェンを起動できません: {1}。\n"
    "すべてのファイルはそのまま残っています。ディスクの問題やファイルの権限を直すまでは、起動し直しても変わらないこと"
    "があります。"};
// A device id that was read but cannot be understood: what it should hold, for a hand that changed it, and that no
// other id will do, as the server knows the account by it.
constexpr TrText kNotUnderstoodText{
    "파일 {0}의 내용을 해석할 수 없어 미로웬을 시작할 수 없습니다: 이 파일에는 숫자, 소문자 a~f, 하이픈(-)으로 된 "
    "36자의 기기 ID가 들어 있어야 합니다.\n"
    "모든 파일은 그대로 남아 있습니다. 서버는 이 ID로 계정을 알아보므로, 백업 등에서 파일에 ID를 되돌리면 다시 시작할 "
    "수 있습니다. 그때까지는 다시 시작해도 달라지지 않습니다.",
    "Mirrowen cannot start, as its file {0} cannot be understood: it should hold this device's id, 36 characters of "
    "digits, the small letters a to f and dashes.\n"
    "Every file is kept as it is. The server knows your account by that id, so the game starts again once the file "
    "holds it, from a backup say; until then, starting again will not help.",
    "ファイル {0} の内容を解釈できないため、ミロウェンを起動できません: このファイルには、数字、小文字の a〜f、"
    "ハイフン(-)からなる 36 文字のデバイス ID が入っているはずです。\n"
    "すべてのファイルはそのまま残っています。サーバーはこの ID でアカウントを見分けるため、"
    "バックアップなどからファイルに ID を戻せば、また起動できます。それまでは、起動し直しても変わりません。"};
constexpr TrText kInputOutput{"디스크 입출력 오류", "the disk reports an input/output error",
                              "ディスクの入出力エラーです"};
constexpr TrText kPermission{"읽기 권한이 없습니다", "permission to read it is refused", "読み込む権限がありません"};
// What our own reader answers for a folder, for something that is not a plain file, and for one too large to be a save.
constexpr TrText kFolder{"그 자리에 파일 대신 폴더가 있습니다", "a folder stands in its place",
                         "ファイルの代わりにフォルダがあります"};
constexpr TrText kNotAFile{"일반 파일이 아닙니다", "it is not a plain file", "通常のファイルではありません"};
constexpr TrText kTooLarge{"저장 파일이라기에는 너무 큽니다", "it is far larger than a save can be",
                           "セーブファイルにしては大きすぎます"};

// The server's store is opened to be written as well, in a folder of its own.
constexpr TrText kStoreText{
    "미로웬 서버의 저장 파일 {0}을(를) 열 수 없어 미로웬을 시작할 수 없습니다: {1}.\n"
    "모든 파일은 그대로 남아 있습니다. 디스크 문제나 파일 권한을 바로잡기 전에는 다시 시작해도 달라지지 않을 수 "
    "있습니다.",
    "Mirrowen cannot start, as its server's store {0} cannot be opened: {1}.\n"
    "Every file is kept as it is. Until the disk or the file's permissions are put right, starting again may not help.",
    "ミロウェンのサーバーの保存ファイル {0} を開けないため、ミロウェンを起動できません: {1}。\n"
    "すべてのファイルはそのまま残っています。ディスクの問題やファイルの権限を直すまでは、起動し直しても変わらないこと"
    "があります。"};
constexpr TrText kStorePermission{"읽기나 쓰기 권한이 없습니다", "permission to read or write it is refused",
                                  "読み書きする権限がありません"};
constexpr TrText kFileForFolder{"그 자리에 폴더 대신 파일이 있습니다", "a file stands in the folder's place",
                                "フォルダの代わりにファイルがあります"};
constexpr TrText kDiskFull{"디스크가 가득 찼습니다", "the disk is full", "ディスクがいっぱいです"};
constexpr TrText kReadOnlyDisk{"읽기 전용 디스크입니다", "the disk is read-only", "読み取り専用のディスクです"};
constexpr TrText kNotAStore{"손상되었거나 서버의 저장 파일이 아닙니다", "it is damaged, or is no store of the server",
                            "壊れているか、サーバーの保存ファイルではありません"};
constexpr TrText kOtherVersion{"다른 버전의 서버가 쓴 파일입니다", "it was written by another version of the server",
                               "別のバージョンのサーバーが書いたファイルです"};

std::string_view inLang(const TrText& text, Lang lang)
{
    return lang == Lang::Ko ? text.ko : lang == Lang::Ja ? text.ja : text.en;
}

std::string reasonOf(const std::error_code& reason, Lang lang)
{
    if (reason == std::errc::io_error)
        return std::string(inLang(kInputOutput, lang));
    if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted)
        return std::string(inLang(kPermission, lang));
    if (reason == std::errc::is_a_directory)
        return std::string(inLang(kFolder, lang));
    if (reason == std::errc::invalid_argument)
        return std::string(inLang(kNotAFile, lang));
    if (reason == std::errc::file_too_large)
        return std::string(inLang(kTooLarge, lang));
    return reason.message();
}

} // namespace

UnreadFileNotice unreadFileNotice(const UnreadFile& file, std::string_view place)
{
    if (file.reason == notUnderstood())
        return {kTitle.str(), kNotUnderstoodText.format(place)};
    return {kTitle.str(), kText.format(place, reasonOf(file.reason, MainConfig::LANG))};
}

UnreadFileNotice unopenedStoreNotice(std::string_view localeName, std::string_view place, const std::error_code& reason,
                                     BrokenStore broken, std::string_view fault)
{
    const Lang lang = langForLocale(localeName);
    std::string said;
    if (!reason && broken == BrokenStore::NotAStore)
        said = inLang(kNotAStore, lang);
    else if (!reason && broken == BrokenStore::OtherVersion)
        said = inLang(kOtherVersion, lang);
    else if (!reason)
        said = fault;
    else if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted)
        said = inLang(kStorePermission, lang);
    else if (reason == std::errc::not_a_directory)
        said = inLang(kFileForFolder, lang);
    else if (reason == std::errc::no_space_on_device)
        said = inLang(kDiskFull, lang);
    else if (reason == std::errc::read_only_file_system)
        said = inLang(kReadOnlyDisk, lang);
    else
        said = reasonOf(reason, lang);
    return {std::string(inLang(kTitle, lang)), fmt::format(fmt::runtime(inLang(kStoreText, lang)), place, said)};
}

} // namespace mirrowen
