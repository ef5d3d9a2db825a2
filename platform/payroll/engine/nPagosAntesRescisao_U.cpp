#include "nPagosAntesRescisao_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nReciboFerias_U.h"
#include "nTipoCalculo_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kTipoReciboRescisao = 3;

TnDecimal Soma(TnDMConexao& con, const std::string& sql, const TnParametros& p) {
  auto ds = con.Abrir(sql, p);
  return ds->IsEmpty() || ds->Valor(0).EhNulo() ? TnDecimal::DeUnidades(0, 2) : ds->Valor(0).ComoDecimal(2);
}

int Tipo(TnTipoCalculoFolha t) { return static_cast<int>(t); }

}  // namespace

TnPrimeiraParcela13 PrimeiraParcela13Paga(TnDMConexao& con, int empresa, int contrato, int ano13, TnData ate) {
  TnPrimeiraParcela13 r;
  if (ate.EhZero() || ano13 <= 0) return r;
  const TnData inicio = TnData::DeAnoMesDia(ano13, 1, 1);
  // With a vacation receipt: its advance item, FGTS on all of it.
  const TnDecimal comFerias = Soma(
      con,
      "SELECT SUM(F.VALOREVENTO) FROM FERIASEVENTO F JOIN RECIBOFERIAS R ON R.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
      "R.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND R.DATAINICIAL = F.DATAINICIAL AND R.DATAINICIALFERIAS = "
      "F.DATAINICIALFERIAS AND R.SEQRECIBOFERIAS = F.SEQRECIBOFERIAS WHERE F.CODIGOEMPRESA = :E AND "
      "F.CODIGOFUNCCONTR = :C AND F.CODIGOEVENTO = :EV AND R.TIPORECIBO <> :T AND R.DATAPGTO BETWEEN :A AND :B",
      {{"E", empresa}, {"C", contrato}, {"EV", kEventoFeriasAdiantamento13}, {"T", kTipoReciboRescisao},
       {"A", inicio}, {"B", ate}});
  // In a run of the first instalment: its item and its FGTS base.
  const std::string doAno =
      " FROM CALCULOEVENTO CE JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = CE.CODIGOEMPRESA AND P.CODIGOPERCALCULO = "
      "CE.CODIGOPERCALCULO JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO WHERE CE.CODIGOEMPRESA = :E AND "
      "CE.CODIGOFUNCCONTR = :C AND P.CODIGOTIPOCALC = :T AND P.DATAPGTO BETWEEN :A AND :B AND E.CODIGOPROCED = :PROC";
  auto doProcedimento = [&](int procedimento) {
    return TnParametros{{"E", empresa}, {"C", contrato}, {"T", Tipo(TnTipoCalculoFolha::tcAdiantamento13)},
                        {"A", inicio}, {"B", ate}, {"PROC", procedimento}};
  };
  r.valor = comFerias + Soma(con, "SELECT SUM(CE.VALOREVENTO)" + doAno, doProcedimento(kProcAdiantamento13));
  r.baseFGTS = comFerias + Soma(con, "SELECT SUM(CE.BASEEVENTO)" + doAno, doProcedimento(kProcFGTS13));
  return r;
}

TnIRRFAnterior PagosNoMesDoPagamento(TnDMConexao& con, int empresa, int contrato, TnData pagamento,
                                     TnData competencia) {
  TnIRRFAnterior a;
  if (pagamento.EhZero()) return a;
  auto ds = con.Abrir(
      "SELECT CE.CODIGOEVENTO, E.IRRFMENSAL, CE.BASEEVENTO, CE.VALOREVENTO FROM CALCULOEVENTO CE JOIN PERIODOCALCULO "
      "P ON P.CODIGOEMPRESA = CE.CODIGOEMPRESA AND P.CODIGOPERCALCULO = CE.CODIGOPERCALCULO JOIN EVENTO E ON "
      "E.CODIGOEVENTO = CE.CODIGOEVENTO WHERE CE.CODIGOEMPRESA = :E AND CE.CODIGOFUNCCONTR = :C AND P.DATAPGTO "
      "BETWEEN :A AND :B AND P.CODIGOTIPOCALC IN (:T1, :T2, :T3, :T4) AND NOT (P.CODIGOTIPOCALC = :T1 AND "
      "P.COMPET = :M)",
      {{"E", empresa}, {"C", contrato}, {"A", pagamento.InicioDoMes()}, {"B", pagamento.FimDoMes()},
       {"T1", Tipo(TnTipoCalculoFolha::tcMensal)}, {"T2", Tipo(TnTipoCalculoFolha::tcComplementar)},
       {"T3", Tipo(TnTipoCalculoFolha::tcAdiantamento)}, {"T4", Tipo(TnTipoCalculoFolha::tcIntermitente)},
       {"M", competencia.InicioDoMes()}});
  TnDecimal baseIRRF;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int evento = ds->Valor(0).ComoInteger();
    const int incide = ds->Valor(1).EhNulo() ? 0 : ds->Valor(1).ComoInteger();
    const TnDecimal valor = ds->Valor(3).ComoDecimal(2);
    switch (evento) {
      case kEventoINSS: a.inss = a.inss + valor; continue;
      case kEventoPensaoAlimenticia: a.pensao = a.pensao + valor; continue;
      case kEventoIRRF:
        a.imposto = a.imposto + valor;
        baseIRRF = baseIRRF + ds->Valor(2).ComoDecimal(2);
        continue;
      default: break;
    }
    // The income as the monthly run summed it: each item by its sign.
    if (incide > 0) a.base = a.base + valor;
    else if (incide < 0) a.base = a.base - valor;
  }
  // The monthly run's IRRF item keeps the base its deductions reached.
  if (baseIRRF.Sinal() > 0 && (a.base - baseIRRF).Sinal() > 0) a.deducoes = a.base - baseIRRF;
  return a;
}

}  // namespace payroll
