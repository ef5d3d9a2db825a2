#include "nComplementarRescisao_U.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nCargaPeriodo_U.h"
#include "nCargaRescisao_U.h"
#include "nCalculoRescisao_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace payroll {

using namespace fw;

namespace {

TnDecimal Zero() { return TnDecimal::DeUnidades(0, 2); }
TnDecimal Max0(const TnDecimal& v) { return v.Sinal() < 0 ? Zero() : v; }
bool MesmoMes(TnData a, TnData b) { return a.InicioDoMes() == b.InicioDoMes(); }

// What the earlier sequences paid of one pay item.
struct TnPagoAnterior {
  TnDecimal referencia, valor;
};

// One earlier sequence of the contract: in the competence of this one's
// INSS, in the month of this one's payment.
struct TnSequenciaAnterior {
  bool mesmaCompetencia = false, mesmoPagamento = false;
};

// The raise the sequence names (one of the company's).
int ExigirDissidio(TnDMConexao& con, const TnRescisaoLida& l) {
  auto ds = con.Abrir(
      "SELECT R.CODIGOSINDDISSIDIOEMP FROM RESCISAO R JOIN SINDDISSIDIOEMPRESA D ON D.CODIGOEMPRESA = R.CODIGOEMPRESA "
      "AND D.CODIGOSINDDISSIDIOEMP = R.CODIGOSINDDISSIDIOEMP WHERE R.CODIGOEMPRESA = :E AND R.CODIGOFUNCCONTR = :C AND "
      "R.COMPLEMENTAR = :S",
      {{"E", l.empresa}, {"C", l.contrato}, {"S", l.sequencia}}, 1);
  if (ds->IsEmpty())
    throw EnRegraFolha("Rescisão Complementar de Dissídio sem um Dissídio Coletivo da empresa informado na sequência " +
                       std::to_string(l.sequencia) + ".");
  return ds->Fields(0).ComoInteger();
}

// The contract's salary raised by its row of the raise (the latest effect):
// the items derived from it are paid again as differences. Without such a
// row only the movements are paid.
void AplicarAumentoDissidio(TnDMConexao& con, TnRescisaoLida& l, int dissidio) {
  auto ds = con.Abrir(
      "SELECT PERCAUMENTO FROM FUNCSALARIO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
      "CODIGOSINDDISSIDIOEMP = :D AND PERCAUMENTO IS NOT NULL ORDER BY DATAEFEITO DESC, DATAINICIAL DESC, SEQ DESC",
      {{"E", l.empresa}, {"C", l.contrato}, {"D", dissidio}}, 1);
  if (ds->IsEmpty()) return;
  const TnDecimal percentual = DecimalDoCampo(ds->Fields(0), 6);
  const auto aumentar = [&](const TnDecimal& v) {
    return (v + (v * percentual).Dividir(TnDecimal(100), 6)).Arredondar(2);
  };
  TnEntradaRescisao& e = l.entrada;
  e.salario = aumentar(e.salario);
  e.salarioHora = (e.salarioHora + (e.salarioHora * percentual).Dividir(TnDecimal(100), 9)).Arredondar(6);
  e.diferencasDissidio = true;
}

std::map<int, TnSequenciaAnterior> LerSequenciasAnteriores(TnDMConexao& con, const TnRescisaoLida& l) {
  const TnEntradaRescisao& e = l.entrada;
  const TnData competencia = CompetenciaImpostosRescisao(l.tipoRescisao, e.dataRescisao, e.dataPagamento);
  std::map<int, TnSequenciaAnterior> anteriores;
  auto ds = con.Abrir(
      "SELECT COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC FROM RESCISAO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR = :C AND COMPLEMENTAR < :S",
      {{"E", l.empresa}, {"C", l.contrato}, {"S", l.sequencia}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const TnData resc = DataDoCampo(ds->FieldByName("DATARESC")), pgto = DataDoCampo(ds->FieldByName("DATAPGTORESC"));
    const int tipo = ds->FieldByName("TIPORESCISAO").EhNulo() ? kTipoRescisaoNormal
                                                              : ds->FieldByName("TIPORESCISAO").ComoInteger();
    TnSequenciaAnterior& s = anteriores[ds->FieldByName("COMPLEMENTAR").ComoInteger()];
    s.mesmaCompetencia = MesmoMes(CompetenciaImpostosRescisao(tipo, resc, pgto), competencia);
    s.mesmoPagamento = !pgto.EhZero() && MesmoMes(pgto, e.dataPagamento);
  }
  return anteriores;
}

// The items of the earlier sequences: what each pay item paid in all of
// them, and the taxes of those in this one's month.
std::map<int, TnPagoAnterior> LerItensAnteriores(TnDMConexao& con, TnRescisaoLida& l,
                                                 const std::map<int, TnSequenciaAnterior>& sequencias) {
  TnEntradaRescisao& e = l.entrada;
  TnImpostosAnterioresRescisao& a = e.anteriores;
  std::map<int, TnPagoAnterior> pagos;
  auto ds = con.Abrir(
      "SELECT COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE "
      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR < :S",
      {{"E", l.empresa}, {"C", l.contrato}, {"S", l.sequencia}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int evento = ds->FieldByName("CODIGOEVENTO").ComoInteger();
    const TnDecimal base = DecimalDoCampo(ds->FieldByName("BASEEVENTO"));
    const TnDecimal valor = DecimalDoCampo(ds->FieldByName("VALOREVENTO"));
    TnPagoAnterior& pago = pagos[evento];
    pago.referencia = pago.referencia + DecimalDoCampo(ds->FieldByName("REFEREVENTO"));
    pago.valor = pago.valor + valor;
    auto s = sequencias.find(ds->FieldByName("COMPLEMENTAR").ComoInteger());
    if (s == sequencias.end()) continue;
    if (s->second.mesmaCompetencia) {
      // The INSS the month already had: its base and contribution.
      if (evento == kEventoINSS) {
        e.outrosBaseINSS = e.outrosBaseINSS + base;
        e.outrosINSS = e.outrosINSS + valor;
      } else if (evento == kEventoINSS13) {
        a.baseINSS13 = a.baseINSS13 + base;
        a.inss13 = a.inss13 + valor;
      }
    }
    if (!s->second.mesmoPagamento) continue;
    switch (evento) {
      case kEventoIRRF: a.irrf.base = a.irrf.base + base; a.irrf.imposto = a.irrf.imposto + valor; break;
      case kEventoIRRF13: a.irrf13.base = a.irrf13.base + base; a.irrf13.imposto = a.irrf13.imposto + valor; break;
      case kEventoINSS: a.irrf.inss = a.irrf.inss + valor; break;
      case kEventoINSS13: a.irrf13.inss = a.irrf13.inss + valor; break;
      case kEventoPensaoAlimenticia: a.irrf.pensao = a.irrf.pensao + valor; break;
      case kEventoDeducaoIRRF: a.irrf.deducoes = a.irrf.deducoes + valor; break;
      case kEventoDeducaoIRRF13: a.irrf13.deducoes = a.irrf13.deducoes + valor; break;
      default: break;
    }
  }
  return pagos;
}

// Each movement pays what it adds to the earlier sequences' item.
void AplicarDiferencas(std::vector<TnMovimentoRescisao>& movimentos, const std::map<int, TnPagoAnterior>& pagos) {
  for (TnMovimentoRescisao& m : movimentos) {
    auto p = pagos.find(m.codigoEvento);
    if (p == pagos.end()) continue;
    m.valor = m.valor - p->second.valor;
    m.referencia = Max0(m.referencia - p->second.referencia);
  }
  movimentos.erase(std::remove_if(movimentos.begin(), movimentos.end(),
                                  [](const TnMovimentoRescisao& m) { return m.valor.Arredondar(2).Sinal() <= 0; }),
                   movimentos.end());
}

}  // namespace

TnData CompetenciaImpostosRescisao(int tipoRescisao, TnData dataRescisao, TnData dataPagamento) {
  const bool doMesDaRescisao = tipoRescisao <= kTipoRescisaoComplementarNoMes || dataPagamento.EhZero();
  return (doMesDaRescisao ? dataRescisao : dataPagamento).InicioDoMes();
}

TnDecimal CalcularINSSComAnterior(const TnTabelaINSS& tabela, const TnDecimal& base, const TnDecimal& baseAnterior,
                                  const TnDecimal& inssAnterior, TnSeguradoINSS segurado) {
  return Max0(CalcularINSSSegurado(tabela, base + baseAnterior, segurado) - inssAnterior);
}

TnResultadoIRRF CalcularIRRFComAnterior(const TnTabelaIRRF& tabela, std::span<const TnFaixaReducaoIRRF> reducoes,
                                        const TnEntradaIRRF& proprio, const TnIRRFAnterior& anterior) {
  TnEntradaIRRF junto = proprio;
  junto.rendimentos = proprio.rendimentos + anterior.base;
  junto.inss = proprio.inss + anterior.inss;
  junto.pensaoAlimenticia = proprio.pensaoAlimenticia + anterior.pensao;
  TnResultadoIRRF r = CalcularIRRF(tabela, reducoes, junto);
  r.imposto = Max0(r.imposto - anterior.imposto);
  r.deducoes = Max0(r.deducoes - anterior.deducoes);
  return r;
}

void CarregarComplementarRescisao(TnDMConexao& con, TnRescisaoLida& l) {
  if (l.sequencia <= 1 || l.tipoRescisao == kTipoRescisaoNormal) return;
  TnEntradaRescisao& e = l.entrada;
  if (l.tipoRescisao == kTipoRescisaoComplementarDissidio) AplicarAumentoDissidio(con, l, ExigirDissidio(con, l));
  e.complementar = true;
  // The previous month's deposit went with the normal termination.
  e.fgtsMesAnteriorNaRescisao = false;
  e.remMesAnterior = Zero();
  e.remMesAnterior13 = Zero();
  const auto sequencias = LerSequenciasAnteriores(con, l);
  const auto pagos = LerItensAnteriores(con, l, sequencias);
  if (e.diferencasDissidio)
    for (const auto& [evento, pago] : pagos) e.pagoAnteriores[evento] = pago.valor;
  AplicarDiferencas(e.movimentos, pagos);
}

}  // namespace payroll
