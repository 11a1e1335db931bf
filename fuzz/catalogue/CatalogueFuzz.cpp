// The catalogues: one text read as the skin catalogue and as the store catalogue.
#include "FuzzTarget.hpp"
#include "core/SkinConfig.hpp"
#include "core/StoreConfig.hpp"

VELSPAN_FUZZ_TARGET(catalogue) {
    const std::string_view text = fuzz::AsText(data, size);
    velspan::SkinConfig::Parse(text);
    velspan::StoreConfig::Parse(text);
    return 0;
}
