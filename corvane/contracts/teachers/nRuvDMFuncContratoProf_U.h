#pragma once
// A teacher's contract per class type (FUNCCONTRATOPROF): from a start date,
// the weekly minutes of day and night classes of one class type, the weekly
// and rest-day indices and a status that follows the end date. A row is
// refused when it meets another row of its class type, when a calculation
// period already used the class type after the date it changes, or (typed by
// a person) when it starts before the admission or touches a row closed by a
// partial termination or a termination; terminations still write those rows
// through a module opened without a form. The weekly minutes read and are
// typed as time (payroll::TnTextosCamposEmHoras).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/rules/nCamposEmHoras_U.h"

namespace corvane {

inline constexpr const char* kMsgContratoProfOutroPeriodo = "Data já contempla outro período";
inline constexpr const char* kMsgContratoProfPeriodoContemplado = "Período conteplado: ";
inline constexpr const char* kMsgContratoProfSomenteConsulta =
    "Não é possível efetuar alterações nesta ficha, somente consulta!";
inline constexpr const char* kMsgContratoProfAntesAdmissao = "Data Inicial não pode ser menor que a Data de Admissão";
inline constexpr const char* kMsgContratoProfAtivoComFinal =
    "Para o Status Ativo a Data Final não poderá estar preenchida!";
inline constexpr const char* kMsgContratoProfStatusFechado =
    "Somente poderá manipular os registros com os \"Status\" Ativo, Baixa Manual ou Alteração Escala";
inline constexpr const char* kMsgContratoProfPeriodoUsando = "Existe período de cálculo utilizando esta informação: ";
inline constexpr const char* kMsgContratoProfExcluirAntes =
    "Não poderá ser inserido/alterado antes de excluir em Utilitários / Ficha Financeira (Digitação)!";
inline constexpr const char* kMsgContratoProfExcluirAntesEm =
    "Não poderá ser inserido/alterado antes de excluir em:  Utilitários / Ficha Financeira (Digitação)!";
inline constexpr const char* kMsgContratoProfExclusaoAntes =
    "Não poderá ser excluído antes de excluir em Utilitários / Ficha Financeira (Digitação)!";
inline constexpr const char* kMsgContratoProfAposDemissao = "Data Inicial não pode ser Maior que a Data de Demissão";

// The tool button that inserts a row without the calculation-period check.
inline constexpr const char* kAcaoInserirContratoRetroativo = "InserirContratoRetroativo";
// The workspace's filters of the rows (free inputs).
inline constexpr const char* kFiltroContratosVigentes = "ContratosVigentes";
inline constexpr const char* kFiltroTipoAulaContratos = "FiltroTipoAula";

// STATUS values.
inline constexpr int kStatusProfAtivo = 1;
inline constexpr int kStatusProfBaixaManual = 2;
inline constexpr int kStatusProfBaixaResilicao = 3;
inline constexpr int kStatusProfAlteracaoEscala = 6;

// The overlap refusal naming the row met.
std::string MensagemContratoProfOutroPeriodo(fw::TnData inicial, fw::TnData final);

class TnRuvDMFuncContratoProf : public fw::TnDMClientDataSet, public payroll::TnTextosCamposEmHoras {
 public:
  TnRuvDMFuncContratoProf() : TnTextosCamposEmHoras({"QTDEHORADIURNA", "QTDEHORANOTURNA"}) {}
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforeEdit() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetCalcFields() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;
  void nClientDataSetBeforePost() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The periods after the reference date's month that used the class type
  // beside a row closed by hand, joined as the period list is.
  std::string RetornaPeriodoCalculoUsandoEsteTipoAula();
  // Inserts a row that is checked against the dismissal date instead of the
  // calculation periods.
  void InserirContratoRetroativo();
  bool ValidarPeriodoCalcNaInsercao() const { return FValidarPeriodoCalcNaInsercao; }
  // Two controls above the rows, as the contracts workspace shows them:
  // "Contratos de Professor - Vigentes" (only the rows without an end date)
  // and "Tipo Aula" (only the rows of that class type; empty: all).
  void OferecerFiltrosContratoProf();

 private:
  void AplicarFiltrosContratoProf();
  void AjustarStatus();
  void ChecarSobreposicao();
  void ChecarUsoInterativo();
  void ChecarPeriodosDoStatus();
  void ChecarPeriodosDaAlteracao();
  bool Interativo() const;
  fw::TnData DataCampo(const char* nome) const;
  fw::TnData DataFinalAnterior() const;
  int Inteiro(const char* nome) const;

  int FCodigoProfTipoAula = 0;
  bool FValidarPeriodoCalcNaInsercao = false;
  bool retroativoPendente_ = false;
  // Between the start of an insert and its post or cancel: the class value
  // shown is the one typed, not the one in force.
  bool inserindoLinha_ = false;
  fw::TnValor valorAulaDigitado_;
  // The class values typed on inserted rows, by contract, class type and
  // start date, written with the row's salary inside its save.
  std::map<std::tuple<int, int, int, std::int32_t>, fw::TnDecimal> valoresInseridos_;
};

// Identical but for the right of their action: the one-screen registration
// embeds the first, the employee contract shows the second as its page of
// rows in force.
class TnRuvDMFuncContratoProfINS : public TnRuvDMFuncContratoProf {};
class TnRuvDMFuncContratoProfRetificacao : public TnRuvDMFuncContratoProf {};

// With the class type's description.
class TnRuvDCFuncContratoProf : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMFuncContratoProf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncContratoProf_U
