#pragma once
// The collective termination wizard (TnRuvDPRescisaoColetivaBase): the
// screen that ends the contracts of many workers of a company with the same
// termination data. Its run builds a wizard of pages on the screen's second
// tab: the workers (a batch's contracts, or the selection of the panel's
// intervals), the common termination data typed once in the termination
// module's own form, each worker's FGTS balance and final salary, the pay-item
// movements, a confirmation, the execution and, as chosen, the notifications
// and the reports.
//
// The class holds the whole wizard and leaves to its two concrete processes
// (the real run and the simulation) the operations below marked as theirs;
// the save and calculation of the execution page is ExecutarGravacaoECalculo.
// It writes no termination itself: it drives private instances of the
// termination and movement modules, so that every termination passes the
// checks of one typed by hand.
//
// Contracts with a notice period are never in the selection of a run without
// a batch (the simulation excepted): they are listed in red in the summary,
// and the run is refused when no other contract is left.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "nColetivosComuns_U.h"
#include "corvane/frame/nFieldMapper_U.h"
#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParamTab_U.h"
#include "platform/report/nFrmWizard_U.h"

namespace corvane {

class TnRuvDMRescisao;
class TnRuvDMRescisaoMovim;
class TnScrollBoxGridNotif;
class TnGradeRescisaoColetiva;
class TnExecucaoRescisaoColetiva;

// The simulation's component name: its selection keeps the notice contracts.
inline constexpr const char* kComponenteRescisaoColetivaSimul = "nRuvDPRescisaoColetivaSimul";
// A batch's contracts (company, batch) with CodigoFuncContr, DataAdm and DataOpcaoFGTS.
inline constexpr const char* kSQLRescisaoColetivaLote = "RescisaoColetivaLote";

// The panel's items the wizard reads (the concrete process declares them).
inline constexpr const char* kParamColetTipo = "pTipo";
inline constexpr const char* kParamColetTipoRescisao = "pTipoRescisao";
inline constexpr const char* kParamColetLote = "pLote";
inline constexpr const char* kParamColetEmpresa = "pCodigoEmpresa";
inline constexpr const char* kParamColetOpcaoFinalizar = "pOpcaoFinalizar";
inline constexpr const char* kParamColetEstab = "pCodigoEstab";
inline constexpr const char* kParamColetClassifOrgan = "pClassifOrgan";
inline constexpr const char* kParamColetSindicato = "pCodigoSind";
inline constexpr const char* kParamColetContratos = "pCodigoFuncContr";

// The closing options of pOpcaoFinalizar.
inline constexpr char kOpcaoNotificacoes = '0';
inline constexpr char kOpcaoDemonstrativo = '1';
inline constexpr char kOpcaoRelatorio = '2';
inline constexpr char kOpcaoTermoSimulado = '3';

// Messages and texts.
inline constexpr const char* kMsgContratosComAvisoPrevio =
    "Há contratos na seleção que possuem Aviso Prévio cadastrado e não podem ser calculados";
inline constexpr const char* kMsgNenhumFuncionarioSelecionado = "Nenhum Funcionário Selecionado.";
inline constexpr const char* kMsgExcluirRegistro = "Excluir registro";
inline constexpr const char* kMsgDescartarAssistente =
    "Esta ação irá descartar as alterações caso ainda não foram gravadas.\r\nEstá certo disso?";
inline constexpr const char* kMsg32Dias =
    "Data Inicial e Final entre a Rescisão e o inicio do último período de cálculo não podem ter mais de 32 dias "
    "de diferença!";
inline constexpr const char* kCaptionConferido = "Conferido";
// "Lote para <process> não encontrado."
std::string MensagemLoteNaoEncontrado(const std::string& processo);
// "Dados para gravação e cálculo da <process> preparados com sucesso. ..."
std::string TextoConfirmacao(const std::string& processo);
// "Cadastrar e Calcular Rescisão" (1), "Editar e Calcular Rescisão" (2), else "".
std::string DescricaoTipoColetivo(int tipo);
// "Funcionário <contract> <name> Não encontrado para alteração. ..."
std::string TextoFuncionarioNaoEncontradoRescisao(int contrato, const std::string& nome);

// The employee rows of a selection or a batch, and of a grid.
struct TFuncMap {
  fw::TnField* CodigoFuncContr = nullptr;
  fw::TnField* NomeFunc = nullptr;
  fw::TnField* SaldoFGTS = nullptr;
  fw::TnField* DataOpcaoFGTS = nullptr;
  fw::TnField* SalFinal = nullptr;
  fw::TnField* DataAdm = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPA(TFuncMap, CodigoFuncContr), FW_CAMPO_MAPA(TFuncMap, NomeFunc),
                      FW_CAMPO_MAPA(TFuncMap, SaldoFGTS),       FW_CAMPO_MAPA(TFuncMap, DataOpcaoFGTS),
                      FW_CAMPO_MAPA(TFuncMap, SalFinal),        FW_CAMPO_MAPA(TFuncMap, DataAdm)};
  }
};

