#include "nProvisaoFeriasDias_U.h"

#include <algorithm>
#include <map>
#include <optional>

#include "nCargaPeriodo_U.h"
#include "nCargaReciboFerias_U.h"
#include "nCargaTipoCalculo_U.h"
#include "nMediasFerias_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "nReciboFerias_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kSitPeriodoAberto = 1;
constexpr int kOrigemCalculado = 1;

TnDecimal Centavos(const TnDecimal& v) { return ArredondarCentavos(v); }
TnDecimal Terco(const TnDecimal& v) { return Centavos(v.Dividir(3, kEscalaCalculo)); }
TnDecimal Percentual(const TnDecimal& base, const TnDecimal& perc) {
  return Centavos((base * perc).Dividir(100, kEscalaCalculo));
}

// The charges of one stage on its remuneration and third.
struct TnCalculoEncargos {
  const TnEncargosProvisao& e;
  TnDecimal INSS(const TnDecimal& base) const { return e.inss ? EncargoINSSProvisao(e.aliquotas, base) : TnDecimal(); }
  TnDecimal FGTS(const TnDecimal& base) const { return e.fgts ? Percentual(base, e.percFGTS) : TnDecimal(); }
  TnDecimal PIS(const TnDecimal& base) const { return Percentual(base, e.percPIS); }
  void Preencher(std::array<TnEstagiosProvisao, kQtdValoresProvisao>& v, TnDecimal TnEstagiosProvisao::*estagio) const {
    const TnDecimal base = v[kProvRemuneracao].*estagio + v[kProvTerco].*estagio;
    v[kProvINSS].*estagio = INSS(base);
    v[kProvFGTS].*estagio = FGTS(base);
    v[kProvPIS].*estagio = PIS(base);
  }
};

}  // namespace

TnDecimal EncargoINSSProvisao(const TnAliquotasEmpresa& aliquotas, const TnDecimal& base) {
  if (!aliquotas.definidas || base.EhZero()) return {};
  const TnEncargosEmpresa e = CalcularEncargos(aliquotas, base);
  return e.empresa + e.entidadeFinanceira + e.rat + e.acrescimoFAP + e.terceiros;
}

