#pragma once
// The base of a contract's date-effective histories (salary, job title,
// schedule, ...): rows keyed by company, contract and start date, each in
// force from its start date until the next row's. The list "from a date"
// keeps the row in force on that date and every later one, so that a
// selection always shows what applies from the date on.
//
// The rules every history shares are named members here; each history calls
// those it applies, in its own order, with its own statement names.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/bookkeeping/nESocialLabelStatus_U.h"
#include "platform/framework/interface/nConfirmacao_U.h"

namespace corvane {

// The contract retification, whose right the histories' tabs borrow.
inline constexpr const char* kClasseRetificacaoContrato = "TnRuvDMFuncContratoRetificacao";

inline constexpr const char* kSelecaoHistorico = "CodigoEmpresa;DataDem_MAIORIGUAL;DataInicial_MAIORIGUAL";

inline constexpr const char* kMsgContratoInvalido = "Código de Contrato Inválido!";
inline constexpr const char* kMsgMotivoInvalido = "Código do Motivo Inválido!";
inline constexpr const char* kMsgDataInicialAntesAdmissao =
    "Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!";
inline constexpr const char* kMsgHistoricoDaAdmissao =
    "Este histórico está vinculado à data de admissão do funcionário e não pode ser excluído.\n"
    "Caso necessário, edite as informações.";
inline constexpr const char* kMsgPeriodoUtilizando = "Existe período de cálculo utilizando esta informação:";
inline constexpr const char* kMsgExcluirFichaFinanceira =
    "Não poderá ser excluído antes de excluir em Utilitários / Ficha Financeira (Digitação)!";
inline constexpr const char* kMsgHistoricoRepetido =
    "Atenção O histórico anterior a este, tem os mesmos dados! Deseja continuar?";

// The condition a date-effective selection name gets on a contract history:
// for "<start column>_MAIORIGUAL" (DataInicial, DataTransf, InicioAnuidade)
// on a table keyed by company and contract that has the column, the row in
// force on the date and every later row:
//   (A.Col>=(SELECT MAX(F.Col) FROM TAB F WHERE F.CodigoEmpresa=A.CodigoEmpresa
//    AND F.CodigoFuncContr=A.CodigoFuncContr AND F.Col<=:Col_MAIORIGUAL)
//    OR A.Col>=:Col_MAIORIGUAL)
// The second branch alone holds when the contract has no row on or before
// the date (the maximum is null). nullopt for any other name or table.
std::optional<std::string> CondicaoSelecaoVigencia(const fw::TnNomeSelecao& nome, const std::string& tabela,
                                                   const std::string& alias);

// A named statement's cursor kept by a module: executed on first use, re-run
// with the new parameters afterwards.
void AbrirOuAtualizar(std::unique_ptr<fw::TnClientDataSet>& cursor, std::string_view nomeSQL, const fw::TnParametros& p);

// The calculation periods whose per-employee data point at a history row
// (the statement `nomeSQL`, given company, contract and start date, yields
// the periods' identification first): raises the three-line refusal when
// there is any. The cursor is kept open and re-run on later calls.
void ChecarPeriodosCalculoDoHistorico(std::unique_ptr<fw::TnClientDataSet>& cursor, std::string_view nomeSQL,
                                      const fw::TnValor& empresa, const fw::TnValor& contrato, const fw::TnValor& dataInicial);

// Published for the web client's field expressions: {"DATAADM": "dd/mm/aaaa"
// or null, "DATADEM": ...} of the contract. Only for the company the user
// selected (another company's contract answers as none).
std::string BuscarAdmissaoEDemissaoCloudAjax(int codigoEmpresa, int codigoFuncContr);
// A history class publishes BuscarAdmissaoEDemissaoCloudAjax (arguments
// CODIGOEMPRESA and CODIGOFUNCCONTR) and its PegarJsonConfigExtra; removed
// at shut-down.
void PublicarMetodosHistorico(const char* classe, std::function<std::string(fw::TnDM&)> configExtra);
void RemoverMetodosHistorico(const char* classe);

// As a detail of another module: the contract field hidden when
// `ocultarContrato`, and neither deletion nor the search offered.
void AplicarModoDetalheHistorico(fw::TnDMClientDataSet& dm, bool ocultarContrato);
// Field configuration of such a detail (ConfigurarCampo): the contract,
// the master's, is not shown whenever the field is configured again.
void OcultarContratoDoMestre(fw::TnDMClientDataSet& dm, const fw::TnField* campo);

// The shared rules on the current row of a history's dataset (CODIGOEMPRESA,
// CODIGOFUNCCONTR, DATAINICIAL), for a history keyed so that does not derive
// from the base; the base's members below call them.
// The row that starts on the admission date may not be deleted (its start
// date in `coluna`).
void ChecarExclusaoDataAdmissaoHistorico(const fw::TnClientDataSet& ds, std::string_view coluna = "DATAINICIAL");
// Who typed the row and when; its origin is "Digitado".
void CarimbarAuditoriaHistorico(fw::TnClientDataSet& ds);
// A start date (the field `campo`) after the end of a fixed-term contract
// is refused on that field.
void ChecarTipoContratoDuracaoHistorico(const fw::TnClientDataSet& ds, const char* campo = "DATAINICIAL");
// Whether the eSocial action may be offered for the row: the company's
// implementation phase covers the non-periodic events on its start date, it
// starts after the admission and the contract is not terminated (its start
// date in `coluna`).
bool AcaoeSocialHistoricoHabilitada(const fw::TnClientDataSet& ds, std::string_view coluna = "DATAINICIAL");
// Entering an empty start date (`coluna`) of a row in edit, as a detail of
// another module: the master's admission date (DATAADM) is proposed; today
// when the master has none and `hojeSemAdmissao`.
void ProporAdmissaoDoMestre(fw::TnDMClientDataSet& dm, fw::TnField& campo, std::string_view coluna = "DATAINICIAL",
                            bool hojeSemAdmissao = false);

class TnRuvDMCDSDataInicial : public bookkeeping::TnDMClientDataSetRescisaoeSocial {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoHistorico; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void DepoisConfigurar() override;
  void DataModuleDestroy() override;

