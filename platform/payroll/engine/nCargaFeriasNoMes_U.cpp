#include "nCargaFeriasNoMes_U.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "nCargaPeriodo_U.h"
#include "nReciboFerias_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

namespace {

using TnChave = std::tuple<int, TnData, TnData, int>;  // contract, acquisition start, vacation start, sequence

TnChave ChaveDaLinha(const TnClientDataSet& ds) {
  return {ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), DataDoCampo(ds.FieldByName("DATAINICIAL")),
          DataDoCampo(ds.FieldByName("DATAINICIALFERIAS")), ds.FieldByName("SEQRECIBOFERIAS").ComoInteger()};
}

struct TnReciboNoMes {
  TnPeriodoGozo gozo;
  std::vector<std::pair<int, TnDecimal>> calculados;  // the receipt's items the month shares
  std::vector<std::pair<int, TnDecimal>> digitados;   // FERIASEVDCTO rows typed for the period
  std::optional<TnDecimal> inssDigitado;
};

}  // namespace

std::map<int, std::vector<TnFeriasNoMes>> CarregarFeriasNoMes(TnDMConexao& con, const TnPeriodoFolha& periodo,
                                                             const std::vector<int>& contratos) {
  std::map<int, std::vector<TnFeriasNoMes>> r;
  if (contratos.empty()) return r;
  const auto [primeiro, ultimo] = FaixaDosContratos(contratos);
  const std::set<int> pedidos(contratos.begin(), contratos.end());
  const TnParametros p{{"E", periodo.empresa}, {"CI", primeiro}, {"CF", ultimo}, {"INI", periodo.inicio},
                       {"FIM", periodo.fim}};
  std::map<TnChave, TnReciboNoMes> recibos;
  auto rec = con.Abrir(
      "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS, DATAABONO, DIASABONO "
      "FROM RECIBOFERIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR BETWEEN :CI AND :CF AND TIPORECIBO IN (1, 2) "
      "AND DATAINICIALFERIAS <= :FIM AND DATAFINALFERIAS >= :INI",
      p);
  for (rec->First(); !rec->Eof(); rec->Next()) {
    const TnChave chave = ChaveDaLinha(*rec);
    if (!pedidos.count(std::get<0>(chave))) continue;
    recibos[chave].gozo = PeriodoGozo(std::get<2>(chave), DataDoCampo(rec->FieldByName("DATAFINALFERIAS")),
                                      DataDoCampo(rec->FieldByName("DATAABONO")),
                                      DecimalDoCampo(rec->FieldByName("DIASABONO")));
  }
  if (recibos.empty()) return r;
  auto datas = con.Abrir(
      "SELECT D.CODIGOFUNCCONTR, D.DATAINICIAL, D.DATAINICIALFERIAS, D.SEQRECIBOFERIAS, D.DATA FROM "
      "RECIBOFERIASDIASDESCON D JOIN RECIBOFERIAS R ON R.CODIGOEMPRESA = D.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = "
      "D.CODIGOFUNCCONTR AND R.DATAINICIAL = D.DATAINICIAL AND R.DATAINICIALFERIAS = D.DATAINICIALFERIAS AND "
      "R.SEQRECIBOFERIAS = D.SEQRECIBOFERIAS WHERE D.CODIGOEMPRESA = :E AND D.CODIGOFUNCCONTR BETWEEN :CI AND :CF AND "
      "R.TIPORECIBO IN (1, 2) AND R.DATAINICIALFERIAS <= :FIM AND R.DATAFINALFERIAS >= :INI ORDER BY D.DATA",
      p);
  for (datas->First(); !datas->Eof(); datas->Next())
    if (auto it = recibos.find(ChaveDaLinha(*datas)); it != recibos.end())
      it->second.gozo.desconsiderar.push_back(DataDoCampo(datas->FieldByName("DATA")));

  const std::span<const int> doMes = ItensDoMesFerias();
  const auto ehDoMes = [&](int codigo) { return std::find(doMes.begin(), doMes.end(), codigo) != doMes.end(); };
  auto itens = con.Abrir(
      "SELECT F.CODIGOFUNCCONTR, F.DATAINICIAL, F.DATAINICIALFERIAS, F.SEQRECIBOFERIAS, F.CODIGOEVENTO, "
      "F.VALOREVENTO FROM FERIASEVENTO F JOIN RECIBOFERIAS R ON R.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
      "R.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND R.DATAINICIAL = F.DATAINICIAL AND R.DATAINICIALFERIAS = "
      "F.DATAINICIALFERIAS AND R.SEQRECIBOFERIAS = F.SEQRECIBOFERIAS WHERE F.CODIGOEMPRESA = :E AND "
      "F.CODIGOFUNCCONTR BETWEEN :CI AND :CF AND R.TIPORECIBO IN (1, 2) AND R.DATAINICIALFERIAS <= :FIM AND "
      "R.DATAFINALFERIAS >= :INI ORDER BY F.CODIGOFUNCCONTR, F.DATAINICIALFERIAS, F.CODIGOEVENTO",
      p);
  for (itens->First(); !itens->Eof(); itens->Next()) {
    auto it = recibos.find(ChaveDaLinha(*itens));
    const int codigo = itens->FieldByName("CODIGOEVENTO").ComoInteger();
    const TnDecimal valor = DecimalDoCampo(itens->FieldByName("VALOREVENTO"));
    if (it != recibos.end() && ehDoMes(codigo) && !valor.EhZero()) it->second.calculados.push_back({codigo, valor});
  }
  auto digitados = con.Abrir(
      "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, VALOREVENTO FROM "
      "FERIASEVDCTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR BETWEEN :CI AND :CF AND "
      "ORIGEMDADO = 2 ORDER BY CODIGOFUNCCONTR, DATAINICIALFERIAS, CODIGOEVENTO, SEQ",
      {{"E", periodo.empresa}, {"P", periodo.periodo}, {"CI", primeiro}, {"CF", ultimo}});
  for (digitados->First(); !digitados->Eof(); digitados->Next()) {
    auto it = recibos.find(ChaveDaLinha(*digitados));
    if (it == recibos.end()) continue;
    const int codigo = digitados->FieldByName("CODIGOEVENTO").ComoInteger();
    const TnDecimal valor = DecimalDoCampo(digitados->FieldByName("VALOREVENTO"));
    if (codigo == kEventoFeriasINSS)
      it->second.inssDigitado = it->second.inssDigitado.value_or(TnDecimal()) + valor;
    else if (ehDoMes(codigo))
      it->second.digitados.push_back({codigo, valor});
  }

  for (auto& [chave, recibo] : recibos) {
    const bool digitado = !recibo.digitados.empty() || recibo.inssDigitado;
    if (!digitado && recibo.calculados.empty()) continue;
    TnFeriasNoMes f;
    f.inicioPeriodo = std::get<1>(chave);
    f.inicioFerias = std::get<2>(chave);
    f.seq = std::get<3>(chave);
    f.inicioGozo = std::max(recibo.gozo.inicio, periodo.inicio);
    f.fimGozo = std::min(recibo.gozo.fim, periodo.fim);
    f.desconsiderar = recibo.gozo.desconsiderar;
    f.digitado = digitado;
    if (digitado) {
      f.itens = std::move(recibo.digitados);
      f.inss = recibo.inssDigitado;
    } else {
      for (TnParcelaMensalFerias& parcela : ParcelasMensaisFerias(recibo.gozo, recibo.calculados))
        if (parcela.competencia == periodo.compet.InicioDoMes()) f.itens = std::move(parcela.itens);
      if (f.itens.empty()) continue;  // enjoyed in the window, but in another competence's share
    }
    r[std::get<0>(chave)].push_back(std::move(f));
  }
  return r;
}

