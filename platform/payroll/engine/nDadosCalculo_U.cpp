#include "nDadosCalculo_U.h"

#include <set>
#include <string>

#include "nCargaPeriodo_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/formulas/nCatalogoFormula_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/payroll/legal/nTabelasLegais_U.h"

namespace payroll {

using namespace fw;

TnPeriodoFolha CarregarPeriodoFolha(TnDMConexao& con, int empresa, int periodo) {
  auto ds = con.Abrir(
      "SELECT CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET, FECHADO "
      "FROM PERIODOCALCULO "
      "WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
      {{"E", empresa}, {"P", periodo}});
  if (ds->IsEmpty())
    throw EnCalculoContrato("Período de cálculo " + std::to_string(periodo) + " da empresa " + std::to_string(empresa) +
                            " não cadastrado (PERIODOCALCULO)");
  TnPeriodoFolha p;
  p.empresa = empresa;
  p.periodo = periodo;
  p.tipoCalc = ds->FieldByName("CODIGOTIPOCALC").ComoInteger();
  p.compet = DataDoCampo(ds->FieldByName("COMPET"));
  p.inicio = DataDoCampo(ds->FieldByName("DATAINICIALFOLHA"));
  p.fim = DataDoCampo(ds->FieldByName("DATAFINALFOLHA"));
  p.dataPgto = DataDoCampo(ds->FieldByName("DATAPGTO"));
  p.dataPgtoDiretores = DataDoCampo(ds->FieldByName("DATAPGTODIRET"));
  p.fechado = SimDoCampo(ds->FieldByName("FECHADO"));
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

namespace {

std::unique_ptr<TnClientDataSet> ContratosPorDemissao(TnDMConexao& con, const TnPeriodoFolha& p,
                                                      std::string_view intervalo, const char* condicao) {
  return con.Abrir(std::string("SELECT CODIGOFUNCCONTR, DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND "
                               "DATAADM <= :FIM AND ") +
                       condicao +
                       FilterInterval("CODIGOFUNCCONTR", intervalo, true, kInclusaoInteiro, con.PegarTipoCon()) +
                       " ORDER BY CODIGOFUNCCONTR",
                   {{"E", p.empresa}, {"FIM", p.fim}, {"INI", p.inicio}});
}

}  // namespace

std::vector<int> ContratosDoPeriodo(TnDMConexao& con, const TnPeriodoFolha& p, std::string_view intervalo) {
  auto ds = ContratosPorDemissao(con, p, intervalo, "(DATADEM IS NULL OR DATADEM > :FIM)");
  std::vector<int> r;
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->FieldByName("CODIGOFUNCCONTR").ComoInteger());
  return r;
}

std::vector<int> ContratosDasSelecoes(TnDMConexao& con, const TnPeriodoFolha& p, const std::vector<int>& contratos,
                                      const TnSelecoesContrato& s) {
  if (s.Vazia() || contratos.empty()) return contratos;
  TnParametros par{{"E", p.empresa}, {"FIM", p.fim}};
  std::string sql = "SELECT F.CODIGOFUNCCONTR FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = :E" +
                    CondicaoIntervalo("F.CODIGOTIPOCONTR", s.tiposContrato, kInclusaoInteiro, "pSelTipo", par);
  if (!s.estabelecimentos.empty() || !s.organogramas.empty())
    sql += " AND EXISTS (SELECT 1 FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = F.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = "
           "F.CODIGOFUNCCONTR AND L.DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL L2 WHERE L2.CODIGOEMPRESA = "
           "F.CODIGOEMPRESA AND L2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND L2.DATATRANSF <= :FIM)" +
           CondicaoIntervalo("L.CODIGOESTAB", s.estabelecimentos, kInclusaoInteiro, "pSelEstab", par) +
           CondicaoIntervalo("L.CLASSIFORGAN", s.organogramas, kInclusaoTexto, "pSelOrgan", par) + ")";
  if (!s.sindicatos.empty())
    sql += " AND EXISTS (SELECT 1 FROM FUNCSINDICATO S WHERE S.CODIGOEMPRESA = F.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = "
           "F.CODIGOFUNCCONTR AND S.DATAINICIAL = (SELECT MAX(S2.DATAINICIAL) FROM FUNCSINDICATO S2 WHERE "
           "S2.CODIGOEMPRESA = F.CODIGOEMPRESA AND S2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND S2.DATAINICIAL <= :FIM)" +
           CondicaoIntervalo("S.CODIGOSIND", s.sindicatos, kInclusaoInteiro, "pSelSind", par) + ")";
  auto ds = con.Abrir(sql, par);
  std::set<int> mantidos;
  for (ds->First(); !ds->Eof(); ds->Next()) mantidos.insert(ds->Fields(0).ComoInteger());
  std::vector<int> r;
  for (const int c : contratos)
    if (mantidos.count(c)) r.push_back(c);
  return r;
}

std::vector<TnContratoDemitido> ContratosDemitidosNoPeriodo(TnDMConexao& con, const TnPeriodoFolha& p,
                                                            std::string_view intervalo) {
  auto ds = ContratosPorDemissao(con, p, intervalo, "DATADEM BETWEEN :INI AND :FIM");
  std::vector<TnContratoDemitido> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({ds->FieldByName("CODIGOFUNCCONTR").ComoInteger(), DataDoCampo(ds->FieldByName("DATADEM"))});
  return r;
}

TnCatalogoCalculo CarregarCatalogoCalculo(TnDMConexao& con) {
  TnCatalogoCalculo c;
  auto ds = con.Abrir(
      "SELECT CODIGOEVENTO, DESCREVENTO, CODIGOPROCED, CODIGOESTRUT, REFEREVENTO, TIPOEVENTO, ORDEMCALCULO, "
      "VALORCALCULO, VALORMIN, VALORMAX, INSSMENSAL, IRRFMENSAL, FGTSMENSAL, BASESALFAMILIA, GRAVAREVENTO, "
      "INSS13, IRRF13, FGTS13, INSSMENSALEMP, INSS13EMP, REMUNERACAO, INSSFERIAS, IRRFFERIAS, FGTSFERIAS, IRRFLUCRO, "
      "SALFIXO, SALHORAEXTRA, SALCOMIS, SALADIC, CALCULOPROF "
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
    e.valorCalculo = DecimalDoCampo(ds->FieldByName("VALORCALCULO"));
    e.valorMin = DecimalDoCampo(ds->FieldByName("VALORMIN"));
    e.valorMax = DecimalDoCampo(ds->FieldByName("VALORMAX"));
    e.incideINSS = ds->FieldByName("INSSMENSAL").ComoInteger();
    e.incideIRRF = ds->FieldByName("IRRFMENSAL").ComoInteger();
    e.incideFGTS = ds->FieldByName("FGTSMENSAL").ComoInteger();
    e.baseSalFamilia = ds->FieldByName("BASESALFAMILIA").ComoInteger();
    e.gravar = ds->FieldByName("GRAVAREVENTO").ComoString() != "0";
    e.incideINSS13 = ds->FieldByName("INSS13").ComoInteger();
    e.incideIRRF13 = ds->FieldByName("IRRF13").ComoInteger();
    e.incideFGTS13 = ds->FieldByName("FGTS13").ComoInteger();
    e.incideINSSEmpresa = ds->FieldByName("INSSMENSALEMP").ComoInteger();
    e.incideINSS13Empresa = ds->FieldByName("INSS13EMP").ComoInteger();
    e.remuneracao = ds->FieldByName("REMUNERACAO").ComoInteger();
    const auto inteiro = [&](const char* campo) {
      return InteiroOuZero(ds->FieldByName(campo));
    };
    e.incideINSSFerias = inteiro("INSSFERIAS");
    e.incideIRRFFerias = inteiro("IRRFFERIAS");
    e.incideFGTSFerias = inteiro("FGTSFERIAS");
    e.incideIRRFLucro = inteiro("IRRFLUCRO");
    e.calculoProf = inteiro("CALCULOPROF");
    e.sinalDSR = SinalVariavelDSR(inteiro("SALFIXO"), inteiro("SALHORAEXTRA"), inteiro("SALCOMIS"), inteiro("SALADIC"));
    c.eventos.push_back(std::move(e));
  }
  // The calculation types a pay item is restricted to.
  auto tipos = con.Abrir("SELECT CODIGOEVENTO, CODIGOTIPOCALC FROM EVENTOTIPOCALC ORDER BY CODIGOEVENTO, CODIGOTIPOCALC");
  for (tipos->First(); !tipos->Eof(); tipos->Next())
    c.RestringirTipo(tipos->Fields(0).ComoInteger(), tipos->Fields(1).ComoInteger());
  auto proc = con.Abrir("SELECT CODIGOPROCED, DETALHPROCED FROM PROCEDIMENTO");
  for (proc->First(); !proc->Eof(); proc->Next())
    c.procedimentos[proc->FieldByName("CODIGOPROCED").ComoInteger()] = proc->FieldByName("DETALHPROCED").ComoString();
  // The pay items each one's bases sum (BsCalcVlr type 01, BsCalcVlrHora type 16).
  auto bases = con.Abrir(
      "SELECT CODIGOEVENTOREF, SINALEVENTO, CODIGOEVENTOUTIL, TIPO FROM EVENTOBASE ORDER BY CODIGOEVENTOREF, SEQ");
  for (bases->First(); !bases->Eof(); bases->Next())
    if (const auto tipo = LerTipoFormula(bases->FieldByName("TIPO").ComoString()))
      c.AdicionarBase(bases->FieldByName("CODIGOEVENTOREF").ComoInteger(),
                      {.codigoEvento = bases->FieldByName("CODIGOEVENTOUTIL").ComoInteger(),
                       .sinal = bases->FieldByName("SINALEVENTO").ComoInteger(),
                       .tipo = *tipo});
  c.formulas = TnCacheFormulas::Carregar(con);
  return c;
}

TnResultadoContrato CalcularComTabelas(const TnDadosContrato& dados, const TnCatalogoCalculo& catalogo,
                                       TnCacheTabelasLegais& cache, bool memoria,
                                       std::vector<std::string>& avisosDasTabelas) {
  const TnTabelasCalculo t = TabelasDoContrato(cache, dados);
  avisosDasTabelas.insert(avisosDasTabelas.end(), t.avisos.begin(), t.avisos.end());
  return TnCalculoContrato(dados, catalogo, t, memoria).Calcular();
}

TnTabelasCalculo TabelasDoContrato(TnCacheTabelasLegais& cache, const TnDadosContrato& d) {
  TnTabelasCalculo t;
  TnUsoTabelasLegais uso;
  uso.competencia = d.compet;
  uso.dataPagamento = d.dataPgto;
  try {
    uso.codigoTabINSS = d.codigoTabINSS > 0 ? d.codigoTabINSS : cache.CodigoTabINSS();
    t.inss = cache.TabelaINSS(uso.codigoTabINSS, d.compet);
    uso.inss = d.calculaINSS;
    // Without brackets in force nobody is owed the allowance.
    if (d.filhosSalarioFamilia > 0) {
      try {
        t.salarioFamilia = cache.SalarioFamilia(uso.codigoTabINSS, d.compet);
        uso.salarioFamilia = true;
      } catch (const EnTabelaLegal&) {
      }
    }
  } catch (const EnTabelaLegal& e) {
    t.erroINSS = e.what();
  }
  try {
    t.irrf = cache.TabelaIRRF(d.dataPgto);
    t.reducoesIRRF = cache.ReducaoIRRF(d.dataPgto);
    uso.irrf = d.calculaIRRF;
  } catch (const EnTabelaLegal& e) {
    t.erroIRRF = e.what();
  }
  t.avisos = cache.AvisosDesatualizadas(uso);
  return t;
}

}  // namespace payroll
