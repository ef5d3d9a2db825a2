#pragma once
// The run of a teacher's partial termination (calculation type 63): the
// receipt of the class hours given up (nAulasResilicao_U) from the start of
// the last calculation period to the partial termination's date.
//
// Per class type of the partial termination's items, the hours given up are
// the weekly minutes of the row it closed less the item's remaining minutes;
// their monthly class pay (weekly hours x (INDICESEMANAL + INDICEDSR) x the
// class value in force, CLT art. 320 § 1) is what the receipt's own items
// stand on, found by the roles of their procedures (nCalculoContrato_U):
//   - the balance of the days worked: DIASTRAB / 30 of it (procedure 180);
//   - the proportional vacation: AVOSFERIASPROP twelfths of it (187), the
//     twelfths AvosFeriasResilicao counts, and its one third (188);
//   - the proportional 13th salary: the months of the year of 15 days or
//     more up to the date (Lei 4.090/1962 art. 1 §§ 1 and 2; procedure 46).
// The typed movement (RESILICAOMOVIM) gives the receipt's entries; the taxes
// are the engine's on the bases the items' incidences give, the totalisers
// (5020 to 5023) and the bases (98.01, 98.02, 98.03) follow.
//
// Writing replaces the receipt's calculated rows in the caller's transaction:
// RESILICAOEVENTO (a pay item typed for it keeps its row), RESILICAORATEIO
// by the contract's apportionment (cost centre, other company, class type)
// when the company apportions, and the class-type rows of CALCULOPROF
// (CODIGOPERCALCULO 0, RESILICAOSEQ) of the receipt's items, split over the
// class types by what each one gave up. Bound parameters throughout.
#include <map>
#include <string>
#include <vector>

#include "nCalculoContrato_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

struct TnChaveResilicao {
  int empresa = 0, contrato = 0, seq = 0;
  // "Resilição do contrato 2001, sequência 1": the prefix of its messages.
  std::string Nome() const;
};

// What the proportional vacation twelfths of a partial termination read:
// the start of the contract's last acquisition period, the union agreement's
// ContrPerAquis and DiasAvoFerias, the contract type's per-day switch.
struct TnEntradaAvosResilicao {
  int empresa = 0, contrato = 0;
  fw::TnData inicioPeriodo, data;
  int contrPerAquis = 0, diasAvoFerias = 0;
  bool proporcionalDia = false;
};
// The same read by the engine (the module reads it through its lookups).
TnEntradaAvosResilicao LerEntradaAvosResilicao(fw::TnDMConexao& conexao, int empresa, int contrato, fw::TnData data);
// The twelfths: DiasAfastamento from the period's start to the date, then
// CalcularAvosFerias with its absences and military service; 0 without a period.
int AvosFeriasResilicao(const TnEntradaAvosResilicao& entrada);

// The twelfths stored on the row (RESILICAO.AVOSFERIASPROP) in a transaction
// of their own (1) of `conexao`: rolled back and raised again on any error.
void GravarAvosFeriasResilicao(fw::TnDMConexao& conexao, const TnChaveResilicao& chave, int avos);

// The partial termination read over [inicio, its date]; `inicio` zero: the
// start CalcularDataInicialRescisao gives; `dataPgto` zero: the row's.
// EnCalculoContrato naming it when the row is missing or it gives up no hour.
TnDadosContrato CarregarResilicao(fw::TnDMConexao& conexao, const TnChaveResilicao& chave, fw::TnData inicio,
                                  fw::TnData dataPgto);

// It is calculated by CalcularComTabelas (nDadosCalculo_U).

void GravarResilicaoCalculada(fw::TnDMConexao& conexao, const TnChaveResilicao& chave, const TnDadosContrato& dados,
                              const TnCatalogoCalculo& catalogo, const TnResultadoContrato& resultado,
                              int codigoUsuario);

}  // namespace payroll
