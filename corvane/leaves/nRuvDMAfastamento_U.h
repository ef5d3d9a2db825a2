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
//
// The module's hooks call the rule groups it owns, each a unit of its own:
// the field behaviour (TnCamposAfastamento), the checks
// (TnChecagensAfastamento), the eSocial event and status
// (TnESocialAfastamento), the apply's effects (TnEfeitosAfastamento) and the
// acquisition periods they re-derive (TnPeriodosAfastamento).
#include <memory>
#include <optional>
#include <string>

#include "platform/payroll/rules/nAfastamentoFolha_U.h"
#include "platform/payroll/rules/nExportacaoVex_U.h"
#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/bookkeeping/nESocialLabelStatus_U.h"
#include "platform/framework/values/nData_U.h"
#include "nCamposAfastamento_U.h"
#include "nChecagensAfastamento_U.h"
#include "nEfeitosAfastamento_U.h"
#include "nESocialAfastamento_U.h"
#include "nPeriodosAfastamento_U.h"

namespace corvane {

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
std::optional<std::string> CondicaoSelecaoTerminoAfastamento(const fw::TnNomeSelecao& nome, const std::string& alias);

// The situation type of a code; tsNenhum when the code has no row or its
// type is none of the enumeration's.
TnTipoSituacao PegaTipoSit(int codigoSit);
// The extension days of a maternity/paternity extension kind (TIPOPRORROG).
int PegarDiasProrrogacao(int tipoProrrogacao);
// The effective end by ENVIARDATATERMINOESOCIAL: "1" the end, "2" the
// forecast end, anything else (empty too) no date.
fw::TnData DataTerminoEfetiva(const fw::TnValor& enviar, const fw::TnValor& termino, const fw::TnValor& prevTermino);
// Refreshes the open modules that show a contract's leaves' effects.
void AtualizarModulosDoAfastamento(int codigoEmpresa);

// The acquisition-period warning: a leave starting before the contract's
// latest acquisition period asks for the periods to be checked.
struct TnPeriodoAquisitivo {
  bool alterar = false;
  int codigoEmpresa = 0;
  int codigoFuncContr = 0;
  fw::TnData data;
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
bool ExibirDetalheAfastamentoProfessor(int codigoEmpresa, int codigoFuncContr, int codigoSit, fw::TnData inicio);

class TnRuvDMAfastamento : public bookkeeping::TnDMClientDataSetRescisaoeSocial {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoAfastamento; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  // The teacher detail only for a teacher's leave (ExibirDetalheAfastamentoProfessor).
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterEdit() override;
  void nClientDataSetAfterScroll() override;
  // The checks before a post and a deletion (TnChecagensAfastamento).
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeDelete() override;
  void ValidarDado() override;
  // After the save or deletion: the refresh, then the message and the
  // acquisition-period warning, when any.
  void nClientDataSetAfterApplyUpdates() override;
  void nClientDataSetBeforeApplyUpdates() override;

