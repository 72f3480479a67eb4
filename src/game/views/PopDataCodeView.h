// The data-transfer code popup, which shows an issued code or takes one.
#pragma once

#include <string_view>

namespace mirrowen {

class PopDataCodeView {
public:
    enum class Mode { GetCode, InputCode };

    virtual ~PopDataCodeView() = default;

    virtual void init(Mode mode, std::string_view code = {}) = 0;
};

} // namespace mirrowen
