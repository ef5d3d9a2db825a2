#pragma once
// "Controle Transmissão eSocial Domésticas": the domestic control rows of
// EXECESOCIALDOM in a grid with four status cards and a quick search
// (company, competence range, status). The cards always count every status
// within the company and competence chosen; the grid shows only the chosen
// status ("Todos": every one).
//
// Row actions work on the ticked rows (the grid filtered to SELECIONADO = 1);
// the filter is switched off and the screen read again at the end of every
// action, also when it fails:
// - "Enviar Registros": one queue request per competence and company, each
//   with its employer's login and only its rows (nRuvServicoFilaDomesticas_U.h);
//   a group whose payroll cannot be sent (a pay item without rubric, the
//   queue not configured or refusing) is told in the messages and the
//   other groups are still sent;
// - "Atualizar Registros": the queue's status of every row in processing,
//   of every company and competence;
// - "Reprocessar Consulta": rows in Verificar back to Agendado, their
//   observation cleared; other rows are left;
// - "Transferir para Concluídos com Intervenção": the ticked rows handed to
//   "Domésticas Concluído com Intervenção" (its cloud twin beside rows in
//   Agendado or Verificar).
#include <memory>
#include <string>
#include <vector>

#include "nRuvControleFiltroDomesticas_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

class TnRuvDPControleTransmissaoESocialDomesticas : public report::TnDMPowerParamcxGrid {
 public:
  static constexpr const char* kGrade = "ControleDomesticas";

  void DataModuleCreate() override;
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  void Executar() override;
  std::vector<std::string> AcoesDaLinha(std::string_view grade, int linha) override;

  // The grid and the cards read again.
  void AtualizarDados();
  // {"Agendados", "Processando", "Verificar", "Sucesso"} in the cloud; on
  // the desktop an empty document; a failure gives {"Erro": message}.
  std::string ContarCards(const std::string& parametros);
  // The screen's actions by name ("ActEnviarRegistroAPI"), as a click runs them.
  void ExecutarAcao(std::string_view acao);
  // The selection text of the rows of one company and competence.
  static std::string TextoSelecao(const std::vector<std::pair<int, int>>& linhas);

  fw::TnClientDataSet& Grade() { return Tab(kGrade); }
  fw::TnCartoesTela& Cartoes() { return cartoes_; }

 private:
  void EnviarRegistrosAPI();
  void BuscaRetornoAPI();
  void ReprocessarConsulta();
  void ConcluirComIntervencao(bool cloud);
  void FiltrarPorCartao(TnStatusDomesticas status);
  void AtualizarCards();
  template <class F>
  void NosSelecionados(F&& acao);

  std::unique_ptr<domesticas::IFiltroController> filtro_;
  fw::TnCartoesTela cartoes_{this};
};

}  // namespace corvane

namespace nRuvDPControleTransmissaoESocialDomesticas_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPControleTransmissaoESocialDomesticas_U
