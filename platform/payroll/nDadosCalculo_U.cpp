#include "nDadosCalculo_U.h"

#include <algorithm>
#include <string>

#include "nClientDataSet_U.h"
#include "nDMConexao_U.h"
#include "nFiltroSQL_U.h"
#include "nTabelasLegais_U.h"

namespace fw::folha {
namespace {

// Kinship codes of children (DEPENDENTE.PARENTESCO).
bool EhFilho(const std::string& parentesco) {
  for (const char* c : {"01", "11", "13", "15", "17", "18"})
    if (parentesco == c) return true;
  return false;
}

// Legal age limit of the family allowance: under 14.
constexpr int kIdadeLimiteSalarioFamilia = 14;

int IdadeEm(TnData nascimento, TnData data) {
  int idade = data.Ano() - nascimento.Ano();
  if (data.Mes() < nascimento.Mes() || (data.Mes() == nascimento.Mes() && data.Dia() < nascimento.Dia())) --idade;
  return idade;
}

TnDecimal Decimal(const TnField& f, int escala = 2) { return f.EhNulo() ? TnDecimal() : f.ComoDecimal().Arredondar(escala); }
TnData Data(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }
bool Sim(const TnField& f) { return f.ComoString() == "1"; }

std::string Contrato(int contrato) { return "Contrato " + std::to_string(contrato); }

void LerContratoETipo(TnDMConexao& con, const TnPeriodoFolha& p, TnDadosContrato& d) {
  auto ds = con.Abrir(
      "SELECT C.DATAADM, C.DATADEM, T.CODIGOTIPOCONTR, T.CALCULAINSS, T.CALCULAIRRF, T.CALCULAFGTS, T.PERCFGTS, "
      "T.CODIGOTABINSS FROM FUNCCONTRATO C LEFT JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = C.CODIGOTIPOCONTR "
      "WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C",
      {{"E", p.empresa}, {"C", d.contrato}});
  if (ds->IsEmpty()) throw EnCalculoContrato(Contrato(d.contrato) + ": não cadastrado (FUNCCONTRATO)");
  d.dataAdm = Data(ds->FieldByName("DATAADM"));
  d.dataDem = Data(ds->FieldByName("DATADEM"));
  if (ds->FieldByName("CODIGOTIPOCONTR").EhNulo())
    throw EnCalculoContrato(Contrato(d.contrato) + ": tipo de contrato não cadastrado (TIPOCONTRATO)");
  d.calculaINSS = Sim(ds->FieldByName("CALCULAINSS"));
  d.calculaIRRF = Sim(ds->FieldByName("CALCULAIRRF"));
  d.calculaFGTS = Sim(ds->FieldByName("CALCULAFGTS"));
  d.percFGTS = ds->FieldByName("PERCFGTS").EhNulo() ? TnDecimal(8) : Decimal(ds->FieldByName("PERCFGTS"));
  d.codigoTabINSS = ds->FieldByName("CODIGOTABINSS").ComoInteger();
}

// The history row in force at the period's end: the latest start on or before it.
void LerSalario(TnDMConexao& con, const TnPeriodoFolha& p, TnDadosContrato& d) {
  auto ds = con.Abrir(
      "SELECT VALORSAL, TIPOSALARIO, DATAINICIAL, SEQ FROM FUNCSALARIO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR = :C AND DATAINICIAL <= :D ORDER BY DATAINICIAL DESC, SEQ DESC",
      {{"E", p.empresa}, {"C", d.contrato}, {"D", p.fim}}, 1);
  if (ds->IsEmpty()) return;
  d.salario = Decimal(ds->FieldByName("VALORSAL"));
  d.tipoSalario = ds->FieldByName("TIPOSALARIO").ComoInteger();
  d.dataSalario = Data(ds->FieldByName("DATAINICIAL"));
  d.seqSalario = ds->FieldByName("SEQ").ComoInteger();
}

void LerEscala(TnDMConexao& con, const TnPeriodoFolha& p, TnDadosContrato& d) {
  auto ds = con.Abrir(
      "SELECT E.CARGAHORMENSAL, E.CARGAHORDIARIA, E.CODIGOTABFERIADO, F.DATAINICIAL FROM FUNCESCALA F JOIN ESCALA E ON "
      "E.CODIGOESCALA = F.CODIGOESCALA WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C AND "
      "F.DATAINICIAL <= :D ORDER BY F.DATAINICIAL DESC",
      {{"E", p.empresa}, {"C", d.contrato}, {"D", p.fim}}, 1);
  if (ds->IsEmpty()) return;
  d.temEscala = true;
  if (ds->FieldByName("CARGAHORMENSAL").ComoInt64() > 0) d.cargaHorariaMensal = ds->FieldByName("CARGAHORMENSAL").ComoInt64();
  d.cargaHorariaDiaria = ds->FieldByName("CARGAHORDIARIA").EhNulo() ? 0 : ds->FieldByName("CARGAHORDIARIA").ComoInt64();
  d.dataEscala = Data(ds->FieldByName("DATAINICIAL"));
  if (!ds->FieldByName("CODIGOTABFERIADO").EhNulo()) d.codigoTabFeriado = ds->FieldByName("CODIGOTABFERIADO").ComoInteger();
}

// The holidays of the schedule's table, else of the establishment's, else of
// the company's payroll configuration, inside the period.
void LerFeriados(TnDMConexao& con, const TnPeriodoFolha& p, TnDadosContrato& d) {
  auto ds = con.Abrir(
      "SELECT F.DATAFERIADO FROM FERIADO F WHERE F.CODIGOTABFERIADO = COALESCE(CAST(:T AS SMALLINT), "
      "(SELECT C.CODIGOTABFERESCALA FROM CFGESTABRUV C WHERE C.CODIGOEMPRESA = :E AND C.CODIGOESTAB = :S), "
      "(SELECT G.CODIGOTABFERESCALA FROM CFGEMPRESARUV G WHERE G.CODIGOEMPRESA = :E)) "
      "AND F.DATAFERIADO BETWEEN :I AND :F ORDER BY F.DATAFERIADO",
      {{"T", d.codigoTabFeriado ? TnValor(d.codigoTabFeriado) : TnValor()},
       {"E", p.empresa},
       {"S", d.codigoEstab},
       {"I", p.inicio},
       {"F", p.fim}});
  for (; !ds->Eof(); ds->Next()) d.feriados.push_back(Data(ds->FieldByName("DATAFERIADO")));
}

// Start dates of the position and workplace rows in force (FUNCPERCALCULO
// records them), and the workplace's establishment.
void LerCargoELocal(TnDMConexao& con, const TnPeriodoFolha& p, TnDadosContrato& d) {
  const TnParametros par{{"E", p.empresa}, {"C", d.contrato}, {"D", p.fim}};
  auto cargo = con.Abrir(
      "SELECT DATAINICIAL FROM FUNCCARGO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL <= :D "
      "ORDER BY DATAINICIAL DESC", par, 1);
  if (!cargo->IsEmpty()) d.dataCargo = Data(cargo->FieldByName("DATAINICIAL"));
  auto local = con.Abrir(
      "SELECT DATATRANSF, CODIGOESTAB FROM FUNCLOCAL WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
      "DATATRANSF <= :D ORDER BY DATATRANSF DESC", par, 1);
  if (!local->IsEmpty()) {
    d.dataLocal = Data(local->FieldByName("DATATRANSF"));
    d.codigoEstab = local->FieldByName("CODIGOESTAB").ComoInteger();
  }
}

// Leaves overlapping the period, cut to it. A leave without an end runs to
// its expected end, else past the period; the termination's own leave
// (situation type "07") is the dismissal, counted by DATADEM.
void LerAfastamentos(TnDMConexao& con, const TnPeriodoFolha& p, TnDadosContrato& d) {
  auto ds = con.Abrir(
      "SELECT A.CODIGOSIT, A.DATAAFAST, A.DATATERMINO, A.DATAPREVTERMINO, S.TIPOSIT, S.CONSIDDIASSALDOSAL "
      "FROM AFASTAMENTO A LEFT JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT WHERE A.CODIGOEMPRESA = :E AND "
      "A.CODIGOFUNCCONTR = :C AND A.DATAAFAST <= :FIM ORDER BY A.DATAAFAST, A.SEQ",
      {{"E", p.empresa}, {"C", d.contrato}, {"FIM", p.fim}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (ds->FieldByName("TIPOSIT").ComoString() == "07") continue;
    TnData fim = Data(ds->FieldByName("DATATERMINO"));
    if (fim.EhZero()) fim = Data(ds->FieldByName("DATAPREVTERMINO"));
    if (fim.EhZero()) fim = p.fim;
    TnAfastamentoPeriodo a;
    a.codigoSit = ds->FieldByName("CODIGOSIT").ComoInteger();
    a.inicio = std::max(Data(ds->FieldByName("DATAAFAST")), std::max(p.inicio, d.dataAdm));
    a.fim = std::min(fim, d.dataDem.EhZero() ? p.fim : std::min(p.fim, d.dataDem));
    a.contaComoTrabalhado = Sim(ds->FieldByName("CONSIDDIASSALDOSAL"));
    if (a.inicio <= a.fim) d.afastamentos.push_back(a);
  }
}

// Dependants counted in the competence: for income tax those marked so,
// until their end date or death; for the family allowance children under
// the age limit (or unable to work) whose certificate is delivered.
void LerDependentes(TnDMConexao& con, const TnPeriodoFolha& p, TnDadosContrato& d) {
  auto ds = con.Abrir(
      "SELECT DATANASC, PARENTESCO, EHDEPENDENTEIR, IDADELIMSALFAM, INCAPAZTRABALHAR, DATABAIXA, DATAFIMIR, "
      "ENTREGACERT FROM DEPENDENTE WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
      {{"E", p.empresa}, {"C", d.contrato}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const TnData baixa = Data(ds->FieldByName("DATABAIXA"));
    if (!baixa.EhZero() && baixa < p.compet) continue;
    const TnData fimIR = Data(ds->FieldByName("DATAFIMIR"));
    if (Sim(ds->FieldByName("EHDEPENDENTEIR")) && (fimIR.EhZero() || fimIR >= p.compet)) ++d.dependentesIRRF;
    if (!EhFilho(ds->FieldByName("PARENTESCO").ComoString())) continue;
    const TnData certidao = Data(ds->FieldByName("ENTREGACERT"));
    if (!certidao.EhZero() && certidao > p.fim) continue;
    const int limite = ds->FieldByName("IDADELIMSALFAM").EhNulo() || ds->FieldByName("IDADELIMSALFAM").ComoInteger() <= 0
                           ? kIdadeLimiteSalarioFamilia
                           : ds->FieldByName("IDADELIMSALFAM").ComoInteger();
    // The month the child turns the limit still counts.
    if (IdadeEm(Data(ds->FieldByName("DATANASC")), p.inicio) < limite || Sim(ds->FieldByName("INCAPAZTRABALHAR")))
      ++d.filhosSalarioFamilia;
  }
}

void LerLancamentos(TnDMConexao& con, const TnPeriodoFolha& p, TnDadosContrato& d) {
  auto fixos = con.Abrir(
      "SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM EVENTOFIXO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR = :C AND (COMPETINICIAL IS NULL OR COMPETINICIAL <= :COMPET) AND "
      "(COMPETFINAL IS NULL OR COMPETFINAL >= :COMPET) ORDER BY SEQ",
      {{"E", p.empresa}, {"C", d.contrato}, {"COMPET", p.compet}});
  for (fixos->First(); !fixos->Eof(); fixos->Next())
    d.lancamentos.push_back({fixos->FieldByName("CODIGOEVENTO").ComoInteger(), Decimal(fixos->FieldByName("REFEREVENTO")),
                             Decimal(fixos->FieldByName("VALOREVENTO")), false});
  // The company's fixed pay items reach every contract.
  auto daEmpresa = con.Abrir(
      "SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM EVENTOEMPRESA WHERE CODIGOEMPRESA = :E AND "
      "COMPETINICIAL <= :COMPET AND COMPETFINAL >= :COMPET ORDER BY SEQ",
      {{"E", p.empresa}, {"COMPET", p.compet}});
  for (daEmpresa->First(); !daEmpresa->Eof(); daEmpresa->Next())
    d.lancamentos.push_back({daEmpresa->FieldByName("CODIGOEVENTO").ComoInteger(),
                             Decimal(daEmpresa->FieldByName("REFEREVENTO")),
                             Decimal(daEmpresa->FieldByName("VALOREVENTO")), false});
  auto variaveis = con.Abrir(
      "SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = :E AND "
      "CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C ORDER BY SEQ",
      {{"E", p.empresa}, {"P", p.periodo}, {"C", d.contrato}});
  for (variaveis->First(); !variaveis->Eof(); variaveis->Next())
    d.lancamentos.push_back({variaveis->FieldByName("CODIGOEVENTO").ComoInteger(),
                             Decimal(variaveis->FieldByName("REFEREVENTO")), Decimal(variaveis->FieldByName("VALOREVENTO")),
                             true});
}

}  // namespace

TnPeriodoFolha CarregarPeriodoFolha(TnDMConexao& con, int empresa, int periodo) {
  auto ds = con.Abrir(
      "SELECT CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, FECHADO FROM PERIODOCALCULO "
      "WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
      {{"E", empresa}, {"P", periodo}});
  if (ds->IsEmpty())
    throw EnCalculoContrato("Período de cálculo " + std::to_string(periodo) + " da empresa " + std::to_string(empresa) +
                            " não cadastrado (PERIODOCALCULO)");
  TnPeriodoFolha p;
  p.empresa = empresa;
  p.periodo = periodo;
  p.tipoCalc = ds->FieldByName("CODIGOTIPOCALC").ComoInteger();
  p.compet = Data(ds->FieldByName("COMPET"));
  p.inicio = Data(ds->FieldByName("DATAINICIALFOLHA"));
  p.fim = Data(ds->FieldByName("DATAFINALFOLHA"));
  p.dataPgto = Data(ds->FieldByName("DATAPGTO"));
  p.fechado = Sim(ds->FieldByName("FECHADO"));
  return p;
}

int PeriodoDaCompetencia(TnDMConexao& con, int empresa, TnData competencia, int tipoCalc) {
  auto ds = con.Abrir(
      "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND COMPET = :C AND CODIGOTIPOCALC = :T "
      "ORDER BY CODIGOPERCALCULO",
      {{"E", empresa}, {"C", competencia.InicioDoMes()}, {"T", tipoCalc}}, 1);
  return ds->IsEmpty() ? 0 : ds->FieldByName("CODIGOPERCALCULO").ComoInteger();
}

std::vector<int> EmpresasDoIntervalo(TnDMConexao& con, std::string_view intervalo) {
  auto ds = con.Abrir("SELECT DISTINCT CODIGOEMPRESA FROM PERIODOCALCULO WHERE 1 = 1" +
                      FilterInterval("CODIGOEMPRESA", intervalo, true, kInclusaoInteiro, con.PegarTipoCon()) +
                      " ORDER BY CODIGOEMPRESA");
  std::vector<int> r;
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->FieldByName("CODIGOEMPRESA").ComoInteger());
  return r;
}

std::vector<int> ContratosDoPeriodo(TnDMConexao& con, const TnPeriodoFolha& p, std::string_view intervalo) {
  auto ds = con.Abrir("SELECT CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND DATAADM <= :FIM AND "
                      "(DATADEM IS NULL OR DATADEM >= :INI)" +
                          FilterInterval("CODIGOFUNCCONTR", intervalo, true, kInclusaoInteiro, con.PegarTipoCon()) +
                          " ORDER BY CODIGOFUNCCONTR",
                      {{"E", p.empresa}, {"FIM", p.fim}, {"INI", p.inicio}});
  std::vector<int> r;
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->FieldByName("CODIGOFUNCCONTR").ComoInteger());
  return r;
}

TnCatalogoCalculo CarregarCatalogoCalculo(TnDMConexao& con) {
  TnCatalogoCalculo c;
  auto ds = con.Abrir(
      "SELECT CODIGOEVENTO, DESCREVENTO, CODIGOPROCED, CODIGOESTRUT, REFEREVENTO, TIPOEVENTO, ORDEMCALCULO, "
      "VALORCALCULO, VALORMIN, VALORMAX, INSSMENSAL, IRRFMENSAL, FGTSMENSAL, BASESALFAMILIA, GRAVAREVENTO "
      "FROM EVENTO ORDER BY CODIGOEVENTO");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnEventoCalculo e;
    e.codigo = ds->FieldByName("CODIGOEVENTO").ComoInteger();
    e.descricao = ds->FieldByName("DESCREVENTO").ComoString();
    e.codigoProced = ds->FieldByName("CODIGOPROCED").ComoInteger();
    e.codigoEstrut = ds->FieldByName("CODIGOESTRUT").ComoString();
    e.tipoReferencia = ds->FieldByName("REFEREVENTO").ComoInteger();
    e.tipoEvento = ds->FieldByName("TIPOEVENTO").ComoInteger();
    e.ordem = ds->FieldByName("ORDEMCALCULO").ComoInteger();
    e.valorCalculo = Decimal(ds->FieldByName("VALORCALCULO"));
    e.valorMin = Decimal(ds->FieldByName("VALORMIN"));
    e.valorMax = Decimal(ds->FieldByName("VALORMAX"));
    e.incideINSS = ds->FieldByName("INSSMENSAL").ComoInteger();
    e.incideIRRF = ds->FieldByName("IRRFMENSAL").ComoInteger();
    e.incideFGTS = ds->FieldByName("FGTSMENSAL").ComoInteger();
    e.baseSalFamilia = ds->FieldByName("BASESALFAMILIA").ComoInteger();
    e.gravar = ds->FieldByName("GRAVAREVENTO").ComoString() != "0";
    c.eventos.push_back(std::move(e));
  }
  auto proc = con.Abrir("SELECT CODIGOPROCED, DETALHPROCED FROM PROCEDIMENTO");
  for (proc->First(); !proc->Eof(); proc->Next())
    c.procedimentos[proc->FieldByName("CODIGOPROCED").ComoInteger()] = proc->FieldByName("DETALHPROCED").ComoString();
  c.formulas = TnCacheFormulas::Carregar(con);
  return c;
}

