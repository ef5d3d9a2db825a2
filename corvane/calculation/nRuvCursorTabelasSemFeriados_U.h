#pragma once
// The holiday-table check of a calculation period. When a period is saved,
// the holiday tables that the establishments of the period's companies name
// in their payroll configuration (CFGESTABRUV.CODIGOTABFERESCALA) and that
// list holidays by date (TABELAFERIADO.DETALHAFERIADO '1') but have no
// holiday in the competence's year are offered for generation; when the
// person agrees, the national holidays of that year are written into each of
// them once the period has been applied (payroll::GerarFeriados).
//
// The period module keeps one TnChecagemFeriadosPeriodo:
//   validation:  checagem.Checar(empresas, compet);  // may raise EnOperacaoCancelada
//   after apply: checagem.AposAplicar();             // generates when agreed; always clears
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/datasets/nCursorMap_U.h"
#include "platform/framework/datasets/nMapaCampos_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr const char* kMsgTabelasFeriadosSemFeriados =
    "Existem Tabelas de Feriados sem feriados cadastrados para o ano da competência nas configurações da "
    "Filial.\r\nDeseja Gerar as Tabelas de Feriados?";
inline constexpr const char* kLegendaSimEContinuar = "Sim e Continuar";
inline constexpr const char* kLegendaNaoEContinuar = "Não e Continuar";
inline constexpr const char* kLegendaCancelarCadastro = "Cancelar Cadastro";
// What "Cancelar Cadastro" raises (EnOperacaoCancelada, shown to the person).
inline constexpr const char* kMsgOperacaoCanceladaPeloUsuario = "Operação Cancelada pelo Usuário";

// DETALHAFERIADO's yes: the table lists its holidays by date.
inline constexpr const char* kDetalhaFeriadoSim = "1";

// The row map of the cursor.
struct TMapTabelasSemFeriados {
  fw::TnField* CODIGOTABFERESCALA = nullptr;
  static auto Campos() { return std::array{FW_CAMPO_MAPEADO(TMapTabelasSemFeriados, CODIGOTABFERESCALA)}; }
};

// One row per holiday table that lists holidays by date, is named by an
// establishment of the listed companies whose activity has no end or ends
// after the competence, and has no holiday in the competence's year; in
// table order.
class TnRuvCursorTabelasSemFeriados : public fw::TnCursorMap<TMapTabelasSemFeriados> {
 public:
  // empresas: company codes and ranges in the interval grammar ("1;3-5");
  // anything else raises std::invalid_argument "Intervalo inválido: ...";
  // a blank list lists no table. The connection: none, the current context's.
  TnRuvCursorTabelasSemFeriados(std::string_view empresas, fw::TnData compet, fw::TnDMConexao* conexao = nullptr);

  // The statement: the parsed company codes written as integer literals
  // (FilterInterval), every other value a bound parameter (:pDETALHAFERIADO,
  // :pDATAENCERRAMENTO, :PDATAINI, :PDATAFIM).
  static std::string MontarSQL(std::string_view empresas, int tipoCon = 0);
};

// The check the period module runs while validating a row and the
// generation it runs after the apply. The kept cursor and the decision live
// from a Checar to the next AposAplicar (or Limpar).
class TnChecagemFeriadosPeriodo {
 public:
  explicit TnChecagemFeriadosPeriodo(fw::TnDMConexao* conexao = nullptr);
  ~TnChecagemFeriadosPeriodo();
  TnChecagemFeriadosPeriodo(const TnChecagemFeriadosPeriodo&) = delete;
  TnChecagemFeriadosPeriodo& operator=(const TnChecagemFeriadosPeriodo&) = delete;

  // Looks for the tables without holidays of the companies' establishments
  // in the competence's year and keeps the cursor; when there are any, asks
  // kMsgTabelasFeriadosSemFeriados once with "Sim e Continuar" (generate
  // after the apply), "Não e Continuar" (go on without) and "Cancelar
  // Cadastro" (EnOperacaoCancelada kMsgOperacaoCanceladaPeloUsuario; nothing
  // kept). An earlier check's cursor and decision are dropped first. A failed
  // query raises the database's error.
  void Checar(std::string_view empresas, fw::TnData compet);

  // Whether the person chose "Sim e Continuar" in the last check.
  bool GerarFeriadosDecidido() const { return gerar_; }
  // The kept cursor; nullptr when there is none.
  TnRuvCursorTabelasSemFeriados* Cursor() const { return cursor_.get(); }

  // After the period was applied: when agreed, the national holidays of the
  // competence's year written into every kept table, all in one transaction
  // of the connection (joined when open); the number of holidays inserted.
  // The decision and the cursor are cleared whatever happens; a failure
  // goes on to the caller.
  int AposAplicar();
  // Drops the cursor and the decision.
  void Limpar();

 private:
  fw::TnDMConexao& Conexao() const;

  fw::TnDMConexao* conexao_;
  std::unique_ptr<TnRuvCursorTabelasSemFeriados> cursor_;
  int ano_ = 0;
  bool gerar_ = false;
};

}  // namespace corvane