// The last calculation period of the grid's contracts (the date check).
struct TCompetMap {
  fw::TnField* Compet = nullptr;
  fw::TnField* DataInicialFolha = nullptr;
  fw::TnField* DataFinalFolha = nullptr;
  fw::TnField* DataAdm = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPA(TCompetMap, Compet), FW_CAMPO_MAPA(TCompetMap, DataInicialFolha),
                      FW_CAMPO_MAPA(TCompetMap, DataFinalFolha), FW_CAMPO_MAPA(TCompetMap, DataAdm)};
  }
};

// The employee selection of a run without a batch: the concrete statement
// (aliases F contract, FL current location, FS current union; the company
// bound as :CODIGOEMPRESA; it ends in its WHERE conditions) with the panel's
// intervals, the open contracts only for a normal termination, and the
// contracts with (comAvisoPrevio) or without a notice period registered.
std::string MontarSelecaoFuncionarios(const std::string& sqlConcreto, const std::string& estab,
                                      const std::string& classifOrgan, const std::string& sindicato,
                                      const std::string& contratos, int tipoRescisao, bool comAvisoPrevio);

// A report of a page: its name and the name/value pairs it is opened with.
struct TnRelatorioColetivo {
  std::string nome;
  std::vector<std::pair<std::string, std::string>> parametros;
  bool flag = false;
  std::vector<std::string> nomesParametros;
  int execucoes = 0;
};

class TnRuvDPRescisaoColetivaBase : public report::TnDMPowerParamTab {
 public:
  TnRuvDPRescisaoColetivaBase();
  ~TnRuvDPRescisaoColetivaBase() override;

  std::string PegarVerificaSelecao() const { return "CODIGOEMPRESA"; }

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void Refresh() override {}
  // Builds and shows the wizard; nothing while the wizard's tab is active.
  void Executar() override;
  bool nPageControlOnChanging(const std::string& de, const std::string& para) override;
  void ParamChange(const report::TnpqParamItem& item) override;

  // ---- The twenty operations of the wizard, in their order.
  virtual void CarregarFuncionarios();
  // Refuses the chosen batch (a parameter error) for the wizard and termination types.
  virtual void ValidarLote() = 0;
  virtual void AlterarParametro(const std::string& alias) = 0;
  virtual void ValidarDataInicialCalculo();
  // Two parameters (company, contract); one row whose fourth column on is
  // copied into the common data by name.
  virtual std::string PegarSQLDadosLote() = 0;
  // The values that statement is run with: by default the two, by position.
  virtual fw::TnParametros PegarParametrosDadosLote(int empresa, int contrato) {
    return fw::TnParametros{fw::TnValor(empresa), fw::TnValor(contrato)};
  }
  virtual bool SempreIncluirRescisao() = 0;
  virtual std::string PegarFiltroLote() = 0;
  virtual std::string PegarSufixoTitulo() = 0;
  virtual std::string PegarDescricaoProcesso() = 0;
  virtual void CarregarDadosRescisaoMovimento(fw::TnClientDataSet& movimento) = 0;
  // The run's last step inside its transaction; it ends that transaction.
  virtual void DepoisExecutar() = 0;
  virtual std::string PegarRelatorioTermo() = 0;
  virtual std::string PegarRelatorioDemonstrativo(std::vector<std::pair<std::string, std::string>>& parametros) = 0;
  // Only the simulation offers the simulated term: the list's second element
  // is its contract filter.
  virtual std::string PegarRelatorioTermoSimulado(std::vector<std::string>& lista) = 0;
  virtual void PegarTituloRelatorio(std::string& titulo, std::string& hint) = 0;
  virtual bool UsarTabelasSimulacao() = 0;
  virtual std::string PegarSQLFuncionarios() = 0;
  // Parameters company and batch: CodigoEmpresa, CodigoFuncContr, SalFinal, SaldoFGTS.
  virtual std::string PegarSQLSaldosLote() = 0;
  virtual void ValidarFuncionariosSelecionados() = 0;
  // The grid's current row typed by the person; raises to refuse it.
  virtual void ValidarFuncionarioIncluido() = 0;

  // The execution page's work (TnExecucaoRescisaoColetiva): the save and
  // the calculation of every worker's termination in one transaction 1, its
  // summary on the page; the transaction is rolled back on any failure and
  // otherwise left to DepoisExecutar.
  virtual void ExecutarGravacaoECalculo();