void IntegrarFeriasNoMes(TnDadosContrato& d, std::vector<TnFeriasNoMes> ferias) {
  if (ferias.empty()) return;
  const auto coberto = [&](const TnAfastamentoPeriodo& a) {
    return a.ferias && std::any_of(ferias.begin(), ferias.end(), [&](const TnFeriasNoMes& f) {
             return a.inicio <= f.fimGozo && a.fim >= f.inicioGozo;
           });
  };
  d.afastamentos.erase(std::remove_if(d.afastamentos.begin(), d.afastamentos.end(), coberto), d.afastamentos.end());
  // Each run of vacation days between the dates disregarded (salary days).
  const auto acrescentar = [&](TnData de, TnData ate) {
    TnAfastamentoPeriodo a;
    a.inicio = std::max(de, d.dataAdm);
    a.fim = d.dataDem.EhZero() ? ate : std::min(ate, d.dataDem);
    a.ferias = a.gozoRecibo = true;
    if (a.inicio <= a.fim) d.afastamentos.push_back(a);
  };
  for (const TnFeriasNoMes& f : ferias) {
    TnData de = f.inicioGozo;
    for (TnData fora : f.desconsiderar) {
      if (fora < de || fora > f.fimGozo) continue;
      acrescentar(de, fora.SomarDias(-1));
      de = fora.SomarDias(1);
    }
    acrescentar(de, f.fimGozo);
  }
  d.ferias = std::move(ferias);
}

}  // namespace payroll
