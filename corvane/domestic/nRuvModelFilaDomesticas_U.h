#pragma once
// The payroll of the domestic workers as the queue's document carries it:
// a worker's pay entries in the portal's rubric codes ("eSocial" and the
// rubric's digits), read from the staged pay items of one worker and
// competence (TnRuvCursorDadosFuncionariosDomesticas).
//
//   auto dados = TnDadosTrabalhadorDomesticas::From(cursor);
//   dados->ToJson();  // {"trabalhadores":[{"nome":..,"dataPagamento":..,"vencimentos":[..],"descontos":[..]}]}
//
// Several staged items of one worker with the same rubric and kind (two pay
// items mapped to one rubric) are one entry whose value is their sum, so no
// amount is lost from the declared payroll. A pay item without a domestic
// rubric is refused (EnRubricaDomesticaAusente) instead of being sent as
// "eSocial0".
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "nRuvCursoresDomesticas_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

// "O evento 2603 do empregado Rosa não possui rubrica eSocial Doméstico relacionada."
std::string MsgRubricaDomesticaAusente(int ACodigoEvento, const std::string& ANome);

class EnRubricaDomesticaAusente : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One pay entry: 1 an earning, 3 a deduction; any other kind is 0.
class TLancamentoDomesticas {
 public:
  explicit TLancamentoDomesticas(const TMapCursorDadosFuncionariosDomesticas& AMap);
  TLancamentoDomesticas(std::string ACodigoRubrica, fw::TnDecimal AValor, int ATipo)
      : fCodigoRubrica(std::move(ACodigoRubrica)), fValor(AValor), fTipo(ATipo) {}

  std::string fCodigoRubrica;
  fw::TnDecimal fValor;  // four decimals
  int fTipo = 0;
};

class TTrabalhadorDomesticas {
 public:
  // The worker of the current row: its name and payment date, no entries.
  explicit TTrabalhadorDomesticas(const TMapCursorDadosFuncionariosDomesticas& AMap);

  // An earning to the earnings, a deduction to the deductions; an entry of
  // a rubric and kind the list holds adds its value to that entry; any
  // other kind is dropped.
  void AddLancamento(const TLancamentoDomesticas& ALancamento);
  static TLancamentoDomesticas* ContainsLancamento(std::vector<TLancamentoDomesticas>& ALista,
                                                   const TLancamentoDomesticas& ALancamento);

  std::string fNome;
  std::string fDataPagamento;  // "yyyy-mm-dd", empty without a date
  std::vector<TLancamentoDomesticas> fVencimentos;
  std::vector<TLancamentoDomesticas> fDescontos;
};

class TDadosTrabalhadorDomesticas {
 public:
  // The workers of the cursor's rows, in order of first appearance (a
  // worker is its name as stored).
  static std::unique_ptr<TDadosTrabalhadorDomesticas> From(
      fw::TnCursorMap<TMapCursorDadosFuncionariosDomesticas>& ACursor);
  // {"trabalhadores":[...]} compact.
  std::string ToJson() const;

  std::vector<TTrabalhadorDomesticas> fTrabalhadores;
};

}  // namespace corvane