  // ---- The run's state.
  void LerParametros();
  fw::TnClientDataSet& nClientDataSet();
  // The collaborators: the employee grid and the execution page's work.
  TnGradeRescisaoColetiva& Grade() { return *grade_; }
  // It also holds the batch writers of the concrete processes' DepoisExecutar.
  TnExecucaoRescisaoColetiva& Execucao() { return *execucao_; }
  // The execution page, while the wizard shows it (null before).
  report::TnPaginaWizard* PaginaExecucao() { return FPaginaExecucao; }
  report::TnFrmWizard* Wizard() { return FFrmWizard.get(); }
  TnRuvDMRescisao* ModuloRescisao() { return FDMResc; }
  TnRuvDMRescisaoMovim* ModuloMovimento() { return FDMRescMovim; }
  TnScrollBoxGridNotif* Notificacoes() { return FScrollBoxNotif.get(); }
  const TnRelatorioColetivo& RelatorioTermo() const { return FFrmReportResc; }
  const TnRelatorioColetivo& RelatorioNotificacao() const { return FFormReportNotif; }
  // The summary of the execution page (AdicionarResumo writes it).
  report::TnResumoWizard& Resumo();
  void AdicionarResumo(const std::string& texto, fw::TnCorResumo cor = fw::TnCorResumo::Padrao, bool negrito = false);
  std::string PegarDescricaoTipo() const { return DescricaoTipoColetivo(FTipo); }
  // The pages the wizard shows, with the closing options chosen.
  bool PodeDescartarAssistente();
  void DestruirAssistente();
  // The FGTS page's "Conferido" (kept balances when checked).
  bool Conferido() const { return FCheckConferido && FCheckConferido->marcada; }

  // The grid's modes.
  void ConfigurarGradeFuncionarios();

  // The members the concrete processes and the run share.
  fw::TnData FDataPgtoResc, FDataRescisao, FDataPgtoRescOrig, FDataRescOrig, FDataInicialCalc;
  std::int16_t FComplementar = 0;
  std::string FFuncs;
  std::int32_t FAvisoPrevio = 0, FTipo = 0, FTipoRescisao = 0, FLote = 0, FCodigoEmpresa = 0;
  bool FSetarFocoNext = false, FImportar = false, FNovoLote = false, FFinalizou = false;
  bool FExibirRelatorio = false, FExibirNotificacoes = false, FExibirDemonstRescisao = false,
       FExibirTermoRescisorioSimulacao = false;
  bool FCompetRescIgualFechMes = false;
  bool FPermitirValidacoesBeforePost = true;
  bool FEhResicaoColetivaSimulacao = false;
  std::vector<std::int32_t> FListaFuncs;

 protected:
  TnRuvDMRescisao* FDMResc = nullptr;
  TnRuvDMRescisaoMovim* FDMRescMovim = nullptr;

 private:
  using B = fw::TnBotaoWizard;

  // The wizard's pages, in order.
  void CriarPaginaFuncionarios();
  void CriarPaginaDados();
  void CriarPaginaSaldoFGTS();
  void CriarPaginaEventos();
  void CriarPaginaConfirmacao();
  void CriarPaginaExecucao();
  void CriarPaginaNotificacoes();
  void CriarPaginaRelatorio();
  void CriarPaginaTermoSimulado();
  void CriarPaginaDemonstrativo();
  std::string Titulo(const std::string& titulo) { return titulo + PegarSufixoTitulo(); }

  void MostrarPaginaDados();
  void AvancarPaginaDados();
  void MostrarPaginaSaldoFGTS();
  void MostrarPaginaEventos();
  void MostrarPaginaNotificacoes(report::TnPaginaWizard& pagina);
  void AlternarRelatorioNotificacao(report::TnPaginaWizard& pagina);
  void PrepararRelatorioTermo();
  void PrepararRelatorioTermoSimulado();

  void LiberarAssistente();

  std::unique_ptr<TnGradeRescisaoColetiva> grade_;
  std::unique_ptr<TnExecucaoRescisaoColetiva> execucao_;
  std::unique_ptr<report::TnFrmWizard> FFrmWizard;
  std::unique_ptr<TnScrollBoxGridNotif> FScrollBoxNotif;
  TnRelatorioColetivo FFrmReportResc, FFrmReportDemonstRescisao, FFrmReportTermoRescisorioSimulacao,
      FFormReportNotif;
  report::TnPaginaWizard* FPaginaExecucao = nullptr;
  // The FGTS page's check box, while the wizard lasts.
  fw::TnCaixaWizard* FCheckConferido = nullptr;
  int FPaginaSaldoFGTS = -1;
  bool FRelatorioNotifVisivel = false;
  std::string chaveGerente_;  // the manager's key in the user's context
  // The summary lines written before the execution page exists (the notice contracts).
  report::TnResumoWizard FResumoCarga;
};

}  // namespace corvane

namespace nRuvDPRescisaoColetivaBase_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPRescisaoColetivaBase_U
