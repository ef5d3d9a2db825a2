#pragma once
// Vacation receipts typed by the user (RECIBOFERIAS of types 1 "Normal" and
// 2 "Coletiva"): one row per vacation parcel of a contract inside one of its
// acquisition periods. The field rules derive dates, days and the period's
// summary as the person types (TnRegrasReciboFerias), the checks guard the
// save and the deletion (TnValidacoesReciboFerias), the dates to disregard
// are kept beside the row (TnDatasDesconsiderarRecibo). A deletion removes
// the receipt's IRRF rows and open payroll debts in the same transaction as
// the receipt, so that a refused or failed deletion removes nothing.
// "Executar Cálculo" calculates the receipt through the payroll engine
// (Calcular): after the closed-period, instalment and collective one-third
// checks, the engine's receipt run with the request every vacation receipt
// is calculated with (platform/payroll/engine/nPedidoReciboFerias_U.h).
// A receipt may take a row of the vacation schedule over (ImportaDadosProgFerias):
// chosen through "Buscar Programação de Férias", offered to a person typing
// a receipt for a period with a pending row, or driven by the scheduled
// calculation; the web client reads the same figures through the receipt's
// published calls.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nRuvDMReciboFeriasBase_U.h"
#include "platform/framework/modules/nControleMemCalc_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/rules/nSincronizaKivDecorrente_U.h"

namespace payroll {
class TCalculoFolha;
}