TnProvisaoFerias CalcularProvisaoFerias(const TnEntradaProvisaoFerias& en) {
  TnProvisaoFerias p;
  p.remuneracao = Centavos(en.salarioBase + en.adicional + en.mediaHoraExtra + en.mediaValorVariavel);
  p.remuneracaoTerco = Terco(p.remuneracao);
  const TnDecimal dia = p.remuneracao.Dividir(30, kEscalaCalculo);
  const TnDecimal pagos = en.diasPagosAnteriores + en.abonoAnteriores;
  const TnDecimal pagosCompet = en.diasPagosCompet + en.abonoCompet;
  p.diasAdquiridos = Centavos(en.diasDireito - en.diasDireitoAnterior);
  p.diasSaldo = std::max(TnDecimal(), Centavos(en.diasDireito - pagos - pagosCompet));
  const TnDecimal saldoAbertura = std::max(TnDecimal(), en.diasDireitoAnterior - pagos);

  auto& v = p.valores;
  const TnCalculoEncargos encargos{en.encargos};
  v[kProvRemuneracao].mes = Centavos(dia * p.diasAdquiridos);
  v[kProvTerco].mes = Terco(v[kProvRemuneracao].mes);
  v[kProvRemuneracao].final = Centavos(dia * p.diasSaldo);
  v[kProvTerco].final = Terco(v[kProvRemuneracao].final);
  v[kProvRemuneracao].pago = Centavos(dia * pagosCompet);
  v[kProvTerco].pago = Terco(v[kProvRemuneracao].pago);
  if (en.pagamentoCalculado) {
    v[kProvRemuneracao].diferenca = en.pagoRemuneracao - v[kProvRemuneracao].pago;
    v[kProvTerco].diferenca = en.pagoTerco - v[kProvTerco].pago;
  }
  for (auto estagio : {&TnEstagiosProvisao::mes, &TnEstagiosProvisao::final, &TnEstagiosProvisao::pago,
                       &TnEstagiosProvisao::diferenca})
    encargos.Preencher(v, estagio);

  if (en.temAnterior) {
    for (int i = 0; i < kQtdValoresProvisao; ++i)
      (en.anteriorOutraFilial ? v[i].transferencia : v[i].anterior) = en.saldoAnterior[i];
  } else {
    v[kProvRemuneracao].anterior = Centavos(dia * saldoAbertura);
    v[kProvTerco].anterior = Terco(v[kProvRemuneracao].anterior);
    encargos.Preencher(v, &TnEstagiosProvisao::anterior);
  }
  for (TnEstagiosProvisao& e : v) e.ajuste = e.final - e.anterior - e.mes + e.pago - e.transferencia;

  const TnAliquotasEmpresa& a = en.encargos.aliquotas;
  if (en.encargos.inss && a.definidas) {
    p.percEmpresa = a.empresa;
    p.percEntidadeFinanceira = a.entidadeFinanceira;
    p.percRatFap = (a.rat * (a.fap.EhZero() ? TnDecimal(1) : a.fap)).Arredondar(4);
    p.percTerceiros = a.terceiros;
    p.baseINSS = {v[kProvRemuneracao].mes, v[kProvTerco].mes};
  }
  if (en.encargos.fgts) p.baseFGTS = {v[kProvRemuneracao].mes, v[kProvTerco].mes};
  if (!en.encargos.percPIS.EhZero()) p.basePIS = {v[kProvRemuneracao].mes, v[kProvTerco].mes};
  return p;
}

void RatearProvisaoFerias(const TnProvisaoFerias& provisao, std::vector<TnParteRateioProvisao>& partes) {
  if (partes.empty()) return;
  auto ratear = [&](auto membro, TnDecimal TnEstagiosProvisao::*estagio) {
    for (int i = 0; i < kQtdValoresProvisao; ++i) {
      const TnDecimal total = provisao.valores[i].*estagio;
      TnDecimal resto = total;
      for (std::size_t k = 0; k < partes.size(); ++k) {
        const TnDecimal parte = k + 1 == partes.size() ? resto : Percentual(total, partes[k].percentual);
        (partes[k].*membro)[i] = parte;
        resto = resto - parte;
      }
    }
  };
  ratear(&TnParteRateioProvisao::mes, &TnEstagiosProvisao::mes);
  ratear(&TnParteRateioProvisao::pago, &TnEstagiosProvisao::pago);
  ratear(&TnParteRateioProvisao::ajuste, &TnEstagiosProvisao::ajuste);
  ratear(&TnParteRateioProvisao::diferenca, &TnEstagiosProvisao::diferenca);
}

// ---------------------------------------------------------------- the run

namespace {

struct TnPeriodoProvisao {
  TnData inicio, fim;
};

// The days a period's receipts paid and sold before the competence and in
// it, and what its calculated receipts of the competence paid.
struct TnPagamentosPeriodo {
  TnDecimal diasAnteriores, abonoAnteriores, diasCompet, abonoCompet;
  bool calculado = false;
  TnDecimal remuneracao, terco;
};

bool EhItemRemuneracaoFerias(int codigo) {
  switch (codigo) {
    case kEventoFeriasDias: case kEventoFeriasMediaHoras: case kEventoFeriasMediaValores: case kEventoFeriasDobro:
    case kEventoAbonoDias: case kEventoAbonoMedias: case kEventoAbonoDobro: return true;
    default: return false;
  }
}
bool EhItemTercoFerias(int codigo) {
  return codigo == kEventoFeriasUmTerco || codigo == kEventoFeriasDobroUmTerco || codigo == kEventoAbonoUmTerco ||
         codigo == kEventoAbonoDobroUmTerco;
}

class TnCalculoProvisao {
 public:
  TnCalculoProvisao(TnDMConexao& con, int empresa, TnData compet) : con_(con), empresa_(empresa), compet_(compet) {}