 protected:
  // Once the deletion guards passed: the notice that deleting a row whose
  // data went out in an event gives rise to the exclusion event.
  void AvisarEventoExclusao() const;
  // At configuration, the eSocial action is enabled when the company's
  // implementation phase covers the non-periodic events on the current
  // row's start date, the row starts after the admission and the contract is
  // not terminated. Left as it is in the web modes.
  void HabilitarAcaoeSocial();
  // At configuration, the eSocial status label beside DATAINICIAL.
  void CriarLabelStatus();

  // Company and contract codes of the row (part of the admission-date check).
  void ChecarEmpresaEContrato() const;
  // The start date is given and not before the contract's admission.
  void ChecarDataInicialAdmissao() const;
  // A deletion of the row that starts on the admission date is refused.
  void ChecarExclusaoDataAdmissao() const;
  // A deletion of a row that calculation periods point at is refused.
  void ChecarPeriodosCalculo(std::string_view nomeSQL);
  // The row in force the day before the new one holds the same `campos`:
  // the person confirms (statement `nomeSQL`, given company, contract and
  // date; kept open). Skipped while importing.
  void ConfirmarHistoricoRepetido(std::string_view nomeSQL, std::initializer_list<const char*> campos,
                                  bool erroNaWeb = false);
  // Whether the row `nomeSQL` gives for the day before the new start date
  // holds the same `campos` (the cursor is kept on that row).
  bool HistoricoAnteriorIgual(std::string_view nomeSQL, std::initializer_list<const char*> campos);
  fw::TnClientDataSet* HistoricoAnterior() { return anterior_.get(); }
  // Who typed the row and when; its origin is "Digitado".
  void CarimbarAuditoria();
  // The row's eSocial alteration kind.
  void GravarTipoAlteracaoeSocial();
  // As a detail of another module: the contract field hidden when
  // `ocultarContrato`, and neither deletion nor the search offered.
  void AplicarModoDetalhe(bool ocultarContrato);
  // A start date (the field `campo`) after the end of a fixed-term contract
  // is refused on that field.
  void ChecarTipoContratoDuracao(const char* campo = "DATAINICIAL") const;

  fw::TnValor Empresa() const;
  fw::TnValor Contrato() const;
  fw::TnData DataInicial() const;

 private:
  std::unique_ptr<fw::TnClientDataSet> periodos_, anterior_;
  std::unique_ptr<bookkeeping::TneSocialLabelStatus> statusEsocial_;
};

// The base of the histories' lookup twins: the same selection.
class TnRuvDCCDSDataInicial : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoHistorico; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  // The worker's name its statement adds is "Nome".
  void ConfigurarCampo(fw::TnField* campo) override;
  void DataModuleDestroy() override;

 protected:
  void ChecarPeriodosCalculo(std::string_view nomeSQL);

 private:
  std::unique_ptr<fw::TnClientDataSet> periodos_;
};

}  // namespace corvane
