#include "nAulasProfessor_U.h"

#include <algorithm>
#include <set>

#include "nCargaPeriodo_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kDiasMesComercial = 30;

// The day's place on a commercial calendar: 30 days a month, a month's last
// day its 30th; `inicio` puts the 31st on the next month's first.
int DiaComercial(TnData dia, bool inicio) {
  const int mes = dia.Ano() * 12 + dia.Mes() - 1;
  if (inicio && dia.Dia() == 31) return (mes + 1) * kDiasMesComercial + 1;
  const int d = dia == dia.FimDoMes() ? kDiasMesComercial : std::min(dia.Dia(), kDiasMesComercial);
  return mes * kDiasMesComercial + d;
}

// The class hours of one row in `dias` commercial days, not rounded.
TnDecimal HorasDaLinha(const TnAulaPeriodo& a, int dias) {
  const TnDecimal horasSemana = TnDecimal(a.minutosSemana).Dividir(TnDecimal(60), kEscalaCalculo);
  return (horasSemana * (a.indiceSemanal + a.indiceDSR) * TnDecimal(dias))
      .Dividir(TnDecimal(kDiasMesComercial), kEscalaCalculo);
}

// The class value of the class type's row in force on `dia`, else of its latest.
TnDecimal ValorAulaEm(const std::vector<TnAulaPeriodo>& aulas, int tipoAula, TnData dia) {
  const TnAulaPeriodo* escolhida = nullptr;
  for (const TnAulaPeriodo& a : aulas) {
    if (a.tipoAula != tipoAula) continue;
    const bool vigente = a.inicio <= dia && (a.fim.EhZero() || a.fim >= dia);
    if (vigente) return a.valorAula;
    if (!escolhida || a.inicio > escolhida->inicio) escolhida = &a;
  }
  return escolhida ? escolhida->valorAula : TnDecimal();
}

}  // namespace

int DiasComerciais(TnData de, TnData ate, TnData inicio, TnData fim) {
  const TnData a = std::max(de, inicio);
  const TnData b = ate.EhZero() ? fim : std::min(ate, fim);
  if (b < a) return 0;
  const int dias = DiaComercial(b, false) - DiaComercial(a, true) + 1;
  return std::clamp(dias, 0, kDiasMesComercial);
}

std::vector<TnItemTipoAula> PagamentoAulas(const std::vector<TnAulaPeriodo>& aulas, TnData inicio, TnData fim,
                                           int codigoEvento) {
  std::map<int, TnDecimal> horas, valores;
  for (const TnAulaPeriodo& a : aulas) {
    const int dias = DiasComerciais(a.inicio, a.fim, inicio, fim);
    if (dias <= 0) continue;
    const TnDecimal h = HorasDaLinha(a, dias);
    horas[a.tipoAula] = horas[a.tipoAula] + h;
    valores[a.tipoAula] = valores[a.tipoAula] + h * a.valorAula;
  }
  std::vector<TnItemTipoAula> itens;
  for (const auto& [tipo, h] : horas) {
    const TnDecimal valor = ArredondarCentavos(valores[tipo]);
    if (valor.EhZero() && h.EhZero()) continue;
    itens.push_back({codigoEvento, tipo, ArredondarCentavos(h), ValorAulaEm(aulas, tipo, fim), valor});
  }
  return itens;
}

std::vector<TnItemTipoAula> FaltasAulas(const std::vector<TnFaltaAula>& faltas, const std::vector<TnAulaPeriodo>& aulas,
                                        TnData fim, int codigoEvento) {
  std::map<int, std::int64_t> minutos;
  for (const TnFaltaAula& f : faltas) minutos[f.tipoAula] += f.minutos;
  std::vector<TnItemTipoAula> itens;
  for (const auto& [tipo, m] : minutos) {
    if (m <= 0) continue;
    const TnDecimal horas = TnDecimal(m).Dividir(TnDecimal(60), kEscalaCalculo);
    const TnDecimal valorAula = ValorAulaEm(aulas, tipo, fim);
    itens.push_back({codigoEvento, tipo, ArredondarCentavos(horas), valorAula, ArredondarCentavos(horas * valorAula)});
  }
  return itens;
}

std::map<int, TnDecimal> PagamentoMensalPorTipoAula(const std::vector<TnAulaPeriodo>& aulas, TnData dia) {
  std::map<int, TnDecimal> r;
  for (const TnAulaPeriodo& a : aulas) {
    if (a.inicio > dia || (!a.fim.EhZero() && a.fim < dia)) continue;
    r[a.tipoAula] = r[a.tipoAula] + ArredondarCentavos(HorasDaLinha(a, kDiasMesComercial) * a.valorAula);
  }
  return r;
}

