#pragma once
// The JSON of a module that several families of the API write
// (docs/api.md): a registry's description (fields, details, actions,
// options, free inputs, memo aids) and its form now (values, control
// states, panel, status labels, totals, what it asked to open), the rows'
// keys and grid texts, a process's panel, a screen's cards. Reads the module
// and its fields' definitions; changes nothing but the cursor
// (VoltarAoRegistro) and the open requests it hands on (taken once).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fw {
class TnDM;
class TnDMClientDataSet;
class TnField;
class TnFieldDefinicao;
class TnNomesValores;
class TnValor;
class ITnProcessoExecutavel;
}  // namespace fw

namespace host::api {

// The field's definition in the module; null for a field without one.
const fw::TnFieldDefinicao* Definicao(fw::TnDMClientDataSet& dm, const fw::TnField& campo);

// The grid's text: the value list's caption, else the display format, else
// the value in pt-BR form (1.234,56; dd/mm/aaaa; a decimal of a wide scale
// with two places, or as many as it needs: 3.000,00, never 3.000,000000000).
std::string TextoExibicao(const fw::TnValor& v, const fw::TnField& campo, const fw::TnFieldDefinicao* def);
// The text a field is typed in (the form's): the field's own, a decimal of a
// wide scale without the zeros it adds (3000,00).
std::string TextoDeEdicao(const fw::TnField& campo);

// [{"caption","value"}]
nlohmann::json NomesValoresJSON(const fw::TnNomesValores& nomes);

// ---------------------------------------------------------------- the rows' keys

// A row's key as the grid sends it back: {NAME: raw value}, the module's key
// fields; every field when the module declares no key.
std::vector<fw::TnField*> CamposChave(fw::TnDMClientDataSet& dm);
nlohmann::json ChaveDaLinha(fw::TnDMClientDataSet& dm, const std::vector<fw::TnField*>& chave, int linha);
// The key of the row the cursor is on; null on an empty grid.
nlohmann::json ChaveAtual(fw::TnDMClientDataSet& dm);
// The key of the row in edit as it was read (the key fields may be typed over).
nlohmann::json ChaveDoOriginal(fw::TnDMClientDataSet& dm);
// The row (1-based, in the grid's order) holding the key; 0 when none.
int LinhaDaChave(fw::TnDMClientDataSet& dm, const nlohmann::json& chave);
// Sort and filter reorder the rows: the cursor goes back to the record it
// was on, wherever that is now (the details follow it).
void VoltarAoRegistro(fw::TnDMClientDataSet& dm, const nlohmann::json& chave);

// ---------------------------------------------------------------- the module

// The fields the grid and the form show (those not hidden), in order.
std::vector<fw::TnField*> CamposMostrados(fw::TnDMClientDataSet& dm);
// A shown field the grid has a column for now (its state may hide it for a while).
bool CampoVisivel(fw::TnDMClientDataSet& dm, const fw::TnField& campo);

// The edit form now: every shown field's value and control state.
nlohmann::json FormJSON(fw::TnDMClientDataSet& dm);

// The module as the client builds its screen, with its form.
nlohmann::json DescreverModulo(const std::string& id, fw::TnDMClientDataSet& dm, const std::string& caption);

// The screen's cards, alerts and badge columns (nCartoes_U.h); null for a
// screen without them.
nlohmann::json CartoesJSON(const void* tela);

// A process a tool button asked to open (TnActAbrirProcesso): the client
// opens its screen with these parameters typed; null when none was asked.
nlohmann::json ProcessoPedidoJSON(fw::TnDM& dm);

// A registration an action asked to open (nPedidosTela_U.h): the client
// opens its screen on that key; null when none was asked.
nlohmann::json CadastroPedidoJSON(fw::TnDM& dm);

// ---------------------------------------------------------------- a panel

// The panel as the browser builds it: the items a person sees, with their
// state and choices (hidden items and result parameters stay on the server).
nlohmann::json ParametrosJSON(const fw::ITnProcessoExecutavel& processo);

}  // namespace host::api
