// SaveMgr: saving screenshots and handing them to the share sheet. These texts exist in Korean and English only.
#include "game/gameManager/SaveMgr.h"
#include "game/main/Tr.h"
#include "game/views/ContactMgrView.h"
#include "game/views/Views.h"
#include "platform/Bitmap.h"
#include "platform/Desktop.h"
#include "platform/Device.h"

namespace mirrowen {
namespace {

// The placeholder takes the full path of the written picture.
constexpr TrText kSaved{"파일 저장 성공! {}", "File saved! {}", "File saved! {}"};
// Only the Korean text has a place for the file name that saveFile passes; the other two leave it
// out.
constexpr TrText kNotSaved{"파일 저장 실패! {}", "File save failed!", "File save failed!"};
constexpr TrText kShareTitle{"공유", "SHARE", "SHARE"};
constexpr TrText kShareSubject{"마이 미로웬! ", "My Mirrowen! ", "My Mirrowen! "};

} // namespace

// The picture is encoded and written even without a contact view, which is needed only for the
// toast and the media scan.
std::string SaveMgr::saveFile(const Bitmap& picture) const
{
    const auto fileName = fmt::format("{}.png", device().clock.epochMillis());
    const auto path = device().desktop.savePicture(fileName, picture.encodePng());
    if (auto* contact = views().contactMgr.get()) {
        contact->toastMsg(path ? kSaved.format(path->string()) : kNotSaved.format(fileName));
        // Only a written picture has a path to scan.
        if (path)
            contact->mediaScan(path->string());
    }
    return path ? path->string() : "";
}

// The share sheet is given a path, so the picture is saved first. Sharing therefore also leaves a
// saved picture and shows its toast, and a failed save ends here with that toast alone.
void SaveMgr::shareImage(const Bitmap& picture, std::string_view text) const
{
    const auto path = saveFile(picture);
    if (auto* contact = views().contactMgr.get(); contact && !path.empty())
        contact->shareImage(path, kShareTitle.str(), kShareSubject.str(), text);
}

void SaveMgr::shareTxt(std::string_view text) const
{
    if (auto* contact = views().contactMgr.get())
        contact->shareTxt(kShareTitle.str(), kShareSubject.str(), text);
}

} // namespace mirrowen
