#pragma once
// Leaves of a contract (AFASTAMENTO): one row per leave, keyed by company,
// contract, start and sequence (leaves starting the same day). The row's
// situation (SITUACAO, read through the shared situation cursor) decides its
// rules. The module also shows the stability the leave gave (FUNCESTABIL,
// read only here) and the leave's days (DIASAFAST, never stored).
//
// The selection keeps a leave when its end is on or after the chosen date or
// open (with no forecast end), when its forecast end is on or after the date
// or open (with no end), or when both ends are filled.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/payroll/rules/nAfastamentoFolha_U.h"
#include "platform/payroll/rules/nExportacaoVex_U.h"
#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/bookkeeping/nESocialLabelStatus_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

using namespace fw;

inline constexpr const char* kSelecaoAfastamento =
    "CodigoEmpresa;DataTermino_MAIORIGUAL;DataPrevTermino_MAIORIGUAL;DataDem_MAIORIGUAL";
// A leave whose situation needs its end, saved without the end its flag names.
inline constexpr const char* kMsgTerminoInformado = "A Data de Término deverá ser Informada!";
inline constexpr const char* kMsgPrevTerminoInformado = "A Data de Previsão do Término deverá ser Informada!";
inline constexpr const char* kMsgEmpresaNaoSelecionada = "Empresa não selecionada para o usuário!";
inline constexpr const char* kSQLPeriodoAquis05 = "PeriodoAquis05";  // (company, contract) periods, latest first
// (23 values) a vacation-loss receipt; (company, contract, period start) deletes it.
inline constexpr const char* kSQLReciboFeriasIns01 = "ReciboFeriasIns01";
inline constexpr const char* kSQLReciboFeriasDel01 = "ReciboFeriasDel01";

// The receipt kinds (TIPORECIBO) a leave writes to mark a lost period.
inline constexpr int kReciboFaltas = 4;
inline constexpr int kReciboAfastamentoSeisMeses = 6;
inline constexpr int kReciboLicRemunerada = 8;
// The acquisition-period module the warning opens, and its instance.
inline constexpr const char* kClassePeriodoAquis = "TnRuvDMPeriodoAquis";
inline constexpr const char* kInstanciaPeriodoAquis = "PerAquis";
inline constexpr const char* kMsgPeriodoAquisAnterior =
    "Afastamento menor que o último Período Aquisitivo!\r\nSerá necessário verificar os Períodos Aquisitivos!";

// The modules that show what a saved or deleted leave changes, refreshed in
// this order (those of subsystems not installed are passed over).
inline constexpr const char* kClassesAtualizadasAfastamento[] = {
    "TnRuvDMFuncContrato", "TnRuvDCFuncionario", "TnRuvDMPeriodoAquis", "TnRuvDCPeriodoAquis",
    "TnRuvDMRescisao",     "TnRuvDCRescisao",    "TnRuvDMFuncEstabil",  "TnRuvDCFuncEstabil",
    "TnRuvDMFuncExameMed", "TnRuvDCFuncExameMed"};

// The selection's condition for one of the two end-date names on the
// leaves' alias (nullopt for any other name). Each restricts only the rows
// missing the other end, so that together they give the rule above.
std::optional<std::string> CondicaoSelecaoTerminoAfastamento(const TnNomeSelecao& nome, const std::string& alias);

// The situation type of a code; tsNenhum when the code has no row or its
// type is none of the enumeration's.
TnTipoSituacao PegaTipoSit(int codigoSit);
// The extension days of a maternity/paternity extension kind (TIPOPRORROG).
int PegarDiasProrrogacao(int tipoProrrogacao);
// The effective end by ENVIARDATATERMINOESOCIAL: "1" the end, "2" the
// forecast end, anything else (empty too) no date.
TnData DataTerminoEfetiva(const TnValor& enviar, const TnValor& termino, const TnValor& prevTermino);
// Refreshes the open modules that show a contract's leaves' effects.
void AtualizarModulosDoAfastamento(int codigoEmpresa);

// The acquisition-period warning: a leave starting before the contract's
// latest acquisition period asks for the periods to be checked.
struct TnPeriodoAquisitivo {
  bool alterar = false;
  int codigoEmpresa = 0;
  int codigoFuncContr = 0;
  TnData data;
};

