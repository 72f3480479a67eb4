/*
 * Turns a failed read of a file, or a failed opening of the server's store, into a title and a
 * text in Korean, English or Japanese. The reason is first matched to a phrase and an advice, and
 * both are then set into a sentence with the file's place. The store's notice tries its own
 * reasons first and leaves the others to those of reading a file. A reason without a phrase is
 * told in the words that came with it, whatever their language.
 */
#include "game/net/UnreadFileNotice.h"

#include "game/main/Tr.h"

namespace mirrowen {

namespace {

constexpr TrText kTitle{"미로웬", "Mirrowen", "ミロウェン"};
// {0} is the file's place, {1} the reason and {2} the advice. All three languages must keep to
// these slots, as one call with the same three arguments fills whichever is chosen. The Korean
// particle is written in both its forms because the place may end in a vowel or a consonant.
constexpr TrText kText{"파일 {0}을(를) 읽을 수 없어 미로웬을 시작할 수 없습니다: {1}.\n"
                       "모든 파일은 그대로 남아 있습니다. {2}",
                       "Mirrowen cannot start, as its file {0} cannot be read: {1}.\nEvery file is kept as it is. {2}",
                       "ファイル {0} を読み込めないため、ミロウェンを起動できません: {1}。\n"
                       "すべてのファイルはそのまま残っています。{2}"};
// A device id that was read but cannot be understood. Its reason says what the file should hold, for a hand that
// changed it, and its advice that no other id will do, as the server knows the account by it.
constexpr TrText kNotUnderstoodText{"파일 {0}의 내용을 해석할 수 없어 미로웬을 시작할 수 없습니다: {1}.\n"
                                    "모든 파일은 그대로 남아 있습니다. {2}",
                                    "Mirrowen cannot start, as its file {0} cannot be understood: {1}.\n"
                                    "Every file is kept as it is. {2}",
                                    "ファイル {0} の内容を解釈できないため、ミロウェンを起動できません: {1}。\n"
                                    "すべてのファイルはそのまま残っています。{2}"};
// The reasons stand inside a sentence, after its colon. They therefore carry no full stop, which
// the sentence adds itself, and the English ones begin with a small letter.
constexpr TrText kInputOutput{"디스크 입출력 오류", "the disk reports an input/output error",
                              "ディスクの入出力エラーです"};
constexpr TrText kPermission{"읽기 권한이 없습니다", "permission to read it is refused", "読み込む権限がありません"};
// What our own reader answers for a folder, for something that is not a plain file, and for one too large to be a save.
constexpr TrText kFolder{"그 자리에 파일 대신 폴더가 있습니다", "a folder stands in its place",
                         "ファイルの代わりにフォルダがあります"};
constexpr TrText kNotAFile{"일반 파일이 아닙니다", "it is not a plain file", "通常のファイルではありません"};
constexpr TrText kTooLarge{"저장 파일이라기에는 너무 큽니다", "it is far larger than a save can be",
                           "セーブファイルにしては大きすぎます"};
constexpr TrText kNotAnId{
    "이 파일에는 숫자, 소문자 a~f, 하이픈(-)으로 된 36자의 기기 ID가 들어 있어야 합니다",
    "it should hold this device's id, 36 characters of digits, the small letters a to f and dashes",
    "このファイルには、数字、小文字の a〜f、ハイフン(-)からなる 36 文字のデバイス ID が入っているはずです"};

// The server's store is opened to be written as well, in a folder of its own.
constexpr TrText kStoreText{
    "미로웬 서버의 저장 파일 {0}을(를) 열 수 없어 미로웬을 시작할 수 없습니다: {1}.\n"
    "모든 파일은 그대로 남아 있습니다. {2}",
    "Mirrowen cannot start, as its server's store {0} cannot be opened: {1}.\nEvery file is kept as it is. {2}",
    "ミロウェンのサーバーの保存ファイル {0} を開けないため、ミロウェンを起動できません: {1}。\n"
    "すべてのファイルはそのまま残っています。{2}"};
// Takes the place of kPermission for the store, where a refusal to write is as fatal as a refusal
// to read.
constexpr TrText kStorePermission{"읽기나 쓰기 권한이 없습니다", "permission to read or write it is refused",
                                  "読み書きする権限がありません"};
// The reverse of kFolder: a part of the path that should be a folder is a file.
constexpr TrText kFileForFolder{"그 자리에 폴더 대신 파일이 있습니다", "a file stands in the folder's place",
                                "フォルダの代わりにファイルがあります"};
constexpr TrText kDiskFull{"디스크가 가득 찼습니다", "the disk is full", "ディスクがいっぱいです"};
constexpr TrText kReadOnlyDisk{"읽기 전용 디스크입니다", "the disk is read-only", "読み取り専用のディスクです"};
constexpr TrText kNotAStore{"손상되었거나 서버의 저장 파일이 아닙니다", "it is damaged, or is no store of the server",
                            "壊れているか、サーバーの保存ファイルではありません"};
constexpr TrText kOtherVersion{"다른 버전의 서버가 쓴 파일입니다", "it was written by another version of the server",
                               "別のバージョンのサーバーが書いたファイルです"};

// What the player can do about each reason, after the word that every file is kept.
constexpr TrText kAdviseDisk{"디스크 문제를 바로잡기 전에는 다시 시작해도 달라지지 않을 수 있습니다.",
                             "Until the disk is put right, starting again may not help.",
                             "ディスクの問題を直すまでは、起動し直しても変わらないことがあります。"};
constexpr TrText kAdvisePermission{"파일의 권한을 바로잡은 뒤 다시 시작해 주세요.",
                                   "Put the file's permissions right, then start again.",
                                   "ファイルの権限を直してから、起動し直してください。"};
// Names the folder as well, since either one's permissions can be what stops the store from
// opening.
constexpr TrText kAdviseStorePermission{"파일과 그 폴더의 권한을 바로잡은 뒤 다시 시작해 주세요.",
                                        "Put the permissions of the file and its folder right, then start again.",
                                        "ファイルとそのフォルダの権限を直してから、起動し直してください。"};
constexpr TrText kAdviseMoveFolder{"그 폴더를 다른 곳으로 옮긴 뒤 다시 시작해 주세요.",
                                   "Move that folder elsewhere, then start again.",
                                   "そのフォルダを別の場所に移してから、起動し直してください。"};
constexpr TrText kAdviseMoveFile{"그 파일을 다른 곳으로 옮긴 뒤 다시 시작해 주세요.",
                                 "Move that file elsewhere, then start again.",
                                 "そのファイルを別の場所に移してから、起動し直してください。"};
constexpr TrText kAdviseTooLarge{"파일을 바로잡거나 다른 곳으로 옮기기 전에는 다시 시작해도 달라지지 않을 수 있습니다.",
                                 "Until the file is put right or moved elsewhere, starting again may not help.",
                                 "ファイルを直すか別の場所に移すまでは、起動し直しても変わらないことがあります。"};
constexpr TrText kAdviseRoom{"디스크에 빈 공간을 만든 뒤 다시 시작해 주세요.",
                             "Make room on the disk, then start again.",
                             "ディスクに空きを作ってから、起動し直してください。"};
constexpr TrText kAdviseWritable{"디스크에 쓸 수 있게 한 뒤 다시 시작해 주세요.",
                                 "Make the disk writable, then start again.",
                                 "ディスクに書き込めるようにしてから、起動し直してください。"};
constexpr TrText kAdviseSoundCopy{"손상되지 않은 사본이 있다면 그것으로 바꾼 뒤 다시 시작해 주세요.",
                                  "If you have a sound copy of it, put that in its place, then start again.",
                                  "壊れていないコピーがあれば、それと入れ替えてから起動し直してください。"};
constexpr TrText kAdviseVersion{"이 파일을 쓴 버전의 미로웬으로 시작해 주세요.",
                                "Start the version of Mirrowen that wrote it instead.",
                                "このファイルを書いたバージョンのミロウェンで起動してください。"};
constexpr TrText kAdviseIdBack{
    "서버는 이 ID로 계정을 알아보므로, 백업 등에서 파일에 ID를 되돌리면 다시 시작할 수 있습니다. "
    "그때까지는 다시 시작해도 달라지지 않습니다.",
    "The server knows your account by that id, so the game starts again once the file holds it, from a backup say; "
    "until then, starting again will not help.",
    "サーバーはこの ID でアカウントを見分けるため、バックアップなどからファイルに ID を戻せば、また起動できます。"
    "それまでは、起動し直しても変わりません。"};
// Goes with reasons that have no phrase here, so it leaves open whether the disk or the file is to
// blame.
constexpr TrText kAdviseAnything{"디스크나 파일 문제를 바로잡기 전에는 다시 시작해도 달라지지 않을 수 있습니다.",
                                 "Until the disk or the file is put right, starting again may not help.",
                                 "ディスクやファイルの問題を直すまでは、起動し直しても変わらないことがあります。"};

// A reason in the player's words, and what to do about it.
struct Said {
    // A pointer, so that null can say there is no phrase, while the reference below makes an
    // advice compulsory. Both refer to the constants above, which last for the whole run, so a
    // Said can be returned by value without dangling.
    const TrText* reason; // none for the system's own words
    const TrText& advice;
};

std::string_view inLang(const TrText& text, Lang lang)
{
    // English serves for any language other than Korean and Japanese.
    return lang == Lang::Ko ? text.ko : lang == Lang::Ja ? text.ja : text.en;
}

// The reasons of reading a file. The server's store has some more of its own.
Said saidOf(const std::error_code& reason)
{
    // std::errc names portable conditions, so these comparisons hold whatever number the platform
    // gives the error. A missing file, for example, matches none of them and reaches the last
    // line.
    if (reason == std::errc::io_error)
        return {&kInputOutput, kAdviseDisk};
    // Systems report refused access under either of two codes, and the player can do the same
    // about both.
    if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted)
        return {&kPermission, kAdvisePermission};
    if (reason == std::errc::is_a_directory)
        return {&kFolder, kAdviseMoveFolder};
    // Here this code has the narrow meaning that the path leads to something other than a plain
    // file, not its usual one of a bad argument.
    if (reason == std::errc::invalid_argument)
        return {&kNotAFile, kAdviseMoveFile};
    if (reason == std::errc::file_too_large)
        return {&kTooLarge, kAdviseTooLarge};
    if (reason == notUnderstood()) // which only the device's id answers
        return {&kNotAnId, kAdviseIdBack};
    // The null phrase makes the caller fall back on the error's own message.
    return {nullptr, kAdviseAnything};
}

Said storeSaidOf(const std::error_code& reason, BrokenStore broken)
{
    // An error code that tests false means that the system gave no reason. Only then does `broken`
    // count: where both are given, the system's reason wins.
    if (!reason && broken == BrokenStore::NotAStore)
        return {&kNotAStore, kAdviseSoundCopy};
    if (!reason && broken == BrokenStore::OtherVersion)
        return {&kOtherVersion, kAdviseVersion};
    // With neither a reason nor a known kind of damage, the null phrase leads the caller to the
    // store's own fault.
    if (!reason)
        return {nullptr, kAdviseAnything};
    // This has to come before saidOf(), which knows the same two codes but would speak of reading
    // alone and leave the folder out of its advice.
    if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted)
        return {&kStorePermission, kAdviseStorePermission};
    if (reason == std::errc::not_a_directory)
        return {&kFileForFolder, kAdviseMoveFile};
    if (reason == std::errc::no_space_on_device)
        return {&kDiskFull, kAdviseRoom};
    if (reason == std::errc::read_only_file_system)
        return {&kReadOnlyDisk, kAdviseWritable};
    // What is left, such as a disk error or a folder in the file's place, reads the same for a
    // store as for any other file.
    return saidOf(reason);
}

} // namespace

