#pragma once
// The one JSON face of a value, for every host that prints values as JSON
// (the web API, `tavirel show --format json`): null, integers and booleans
// as JSON; floats as numbers; exact decimals as text with '.' so that no
// digit is lost to a binary number; dates as ISO text ("2025-03-15",
// "2025-03-15T08:00:00"); texts as they are; blobs as "(BLOB)".
#include <nlohmann/json_fwd.hpp>

namespace fw {

class TnValor;

nlohmann::json ValorJSON(const TnValor& valor);

}  // namespace fw
