// The driver's line protocol: one command a line, answered by one line of JSON that holds "ok".
// It starts with the commands of a StageDriver; a driver that knows more adds its own.
#pragma once

#include "support/CommandArguments.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <iosfwd>
#include <map>

namespace mirrowen::test {

class StageDriver;

class DriverCommands {
public:
    // A command that throws is answered with "ok": false and the exception's text as "error".
    using Action = std::function<void(const CommandArguments&)>;
    using Query = std::function<void(const CommandArguments&, nlohmann::json& reply)>;

    explicit DriverCommands(StageDriver& driver);

    // Either replaces a command of the same name.
    void add(const std::string& name, Action action);
    void add(const std::string& name, Query query);

    std::string execute(std::string_view line);

    // Until the input ends. Blank lines are passed over.
    void serve(std::istream& input, std::ostream& output);

private:
    void addTouches(StageDriver& driver);
    void addDeviceInputs(StageDriver& driver);
    void addQueries(StageDriver& driver);

    std::map<std::string, Query> commands_;
};

} // namespace mirrowen::test
