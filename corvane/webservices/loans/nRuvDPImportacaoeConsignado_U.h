#pragma once
// "Importação Empréstimo Crédito Trabalhador": the worker-credit loans of
// one company and competence, read from a CSV or JSON file or through the
// automations queue, matched to the company's contracts and listed in the
// grid; "Persistir" writes the listed loans as advances and instalments
// through the advance service (inRuvUtilValeBase), removing each row it
// handles. The automation run drives it without a person (SetPirl): then
// nothing is asked and every message goes to the run's list.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/framework/interface/nAviso_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

struct TNruveConsignadoRegistro;
class TnRuvUtilValeParams;
class TnVinculoseConsignado;

inline constexpr const char* kGradeDadosArquivo = "nClientDataSetDadosArquivo";
// The grid's tools (--tool on the command line).
inline constexpr const char* kFerramentaPersistir = "Persistir";
inline constexpr const char* kFerramentaLogsAPI = "LogsAPI";

inline constexpr const char* kMsgTipoDescontoeConsignado =
    "No campo Tipo de Desconto deve ser demonstrado para o usuário apenas os registros que estão configurados com a "
    "opção 1- eConsignado.";
inline constexpr const char* kMsgEmprestimosLidos = "Empréstimos lidos com sucesso.";
inline constexpr const char* kMsgEmprestimosCadastrados = "Empréstimos cadastrados com sucesso.";
inline constexpr const char* kMsgCompetenciaArquivoDivergente =
    "A competência do arquivo esta divergente do período de cálculo selecionado. Revise!";
inline constexpr const char* kPerguntaPeriodoCalculado =
    "Atenção está sendo incluído um vale com um período já calculado\r\nEste vale já foi descontado em Folha?";
inline constexpr const char* kMsgGravandoRegistros = "Gravando registros carregados...";
// The automation run's warning in place of the question: the loans go to
// be discounted.
inline constexpr const char* kMsgPeriodoCalculadoAutomacao =
    "Período já calculado: as parcelas importadas foram gravadas a pagar, sem confirmação de desconto em folha.";

// The session's folder of the listing a person sends from the browser; on
// the web pArquivoAbrir names a file in it.
std::filesystem::path PastaEnvioImportacaoeConsignado();

class TnRuvDPImportacaoeConsignado : public report::TnDMPowerParamcxGrid {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void Executar() override;
  // The queue's tracking commits each step itself.
  bool ExecutarEmTransacao() const override { return false; }

  // "Persistir": records the grid's loans.
  void nActPersistirDadosExecute();
  // "Logs de consulta da API": the tracking of the panel's company and competence.
  void nActAbrirLogAPIExecute();
  // Automation mode from now on; the messages go to `aviso` (not owned).
  void SetPirl(fw::TnAviso& aviso);
  bool Pirl() const { return FPirl; }

  fw::TnClientDataSet& nClientDataSetDadosArquivo() { return Tab(kGradeDadosArquivo); }
  // The advance of the grid's current row as the service takes it
  // (NumeroParcela the months from the first to the last discount, both
  // included; ValorLiquido that many instalments).
  std::unique_ptr<TnRuvUtilValeParams> ParametrosDaLinha(const fw::TnDataHora& lancamento);
  // The matches of the last load, for its reads.
  const TnVinculoseConsignado* UltimosVinculos() const { return vinculos_.get(); }

 private:
  fw::TnAviso& AvisoAtivo() { return FPirl && FAvisoPirl ? *FAvisoPirl : FAviso; }
  void AdicionarRegistro(const TNruveConsignadoRegistro& r, TnVinculoseConsignado& vinculos);
  // One pass over the grid; true: the checking pass.
  void PassarGrade(bool conferir, bool periodoCalculado, bool descontado);
  bool PerguntarDescontado();

  fw::TnAviso FAviso;
  fw::TnAviso* FAvisoPirl = nullptr;
  bool FPirl = false;
  std::unique_ptr<TnVinculoseConsignado> vinculos_;
};

}  // namespace corvane

namespace nRuvDPImportacaoeConsignado_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPImportacaoeConsignado_U
