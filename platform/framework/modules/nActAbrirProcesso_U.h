#pragma once
// A form's tool button that opens a process class by name, handing it fields
// of the current row as the process's parameters (a registry's "Calcular ..."
// button). The action checks what the process's own menu action would: that
// the class is installed, that the company's switches leave it on and that
// the person holds its right; then it leaves the opening to the face that ran
// it (the web client opens the process's screen with the parameters filled,
// the command line prints the `run` that does the same), so nothing is
// written until the person runs the process.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fw {

class TnAction;
class TnDM;
class TnDMClientDataSet;

struct TnDefAbrirProcesso {
  std::string nome;               // the tool button's name, without "act"
  std::string caption;            // "Calcular Vale Transporte"
  std::string classeProcesso;     // "TnruvDPCalculoVtNP"
  std::string camposOrigem;       // "CODIGOEMPRESA;COMPET": fields of the current row
  std::string parametrosDestino;  // "EMPRESAS;COMPET": the process's parameters, in the same order
};

inline constexpr const char* kCategoriaAcoesProcesso = "Actions Tavirel";
inline constexpr const char* kHintAbrirProcesso = "Executar Processo";
inline constexpr const char* kClasseCSSAbrirProcesso = "btn-grid-green";
inline constexpr int kImagemAbrirProcesso = 48;

// Adds the button to the module's form (ActionsDataSet): category "Actions
// Tavirel", hint "Executar Processo", image 48, shortcut F9, on the web, no
// rights control of its own (the process's right decides).
TnAction& CriarActAbrirProcesso(TnDMClientDataSet& dm, const TnDefAbrirProcesso& def);

// The CSS class a face gives the button, or an open-registry card
// (nActAbrirCadastro_U.h): "btn-grid-green"; empty for any other action.
std::string ClasseCSSAcao(const TnAction& acao);

// What the button asked to open: the process's menu action and the
// parameters' texts, as a person would type them.
struct TnPedidoProcesso {
  std::string action;      // "actTnruvDPCalculoVtNP"
  std::string caption;     // the process's caption
  std::vector<std::pair<std::string, std::string>> parametros;
};

// A screen's own request to open a process (a grid tool that hands its
// ticked rows to a process the person completes): the process's menu action
// is checked as the button's is (EAction when not installed, switched off or
// not permitted) and the request kept for the face that ran the tool.
void PedirAberturaProcesso(TnDM& tela, std::string_view classeProcesso, std::string_view caption,
                           std::vector<std::pair<std::string, std::string>> parametros);

// A screen's request to open a class by name (a work area's menu entry): a
// process as PedirAberturaProcesso asks it, a registration as a registration
// request on no record. An absent class: ERegistroClasse ("Classe não
// registrada: ..."); its menu action not installed, switched off or not
// permitted: EAction, as for the process's button.
void PedirAberturaClasse(TnDM& tela, std::string_view classe, std::string_view caption);

// The opening the module's last button asked for, taken once (the face that
// ran the action shows it); nullopt when none is pending.
std::optional<TnPedidoProcesso> RetirarPedidoProcesso(TnDM& dm);

// "O processo <caption> não está disponível nesta instalação.": the class is
// not installed here.
std::string MensagemProcessoIndisponivel(const std::string& caption);

}  // namespace fw
