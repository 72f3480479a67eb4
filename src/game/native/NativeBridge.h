// What the bridges to the native extensions share: one context, which may be missing. Without it a call does nothing
// and answers null, which reads as no.
#pragma once

#include "platform/native/NativeContext.h"

#include <concepts>
#include <optional>

namespace mirrowen {

class NativeBridge : public Owner {
protected:
    using OptionalText = std::optional<std::string_view>;

    NativeBridge(std::string_view bridgeName, std::string_view extensionId);

    bool connected() const { return context_ != nullptr; }
    void releaseContext() { context_.reset(); }

    template <class Answer = std::string, class... Arguments>
    Answer call(std::string_view name, const Arguments&... arguments) const
    {
        return context_ ? nativeAs<Answer>(context_->call(name, {toNative(arguments)...})) : Answer{};
    }

    virtual void statusArrived(std::string_view /*code*/, std::string_view /*level*/) {}

    // A line of the debug output, which only a debug build has.
    static void trace(std::string_view first, std::string_view second = {});

private:
    static NativeValue toNative(std::same_as<bool> auto flag) { return flag; } // a literal text is no flag
    static NativeValue toNative(int number) { return number; }
    static NativeValue toNative(OptionalText text) { return text ? NativeValue(std::string(*text)) : NativeValue(); }

    std::unique_ptr<NativeContext> context_;
};

} // namespace mirrowen