namespace corvane {

class TnRegrasReciboFerias;
class TnValidacoesReciboFerias;
class TnDatasDesconsiderarRecibo;
class TnValidacaoReciboFerias;
class TnEfeitosReciboFerias;

// The companion-portal send of saved vacations. The portal's unit lies in a
// later folder, so it installs the batch factory of platform/payroll at
// start-up (DefinirFabricaSincronizaKiv); without one, nothing is queued.
using payroll::TnFerias;
using payroll::TnTratarRetornoKiv;
using ITnSincronizaKivFerias = payroll::ITnSincronizaKiv<TnFerias>;

inline constexpr const char* kClasseReciboFerias = "TnRuvDMReciboFerias";
inline constexpr const char* kCaptionReciboFerias = "Recibo Normal / Coletiva";
inline constexpr const char* kAreaTrabalhoFeriasRecibo = "TnRuvDPAreaTrabalhoFerias";
inline constexpr const char* kAtalhoReciboFerias = "Shift+Ctrl+F";
inline constexpr const char* kChaveReciboFerias =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS";
inline constexpr const char* kPesquisaChaveReciboFerias = "CODIGOEMPRESA;CODIGOFUNCCONTR";
inline constexpr const char* kSelecaoReciboFerias = "CODIGOEMPRESA;DATAFINALFERIAS_MAIORIGUAL";
// The portal's simulation instance (its component name).
inline constexpr const char* kNomeSimulacaoKiv = "nRuvDMReciboFeriasSimulKIV";

// Messages and questions.
inline constexpr const char* kMsgConfirmarRecalculo =
    "Recibo de férias já calculada, deseja executar o recalculo neste momento?";
inline constexpr const char* kMsgRetornoSincronizacaoKiv = "Sincronização Tavirel Kiv (Férias).\r\n";
// The warning a failed reply gives: kMsgRetornoSincronizacaoKiv, the reply
// text, then each message after "\r\n".
std::string TextoFalhaSincronizacaoKiv(const std::string& retorno, const std::vector<std::string>& mensagens);
// The calculation's refusals.
inline constexpr const char* kMsgParcelamentoRecalculo =
    "Atenção! \r\nRecibo de férias com parcelamento, para recalculo é necessário excluir os recibos das parcelas "
    "posteriores.";
inline constexpr const char* kMsgUmTercoColetivas =
    "Este recibo de 1/3 de férias é originário do cálculo de férias coletivas, diante disso não pode ser "
    "recalculado.";
inline constexpr const char* kBotaoOk = "Ok";
// The calculation's entries in the database log (nLogDB_U.h).
inline constexpr const char* kTextoLogCalculoFerias = "Cálculo Férias";
inline constexpr const char* kTextoLogIntegracaoFerias = "Integração Férias no Cálculo Mensal";
// The description of the monthly payroll recalculated with a receipt.
inline constexpr const char* kDescricaoFolhaMensal = "Folha Mensal";

// What a receipt does to the calculated monthly payroll it falls in
// (VerificarIntegracaoCalculoMensal).
enum class TnIntegracaoMensal : int {
  Nenhuma = 0,        // no calculated normal month: the receipt alone
  Recalcular = 1,     // the month is calculated again with (or without) it
  DebitoBaixado = 3,  // the company's latest month keeps settled debts: left alone, the person told
};

// The form's actions and tool buttons: name (without "act"), caption, hint.
inline constexpr const char* kActFeriasMovimento = "nActFeriasMovimento";
inline constexpr const char* kCaptionFeriasMovimento = "Movimento Variável";
inline constexpr const char* kHintFeriasMovimento = "Movimento";
inline constexpr const char* kActExecutarCalc = "nActExecutarCalc";
inline constexpr const char* kCaptionExecutarCalculo = "Executar Cálculo";
inline constexpr const char* kHintExecutarCalculo = "Executar Processo";
inline constexpr const char* kActBuscarProgFerias = "ProgFerias";
inline constexpr const char* kCaptionBuscarProgFerias = "Buscar Programação de Férias";
inline constexpr const char* kActFeriasColetivas = "FeriasColet";
inline constexpr const char* kCaptionFeriasColetivas = "Inclusão/Cálculo de Férias Coletivas";
inline constexpr const char* kActImprimirReciboFerias = "ImprimirReciboFerias";  // "Imprimir / PDF"

// The classes the receipt opens by name.
inline constexpr const char* kClasseFeriasMovim = "TnRuvDMFeriasMovim";
inline constexpr const char* kClasseFeriasEvento = "TnRuvDMFeriasEvento";
inline constexpr const char* kClasseProgFeriasRecibo = "TnRuvDCProgFeriasRecibo";
inline constexpr const char* kClasseCalcFerColet = "TnRuvDPCalcFerColet";
inline constexpr const char* kClasseDiasDescon = "TnRuvDMReciboFeriasDiasDescon";

// The schedule taken over by a receipt, and the web client's calls of the
// receipt (registered on the class, each answering a JSON text).
inline constexpr const char* kMetodoCarregarDadosProgFerias = "CarregarDadosProgFeriasAjax";
inline constexpr const char* kMetodoBuscarDataFinalFerias = "BuscarDataFinalFeriasCloudAjax";
inline constexpr const char* kMetodoBuscarDiasFerias = "BuscarDiasFeriasCloudAjax";
inline constexpr const char* kMetodoBuscarPerCalc = "BuscarPerCalcCloudAjax";
inline constexpr const char* kMembroTotalCount = "totalcount";
inline constexpr const char* kMembroDataFinalFerias = "DATAFINALFERIAS";
inline constexpr const char* kMembroPerCalc = "APercalc";
// The schedule rows of a contract's period that no receipt took yet (a
// receipt of the same key whose vacation starts on the row's start).
inline constexpr const char* kSQLProgramacaoSemRecibo =
    "SELECT * FROM PROGFERIAS P WHERE P.CODIGOEMPRESA = :PCODIGOEMPRESA AND P.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
    "AND P.DATAINICIAL = :PDATAINICIAL AND NOT EXISTS (SELECT 1 FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = "
    "P.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND R.DATAINICIAL = P.DATAINICIAL AND "
    "R.DATAINICIALFERIAS = P.INICPROGFERIAS)";
// A web call for a contract the selected company does not hold.
std::string TextoContratoForaDaEmpresa(int contrato, int empresa);

// The table of the receipt's eSocial record: a leave of absence.
inline constexpr const char* kTabelaeSocialReciboFerias = "AFASTAMENTO";

class TnRuvDMReciboFerias : public TnRuvDMReciboFeriasBase {
 public:
  TnRuvDMReciboFerias();
  ~TnRuvDMReciboFerias() override;