  TnResultadoProvisaoFerias Executar(const std::string& contratos);

 private:
  std::vector<std::pair<int, std::string>> Contratos(const std::string& lista);
  std::vector<TnPeriodoProvisao> Periodos(int contrato);
  TnPagamentosPeriodo Pagamentos(int contrato, TnData inicioPeriodo);
  TnEncargosProvisao Encargos(const TnDadosContrato& d);
  const TnAliquotasEmpresa& Aliquotas(int estab);
  void Anterior(int contrato, TnData inicioPeriodo, int estab, TnEntradaProvisaoFerias& en);
  std::vector<TnParteRateioProvisao> Rateio(int contrato);
  int ProvisionarContrato(int contrato, const std::string& nome, TnResultadoProvisaoFerias& r);
  void Gravar(int estab, int contrato, const TnPeriodoProvisao& per, const TnDiasPeriodoAquis& dias,
              const TnEntradaProvisaoFerias& en, const TnProvisaoFerias& p, int status);
  int GravarRateio(int estab, int contrato, TnData inicioPeriodo, const TnProvisaoFerias& p,
                   std::vector<TnParteRateioProvisao> partes);

  TnDMConexao& con_;
  int empresa_;
  TnData compet_;
  TnDecimal percPIS_;
  std::map<int, TnAliquotasEmpresa> aliquotas_;
};

std::vector<std::pair<int, std::string>> TnCalculoProvisao::Contratos(const std::string& lista) {
  auto ds = con_.Abrir(
      "SELECT C.CODIGOFUNCCONTR, P.NOMEFUNC FROM FUNCCONTRATO C LEFT JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
      "C.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = :E AND C.DATAADM <= :F AND (C.DATADEM IS NULL OR C.DATADEM >= :I) "
      "ORDER BY C.CODIGOFUNCCONTR",
      {{"E", empresa_}, {"F", compet_.FimDoMes()}, {"I", compet_}});
  std::vector<std::pair<int, std::string>> r;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const TnValor codigo = ds->Fields(0).Valor();
    if (lista.empty() || CheckInInclusion(codigo, lista))
      r.emplace_back(codigo.ComoInteger(), ds->Fields(1).EhNulo() ? std::string() : ds->Fields(1).ComoString());
  }
  return r;
}

// The periods still owed at the competence: open ones, and those settled by
// a receipt paid in it or later.
std::vector<TnPeriodoProvisao> TnCalculoProvisao::Periodos(int contrato) {
  auto ds = con_.Abrir(
      "SELECT P.DATAINICIAL, P.DATAFINAL FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = :E AND P.CODIGOFUNCCONTR = :C "
      "AND P.DATAINICIAL <= :F AND (P.SITPERIODO = :A OR EXISTS (SELECT 1 FROM RECIBOFERIAS R WHERE "
      "R.CODIGOEMPRESA = P.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND R.DATAINICIAL = "
      "P.DATAINICIAL AND COALESCE(R.DATAPGTO, R.DATAINICIALFERIAS) >= :I)) ORDER BY P.DATAINICIAL",
      {{"E", empresa_}, {"C", contrato}, {"F", compet_.FimDoMes()}, {"A", kSitPeriodoAberto}, {"I", compet_}});
  std::vector<TnPeriodoProvisao> r;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnPeriodoProvisao p{ds->Fields(0).ComoData(), DataDoCampo(ds->Fields(1))};
    if (p.fim.EhZero()) p.fim = p.inicio.SomarAnos(1).SomarDias(-1);
    r.push_back(p);
  }
  return r;
}

