#pragma once
// The pay items typed for a teacher's partial termination before it is
// calculated (RESILICAOMOVIM): a reference or a value per pay item, numbered
// per item (SEQEV), optionally apportioned to another company, a cost centre
// or a class type. The pay item decides which of reference and value is open
// (DecidirCamposEntrada) and whether the beneficiary is; a new entry of a
// normal-hours item takes the contract's apportionment ("FuncRateio04") or
// other-company allocation in the calculation period ("FuncOutraEmp04")
// when the company takes normal hours as the apportionment criterion.
//
// Saving checks, in order: an apportioned entry of procedure 3, 16, 20, 93,
// 97 or 98 needs a value; outside an import, with both apportionment
// switches, other company and cost centre both or neither; a new entry not
// already stored with the same pay item, cost centre, other company and
// class type ("ResilicaoMovim02"); an other company needs the contract's
// apportionment or an allocation lasting to the partial termination's date
// (FDataResilicao, set by the movement window; without it the check never
// fails) when the company does not take normal hours as the criterion.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "corvane/payitems/nRegrasGradeLancamento_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kChaveResilicaoMovim = "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ;CODIGOEVENTO;SEQEV";
inline constexpr const char* kCaptionResilicaoMovim = "Resilição Movimento";
inline constexpr const char* kSQLResilicaoMovimDuplicado = "ResilicaoMovim02";

inline constexpr const char* kMsgResilicaoMovimDuplicado = "Já existe registro com essa chave!";
// The movement of a partial termination is locked while a calculation of a
// later competence exists (ExisteCalculoProfSuperiorADataResilicao): the grid's
// lock text and the notice the lock shows; the server refuses a save or a
// deletion with the notice on every face.
inline constexpr const char* kMsgResilicaoMovimBloqueado = "Resilição Movimento não pode ser alterado.";
// Asked after a movement change of a calculated partial termination was
// applied (on every face); "Sim" calculates it again, "Não" keeps its results.
inline constexpr const char* kPerguntaRecalculoResilicao =
    "Resilição já calculada, deseja executar o recalulo neste momento?";
inline constexpr const char* kMsgBloqueioMovimResilicao =
    "Existem períodos de cálculo com competências superiores à competência da rescisão.\r\nPara alterar o "
    "movimento desta rescisão é necessário excluir os cálculos com competências superiores.";
inline constexpr const char* kMsgRateioOutraEmpresaResilicao =
    "Não é possível lançar Rateio em Outra Empresa. Verifique!\r\n- Funcionário não possui locação para a data de "
    "demissão.\r\n- Funcionario não possui percentual de rateio cadastrado.\r\n- Está configurado como Horas "
    "Normais Critério de Rateio = Não";
inline constexpr const char* kHintBuscarUltValorCalc = "Buscar último Valor Calculado da Rescisão anterior";

// A new row's running number (SEQEV, or the field named) counted again once
// its pay item is known: the number the row got when it was begun counted
// every item's.
void NumerarSeqEvDoEvento(fw::TnDMClientDataSet& dm, const fw::TnField& campo, const char* sequencia = "SEQEV");

class TnRuvDMResilicaoMovim : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return kChaveResilicaoMovim; }
  int PegarTipoObjeto() const override { return 1; }

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nClientDataSetAfterApplyUpdates() override;
  void nClientDataSetChange(fw::TnField& campo) override;

  // The partial termination's date the movement window hands over; zero
  // otherwise.
  fw::TnData FDataResilicao;

 private:
  void ControlarCamposReferValor();
  void HabilitarCodigoBenef();
  void ConfigurarCloud();
  bool ExisteRegistroDuplicado();
  void ValidarRateioOutraEmpresa();
  void ChecarCompetenciaSuperior();
  void PerguntarRecalculo();

  TnRegrasGradeLancamento regras_{*this};
  std::unique_ptr<fw::TnClientDataSet> cResilicaoMovim_;
  fw::TnData dataIniCalc_, dataFinCalc_;
  // The partial termination (company, contract, sequence) whose movement the
  // apply under way changed; empty otherwise.
  std::optional<std::array<int, 3>> alterada_;
};

class TnRuvDCResilicaoMovim : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return kChaveResilicaoMovim; }
};

}  // namespace corvane

namespace nRuvDMResilicaoMovim_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMResilicaoMovim_U