// The report the form prints, when installed.
inline constexpr const char* kRelatorioAfastamento = "nruvRRAfastamento";
// The teacher leave per class type, a detail of the leave once installed.
inline constexpr const char* kClasseAfastamentoProf = "TnRuvDMAfastamentoProf";

// A teacher's leave shows its class-type detail: the company uses the
// teacher calculation, the contract is calculated as a teacher's, its teacher
// contract runs on the leave's start, and the situation's type is not one of
// the full-day absences ("03" to "07", "10" to "14", "16" to "19", "26",
// "28", "46" to "48"); a situation without type shows it.
bool ExibirDetalheAfastamentoProfessor(int codigoEmpresa, int codigoFuncContr, int codigoSit, TnData inicio);

class TnRuvDMAfastamento : public TnDMClientDataSetRescisaoeSocial {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoAfastamento; }
  std::optional<std::string> CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) override;
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  // The teacher detail only for a teacher's leave (ExibirDetalheAfastamentoProfessor).
  bool DetalheVisivel(const TnInfoDetalhe& info) const override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterEdit() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeDelete() override;
  // After the save or deletion: the refresh, then the message and the
  // acquisition-period warning, when any.
  void nClientDataSetAfterApplyUpdates() override;
  void nClientDataSetBeforeApplyUpdates() override;

  // ---- on the current row
  TnTipoSituacao PegaTipoSit() const;
  // The situation generates stability (GERAESTABIL "1") and, for maternity
  // ("06", "14") and paternity ("18"), the birth date is given.
  bool GerarEstabilidade() const;
  TnData PegarDataTermino() const;
  bool FaltaDataTermino() const;
  bool FaltaDataPrevTermino() const;
  // The contract has a termination.
  bool FuncionarioDemitido() const;

  // ---- on a saved row's delta
  TnData PegarDataTerminoDelta(const TnDelta& delta) const;
  // The effective end before the edit (the row's flag, the delta's old date).
  TnData PegarDataTerminoAnterior(const TnDelta& delta) const;

  // ---- field behaviour (nRuvDMAfastamentoCampos_U.cpp): the fields enabled,
  // required and filled by the situation's type. Outside cloud mode they run
  // as code; in cloud mode the module installs the field expressions instead.
  // DIASAFAST is the leave-days control: the leave's length in days, shown
  // and typed, never stored.
  void ConfigurarTabela() override;
  void ConfigurarCampo(TnField* campo) override;
  void ConfigurarAutoValor(TnField* campo) override;
  void nClientDataSetChange(TnField& campo) override;
  void nClientDataSetDefIntEnter(TnField& campo) override;
  void nClientDataSetDefIntExit(TnField& campo) override;
  // The situation's type counts the leave's days.
  bool UsaDiasAfast() const;
  // The leave-days control refreshed from the dates.
  void AtualizarDiasAfast();
  // Both ends cleared and proposed again from the situation and the start.
  void AtualizarDatasPadrao();
  // The stability period proposed on entering its start.
  void SugerirEstabilidade();
  // A change of the stability fields (not stored in AFASTAMENTO) makes the row modified.
  void MarcarAlteracaoEstabilidade();
  // The days of sickness leave (type "10") of the contract's other leaves in
  // the month of this one's start, for a short sickness or accident leave.
  int DiasAfastAuxDoencaMes();

  // ---- eSocial steps of the checks (validation and posting)
  // Flag 0 refused; the sending status of a forecast-end leave by the
  // company's cut-off date.
  void ValidarOpcaoEnvioTermino();
  // ENVIOUAFASTAMENTOESOCIAL from the flagged end (never back from "1").
  void AtualizarEnviouAfastamentoeSocial();
  void AtualizarStatusEnvioeSocial();
  // Changing the end of a leave whose S-2230 exists is refused.
  void ValidarAlteracaoTerminoS2230();
  void ValidarEnvioTerminoProcessado();
  void AjustarStatusEnvioEdicao();

  // ---- eSocial event (nRuvDMAfastamentoESocial_U.cpp)
  // The worker's start event (S-2300 or S-2200) first when missing, then
  // the leave's S-2230.
  void GerarTransacaoeSocial(int codigoEmpresa) override;
  // The situation types eSocial does not require ("07", "16") ask first.
  void actGerarTransacaoeSocial() override;
  // A saved leave records its S-2230 only when its situation has a table 18
  // motive and eSocial requires it (or one was already recorded).
  bool GerarTransacaoParaRegistro(const TnDelta& delta, TnUpdateKind kind) override;
  // The eSocial action on while the company's phase-in covers the leave.
  void HabilitarAcaoeSocial();
  void AtualizarAcoesModulo() override;
  // The status the row is given before posting (AtualizarStatusEnvioeSocial).
  int PegarStatusEnvioeSocial() const;
  // Whether the company's eSocial cut-off date is on or after the date.
  static bool AntesDaDataCorteeSocial(int codigoEmpresa, TnData data);

  // The company's maternity-extension switch for the web client.
  std::string PegarJsonConfigExtra() const;

  // Outside import: whether the contract's latest acquisition period starts
  // after the date (AlterarPeriodoAquis says so).
  void VerificarPeriodoAquisPosterior(int codigoEmpresa, int codigoFuncContr, TnData data);
  const TnPeriodoAquisitivo& AlterarPeriodoAquis() const { return alterarPeriodoAquis_; }
  // The warning as JSON ({"PeriodoAquis", "CodigoEmpresa", "CodigoFuncContr",
  // "Data" yyyy-mm-dd}), for the company the session selected only.
  std::string PegarDadosPeriodoAquis(int codigoEmpresa, int codigoFuncContr, TnData data);
  // The row's contract's periods starting after the date, earliest first
  // (kept open, re-run on the next call).
  TnClientDataSet& AbrirPeriodoAquisPosterior(TnData data);

  // ---- effects of the apply (nRuvDMAfastamentoEfeitos_U.cpp): before the
  // row reaches the database the old values' effects are undone (a change),
  // the links the row made removed (a deletion) and the experience-contract
  // days written; after it, the new values' effects applied or the periods
  // recounted without the deleted row. Neither opens a transaction: all runs
  // inside the row's apply.
  void nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) override;
  void AplicarEfeitosAfastamento(TnDelta& delta, TnUpdateKind kind);
  void DesfazerEfeitosAfastamento(TnDelta& delta, TnUpdateKind kind);
  // The experience contract's term (DIACONTREXP, then DIAPRORROGCONTREXP)
  // lengthened by the current row's days beyond its first 15, when its
  // situation extends the contract and it starts inside a term; the days added.
  int ProrrogarDiasContratoExperiencia();
  void DiminuirDiasContratoExperiencia(int codigoEmpresa, int codigoFuncContr, int codigoSit, TnData termino,
                                       TnData inicio);
  // 1 inside the first term, 2 inside the extension term, else 0.
  static int PegarFaseContratoExperiencia(TnData data, int codigoEmpresa, int codigoFuncContr);
  // A check run after each phase of the apply, with the phase's name (the
  // tests fail a phase through it).
  void DefinirVerificacaoFase(std::function<void(std::string_view)> verificacao) {
    verificacaoFase_ = std::move(verificacao);
  }

  // ---- acquisition periods (nRuvDMAfastamentoPeriodos_U.cpp)
  // The four families a leave re-derives the periods by.
  enum class TnFamiliaPeriodo { Nenhuma, Faltas, Acrescimo, SeisMeses, TrintaDias };
  // An acquisition period as a loop read it.
  struct TnPeriodoLido {
    TnData inicio, fim, limite;
    int situacao = 0, faltas = 0, afast = 0, licRem = 0, servMilit = 0;
  };
  // The later periods after a saved leave's period, re-cut (the running
  // values of the call).
  void AjustarPeriodoSeguinte(bool continuar);
  // Whether the periods after the date may go: not while one holds a vacation
  // receipt; their provisions are deleted and listed in `mensagem`.
  bool PrepararExclusaoPeriodosPosteriores(int codigoEmpresa, int codigoFuncContr, TnData data, std::string& mensagem);
  // The end of the period ending on the date plus one year; else the date.
  TnData PegarDataFinalNovoPeriodo(TnData data) const;
  static TnData PegarDataLimiteFerias(int codigoEmpresa, int codigoFuncContr, int dias, TnData inicio, TnData fim);
  // The contract's periods after the date removed, refused with the check's
  // message while one of them holds a vacation receipt (its provisions go
  // and are listed in the module's message).
  // How many went.
  std::int64_t ExcluirPeriodosPosteriores(int codigoEmpresa, int codigoFuncContr, TnData data);

  // The text shown to the person after the save or deletion, then cleared.
  void AcrescentarMensagem(const std::string& texto);
  const std::string& Mensagem() const { return mensagem_; }

  // The vacation-loss receipt a leave writes on the period starting at
  // `periodo` (vacation dates `data`), and its removal.
  static void InserirReciboFeriasAfastamento(int codigoEmpresa, int codigoFuncContr, int tipoRecibo, TnData periodo,
                                             TnData data);
  static void InserirReciboAfastamentoSeisMeses(int codigoEmpresa, int codigoFuncContr, TnData periodo, TnData data);
  static void InserirReciboFaltas(int codigoEmpresa, int codigoFuncContr, TnData periodo, TnData data);
  static void InserirReciboLicRemunerada(int codigoEmpresa, int codigoFuncContr, TnData periodo, TnData data);
  static void ExcluirReciboFeriasAfastamento(int codigoEmpresa, int codigoFuncContr, TnData periodo);

 private:
  int CodigoEmpresaDaLinha() const;
  void VerificarPeriodoAquisDaLinha();
  void MostrarMensagemEAviso();
  void AbrirPeriodosAquisitivos();

  // ---- the apply's phases and the period families' state
  // The applied row's values (the deleted row's for a deletion) and its
  // values before a change.
  struct TnLinhaEfeito {
    int empresa = 0, contrato = 0, seq = 0, codigoSit = 0, diasLicMedica = 0;
    TnData inicio, termino;                      // start, effective end
    TnData inicioAntigo, terminoAntigo;          // the same before the change
    TnData dataTerminoAntiga;                    // the stored DATATERMINO before the change
  };
  TnLinhaEfeito LinhaDoDelta(const TnDelta& delta) const;
  void VerificarFase(std::string_view fase);
  TnFamiliaPeriodo FamiliaPeriodo(TnDelta& delta, bool valorAntigo) const;
  void GravarProrrogacaoLicenca(TnDelta& delta);
  void ExcluirProrrogacaoLicenca(TnDelta& delta);
  void GravarEstabilidade(TnDelta& delta);
  void SubstituirEstabilidade(TnDelta& delta);
  void AtualizarContratoTransferencia(TnDelta& delta);
  void RemoverExameRetorno(TnDelta& delta, TnUpdateKind kind);
  void ValidarDataAfastamentoCalculo();
  void ExcluirVinculosTransferencia(TnDelta& delta);
  void ExcluirVinculosMudancaCPF(TnDelta& delta);
  // Insert and change, the recount after a deletion, and the restore of a change.
  void RederivarPeriodos(TnDelta& delta, TnUpdateKind kind, TnFamiliaPeriodo familia);
  void RecontarPeriodosExclusao(TnDelta& delta, TnFamiliaPeriodo familia);
  void RestaurarPeriodos(TnDelta& delta, TnFamiliaPeriodo familia);
  void RederivarFaltas(const TnLinhaEfeito& l);
  void RederivarAcrescimoInsercao(const TnLinhaEfeito& l);
  void RederivarAcrescimoAlteracao(const TnLinhaEfeito& l);
  void RederivarSeisMesesInsercao(const TnLinhaEfeito& l);
  void RederivarSeisMesesAlteracao(const TnLinhaEfeito& l);
  void RederivarTrintaDias(const TnLinhaEfeito& l, bool insercao);
  void MarcarCruzamento(bool cruza, TnData fimCruzamento, bool& cruzamento);
  void AbrirPeriodoSeguinte(int codigoEmpresa, int codigoFuncContr, TnData fimReaberto);
  void RecontarFaltas(const TnLinhaEfeito& l, bool restauracao);
  void RecontarAcrescimo(const TnLinhaEfeito& l, bool restauracao);
  void RecontarSeisMeses(const TnLinhaEfeito& l, bool restauracao);
  void RecontarTrintaDias(const TnLinhaEfeito& l, bool restauracao);
  // The running values one call shares with the follow-up.
  struct TnValoresCorrentes {
    int empresa = 0;
    int contrato = 0;
    TnData terminoLinha;  // the saved row's effective end
    TnData corte;
    TnData fimCruzamento;
    int diasAcrescidos = 0;
    bool existe = false;
    TnPeriodoLido periodo;  // the period the loop stands on
  };
  TnValoresCorrentes rv_;
  std::unique_ptr<TnClientDataSet> cPeriodoAquis_;
  std::unique_ptr<TnClientDataSet> cPeriodoAquis10_;
  std::unique_ptr<TnClientDataSet> cAfastamento10_;
  std::unique_ptr<TnClientDataSet> cAfastamento11_;
  std::unique_ptr<TnClientDataSet> cAfastamento12_;
  std::unique_ptr<TnClientDataSet> cAfastamento13_;
  std::function<void(std::string_view)> verificacaoFase_;
  // Rows of the apply whose before step ran and whose after step did not
  // end: above 0 the apply failed and was undone, and nothing after it may
  // read the database or tell the person of a save.
  int linhasInacabadas_ = 0;

  TnPeriodoAquisitivo alterarPeriodoAquis_;
  std::unique_ptr<TnClientDataSet> cPeriodoAquis05_;
  std::unique_ptr<TnClientDataSet> cPeriodoAquisPosterior_;
  std::string mensagem_;
  // The staff-platform exporter: a leave's changes resend the leave record.
  std::shared_ptr<IExportacaoVex> exportacao_ = TnRuvExportacaoVex::New();
  // Beside DATAAFAST, outside the web modes.
  std::unique_ptr<TneSocialLabelStatus> statusEsocial_;

  // ---- checks: before a deletion, before a post, the validation
 public:
  void ValidarDado() override;
  // The other leaves of the row's contract against its dates; with
  // `verificarTermino` its end too.
  void VerificaDatas(bool verificarTermino);

 private:
  void ConfirmarExclusao();
  void ChecarLancamento();
  void ValidarEscalaDaFalta(TnTipoSituacao tipo);
  void ValidarMotivoeSocial();
  void ValidarEstabilidadeSindicato();
  TnData DataAdmissao() const;
  TnTipoSituacao FTipoSit = TnTipoSituacao::tsNenhum;
  int FPerdeFeriasSit = 0;
  // ---- field behaviour's state
  void ConfigurarCamposPorTipo(const std::string& sender, const std::string& tipo);
  void ConfigurarCamposMotivoESocial();
  void HabilitarEstabilidade();
  void LerEstabilidadeSindicato(TnData inicio);
  void AoMudarDiasAfast();
  void AplicarDiasNoTermino();
  void SairEnviarDataTermino();
  void SairDataTermino(TnField& campo);
  void SairDataInicialEstabil();
  void SairCodigoEstabil();
  void SairDiasLicMedica();
  void InstalarExpressoesCloud();
  bool FAlterouEstabilidade = false;
  // Set while the module writes the days itself: the control's change rule
  // is the person's only, and a clearing keeps the value just written.
  bool silencioDiasAfast_ = false;
  // Set while the module writes the stability fields itself.
  bool passivoEstabilidade_ = false;
  // The field the person is in (entered and not yet left).
  std::string campoAtivo_;
  TnEstabilSind FDadosEstabil;
  std::unique_ptr<TnClientDataSet> cTipoContrato_;
  // The row's eSocial action ("Gerar Transação eSocial").
  TnAction* actGerarTransacao_ = nullptr;
};

class TnRuvDCAfastamento : public TnDMClientDataSetRescisao {
 public:
  int PegarTipoObjeto() const override { return 2; }
  std::string PegarVerificaSelecao() const override { return kSelecaoAfastamento; }
  std::optional<std::string> CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) override;
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMAfastamento_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAfastamento_U