TnPagamentosPeriodo TnCalculoProvisao::Pagamentos(int contrato, TnData inicioPeriodo) {
  TnPagamentosPeriodo r;
  auto ds = con_.Abrir(
      "SELECT R.DATAINICIALFERIAS, R.SEQRECIBOFERIAS, R.DIASFERIAS, R.DIASABONO, COALESCE(R.DATAPGTO, "
      "R.DATAINICIALFERIAS) AS PAGO FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = :E AND R.CODIGOFUNCCONTR = :C AND "
      "R.DATAINICIAL = :P AND COALESCE(R.DATAPGTO, R.DATAINICIALFERIAS) <= :F",
      {{"E", empresa_}, {"C", contrato}, {"P", inicioPeriodo}, {"F", compet_.FimDoMes()}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const bool noMes = ds->FieldByName("PAGO").ComoData() >= compet_;
    const TnDecimal dias = DecimalDoCampo(ds->FieldByName("DIASFERIAS"));
    const TnDecimal abono = DecimalDoCampo(ds->FieldByName("DIASABONO"));
    (noMes ? r.diasCompet : r.diasAnteriores) = (noMes ? r.diasCompet : r.diasAnteriores) + dias;
    (noMes ? r.abonoCompet : r.abonoAnteriores) = (noMes ? r.abonoCompet : r.abonoAnteriores) + abono;
    if (!noMes) continue;
    auto itens = con_.Abrir(
        "SELECT CODIGOEVENTO, VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
        "DATAINICIAL = :P AND DATAINICIALFERIAS = :I AND SEQRECIBOFERIAS = :S",
        {{"E", empresa_}, {"C", contrato}, {"P", inicioPeriodo}, {"I", ds->Fields(0).ComoData()},
         {"S", ds->Fields(1).ComoInteger()}});
    for (itens->First(); !itens->Eof(); itens->Next()) {
      const int codigo = itens->Fields(0).ComoInteger();
      const TnDecimal valor = DecimalDoCampo(itens->Fields(1));
      if (EhItemRemuneracaoFerias(codigo)) r.remuneracao = r.remuneracao + valor;
      else if (EhItemTercoFerias(codigo)) r.terco = r.terco + valor;
      else continue;
      r.calculado = true;
    }
  }
  return r;
}

const TnAliquotasEmpresa& TnCalculoProvisao::Aliquotas(int estab) {
  auto it = aliquotas_.find(estab);
  if (it != aliquotas_.end()) return it->second;
  TnAliquotasEmpresa a;
  auto cfg = con_.Abrir("SELECT CODIGOTABGPS FROM CFGESTABRUV WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
                        {{"E", empresa_}, {"S", estab}}, 1);
  if (!cfg->IsEmpty() && !cfg->Fields(0).EhNulo() && cfg->Fields(0).ComoInteger() > 0)
    a = LerAliquotasGPS(con_, empresa_, cfg->Fields(0).ComoInteger(), compet_.FimDoMes());
  return aliquotas_.emplace(estab, std::move(a)).first->second;
}

TnEncargosProvisao TnCalculoProvisao::Encargos(const TnDadosContrato& d) {
  TnEncargosProvisao e;
  e.inss = d.calculaINSSEmpresa;
  e.aliquotas = Aliquotas(d.codigoEstab);
  e.fgts = d.calculaFGTS;
  e.percFGTS = d.percFGTS;
  auto tipo = con_.Abrir(
      "SELECT T.CALCULAPIS FROM FUNCCONTRATO C JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = C.CODIGOTIPOCONTR "
      "WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C",
      {{"E", empresa_}, {"C", d.contrato}}, 1);
  if (!tipo->IsEmpty() && SimDoCampo(tipo->Fields(0))) e.percPIS = percPIS_;
  return e;
}

void TnCalculoProvisao::Anterior(int contrato, TnData inicioPeriodo, int estab, TnEntradaProvisaoFerias& en) {
  std::string sql = "SELECT CODIGOESTAB";
  for (const char* valor : kColunasValorProvisao) sql += std::string(", SALDOFINAL") + valor;
  sql += " FROM PROVISAOFERIASEMDIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :P AND "
         "COMPET = :A";
  auto ds = con_.Abrir(sql, {{"E", empresa_}, {"C", contrato}, {"P", inicioPeriodo}, {"A", compet_.SomarMeses(-1)}});
  if (ds->IsEmpty()) return;
  en.temAnterior = true;
  // Several establishments' rows (a transfer in that month): the one of the
  // contract's establishment, else the first.
  bool achou = false;
  for (ds->First(); !ds->Eof() && !achou; ds->Next()) {
    achou = ds->Fields(0).ComoInteger() == estab;
    if (achou || !en.anteriorOutraFilial) {
      en.anteriorOutraFilial = !achou;
      for (int i = 0; i < kQtdValoresProvisao; ++i) en.saldoAnterior[i] = DecimalDoCampo(ds->Fields(i + 1));
    }
  }
}

// The contract's apportionment in force at the competence.
std::vector<TnParteRateioProvisao> TnCalculoProvisao::Rateio(int contrato) {
  auto ds = con_.Abrir(
      "SELECT R.SEQ, R.CODIGOOUTEMP, R.CODIGOCENTROCUSTO, R.PERCENTUAL FROM FUNCRATEIO R WHERE R.CODIGOEMPRESA = :E "
      "AND R.CODIGOFUNCCONTR = :C AND " +
          CondicaoVigente({.tabela = "FUNCRATEIOMESTRE",
                           .coluna = "COMPETINICIAL",
                           .linha = "R",
                           .sub = "M",
                           .chaves = ChavesContrato(":E", ":C"),
                           .data = ":F"}) +
          " ORDER BY R.SEQ",
      {{"E", empresa_}, {"C", contrato}, {"F", compet_.FimDoMes()}});
  std::vector<TnParteRateioProvisao> r;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnParteRateioProvisao p;
    p.seq = ds->Fields(0).ComoInteger();
    p.outraEmpresa = ds->Fields(1).EhNulo() ? 0 : ds->Fields(1).ComoInt64();
    p.centroCusto = ds->Fields(2).EhNulo() ? 0 : ds->Fields(2).ComoInt64();
    p.percentual = DecimalDoCampo(ds->Fields(3));
    r.push_back(p);
  }
  return r;
}