std::vector<std::pair<int, TnDecimal>> RepartirPorTipoAula(const TnDecimal& valor,
                                                           const std::map<int, TnDecimal>& pesos) {
  TnDecimal total;
  for (const auto& [tipo, peso] : pesos)
    if (peso.Sinal() > 0) total = total + peso;
  std::vector<std::pair<int, TnDecimal>> partes;
  if (total.EhZero() || valor.EhZero()) return partes;
  TnDecimal repartido;
  for (const auto& [tipo, peso] : pesos) {
    if (peso.Sinal() <= 0) continue;
    const TnDecimal parte = ArredondarCentavos((valor * peso).Dividir(total, kEscalaCalculo));
    repartido = repartido + parte;
    partes.emplace_back(tipo, parte);
  }
  // The last class type takes what the rounding left.
  partes.back().second = partes.back().second + (ArredondarCentavos(valor) - repartido);
  std::erase_if(partes, [](const auto& p) { return p.second.EhZero(); });
  return partes;
}

std::map<int, TnAulasContrato> LerAulasProfessor(TnDMConexao& con, int empresa, int ci, int cf, TnData inicio,
                                                 TnData fim) {
  std::map<int, TnAulasContrato> r;
  const TnParametros faixa{{"E", empresa}, {"CI", ci}, {"CF", cf}, {"I", inicio}, {"F", fim}};
  // The class values of the salary row in force at the period's end.
  std::map<std::pair<int, int>, TnDecimal> valores;
  std::set<int> lidos;
  auto salarios = con.Abrir(
      "SELECT P.CODIGOFUNCCONTR, P.DATAINICIAL, P.SEQFUNCSALARIO, P.CODIGOPROFTIPOAULA, P.VALORAULA FROM "
      "FUNCSALARIOPROF P WHERE P.CODIGOEMPRESA = :E AND P.CODIGOFUNCCONTR BETWEEN :CI AND :CF AND P.DATAINICIAL <= :F "
      "ORDER BY P.CODIGOFUNCCONTR, P.DATAINICIAL DESC, P.SEQFUNCSALARIO DESC",
      faixa);
  std::map<int, std::pair<TnData, int>> linhaVigente;  // contract -> the salary row in force
  for (salarios->First(); !salarios->Eof(); salarios->Next()) {
    const int contrato = salarios->FieldByName("CODIGOFUNCCONTR").ComoInteger();
    const std::pair<TnData, int> linha{DataDoCampo(salarios->FieldByName("DATAINICIAL")),
                                       salarios->FieldByName("SEQFUNCSALARIO").ComoInteger()};
    auto [it, novo] = linhaVigente.emplace(contrato, linha);
    if (!novo && it->second != linha) continue;
    valores[{contrato, salarios->FieldByName("CODIGOPROFTIPOAULA").ComoInteger()}] =
        DecimalDoCampo(salarios->FieldByName("VALORAULA"), 2);
  }
  auto linhas = con.Abrir(
      "SELECT P.CODIGOFUNCCONTR, P.CODIGOPROFTIPOAULA, P.DATAINICIAL, P.DATAFINAL, P.QTDEHORADIURNA, "
      "P.QTDEHORANOTURNA, P.INDICESEMANAL, P.INDICEDSR FROM FUNCCONTRATOPROF P WHERE P.CODIGOEMPRESA = :E AND "
      "P.CODIGOFUNCCONTR BETWEEN :CI AND :CF AND P.DATAINICIAL <= :F AND (P.DATAFINAL IS NULL OR P.DATAFINAL >= :I) "
      "ORDER BY P.CODIGOFUNCCONTR, P.CODIGOPROFTIPOAULA, P.DATAINICIAL",
      faixa);
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    TnAulaPeriodo a;
    const int contrato = linhas->FieldByName("CODIGOFUNCCONTR").ComoInteger();
    a.tipoAula = linhas->FieldByName("CODIGOPROFTIPOAULA").ComoInteger();
    a.inicio = DataDoCampo(linhas->FieldByName("DATAINICIAL"));
    a.fim = DataDoCampo(linhas->FieldByName("DATAFINAL"));
    const auto minutos = [&](const char* c) {
      const TnField& f = linhas->FieldByName(c);
      return f.EhNulo() ? std::int64_t{0} : f.ComoInt64();
    };
    a.minutosSemana = minutos("QTDEHORADIURNA") + minutos("QTDEHORANOTURNA");
    a.indiceSemanal = DecimalDoCampo(linhas->FieldByName("INDICESEMANAL"), 3);
    a.indiceDSR = DecimalDoCampo(linhas->FieldByName("INDICEDSR"), 3);
    if (auto it = valores.find({contrato, a.tipoAula}); it != valores.end()) a.valorAula = it->second;
    r[contrato].aulas.push_back(a);
  }
  auto faltas = con.Abrir(
      "SELECT F.CODIGOFUNCCONTR, F.CODIGOPROFTIPOAULA, F.QTDEHORAFALTA FROM AFASTAMENTOPROF F WHERE F.CODIGOEMPRESA = "
      ":E AND F.CODIGOFUNCCONTR BETWEEN :CI AND :CF AND F.DATAAFAST BETWEEN :I AND :F ORDER BY F.CODIGOFUNCCONTR, "
      "F.CODIGOPROFTIPOAULA",
      faixa);
  for (faltas->First(); !faltas->Eof(); faltas->Next()) {
    const TnField& m = faltas->FieldByName("QTDEHORAFALTA");
    r[faltas->FieldByName("CODIGOFUNCCONTR").ComoInteger()].faltas.push_back(
        {faltas->FieldByName("CODIGOPROFTIPOAULA").ComoInteger(), m.EhNulo() ? 0 : m.ComoInt64()});
  }
  return r;
}

