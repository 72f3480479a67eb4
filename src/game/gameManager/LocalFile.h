// One JSON record in the device's private storage, and the reading of its fields without trusting their types.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace mirrowen {

class LocalFile {
public:
    // `mainField` is the field without which the file is of no use.
    enum class Holds { Number, Text, List, Record };
    constexpr LocalFile(std::string_view name, std::string_view mainField, Holds holds)
        : name_(name), mainField_(mainField), holds_(holds)
    {
    }

    // The whole record, or only its main field. A file that cannot be understood is set aside and gives nothing; one
    // that cannot be read gives nothing and stays.
    std::optional<nlohmann::json> read() const;
    std::optional<nlohmann::json> readMain() const;

    // A file that cannot be written, or removed, keeps its last content: the game goes on, and says so on stderr.
    // Each answers whether it worked.
    bool write(const nlohmann::json& record) const;
    bool writeMain(nlohmann::json value) const;

    [[nodiscard]] bool exists() const;
    // Why its last read failed, or nothing: a file that was not read is neither known nor absent.
    [[nodiscard]] std::error_code readError() const;
    [[nodiscard]] std::string_view name() const { return name_; }
    bool remove() const;

    // Whether a read would give the record, or take it for one that cannot be understood.
    [[nodiscard]] bool isUsable(const nlohmann::json& record) const;
    // The record whose main field is `value`, and the main field of one that a read gave.
    [[nodiscard]] nlohmann::json recordOf(nlohmann::json value) const;
    [[nodiscard]] std::optional<nlohmann::json> mainOf(std::optional<nlohmann::json> record) const;

    // 0, false or empty for anything of another type. The numbers are cut to what a double holds exactly.
    static std::int64_t int64Of(const nlohmann::json& value);
    static int intOf(const nlohmann::json& value);
    static bool flagOf(const nlohmann::json& value);
    static std::string textOf(const nlohmann::json& value);

    // Null if `record` is not a record or lacks the field.
    static const nlohmann::json& field(const nlohmann::json& record, std::string_view key);

private:
    std::string_view name_;
    std::string_view mainField_;
    Holds holds_;
};

} // namespace mirrowen