int TnCalculoProvisao::ProvisionarContrato(int contrato, const std::string& nome, TnResultadoProvisaoFerias& r) {
  const std::vector<TnPeriodoProvisao> periodos = Periodos(contrato);
  if (periodos.empty()) return 0;
  // The contract as it stands at the competence's end (or its dismissal).
  TnPeriodoFolha dia;
  dia.empresa = empresa_;
  dia.tipoCalc = 1;
  dia.compet = compet_;
  dia.inicio = dia.fim = dia.dataPgto = compet_.FimDoMes();
  TnDadosContrato d = TnCargaPeriodo(con_, dia, {contrato}).Retirar(contrato);
  if (!d.dataDem.EhZero() && d.dataDem < dia.fim) {
    dia.inicio = dia.fim = dia.dataPgto = d.dataDem;
    d = TnCargaPeriodo(con_, dia, {contrato}).Retirar(contrato);
  }
  const TnData ate = dia.fim;
  const TnChaveRecibo chave{empresa_, contrato, periodos.front().inicio, ate.SomarDias(1), 1};
  const TnRemuneracaoFerias rem = RemuneracaoFerias(con_, d, chave);
  const TnEncargosProvisao encargos = Encargos(d);
  int linhas = 0;
  for (const TnPeriodoProvisao& per : periodos) {
    TnEntradaProvisaoFerias en;
    en.salarioBase = Centavos(rem.salario);
    en.adicional = Centavos(rem.adicional);
    const TnChaveRecibo chavePeriodo{empresa_, contrato, per.inicio, ate.SomarDias(1), 1};
    for (const TnMediaEvento& m : MediasDoRecibo(con_, chavePeriodo, per.fim, rem.salarioHora)) {
      en.mediaHoraExtra = en.mediaHoraExtra + MediaMensalHoras(m, rem.salarioHora);
      en.mediaValorVariavel = en.mediaValorVariavel + MediaMensalValores(m);
    }
    en.mediaHoraExtra = Centavos(en.mediaHoraExtra);
    en.mediaValorVariavel = Centavos(en.mediaValorVariavel);
    const TnPagamentosPeriodo pg = Pagamentos(contrato, per.inicio);
    en.diasPagosAnteriores = pg.diasAnteriores;
    en.abonoAnteriores = pg.abonoAnteriores;
    en.diasPagosCompet = pg.diasCompet;
    en.abonoCompet = pg.abonoCompet;
    en.pagamentoCalculado = pg.calculado;
    en.pagoRemuneracao = pg.remuneracao;
    en.pagoTerco = pg.terco;
    en.encargos = encargos;
    const TnDiasPeriodoAquis dias = CalcularDiasPeriodoAquisAberto(empresa_, contrato, per.inicio,
                                                                   std::min(per.fim, ate), {}, {}, false);
    en.diasDireito = dias.diasDireito;
    const TnData fimAnterior = std::min(per.fim, compet_.SomarDias(-1));
    if (fimAnterior >= per.inicio)
      en.diasDireitoAnterior =
          CalcularDiasPeriodoAquisAberto(empresa_, contrato, per.inicio, fimAnterior, {}, {}, false).diasDireito;
    Anterior(contrato, per.inicio, d.codigoEstab, en);
    const TnProvisaoFerias p = CalcularProvisaoFerias(en);
    const int status = per.fim > ate ? kStatusProvisaoEmAquisicao
                       : p.diasSaldo.EhZero() ? kStatusProvisaoQuitado
                                              : kStatusProvisaoVencido;
    Gravar(d.codigoEstab, contrato, per, dias, en, p, status);
    ++linhas;
    r.linhasRateio += GravarRateio(d.codigoEstab, contrato, per.inicio, p, Rateio(contrato));
    r.informacoes.push_back("Contrato " + std::to_string(contrato) + (nome.empty() ? "" : " - " + nome) +
                            ", período " + per.inicio.ParaTextoBR() + ": " + std::to_string(dias.avos) +
                            " avos, saldo " + p.diasSaldo.ParaTextoBR(2) + " dias, provisão do mês " +
                            p.valores[kProvRemuneracao].mes.ParaTextoBR(2));
  }
  return linhas;
}

