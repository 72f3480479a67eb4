// The bridge to the device's toasts, media library and share sheet.
#pragma once

#include <string_view>

namespace mirrowen {

class ContactMgrView {
public:
    virtual ~ContactMgrView() = default;

    virtual void toastMsg(std::string_view text) = 0;
    virtual void mediaScan(std::string_view path) = 0;
    virtual void shareImage(std::string_view path, std::string_view title, std::string_view subject,
                            std::string_view text) = 0;
    virtual void shareTxt(std::string_view title, std::string_view subject, std::string_view text) = 0;
};

} // namespace mirrowen