bool EmpresaCalculaProfessor(TnDMConexao& con, int empresa) {
  auto ds = con.Abrir("SELECT UTILCALCPROF FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = :E", {{"E", empresa}});
  return !ds->IsEmpty() && ApararEspacos(ds->Fields(0).ComoString()) == "1";
}

void ExcluirCalculoProfMensal(TnDMConexao& con, int empresa, int periodo, int contrato) {
  con.Executar(
      "DELETE FROM CALCULOPROF WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C AND "
      "ORIGEMDADO = :O",
      {{"E", empresa}, {"P", periodo}, {"C", contrato}, {"O", kOrigemAutomatico}});
}

void GravarCalculoProfMensal(TnDMConexao& con, const TnPeriodoProf& per, const std::vector<TnItemTipoAula>& itens,
                             const std::set<int>& digitados) {
  ExcluirCalculoProfMensal(con, per.empresa, per.periodo, per.contrato);
  if (itens.empty()) return;
  std::set<std::pair<int, int>> tipados;  // pay item, class type
  auto ds = con.Abrir(
      "SELECT CODIGOEVENTO, CODIGOPROFTIPOAULA FROM CALCULOPROF WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P "
      "AND CODIGOFUNCCONTR = :C",
      {{"E", per.empresa}, {"P", per.periodo}, {"C", per.contrato}});
  for (ds->First(); !ds->Eof(); ds->Next()) tipados.insert({ds->Fields(0).ComoInteger(), ds->Fields(1).ComoInteger()});
  for (const TnItemTipoAula& i : itens) {
    if (digitados.count(i.codigoEvento) || tipados.count({i.codigoEvento, i.tipoAula})) continue;
    con.Executar(
        "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, "
        "CODIGOPROFTIPOAULA, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO, CODIGOTIPOCALC) VALUES (:E, :P, :C, "
        ":SEQ, :EV, :T, :B, :R, :V, :O, :TC)",
        {{"E", per.empresa},
         {"P", per.periodo},
         {"C", per.contrato},
         {"SEQ", PegarProximaSequence(con, kGeradorCalculoProf)},
         {"EV", i.codigoEvento},
         {"T", i.tipoAula},
         {"B", i.base.Arredondar(9)},
         {"R", i.referencia},
         {"V", i.valor},
         {"O", kOrigemAutomatico},
         {"TC", per.codigoTipoCalc}});
  }
}

