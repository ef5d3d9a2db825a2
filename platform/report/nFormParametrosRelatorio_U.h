#pragma once
// A report's parameter form opened by a screen to edit a stored parameter
// text rather than to print: given the report's name, the names and values
// of the text (alternating, as payroll::GetParamsToList reads it) and the
// names of the filters the caller keeps, it holds the report's panel with
// those values. The report's own panel is the one of the process class
// registered as "T" + the report's name (any case); a report not installed
// here gets a plain panel of one text item per name of the text, in its
// order, so that the text can still be edited and saved.
//
// The caller shapes the form before showing it: hides a tab, the panel's
// own toolbar buttons and actions and the items of named parameters, adds
// toolbar buttons of its own (short cut and hint), reads the panel's current
// names and values and sets values (TnpqPowerParam::SetControlValues).
//
// Shown modally (ShowModal) through the person interface, so that the web
// client and the command line both answer it: the visible items are asked as
// a dialog of inputs (platform/framework/interface/nDialogoEntradas_U.h),
// then the visible toolbar buttons as a choice, whose "Cancelar" closes the
// form; a button that does not close the form (Fechar) shows it again with
// the values it left. On the command line each input and then the button's
// caption are given with --answer, in order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "npqPowerParam_U.h"
#include "platform/framework/interface/nAction_U.h"

namespace fw {
class TnDM;
}  // namespace fw

namespace report {

inline constexpr int kAbaParametros = 0;
inline constexpr int kAbaOpcoes = 1;
inline constexpr int kQuantidadeAbasParametros = 2;

class TnFormParametrosRelatorio {
 public:
  TnFormParametrosRelatorio(std::string_view relatorio, const std::vector<std::string>& nomesValores,
                            std::vector<std::string> nomesFiltro);
  ~TnFormParametrosRelatorio();
  TnFormParametrosRelatorio(const TnFormParametrosRelatorio&) = delete;
  TnFormParametrosRelatorio& operator=(const TnFormParametrosRelatorio&) = delete;

  const std::string& Relatorio() const { return relatorio_; }
  const std::vector<std::string>& NomesFiltro() const { return nomesFiltro_; }
  // Whether the panel is the report's own (false: the plain panel).
  bool PainelDoRelatorio() const { return processo_ != nullptr; }
  TnpqPowerParam& Painel();
  const TnpqPowerParam& Painel() const;

  void OcultarAba(int indice);
  bool AbaVisivel(int indice) const;
  // The form's toolbar and actions: the panel's own ("Executar", "Fechar")
  // and those the caller adds.
  fw::TnActionList& Acoes() { return acoes_; }
  void OcultarBotoesBarra();
  void OcultarEDesabilitarAcoes();
  // A toolbar button of the caller's, visible and enabled.
  fw::TnAction& AdicionarBotao(std::string_view nome, std::string_view caption, std::string_view atalho,
                               std::string_view hint, fw::TnExecutarAction aoExecutar);
  // Hides the item of the parameter; a name the panel lacks is passed over.
  void OcultarParametro(std::string_view alias);

  // Every item's name and value (alternating), in panel order, separators
  // and result items left out.
  std::vector<std::string> NomesValores() const;
  // Sets the value of a name the panel holds; other names are passed over.
  void SetControlValues(std::string_view alias, std::string_view texto);

  void ShowModal();
  void Fechar() { aberto_ = false; }
  bool Aberto() const { return aberto_; }

 private:
  bool PerguntarValores();
  fw::TnAction* EscolherBotao();

  std::string relatorio_;
  std::vector<std::string> nomesFiltro_;
  fw::TnDM* processo_ = nullptr;  // the report's process, when installed
  std::unique_ptr<TnpqPowerParam> painelSimples_;
  fw::TnActionList acoes_;
  bool abas_[kQuantidadeAbasParametros] = {true, true};
  bool aberto_ = false;
};

}  // namespace report
