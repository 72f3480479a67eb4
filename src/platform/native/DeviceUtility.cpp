#include "platform/native/DeviceUtility.h"

#include "platform/Desktop.h"
#include "platform/Device.h"
#include "platform/native/StandIns.h"

namespace mirrowen {

namespace {

// The cover plays the share sheet's part: the game learns that the player has shared by being activated again.
void share(std::string title, std::string_view text, const std::optional<std::filesystem::path>& picture)
{
    using Kind = StandInCover::Kind;
    device().desktop.share(text, picture);
    standIns().open({.kind = picture ? Kind::SharedPicture : Kind::SharedText, .title = std::move(title)});
}

void toast(std::string_view text)
{
    if (const auto& presenter = standIns().presenter)
        presenter->showToast(text);
}

} // namespace

NativeValue DeviceUtility::call(std::string_view name, const NativeArguments& arguments)
{
    if (name == "getContactsSimple")
        return std::vector<std::string>{};
    if (name == "getMyPhoneNumber" || name == "getDeviceId")
        return std::string{};
    if (name == "GetDp" || name == "GetWDp")
        return 0;
    if (name == "isRunningApp" || name == "isInstalledApp" || name == "startApp" || name == "contactEditorIsSupported")
        return false;

    const auto text = [&](std::size_t index) { return nativeAs<std::string>(arguments.at(index)); };
    if (name == "ToastMsg")
        toast(text(0));
    else if (name == "ShareImage")
        share(text(1), text(3), text(0));
    else if (name == "ShareTxt")
        share(text(0), text(2), std::nullopt);
    else if (name != "MediaScan") // a file in the pictures folder needs no announcing
        refuse(name);
    return answer(true);
}

} // namespace mirrowen