void TnCalculoProvisao::Gravar(int estab, int contrato, const TnPeriodoProvisao& per, const TnDiasPeriodoAquis& dias,
                               const TnEntradaProvisaoFerias& en, const TnProvisaoFerias& p, int status) {
  const int acrescimo = std::max(0, per.fim.Dias() - per.inicio.SomarAnos(1).SomarDias(-1).Dias());
  std::vector<std::pair<std::string, TnValor>> c = {
      {"CODIGOEMPRESA", TnValor(empresa_)},
      {"CODIGOESTAB", TnValor(estab)},
      {"CODIGOFUNCCONTR", TnValor(contrato)},
      {"DATAINICIAL", TnValor(per.inicio)},
      {"COMPET", TnValor(compet_)},
      {"STATUS", TnValor(status)},
      {"AVOS", TnValor(dias.avos)},
      {"DIASFALTASACUMULADAS", TnValor(dias.afastamento.faltas)},
      {"DIASAFASTAMENTO", TnValor(dias.afastamento.afastamento)},
      {"DIASLICENCAREMUNERADA", TnValor(dias.afastamento.licencaRemunerada)},
      {"DIASAFASTAMENTOACRESPERIODO", TnValor(acrescimo)},
      {"DIASADQUIRIDOSCOMPET", TnValor(p.diasAdquiridos)},
      {"DIASDIREITOCOMPET", TnValor(Centavos(en.diasDireito))},
      {"DIASPAGOSCOMPETANTERIORES", TnValor(en.diasPagosAnteriores)},
      {"DIASABONOCOMPETANTERIORES", TnValor(en.abonoAnteriores)},
      {"DIASPAGOSCOMPET", TnValor(en.diasPagosCompet)},
      {"DIASABONOPAGOSCOMPET", TnValor(en.abonoCompet)},
      {"DIASSALDOCOMPET", TnValor(p.diasSaldo)},
      {"PROVISAOREMUNERACAO", TnValor(p.remuneracao)},
      {"SALARIOBASE", TnValor(en.salarioBase)},
      {"ADICIONAL", TnValor(en.adicional)},
      {"MEDIAHORAEXTRA", TnValor(en.mediaHoraExtra)},
      {"MEDIAVALORVARIAVEL", TnValor(en.mediaValorVariavel)},
      {"PROVISAOREMUNERACAOBASETERCO", TnValor(p.remuneracaoTerco)},
      {"PERCENTUALEMPRESA", TnValor(p.percEmpresa)},
      {"PERCENTUALENTIDADEFINAN", TnValor(p.percEntidadeFinanceira)},
      {"PERCENTUALRATEFAP", TnValor(p.percRatFap)},
      {"PERCENTUALTERCEIROS", TnValor(p.percTerceiros)},
      {"BASEINSSEMPRESA", TnValor(p.baseINSS.remuneracao)},
      {"BASEINSSRATEFAP", TnValor(p.baseINSS.remuneracao)},
      {"BASEINSSTERCEIROS", TnValor(p.baseINSS.remuneracao)},
      {"BASEFGTS", TnValor(p.baseFGTS.remuneracao)},
      {"BASEPIS", TnValor(p.basePIS.remuneracao)},
      {"BASETERCOINSSEMPRESA", TnValor(p.baseINSS.terco)},
      {"BASETERCOINSSRATEFAP", TnValor(p.baseINSS.terco)},
      {"BASETERCOINSSTERCEIROS", TnValor(p.baseINSS.terco)},
      {"BASETERCOFGTS", TnValor(p.baseFGTS.terco)},
      {"BASETERCOPIS", TnValor(p.basePIS.terco)}};
  if (!p.percEntidadeFinanceira.EhZero()) {
    c.emplace_back("BASEINSSENTIDADEFINANCEIRA", TnValor(p.baseINSS.remuneracao));
    c.emplace_back("BASETERCOINSSENTFINAN", TnValor(p.baseINSS.terco));
  }
  for (int i = 0; i < kQtdValoresProvisao; ++i) {
    const TnEstagiosProvisao& e = p.valores[i];
    const TnDecimal* estagios[] = {&e.anterior, &e.mes, &e.pago, &e.ajuste, &e.diferenca, &e.transferencia, &e.final};
    for (std::size_t s = 0; s < kColunasEstagioProvisao.size(); ++s)
      c.emplace_back(std::string(kColunasEstagioProvisao[s]) + kColunasValorProvisao[i], TnValor(*estagios[s]));
  }
  std::string colunas, valores;
  TnParametros params;
  for (std::size_t i = 0; i < c.size(); ++i) {
    colunas += (i ? ", " : "") + c[i].first;
    valores += (i ? ", :P" : ":P") + std::to_string(i);
    params.Adicionar("P" + std::to_string(i), c[i].second);
  }
  con_.Executar("INSERT INTO PROVISAOFERIASEMDIAS (" + colunas + ") VALUES (" + valores + ")", params);
}

