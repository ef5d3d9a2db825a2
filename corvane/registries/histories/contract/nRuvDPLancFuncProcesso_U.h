#pragma once
// The screen that binds one judicial or administrative process to many
// contracts at once (TnRuvDPLancFuncProcesso): the person gives the period,
// the scope of the decision, the process and the contracts (all of the
// active company's when none), reviews the grid of one row per contract,
// adjusts rows (an edited row is marked) and saves every row as a binding
// of the contract (TnRuvDMFuncProcesso), all rows or none.
#include <string>
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

inline constexpr const char* kGradeFuncProcesso = "Processos";
inline constexpr const char* kFerramentaGravar = "Gravar";
inline constexpr const char* kFerramentaCancelar = "Cancelar";

inline constexpr const char* kMsgInformeDataInicialProcesso = "É necessário informar a Data Inicial do processo";
inline constexpr const char* kMsgInformeDataFinalProcesso = "É necessário informar a Data Final do processo";
inline constexpr const char* kMsgInformeAbrangencia = "É necessário informar Abrangência da decisão";
inline constexpr const char* kMsgInformeProcesso =
    "É necessário informar o código do Processo Judicial/Administrativo";
inline constexpr const char* kMsgInclusaoRealizada = "Inclusão realizado com sucesso";
inline constexpr const char* kMsgProblemaInsercao = "Ocorreu um problema na insersão do registro";

class TnRuvDPLancFuncProcesso : public report::TnDMPowerParamcxGrid {
 public:
  std::string PegarVerificaSelecao() const { return "CodigoEmpresa"; }

  void CriarParametros() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void Executar() override;
  std::string CorDaCelula(std::string_view grade, int linha, std::string_view campo) override;

  // The tool buttons: every grid row saved as a binding, its lines in the
  // message tree; the person's pending changes discarded.
  void Gravar();
  void Cancelar();
  // The editor button of a grid cell: in the process column the process
  // lookup is shown and the chosen process goes into the current row.
  void BotaoEditorGrade(std::string_view campo);

  fw::TnClientDataSet& Grade() { return Tab(kGradeFuncProcesso); }
  int EmpresaAtiva() const { return empresaAtiva_; }

 private:
  void ExigirParametro(const char* alias, const char* mensagem) const;
  void CarregarContratos(const std::string& filtroSQL);
  void GravarLinha(fw::TnDMClientDataSet& vinculos);
  void MarcarAlterada();

  int empresaAtiva_ = 0;
  std::string filtroContratos_;
};

}  // namespace corvane

namespace nRuvDPLancFuncProcesso_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPLancFuncProcesso_U
