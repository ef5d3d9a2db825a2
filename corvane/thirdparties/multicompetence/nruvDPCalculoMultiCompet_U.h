#pragma once
// The multi-competence calculation (TnruvDPCalculoMultiCompet, "04
// Cálculo", "Cálculo de Múltiplas Competências"): for a lawsuit, collective
// agreement, convention or teachers' complement, a range of past payroll
// months is calculated again under one grouping period of the lawsuit, one
// complementary period per month (and, for a labour claim or collective
// agreement, the month's collective-agreement run), and, integrated into a
// complementary payroll, the grouping period and the terminations of its
// periods too.
//
// The routine is being phased out: opening it interactively says so (unless
// the installation silences it or an automated run opens it), and a new
// calculation homologated from 01/01/2024 on is refused unless the
// installation's switch allows it, the lawsuit's first period is a grouping
// period of no agreement, the company calculates teachers, or an automated
// run asks.
//
// The panel reacts as it is filled: employees chosen clear and lock the
// other four filters and any of those the employees; a grouping period
// locks the eleven items it fills on leaving it (its range as whole months);
// the note is required for a labour claim without grouping period; a typed
// payment date is offered the company's payment term. Its checks run in
// order before anything is written (nothing of them opens a transaction).
// The preparation is nPreparacaoMultiCompet_U, the run nCalculoMultiCompet_U;
// each step commits on its own. The command line: `tavirel run
// TnruvDPCalculoMultiCompet --param pCodigoEmpresa=1 --param ... [--answer Sim]`.
#include <string>

#include "nParametrosMultiCompet_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

inline constexpr const char* kClasseCalculoMultiCompet = "TnruvDPCalculoMultiCompet";

inline constexpr const char* kMsgRotinaDescontinuadaAviso =
    "Esta rotina está sendo descontinuada e com suporte limitado.\r\nUtilize somente para Múltiplas Complementares de "
    "Professores ou para cálculos incluídos anteriormente.\r\n\r\nPara novas complementares de Acordos, Convenções ou "
    "Dissídio Coletivo, utilize a nova rotina no menu: Áreas de Trabalho > Dissídio";
inline constexpr const char* kMsgRotinaDescontinuada =
    "Esta rotina está sendo descontinuada e com suporte limitado. Utilize somente para Múltiplas Complementares de "
    "Professores ou para cálculos incluídos anteriormente. Para novas complementares de Acordos, Convenções ou "
    "Dissídio Coletivo, utilize a nova rotina no menu: Áreas de Trabalho > Dissídio";
inline constexpr const char* kMsgProcessoMaiorSuportado = "Número do Processo é maior que o suportado.";
inline constexpr const char* kMsgDataHomologacao1890 = "A data de Homologação não pode ser inferior a 01/01/1890.";
inline constexpr const char* kMsgIntegracaoPgtoRescisao =
    "Utilize integrações: Complementar Unificada e Complementar Separada para posterior cálculo de Rescisão "
    "Complementar de Dissídio.";

class TnruvDPCalculoMultiCompet : public report::TnDMPowerParamcxGrid {
 public:
  void CriarParametros() override;
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void Executar() override;
  // Each step commits its own transaction.
  bool ExecutarEmTransacao() const override { return false; }
  void npqPowerParamParamChange(report::TnpqParamItem& item, const fw::TnValor& anterior) override;
  void npqPowerParamParamExit(report::TnpqParamItem& item) override;

  const TnParametrosMultiCompet& Parametros() const { return FParametros; }

 private:
  bool ExecucaoAutomatica() const;
  void ChecarDescontinuacao() const;
  void ChecarProcesso() const;
  void ChecarIntegracao() const;
  void ReagirFiltros(const std::string& alias);
  void ReagirAgrupador();
  void ReagirTipoDesconto();
  void PreencherDoAgrupador();
  void SugerirDataPagamento();
  bool TemValor(const char* alias) const;

  TnParametrosMultiCompet FParametros;
  bool FReagindo = false;  // the change event detached while it runs
};

}  // namespace corvane

namespace nruvDPCalculoMultiCompet_U {
void Inicializar();
void Finalizar();
}  // namespace nruvDPCalculoMultiCompet_U
