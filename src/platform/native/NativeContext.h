// The line to one native extension: named calls go down and return at once, and status notices come back later.
#pragma once

#include "platform/Signal.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mirrowen {

// An argument or an answer. The empty state is null.
using NativeValue = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>>;
using NativeArguments = std::vector<NativeValue>;

// The only answer that means yes to a question answered in text.
inline constexpr std::string_view kNativeTrue = "TRUE";

// The value if it is a T, or else T's nothing: false, 0 or empty.
template <class T>
T nativeAs(const NativeValue& value)
{
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

class NativeContext : public Owner {
public:
    // Throws std::invalid_argument for a call that the extension does not have.
    virtual NativeValue call(std::string_view name, const NativeArguments& arguments) = 0;

    Signal<std::string_view, std::string_view> status; // a code and a level

protected:
    // Sends a notice once the running call is over. Notices keep their order.
    void notify(std::string code, std::string level = {});

    static NativeValue answer(bool yes) { return std::string(yes ? kNativeTrue : "FALSE"); }
    [[noreturn]] static void refuse(std::string_view name);
};

} // namespace mirrowen
