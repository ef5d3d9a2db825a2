#pragma once
// The methods the web client may call on a class by name ("CloudAjax"
// calls): only those a class registers (an allow-list per class, names
// compared without case). A module's unit registers its methods at start-up
// and removes them at shut-down. Arguments and result travel as JSON text, so
// that a module parses them with whatever it likes in its own source.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

class TnDM;

// Gets the module instance (the open one named in the call, or one created
// for the call) and the call's arguments as a JSON object's text; answers a
// JSON text. A failure is raised as any module failure is.
using TnMetodoCloud = std::function<std::string(TnDM& instancia, std::string_view argumentosJSON)>;

void RegistrarMetodoCloud(std::string_view classe, std::string_view nome, TnMetodoCloud metodo);
void DesregistrarMetodoCloud(std::string_view classe, std::string_view nome);
bool MetodoCloudRegistrado(std::string_view classe, std::string_view nome);
// The method, when the class publishes it.
std::optional<TnMetodoCloud> MetodoCloud(std::string_view classe, std::string_view nome);

}  // namespace fw