int TnCalculoProvisao::GravarRateio(int estab, int contrato, TnData inicioPeriodo, const TnProvisaoFerias& p,
                                    std::vector<TnParteRateioProvisao> partes) {
  RatearProvisaoFerias(p, partes);
  const char* estagios[] = {"PROVISAOMES", "PAGO", "AJUSTE", "DIFERENCAPAGAMENTO"};
  for (const TnParteRateioProvisao& parte : partes) {
    TnParametros params;
    params.Adicionar("E", empresa_).Adicionar("S", estab).Adicionar("C", contrato).Adicionar("P", inicioPeriodo);
    params.Adicionar("A", compet_).Adicionar("Q", parte.seq).Adicionar("O", kOrigemCalculado);
    params.Adicionar("H", TnDataHora::Agora());
    params.Adicionar("OE", parte.outraEmpresa ? TnValor(parte.outraEmpresa) : TnValor());
    params.Adicionar("CC", parte.centroCusto ? TnValor(parte.centroCusto) : TnValor());
    std::string colunas, valores;
    const std::array<TnDecimal, kQtdValoresProvisao>* listas[] = {&parte.mes, &parte.pago, &parte.ajuste,
                                                                   &parte.diferenca};
    for (int s = 0; s < 4; ++s)
      for (int i = 0; i < kQtdValoresProvisao; ++i) {
        const std::string nome = std::string(estagios[s]) + kColunasValorProvisao[i];
        const std::string par = "V" + std::to_string(s) + std::to_string(i);
        colunas += ", " + nome;
        valores += ", :" + par;
        params.Adicionar(par, (*listas[s])[i]);
      }
    con_.Executar(
        "INSERT INTO PROVISAOFERIASEMDIASRATEIO (CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAINICIAL, COMPET, "
        "SEQ, CODIGOOUTEMPEMP, CODIGOCENTROCUSTO, ORIGEMDADO, DATAHORALCTO" + colunas +
            ") VALUES (:E, :S, :C, :P, :A, :Q, :OE, :CC, :O, :H" + valores + ")",
        params);
  }
  return static_cast<int>(partes.size());
}