  std::string ChavePrimaria() const override { return kChaveReciboFerias; }
  std::string PegarVerificaSelecao() const override { return kSelecaoReciboFerias; }
  // The fields a search by key names.
  std::string CamposPesquisaChave() const { return kPesquisaChaveReciboFerias; }
  std::string PegarNomeTabela() const override { return kTabelaeSocialReciboFerias; }
  // A vacation is recorded for eSocial as the vacation leave (situation 2)
  // its save writes: a saved receipt records an operation when that leave
  // row exists, and the row is the record's dataset.
  bool GerarTransacaoParaRegistro(const fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  // The vacation leave of the current receipt: the contract's leave of
  // situation 2 starting at the vacation's start, after the sold days when
  // they come first (CONCESSAOABONO 0). Open, possibly empty; owned here.
  fw::TnClientDataSet* PegarClientDataSetEventoeSocial() override;
  // That leave's start for the current receipt.
  fw::TnData InicioAfastamentoFerias() const;
  // "pDataInicialFerias", "pDataFinalFerias" (the end of the vacation),
  // "pCodigoEmpresa", "pCodigoFuncContr".
  fw::TnParametros PegarParamRelatorios(const std::string& relatorio) override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void Refresh() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void AtualizarAcoesModulo() override;

  void nClientDataSetBeforeOpen() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterEdit() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterApplyUpdates() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterDelete() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetCalcFields() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // Calculates the receipt at the cursor (`dono`: the window that owns the
  // engine's run, when any). Refuses with kMsgPeriodosApuracaoFechados, with
  // kMsgParcelamentoRecalculo; a collective one-third parcel is told
  // kMsgUmTercoColetivas and left as it is; a receipt without company,
  // contract or dates is passed over. A run in which the receipt failed
  // raises the engine's warnings.
  void Calcular(void* dono = nullptr);
  // The instalment check before a recalculation.
  void VerificarParcelamentoRecalculo();
  // True (after telling the person) for the one-third parcel of a collective
  // vacation, which is never recalculated.
  bool VerificarReciboUmTercoColetivas();

  // Whether the receipt at the cursor falls in a calculated normal month of
  // its contract (the earliest; for an instalment, the month whose payroll
  // window holds its payment date) and what that month takes.
  TnIntegracaoMensal VerificarIntegracaoCalculoMensal();
  // For Recalcular: the month's calculation of the contract prepared (kept
  // until the receipt's calculation or deletion ends); during the scheduled
  // run the contract is queued instead (FuncCalcularProgFerias).
  void PrepararCalculoMensal();
  // Runs the prepared month's calculation as the vacation's integration.
  void IntegrarFeriasCalculoMensal();
  // The receipt's one-third movements written or removed in transaction 1,
  // before the engine runs.
  void GravarMovimentoUmTerco();
  // The contracts the scheduled run integrates after it, each followed by ";".
  const std::string& FuncCalcularProgFerias() const { return FFuncCalcularProgFerias; }
  void LimparFuncCalcularProgFerias() { FFuncCalcularProgFerias.clear(); }
  // The month the last check found (type and competence); zero when none.
  std::pair<int, fw::TnData> PeriodoIntegracao() const { return {FTipoCalcIntegracao, FCompetIntegracao}; }
  bool TemCalculoMensalPreparado() const { return FCalculoNormal != nullptr; }
  // Saves, then, when the save deleted a receipt that fell in a calculated
  // month, recalculates that month without it.
  void Gravar() override;

  // The calculation actions off while a row is typed, on again after it.
  void DesabilitarAcoesCalculo();
  void HabilitarAcoesCalculo();
  // Whether the receipt has calculated pay items (FERIASEVENTO).
  bool ReciboPossuiEventos();
  // "Sim" to kMsgConfirmarRecalculo.
  bool ConfirmarRecalculo();
  // The current key for the web client: {"CodigoEmpresa", "CodigoFuncContr", "DataInicial"}.
  void MontarLimiteDadosCloud();
  const std::string& DataLimiteDadosCloud() const { return FDataLimiteDadosCloud; }
  // The modules that show what a saved or deleted receipt changed.
  void AtualizarModulosRelacionados();
  void AtualizarEventosAreaTrabalho();
  // The later parcels of the current receipt's vacation (opened on first use).
  fw::TnClientDataSet& CarregarRecibosParcelados();
  // "True" while the receipt is paid inside a termination.
  const std::string& FeriasRescisao() const { return gFeriasRescisao; }
  // The calculation-memory switch of the form.
  fw::TnControleMemCalc* ControleMemCalc() const { return FControleMemCalc.get(); }
  // The summary of the acquisition period, as the form shows it (caption, value).
  std::vector<std::pair<std::string, std::string>> ResumoPeriodoAquisitivo() const;

  // ---- the schedule

  // The schedule rows of the period without a receipt (kSQLProgramacaoSemRecibo,
  // every column in the table's order); the caller owns the cursor.
  static std::unique_ptr<fw::TnClientDataSet> BuscarProgramacaoSemRecibo(int empresa, int contrato,
                                                                    fw::TnData inicioPeriodo);
  // Takes the schedule row at the cursor (PROGFERIAS) into the receipt being
  // inserted or edited: every column onto the receipt field of its name
  // (INICPROGFERIAS onto DATAINICIALFERIAS, FIMPROGFERIAS onto
  // DATAFINALFERIAS), from the fifth column when `Alterando` (the receipt's
  // key stays as it is); a column without a receipt field is passed over.
  // The schedule's dates to disregard follow, the receipt is marked as
  // coming from the schedule (CalculandoProgramadas, ORIGEMDADO 1). The
  // caller posts it.
  void ImportaDadosProgFerias(const fw::TnClientDataSet& ACurProgFerias, bool Alterando);
  // A person typing a new receipt whose period has a schedule row without a
  // receipt is asked (the schedule question of kind 6); "Sim" takes the
  // first row over. Never in test or import mode, nor for the scheduled
  // calculation, the job service or the portal's simulation.
  void VerificarProgramacaoPendente();
  // The schedule row's dates to disregard taken into the receipt for the
  // vacation from `inicio` to `fim` (TextoDataDesconsiderarFora for one
  // outside it); without the grid, the end and return dates counted again.
  void ImportarDatasDesconsiderarProgramacao(fw::TnData inicio, fw::TnData fim);
  // Whether the schedule's dates wait for the save to be taken over (the
  // grid's receipts: the save checks the enjoyment span first).
  bool PodeImportarDatasDesconsiderar() const { return FPodeImportarDatasDesconsiderar; }

  // ---- the web client's calls (read only; only for the selected company
  // and a contract of it, else the refusal's message)

  // {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL"}: the first schedule
  // row without a receipt, each column under the receipt's name
  // (DATAINICIALFERIAS, DATAFINALFERIAS, else the column's), and
  // "totalcount" (how many rows wait).
  static std::string CarregarDadosProgFeriasAjax(const std::string& AParams);
  // {"DATAFINALFERIAS": "yyyy-mm-dd"}: the end date by the receipt's rule
  // with the receipt's stored dates to disregard ("" without a start).
  static std::string BuscarDataFinalFeriasCloudAjax(int ACodigoEmpresa, int ACodigoFuncContr, int ASeqReciboFerias,
                                                    fw::TnData ADataInicial, fw::TnData ADataInicialFerias,
                                                    fw::TnDecimal ADiasFerias, fw::TnDecimal ADiasAbono);
  // The days of right left in the contract's open period: none when it has
  // no open period.
  static std::optional<fw::TnDecimal> BuscarDiasFeriasCloudAjax(int ACodigoEmpresa, int ACodigoFuncContr,
                                                            fw::TnData ADataInicialFerias, fw::TnData ADataInicial,
                                                            fw::TnData ADataAfast);
  // {"APercalc": code}: the company's calculation period of the month of the
  // date, else the next free code (not kept for anyone).
  static std::string BuscarPerCalcCloudAjax(int ACodigoEmpresa, fw::TnData ADataPerAquis);
  // The receipt's stored dates to disregard (RECIBOFERIASDIASDESCON).
  static int ContarDatasDesconsiderarRecibo(int empresa, int contrato, int seqRecibo, fw::TnData inicioPeriodo,
                                            fw::TnData inicioFerias);

 private:
  void CriarAcoes();
  void ConfigurarExpressoesWeb();
  void ExecutarCalculoRecibo();
  // The receipt's own run; its timing text.
  std::string ExecutarReciboCalculo(void* dono);
  void AgirSobreIntegracao(TnIntegracaoMensal integracao);
  void IntegrarCalculoMensalPreparado();
  void AtualizarModulosCalculados();
  void AbrirMovimentoFerias();
  void BuscarProgramacaoFerias();
  void EncerrarProgramacaoImportada();
  void AbrirCalculoFeriasColetivas();
  void ExcluirIRRFRecibo(const fw::TnDelta& delta);
  void LimparDebitosRecibo(const fw::TnDelta& delta);
  void ChecarEmpresaParaCalculo();
  void DefinirSincronizacaoKiv();
  void AdicionarSincronizacaoKiv();
  void SincronizarKiv();
  static void TratarRetornoSincronizacaoKiv(const std::string& retorno, bool sucesso,
                                     const std::vector<std::string>& mensagens);
  void MostrarResumo();
  void PassarEstadoAsRegras();
  bool ModoForm() const;
  int CodigoEmpresaLinha() const;

  std::unique_ptr<TnRegrasReciboFerias> regras_;
  std::unique_ptr<TnValidacoesReciboFerias> validacoes_;
  std::unique_ptr<TnDatasDesconsiderarRecibo> datasDesconsiderar_;
  std::unique_ptr<TnValidacaoReciboFerias> validacao_;
  std::unique_ptr<TnEfeitosReciboFerias> efeitos_;
  std::unique_ptr<fw::TnClientDataSet> FCurAfastamento;
  std::unique_ptr<ITnSincronizaKivFerias> FSincronizaKivFerias;
  std::unique_ptr<fw::TnClientDataSet> FCursorReciboFeriasParcelado;
  std::unique_ptr<fw::TnControleMemCalc> FControleMemCalc;
  std::unique_ptr<payroll::TCalculoFolha> FCalculoNormal;
  int FTipoCalcIntegracao = 0;
  fw::TnData FCompetIntegracao;
  std::string FFuncCalcularProgFerias;
  // The schedule import: the dates wait for the save (FPodeImportar...), the
  // import turned CalculandoProgramadas on for this row only, the period
  // changed while typing (asked once per period).
  bool FPodeImportarDatasDesconsiderar = false;
  bool FProgramacaoImportada = false;
  bool FVerificarProgramacao = false;
  std::string FProgramacaoVerificada;
  fw::TnAction* FActionReciboFerias = nullptr;
  fw::TnAction* FActionFeriasMovim = nullptr;
  bool FAlterouMovim = false;
  bool FEhParaSincronizarKiv = false;
  int FTotDiasDesconsidera = 0;
  int empresaExcluida_ = 0;
  std::string FDataLimiteDadosCloud;
  std::string gFeriasRescisao = "False";
};

}  // namespace corvane

namespace nRuvDMReciboFerias_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMReciboFerias_U