  // ---- field behaviour (TnCamposAfastamento): the fields enabled, required
  // and filled by the situation's type.
  void ConfigurarTabela() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntEnter(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;

  // ---- eSocial event (TnESocialAfastamento)
  // The worker's start event (S-2300 or S-2200) first when missing, then
  // the leave's S-2230.
  void GerarTransacaoeSocial(int codigoEmpresa) override;
  // The situation types eSocial does not require ("07", "16") ask first.
  void actGerarTransacaoeSocial() override;
  bool GerarTransacaoParaRegistro(const fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  // The eSocial action on while the company's phase-in covers the leave.
  void HabilitarAcaoeSocial();
  void AtualizarAcoesModulo() override;

  // ---- effects of the apply (TnEfeitosAfastamento, TnPeriodosAfastamento)
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // ---- on the current row
  TnTipoSituacao PegaTipoSit() const;
  // The situation generates stability (GERAESTABIL "1") and, for maternity
  // ("06", "14") and paternity ("18"), the birth date is given.
  bool GerarEstabilidade() const;
  fw::TnData PegarDataTermino() const;
  bool FaltaDataTermino() const;
  bool FaltaDataPrevTermino() const;
  // The contract has a termination.
  bool FuncionarioDemitido() const;
  // The acquisition-period warning for the row's contract and start.
  void VerificarPeriodoAquisDaLinha();

  // ---- on a saved row's delta
  fw::TnData PegarDataTerminoDelta(const fw::TnDelta& delta) const;

  // The company's maternity-extension switch for the web client.
  std::string PegarJsonConfigExtra() const;

  // Outside import: whether the contract's latest acquisition period starts
  // after the date (AlterarPeriodoAquis says so).
  void VerificarPeriodoAquisPosterior(int codigoEmpresa, int codigoFuncContr, fw::TnData data);
  const TnPeriodoAquisitivo& AlterarPeriodoAquis() const { return alterarPeriodoAquis_; }
  // The warning as JSON ({"PeriodoAquis", "CodigoEmpresa", "CodigoFuncContr",
  // "Data" yyyy-mm-dd}), for the company the session selected only.
  std::string PegarDadosPeriodoAquis(int codigoEmpresa, int codigoFuncContr, fw::TnData data);
  // The row's contract's periods starting after the date, earliest first
  // (kept open, re-run on the next call).
  fw::TnClientDataSet& AbrirPeriodoAquisPosterior(fw::TnData data);

  // The text shown to the person after the save or deletion, then cleared.
  void AcrescentarMensagem(const std::string& texto);
  const std::string& Mensagem() const { return mensagem_; }

  // The vacation-loss receipt a leave writes on the period starting at
  // `periodo` (vacation dates `data`), and its removal.
  static void InserirReciboFeriasAfastamento(int codigoEmpresa, int codigoFuncContr, int tipoRecibo, fw::TnData periodo,
                                             fw::TnData data);
  static void InserirReciboAfastamentoSeisMeses(int codigoEmpresa, int codigoFuncContr, fw::TnData periodo, fw::TnData data);
  static void InserirReciboFaltas(int codigoEmpresa, int codigoFuncContr, fw::TnData periodo, fw::TnData data);
  static void InserirReciboLicRemunerada(int codigoEmpresa, int codigoFuncContr, fw::TnData periodo, fw::TnData data);
  static void ExcluirReciboFeriasAfastamento(int codigoEmpresa, int codigoFuncContr, fw::TnData periodo);

  // ---- the rule groups the module owns
  TnCamposAfastamento& Campos() { return campos_; }
  TnChecagensAfastamento& Checagens() { return checagens_; }
  TnESocialAfastamento& ESocial() { return esocial_; }
  TnEfeitosAfastamento& Efeitos() { return efeitos_; }
  TnPeriodosAfastamento& Periodos() { return periodos_; }

 private:
  int CodigoEmpresaDaLinha() const;
  void MostrarMensagemEAviso();
  void AbrirPeriodosAquisitivos();

  TnCamposAfastamento campos_{*this};
  TnChecagensAfastamento checagens_{*this};
  TnESocialAfastamento esocial_{*this};
  TnPeriodosAfastamento periodos_{*this};
  TnEfeitosAfastamento efeitos_{*this};

  TnPeriodoAquisitivo alterarPeriodoAquis_;
  std::unique_ptr<fw::TnClientDataSet> cPeriodoAquis05_;
  std::unique_ptr<fw::TnClientDataSet> cPeriodoAquisPosterior_;
  std::string mensagem_;
  // The staff-platform exporter: a leave's changes resend the leave record.
  std::shared_ptr<payroll::IExportacaoVex> exportacao_ = payroll::TnRuvExportacaoVex::New();
  // Beside DATAAFAST, outside the web modes.
  std::unique_ptr<bookkeeping::TneSocialLabelStatus> statusEsocial_;
  // The row's eSocial action ("Gerar Transação eSocial").
  fw::TnAction* actGerarTransacao_ = nullptr;
};

class TnRuvDCAfastamento : public fw::TnDMClientDataSetRescisao {
 public:
  int PegarTipoObjeto() const override { return 2; }
  std::string PegarVerificaSelecao() const override { return kSelecaoAfastamento; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMAfastamento_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAfastamento_U
