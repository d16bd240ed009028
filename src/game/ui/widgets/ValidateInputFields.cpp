#include "game/ui/widgets/ValidateInputFields.h"

#include "engine/Engine.h"
#include "engine/base/Regex.h"
#include "engine/widgets/InputField.h"

#include <utf8.h>

namespace game {

ENGINE_COMPONENT(ValidateInputFields);
ENGINE_COMPONENT(ValidateInputTMP);

bool ValidateInputFields::accepts(char32_t character) {
    // Whatever takes a surrogate pair in UTF-16 is refused as well: that is where most emoji are.
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (isSurrogate || character > 0xFFFF) return false;

    static const engine::Regex markOrSymbol(R"([\p{Mn}\p{Sk}\p{So}])");
    std::string encoded;
    utf8::append(character, std::back_inserter(encoded));
    return !markOrSymbol.occursIn(encoded);
}

void ValidateInputFields::start() {
    get<engine::InputField>().setFilter(&accepts);
}

void ValidateInputTMP::update() {
    if (const auto placeholder = find("Placeholder")) placeholder->setActive(!get<engine::InputField>().isFocused());
}

} // namespace game
