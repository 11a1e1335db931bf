// Scripted input (replays): any text, with its errors collected.
#include <string>
#include <vector>

#include "FuzzTarget.hpp"
#include "engine/input/InputScript.hpp"

VELSPAN_FUZZ_TARGET(input_script) {
    std::vector<std::string> errors;
    auto script = engine::InputScript::Parse(fuzz::AsText(data, size), &errors);
    if (script.has_value() == !errors.empty()) __builtin_trap();  // rejected whole, and only with a reason
    return 0;
}