TnResultadoProvisaoFerias TnCalculoProvisao::Executar(const std::string& lista) {
  TnResultadoProvisaoFerias r;
  auto cfg = con_.Abrir("SELECT PERCPIS FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = :E", {{"E", empresa_}}, 1);
  if (!cfg->IsEmpty()) percPIS_ = DecimalDoCampo(cfg->Fields(0), 4);
  for (const auto& [contrato, nome] : Contratos(lista)) {
    const TnParametros chave{{"E", empresa_}, {"C", contrato}, {"A", compet_}};
    con_.Executar(
        "DELETE FROM PROVISAOFERIASEMDIASRATEIO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPET = :A",
        chave);
    r.apagadas += static_cast<int>(con_.Executar(
        "DELETE FROM PROVISAOFERIASEMDIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPET = :A", chave));
    try {
      r.linhas += ProvisionarContrato(contrato, nome, r);
    } catch (const EnCalculoContrato& e) {
      // Nothing of the contract's competence is left half written.
      con_.Executar(
          "DELETE FROM PROVISAOFERIASEMDIASRATEIO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPET = :A",
          chave);
      con_.Executar(
          "DELETE FROM PROVISAOFERIASEMDIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPET = :A", chave);
      r.erros.push_back("Contrato " + std::to_string(contrato) + (nome.empty() ? "" : " - " + nome) + ": " + e.what());
    }
  }
  return r;
}

}  // namespace

TnResultadoProvisaoFerias CalcularProvisaoFeriasEmDias(TnDMConexao& conexao, int empresa, TnData competencia,
                                                       const std::string& contratos) {
  return TnCalculoProvisao(conexao, empresa, competencia.InicioDoMes()).Executar(contratos);
}

}  // namespace payroll
