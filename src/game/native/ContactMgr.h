// The game's side of the device-utility extension: toasts, the gallery, the share sheet, and questions about the
// device.
#pragma once

#include "game/main/Singleton.h"
#include "game/native/NativeBridge.h"
#include "game/views/ContactMgrView.h"
#include "platform/native/StandIns.h"

namespace mirrowen {

// Each operation is a native call by name, and the names must match the extension's spelling,
// whose capitals vary: "ToastMsg" but "startApp". Without a context the calls do nothing and
// return an empty or zero answer.
class ContactMgr : public Singleton<ContactMgr>, public NativeBridge, public ContactMgrView {
public:
    // Used only for the question in isSupported(). The object's own context is made from
    // extension::kDeviceUtility.
    static constexpr std::string_view EXTENSION_ID = extension::kContactEditor;
    static constexpr std::string_view VERSION = "1.1";

    // Whether the device has a contact editor. The native side is asked only once.
    static bool isSupported();

    void toastMsg(std::string_view msg) override { call("ToastMsg", msg); }
    void mediaScan(std::string_view file) override { call("MediaScan", file); }
    void shareImage(std::string_view fileurl, std::string_view popName, std::string_view subject = {},
                    std::string_view content = {}) override;
    void shareTxt(std::string_view popName, std::string_view subject, std::string_view content) override;

    // Without a context the list is empty, which looks the same as having no contacts.
    std::vector<std::string> getContactsSimple() const { return call<std::vector<std::string>>("getContactsSimple"); }
    std::string getMyPhoneNumber() const { return call("getMyPhoneNumber"); }
    std::string getDeviceId() const { return call("getDeviceId"); }
    // Is 0 without a context, so check it before dividing by it. The same goes for getWDp().
    int getDp() const { return call<int>("GetDp"); }
    int getWDp() const { return call<int>("GetWDp"); }
    bool isRunningApp(std::string_view packageName) const { return call<bool>("isRunningApp", packageName); }
    bool isInstalledApp(std::string_view packageName) const { return call<bool>("isInstalledApp", packageName); }
    bool startApp(std::string_view packageName) { return call<bool>("startApp", packageName); }

    // Final for this object: the context is made only in the constructor, so later calls give
    // default answers.
    void dispose() { releaseContext(); }

private:
    friend Singleton;
    ContactMgr() : NativeBridge("ContactMgr", extension::kDeviceUtility) {}

    static bool askForContactEditor();
};

} // namespace mirrowen