namespace {

bool ContratoDeProfessor(TnDMConexao& con, int empresa, int contrato) {
  auto ds = con.Abrir("SELECT FORMACALCULO FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                      {{"E", empresa}, {"C", contrato}});
  if (ds->IsEmpty() || ds->Fields(0).EhNulo()) return false;
  const int forma = ds->Fields(0).ComoInteger();
  return forma == 2 || forma == 3;
}

// The company's pay items apportioned by class type on `dia`: of each pay
// item the status row of the latest start up to it.
std::set<int> EventosRateadosPorTipoAula(TnDMConexao& con, int empresa, TnData dia) {
  std::map<int, std::pair<TnData, bool>> ultimo;
  auto ds = con.Abrir(
      "SELECT CODIGOEVENTO, DATAINICIAL, RATEIOTIPOAULA FROM EVENTOEMP WHERE CODIGOEMPRESA = :E AND DATAINICIAL <= :D",
      {{"E", empresa}, {"D", dia}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int evento = ds->Fields(0).ComoInteger();
    const TnData inicio = DataDoCampo(ds->Fields(1));
    const bool rateia = ApararEspacos(ds->Fields(2).ComoString()) == "1";
    auto [it, novo] = ultimo.emplace(evento, std::pair{inicio, rateia});
    if (!novo && inicio > it->second.first) it->second = {inicio, rateia};
    else if (!novo && inicio == it->second.first) it->second.second = it->second.second || rateia;
  }
  std::set<int> r;
  for (const auto& [evento, estado] : ultimo)
    if (estado.second) r.insert(evento);
  return r;
}

}  // namespace

void GravarRateioTipoAula(TnDMConexao& con, const TnChaveReciboProf& c, TnData dia,
                          const std::vector<std::pair<int, TnDecimal>>& itens) {
  TnParametros chave{{"E", c.empresa}, {"C", c.contrato}, {"O", kOrigemAutomatico}};
  std::string condicao =
      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOPERCALCULO = 0 AND ORIGEMDADO = :O AND ";
  if (c.Ferias()) {
    condicao += "DATAINICIAL = :DI AND DATAINICIALFERIAS = :DF AND SEQRECIBOFERIAS = :SR";
    chave.Adicionar("DI", c.dataInicial).Adicionar("DF", c.dataInicialFerias).Adicionar("SR", c.seqReciboFerias);
  } else {
    condicao += "COMPLEMENTAR = :S AND DATAINICIALFERIAS IS NULL";
    chave.Adicionar("S", c.complementar);
  }
  if (!EmpresaCalculaProfessor(con, c.empresa)) return;
  con.Executar("DELETE FROM CALCULOPROF WHERE " + condicao, chave);
  if (!ContratoDeProfessor(con, c.empresa, c.contrato)) return;
  const std::set<int> rateados = EventosRateadosPorTipoAula(con, c.empresa, dia);
  if (rateados.empty()) return;
  const TnData inicioMes = dia.InicioDoMes(), fimMes = dia.FimDoMes();
  const auto lidas = LerAulasProfessor(con, c.empresa, c.contrato, c.contrato, inicioMes, fimMes);
  const auto it = lidas.find(c.contrato);
  if (it == lidas.end()) return;
  std::map<int, TnDecimal> pesos;
  for (const TnItemTipoAula& i : PagamentoAulas(it->second.aulas, inicioMes, fimMes, 0)) pesos[i.tipoAula] = i.valor;
  for (const auto& [evento, valor] : itens) {
    if (!rateados.count(evento)) continue;
    for (const auto& [tipo, parte] : RepartirPorTipoAula(valor, pesos)) {
      TnParametros p{{"E", c.empresa},
                     {"C", c.contrato},
                     {"SEQ", PegarProximaSequence(con, kGeradorCalculoProf)},
                     {"EV", evento},
                     {"T", tipo},
                     {"V", parte},
                     {"O", kOrigemAutomatico},
                     {"TC", c.codigoTipoCalc}};
      if (c.Ferias()) {
        p.Adicionar("DI", c.dataInicial).Adicionar("DF", c.dataInicialFerias).Adicionar("SR", c.seqReciboFerias);
        p.Nulo("S", TnTipoCampo::SmallInt);
      } else {
        p.Nulo("DI", TnTipoCampo::Date).Nulo("DF", TnTipoCampo::Date).Nulo("SR", TnTipoCampo::Integer);
        p.Adicionar("S", c.complementar);
      }
      con.Executar(
          "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, "
          "CODIGOPROFTIPOAULA, DATAINICIAL, DATAINICIALFERIAS, COMPLEMENTAR, SEQRECIBOFERIAS, BASEEVENTO, REFEREVENTO, "
          "VALOREVENTO, ORIGEMDADO, CODIGOTIPOCALC) VALUES (:E, 0, :C, :SEQ, :EV, :T, :DI, :DF, :S, :SR, 0, 0, :V, :O, "
          ":TC)",
          p);
    }
  }
}

}  // namespace payroll