TnDadosContrato CarregarDadosContrato(TnDMConexao& con, const TnPeriodoFolha& p, int contrato) {
  TnDadosContrato d;
  d.empresa = p.empresa;
  d.contrato = contrato;
  d.compet = p.compet;
  d.inicioFolha = p.inicio;
  d.fimFolha = p.fim;
  d.dataPgto = p.dataPgto;
  LerContratoETipo(con, p, d);
  LerSalario(con, p, d);
  LerEscala(con, p, d);
  LerCargoELocal(con, p, d);
  LerFeriados(con, p, d);
  LerAfastamentos(con, p, d);
  LerDependentes(con, p, d);
  LerLancamentos(con, p, d);
  return d;
}

TnTabelasCalculo TabelasDoContrato(TnCacheTabelasLegais& cache, const TnDadosContrato& d) {
  TnTabelasCalculo t;
  try {
    const int tabela = d.codigoTabINSS > 0 ? d.codigoTabINSS : cache.CodigoTabINSS();
    t.inss = cache.TabelaINSS(tabela, d.compet);
    // Without brackets in force nobody is owed the allowance.
    if (d.filhosSalarioFamilia > 0) {
      try {
        t.salarioFamilia = cache.SalarioFamilia(tabela, d.compet);
      } catch (const EnTabelaLegal&) {
      }
    }
  } catch (const EnTabelaLegal& e) {
    t.erroINSS = e.what();
  }
  try {
    t.irrf = cache.TabelaIRRF(d.dataPgto);
    t.reducoesIRRF = cache.ReducaoIRRF(d.dataPgto);
  } catch (const EnTabelaLegal& e) {
    t.erroIRRF = e.what();
  }
  return t;
}

}  // namespace fw::folha
