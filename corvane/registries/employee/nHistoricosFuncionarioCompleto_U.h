#pragma once
// The first row of each date-effective history the complete registration
// (TnRuvDMFuncionarioINS) saves, written by statement, and the parents
// named on the screen as dependants.
//
// Reads the delta being applied (the screen's value where the row lacks a
// field), the contract's latest history rows and the module's state (the
// contract edited, the contract copied from). Writes FUNCCARGO, FUNCLEGAIS,
// FUNCLOCAL, FUNCESCALA, FUNCSALARIO, FUNCSINDICATO and the other history
// tables, FUNCDEPENDENTE, FUNCPIX and FUNCLOCALCTB, inside the caller's
// transaction 1 (never committing one of its own).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "nDescricaoHistoricoTrabalhador_U.h"
#include "nRuvGravacaoContrato_U.h"

namespace corvane {

class TnRuvDMFuncionarioINS;

inline constexpr const char* kPerguntaTipoSalarioIntermitente =
    "Atenção: Alguns validadores do MTE só aceitam Tipo de Salário Horário para Contrato Intermitente!\r\n"
    "Deseja continuar";
// A field whose value does not fit the column's type: "<value>" then this.
inline constexpr const char* kMsgValorNaoConverteINS = " não é um valor válido para este campo.";
inline constexpr const char* kMsgDataInicialHistoricoINS = "Informe a data inicial dos históricos.";

class TnHistoricosFuncionarioCompleto {
 public:
  explicit TnHistoricosFuncionarioCompleto(TnRuvDMFuncionarioINS& dm) : dm_(dm) {}

  // The writers run inside the caller's transaction 1 and never commit nor
  // start one of their own: a failure leaves the whole save to roll back.
  // Each takes the row being applied and whether the contract's latest row
  // is updated (true) or a new row inserted (false).
  //
  // Binds `parametro` from `campo` of the row being applied (the screen's
  // value when the row lacks the field), converted to `tipo` (Nulo: the
  // field's own type). An empty text, and a null value, bind a null of that
  // type; a value that does not convert is an error of the field.
  void AtribuirParametro(fw::TnParametros& p, std::string_view parametro, const fw::TnDelta& delta,
                         std::string_view campo, fw::TnTipoCampo tipo = fw::TnTipoCampo::Nulo) const;
  // A null of `tipo` (text when Nulo).
  static void LimparParametro(fw::TnParametros& p, std::string_view parametro, fw::TnTipoCampo tipo = fw::TnTipoCampo::Nulo);
  // The UPDATE of the kind's table that sets the columns `p` binds, except
  // the keys, on the contract's row whose `colunaLinha` equals its parameter
  // (no such condition when empty).
  static std::string MontarUpdateHistorico(TTabela tipo, std::string_view colunaLinha, const fw::TnParametros& p);
  // The history of one kind: a new contract gets its first row; an existing
  // one gets a row only when the screen differs from its latest row, which
  // is updated when it starts on the screen's start date and otherwise
  // followed by a new one. `colunaChave` orders the rows ("latest"); the
  // job titles are always ordered by their start date.
  void GravarHistorico(fw::TnDelta& delta, TTabela tipo, std::string_view colunaChave);
  void GravarHistoricoTabela(fw::TnDelta& delta, TTabela tipo, bool atualizar);
  // The father and mother named on the screen as dependants (kinship "03"),
  // with the dependants of the contract the registration was copied from.
  void GravarDependentes(fw::TnDelta& delta, bool atualizar);
  void GravarFuncPix(fw::TnDelta& delta, bool atualizar);
  void GravarFuncLocalContabil(fw::TnDelta& delta, bool atualizar);

  int EmpresaDoDelta(const fw::TnDelta& delta) const;
  int ContratoDoDelta(const fw::TnDelta& delta) const;
  // The start date of the rows written: the row's GetDataInicial as a date.
  fw::TnValor DataInicialHistorico(const fw::TnDelta& delta);
 private:
  TnRuvDMFuncionarioINS& dm_;
  bool HistoricoAlterado(TTabela tipo, const fw::TnClientDataSet& ultimo, const fw::TnDelta& delta) const;
  bool MesmaDataHistorico(const fw::TnClientDataSet& ultimo, const fw::TnDelta& delta, std::string_view coluna);
  void InserirDependentePai(const std::string& nome, int sexo, const fw::TnDelta& delta);
};

// The named statements of this unit, listed by the module's tail.
std::vector<fw::TnSQLDaUnidade> SQLsFuncionarioINSHistoricos();

}  // namespace corvane