UnreadFileNotice unreadFileNotice(const UnreadFile& file, std::string_view place)
{
    // Reads the language the game has set, whereas the store's notice below has to work it out
    // from a locale.
    const Lang lang = MainConfig::LANG;
    const Said said = saidOf(file.reason);
    // The phrase is a view of constant text and the message a temporary string, so the result is a
    // string that owns its text in either case. A refused permission in English reads "cannot be
    // read: permission to read it is refused.", and ends with the advice to put the permissions
    // right.
    const std::string reason = said.reason ? std::string(inLang(*said.reason, lang)) : file.reason.message();
    // A file that is not understood was read well enough, so saying that it cannot be read would
    // be untrue and would point the player at the disk.
    const TrText& text = file.reason == notUnderstood() ? kNotUnderstoodText : kText;
    // fmt::runtime is needed because the pattern is picked while the game runs, which gives up the
    // check at compile time: a slot beyond {2} in a translation would build, then throw here.
    return {std::string(inLang(kTitle, lang)),
            fmt::format(fmt::runtime(inLang(text, lang)), place, reason, inLang(said.advice, lang))};
}

UnreadFileNotice unopenedStoreNotice(std::string_view localeName, std::string_view place, const std::error_code& reason,
                                     BrokenStore broken, std::string_view fault)
{
    const Lang lang = langForLocale(localeName);
    const Said said = storeSaidOf(reason, broken);
    // Three sources in falling order: our phrase, the system's message, the store's fault. With no
    // system reason, NotAStore gives the phrase about damage and `fault` goes unused, while
    // BrokenStore::No shows `fault` beside the general advice.
    const std::string why = said.reason ? std::string(inLang(*said.reason, lang))
                            : reason    ? reason.message()
                                        : std::string(fault);
    return {std::string(inLang(kTitle, lang)),
            fmt::format(fmt::runtime(inLang(kStoreText, lang)), place, why, inLang(said.advice, lang))};
}

} // namespace mirrowen
