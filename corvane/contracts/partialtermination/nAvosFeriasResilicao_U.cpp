/*
 * Gathers the inputs for the vacation twelfths from four queries and leaves the counting to the
 * payroll engine. The queries depend on each other: the contract row comes first because its union
 * and contract type codes feed the agreement and contract type lookups. Missing rows or null
 * columns do not stop the computation; they become 0, false or an unset start date in the engine's
 * input.
 */
#include "nAvosFeriasResilicao_U.h"

#include <memory>

#include "corvane/leaves/nRuvDMAfastamento_U.h"
#include "corvane/registries/company/nRuvDMTipoContrato_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nCalculoResilicao_U.h"

namespace corvane {

using namespace fw;

namespace {

// The four lookups of one computation, released when it ends.
struct TnConsultasAvos {
  std::unique_ptr<TnClientDataSet> funcionario, sindicato, periodoAquisUltimo, tipoContrato;
  // Runs on a normal return and on an exception alike, so a query that fails halfway still
  // releases those opened before it. Lookups not yet opened are null and are skipped.
  ~TnConsultasAvos() {
    for (auto* c : {&funcionario, &sindicato, &periodoAquisUltimo, &tipoContrato})
      if (*c) DestruirSQL(*c);
  }
};

// A missing dataset, an empty one and a null column all give 0, so a caller cannot tell them from
// a stored 0.
int InteiroDaConsultaAvos(const TnClientDataSet* ds, const char* campo) {
  if (!ds || ds->IsEmpty() || ds->FieldByName(campo).EhNulo()) return 0;
  return ds->FieldByName(campo).ComoInteger();
}

}  // namespace

int CalcularAvosFeriasResilicao(int empresa, int contrato, TnData data) {
  TnConsultasAvos c;
  // The union is the one with the latest start not after the date: with starts on 1 January and 1
  // June, a date of 15 March takes the January one. The left join keeps the contract's row when
  // there is no union, and CODIGOSIND is then null.
  c.funcionario = ExecutarSQL(
      "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, S.CODIGOSIND, F.DATAADM, F.DATADEM, F.CODIGOTIPOCONTR, P.DATANASC, "
      "F.CATEGORIA, F.DIACONTREXP, F.DIAPRORROGCONTREXP, F.FORMACALCULO, F.DATAPGTORESCCOMPL, F.DATAOPCAOFGTS, "
      "T.TIPOCONTR FROM FUNCCONTRATO F JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR LEFT JOIN "
      "FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA LEFT JOIN FUNCSINDICATO S ON S.CODIGOEMPRESA = "
      "F.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND S.DATAINICIAL = (SELECT MAX(S2.DATAINICIAL) FROM "
      "FUNCSINDICATO S2 WHERE S2.CODIGOEMPRESA = F.CODIGOEMPRESA AND S2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND "
      "S2.DATAINICIAL <= :D) WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C",
      {{"D", data}, {"E", empresa}, {"C", contrato}});
  // Today replaces a zero date when the agreement is chosen; the engine's input below still gets
  // the date as it was given.
  const TnData em = data.EhZero() ? TnData::Hoje() : data;
  c.sindicato = ExecutarSQL(
      "SELECT C.CONTRPERAQUIS, C.SOMARREAVFERIAS13, C.DIASAVOFERIAS, C.DESCONSDIA31INDENFERIAS, "
      "C.RESCISAOFIMANTECIPADO, C.MESESHOMOLOGRESC, C.DIASAVISOTRAB FROM SINDCONVENCAO C WHERE C.CODIGOSIND = :S AND "
      "C.DATAINICIAL = (SELECT MAX(C2.DATAINICIAL) FROM SINDCONVENCAO C2 WHERE C2.CODIGOSIND = :S AND C2.DATAINICIAL "
      "<= :D)",
      {{"S", InteiroDaConsultaAvos(c.funcionario.get(), "CODIGOSIND")}, {"D", em}});
  AbrirOuRefrescarSQLNomeado(c.periodoAquisUltimo, kSQLPeriodoAquis05, TnParametros{empresa, contrato});
  AbrirOuRefrescarSQLNomeado(c.tipoContrato, kSQLTipoContrato04,
                             TnParametros{InteiroDaConsultaAvos(c.funcionario.get(), "CODIGOTIPOCONTR")});
  payroll::TnEntradaAvosResilicao entrada{.empresa = empresa, .contrato = contrato, .data = data};
  // Without a period, or with a null start, inicioPeriodo keeps its default value.
  if (c.periodoAquisUltimo && !c.periodoAquisUltimo->IsEmpty()) {
    c.periodoAquisUltimo->First();
    const TnField& inicio = c.periodoAquisUltimo->FieldByName("DATAINICIAL");
    if (!inicio.EhNulo()) entrada.inicioPeriodo = inicio.ComoData();
  }
  entrada.contrPerAquis = InteiroDaConsultaAvos(c.sindicato.get(), "CONTRPERAQUIS");
  entrada.diasAvoFerias = InteiroDaConsultaAvos(c.sindicato.get(), "DIASAVOFERIAS");
  // Only the text "1", after trimming, turns on the daily proportion; a missing contract type
  // leaves it off.
  entrada.proporcionalDia = c.tipoContrato && !c.tipoContrato->IsEmpty() &&
                            ApararEspacos(c.tipoContrato->FieldByName("PROPORCCALCULOFERIASDIA").ComoString()) == "1";
  return payroll::AvosFeriasResilicao(entrada);
}

}  // namespace corvane
