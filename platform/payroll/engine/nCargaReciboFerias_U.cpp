#include "nCargaReciboFerias_U.h"

#include <algorithm>
#include <set>

#include "nCargaPeriodo_U.h"
#include "nDadosCalculo_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "nLeituraPensaoJudicial_U.h"
#include "nMediasFerias_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/legal/nTabelasLegais_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kTipoReciboRescisao = 3;

// Twelfths of the year's 13th salary: the months with 15 days of work or
// more since the admission, all 12 for a worker admitted in an earlier year.
int Avos13DoAno(TnData admissao, TnData inicioFerias) {
  if (admissao.EhZero() || admissao.Ano() < inicioFerias.Ano()) return 12;
  const int diasNoMes = admissao.FimDoMes().Dia() - admissao.Dia() + 1;
  return 12 - admissao.Mes() + (diasNoMes >= 15 ? 1 : 0);
}

TnDecimal SalarioMensal(const TnDadosContrato& d, const TnChaveRecibo& chave) {
  if (!d.salario) throw EnCalculoContrato(chave.Nome() + ": contrato sem salário em vigor no início das férias (FUNCSALARIO).");
  if (d.tipoSalario == 5) return (*d.salario * TnDecimal(d.cargaHorariaMensal)).Dividir(60, kEscalaCalculo);
  if (d.tipoSalario == 4) return *d.salario * 30;
  return *d.salario;
}

// The pay items marked as additional salary, whose fixed entries join the remuneration.
std::set<int> EventosAdicionais(TnDMConexao& con) {
  std::set<int> r;
  auto ds = con.Abrir("SELECT CODIGOEVENTO FROM EVENTO WHERE SALADIC = 1");
  for (ds->First(); !ds->Eof(); ds->Next()) r.insert(ds->Fields(0).ComoInteger());
  return r;
}

// The additional fixed entries given by a reference alone (a percentage,
// hours, days) priced as the monthly payroll prices an entry: the monthly
// engine runs over the contract at the start with those entries and the
// salary items only (the bases the entries may take), on the start's whole
// month without leaves, and the entries' values are the month's figure.
TnDecimal AdicionaisPorReferencia(TnDMConexao& con, const TnDadosContrato& d, const std::set<int>& adicionais) {
  TnDadosContrato so = d;
  so.lancamentos.clear();
  std::set<int> codigos;
  for (const TnLancamento& l : d.lancamentos)
    if (!l.variavel && adicionais.count(l.codigoEvento) && l.valor.EhZero() && !l.referencia.EhZero()) {
      so.lancamentos.push_back(l);
      codigos.insert(l.codigoEvento);
    }
  if (codigos.empty()) return {};
  TnCatalogoCalculo catalogo = CarregarCatalogoCalculo(con);
  std::erase_if(catalogo.eventos, [&](const TnEventoCalculo& e) {
    return !codigos.count(e.codigo) && e.Papel() != TnPapelEvento::Salario;
  });
  so.inicioFolha = so.compet = d.compet.InicioDoMes();
  so.fimFolha = so.compet.FimDoMes();
  so.afastamentos.clear();
  so.pensoes.clear();
  so.ferias.clear();
  TnDecimal soma;
  for (const TnItemCalculado& item : TnCalculoContrato(so, catalogo, TnTabelasCalculo{}, false).Calcular().itens)
    if (codigos.count(item.codigo)) soma = soma + item.valor;
  return soma;
}

// The receipt's typed movements with their pay items. A receipt that does
// not pay the one third leaves its one-third movements to the vacation's
// one-third receipt: a later sequence without percentage, which pays them
// with its own.
std::vector<TnMovimentoFerias> Movimentos(TnDMConexao& con, const TnChaveRecibo& c, bool pagaUmTerco) {
  bool reciboUmTerco = false;
  if (c.seq > 1) {
    auto rec = con.Abrir(
        "SELECT PERCENTUALRECIBOFERIAS FROM RECIBOFERIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
        "DATAINICIAL = :P AND DATAINICIALFERIAS = :I AND SEQRECIBOFERIAS = :S",
        {{"E", c.empresa}, {"C", c.contrato}, {"P", c.inicioPeriodo}, {"I", c.inicioFerias}, {"S", c.seq}});
    reciboUmTerco = !rec->Eof() && (rec->Fields(0).EhNulo() || DecimalDoCampo(rec->Fields(0)).EhZero());
  }
  auto ds = con.Abrir(
      "SELECT M.SEQRECIBOFERIAS, M.CODIGOEVENTO, M.REFEREVENTO, M.VALOREVENTO, E.DESCREVENTO, E.TIPOEVENTO, "
      "E.REFEREVENTO AS TIPOREF, E.VALORCALCULO, E.INSSFERIAS, E.IRRFFERIAS, E.FGTSFERIAS, E.CODIGOESTRUT FROM "
      "FERIASMOVIM M JOIN EVENTO E ON E.CODIGOEVENTO = M.CODIGOEVENTO LEFT JOIN RECIBOFERIAS R ON R.CODIGOEMPRESA = "
      "M.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = M.CODIGOFUNCCONTR AND R.DATAINICIAL = M.DATAINICIAL AND "
      "R.DATAINICIALFERIAS = M.DATAINICIALFERIAS AND R.SEQRECIBOFERIAS = M.SEQRECIBOFERIAS WHERE M.CODIGOEMPRESA = :E "
      "AND M.CODIGOFUNCCONTR = :C AND M.DATAINICIAL = :P AND M.DATAINICIALFERIAS = :I AND (M.SEQRECIBOFERIAS = :S OR "
      "(:U = 1 AND M.SEQRECIBOFERIAS < :S AND R.PAGAUMTERCO = '0' AND E.CODIGOESTRUT IN (:T1, :T2))) ORDER BY "
      "M.CODIGOEVENTO, M.SEQRECIBOFERIAS, M.SEQ",
      {{"E", c.empresa}, {"C", c.contrato}, {"P", c.inicioPeriodo}, {"I", c.inicioFerias}, {"S", c.seq},
       {"U", reciboUmTerco ? 1 : 0}, {"T1", std::string(kEstruturaUmTercoFerias)},
       {"T2", std::string(kEstruturaUmTercoAbono)}});
  std::vector<TnMovimentoFerias> r;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string estrutura = ds->FieldByName("CODIGOESTRUT").ComoString();
    TnMovimentoFerias m;
    m.umTerco = estrutura == kEstruturaUmTercoFerias || estrutura == kEstruturaUmTercoAbono;
    const bool proprio = ds->FieldByName("SEQRECIBOFERIAS").ComoInteger() == c.seq;
    if (m.umTerco && proprio && !pagaUmTerco) continue;  // the one-third receipt's to pay
    m.codigoEvento = ds->FieldByName("CODIGOEVENTO").ComoInteger();
    m.descricao = ds->FieldByName("DESCREVENTO").ComoString();
    m.tipoEvento = ds->FieldByName("TIPOEVENTO").ComoInteger();
    m.tipoReferencia = ds->FieldByName("TIPOREF").ComoInteger();
    m.valorCalculo = DecimalDoCampo(ds->FieldByName("VALORCALCULO"));
    m.referencia = DecimalDoCampo(ds->FieldByName("REFEREVENTO"));
    m.valor = DecimalDoCampo(ds->FieldByName("VALOREVENTO"));
    m.incideINSS = ds->FieldByName("INSSFERIAS").ComoInteger();
    m.incideIRRF = ds->FieldByName("IRRFFERIAS").ComoInteger();
    m.incideFGTS = ds->FieldByName("FGTSFERIAS").ComoInteger();
    r.push_back(std::move(m));
  }
  return r;
}

}  // namespace

std::string TnChaveRecibo::Nome() const {
  return "Recibo de férias do contrato " + std::to_string(contrato) + " de " + inicioFerias.ParaTextoBR() +
         (seq > 1 ? " (sequência " + std::to_string(seq) + ")" : "");
}

std::vector<TnChaveRecibo> RecibosDoPedido(TnDMConexao& con, int empresa, const std::string& contratos, char tipo,
                                           TnData inicioFerias, int seq) {
  const bool rescisao = tipo == kTipoCalculoFeriasRescisao;
  const std::string sql =
      std::string("SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS FROM RECIBOFERIAS WHERE "
                  "CODIGOEMPRESA = :E AND ") +
      (rescisao ? "TIPORECIBO = :T AND DATAINICIALFERIAS BETWEEN :I AND :F"
                : "DATAINICIALFERIAS = :I AND SEQRECIBOFERIAS = :S") +
      FilterInterval("CODIGOFUNCCONTR", contratos) + " ORDER BY CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS";
  TnParametros p{{"E", empresa}, {"I", inicioFerias}};
  if (rescisao) p.Adicionar("T", kTipoReciboRescisao).Adicionar("F", inicioFerias.FimDoMes());
  else p.Adicionar("S", seq > 0 ? seq : 1);
  auto ds = con.Abrir(sql, p);
  std::vector<TnChaveRecibo> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({empresa, ds->Fields(0).ComoInteger(), ds->Fields(1).ComoData(), ds->Fields(2).ComoData(),
                 ds->Fields(3).ComoInteger()});
  return r;
}

TnRemuneracaoFerias RemuneracaoFerias(TnDMConexao& con, const TnDadosContrato& d, const TnChaveRecibo& c) {
  TnRemuneracaoFerias r;
  r.salario = SalarioMensal(d, c);
  const std::set<int> adicionais = EventosAdicionais(con);
  for (const TnLancamento& l : d.lancamentos)
    if (!l.variavel && adicionais.count(l.codigoEvento)) r.adicional = r.adicional + l.valor;
  try {
    r.adicional = r.adicional + AdicionaisPorReferencia(con, d, adicionais);
  } catch (const EnCalculoContrato& ex) {
    throw EnCalculoContrato(c.Nome() + ": " + ex.what());
  }
  const TnDecimal carga = TnDecimal(d.cargaHorariaMensal > 0 ? d.cargaHorariaMensal : kCargaHorariaPadraoMinutos);
  r.salarioHora = (r.salario * 60).Dividir(carga, kEscalaCalculo);
  return r;
}

TnReciboLido CarregarRecibo(TnDMConexao& con, TnCacheTabelasLegais& tabelas, const TnChaveRecibo& c, char tipo) {
  auto rec = con.Abrir(
      "SELECT R.DATAFINALFERIAS, R.DIASFERIAS, R.DIASABONO, R.DATAABONO, R.PAGAUMTERCO, R.PAGAADTO13, R.DATAPGTO, "
      "R.DESCADTO, R.DIASREMUN, R.DIASDOBROFERIAS, R.DIASDOBROABONO, P.DATAFINAL FROM RECIBOFERIAS R LEFT JOIN "
      "PERIODOAQUIS P ON P.CODIGOEMPRESA = R.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND "
      "P.DATAINICIAL = R.DATAINICIAL WHERE R.CODIGOEMPRESA = :E AND R.CODIGOFUNCCONTR = :C AND R.DATAINICIAL = :P "
      "AND R.DATAINICIALFERIAS = :I AND R.SEQRECIBOFERIAS = :S",
      {{"E", c.empresa}, {"C", c.contrato}, {"P", c.inicioPeriodo}, {"I", c.inicioFerias}, {"S", c.seq}});
  if (rec->Eof()) throw EnCalculoContrato(c.Nome() + " não cadastrado (RECIBOFERIAS).");
  TnReciboLido r;
  r.chave = c;
  TnEntradaRecibo& e = r.entrada;
  e.tipo = tipo;
  e.inicioFerias = c.inicioFerias;
  e.fimFerias = DataDoCampo(rec->FieldByName("DATAFINALFERIAS"));
  e.diasFerias = DecimalDoCampo(rec->FieldByName("DIASFERIAS"));
  e.diasAbono = DecimalDoCampo(rec->FieldByName("DIASABONO"));
  e.dataAbono = DataDoCampo(rec->FieldByName("DATAABONO"));
  e.pagaUmTerco = rec->FieldByName("PAGAUMTERCO").ComoString() != "0";
  e.pagaAdiantamento13 = SimDoCampo(rec->FieldByName("PAGAADTO13"));
  e.dataPgto = DataDoCampo(rec->FieldByName("DATAPGTO"));
  e.diasRemun = tipo == kTipoCalculoFeriasColetivas ? DecimalDoCampo(rec->FieldByName("DIASREMUN")) : TnDecimal();
  e.diasDobroFerias = DecimalDoCampo(rec->FieldByName("DIASDOBROFERIAS"));
  e.diasDobroAbono = DecimalDoCampo(rec->FieldByName("DIASDOBROABONO"));
  auto datas = con.Abrir(
      "SELECT DATA FROM RECIBOFERIASDIASDESCON WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :P "
      "AND DATAINICIALFERIAS = :I AND SEQRECIBOFERIAS = :S ORDER BY DATA",
      {{"E", c.empresa}, {"C", c.contrato}, {"P", c.inicioPeriodo}, {"I", c.inicioFerias}, {"S", c.seq}});
  for (datas->First(); !datas->Eof(); datas->Next()) e.datasDesconsiderar.push_back(datas->Fields(0).ComoData());
  r.descontaAdiantamentos = SimDoCampo(rec->FieldByName("DESCADTO"));
  r.fimPeriodo = DataDoCampo(rec->FieldByName("DATAFINAL"));
  if (r.fimPeriodo.EhZero()) r.fimPeriodo = c.inicioPeriodo.SomarAnos(1).SomarDias(-1);
  if (e.fimFerias.EhZero()) throw EnCalculoContrato(c.Nome() + ": sem data final das férias (DATAFINALFERIAS).");
  if (e.dataPgto.EhZero()) throw EnCalculoContrato(c.Nome() + ": sem data de pagamento (DATAPGTO).");

  // The contract as it stands on the vacation's first day.
  TnPeriodoFolha dia;
  dia.empresa = c.empresa;
  dia.tipoCalc = 1;
  dia.compet = c.inicioFerias.InicioDoMes();
  dia.inicio = dia.fim = c.inicioFerias;
  dia.dataPgto = e.dataPgto;
  TnDadosContrato d;
  try {
    d = TnCargaPeriodo(con, dia, {c.contrato}).Retirar(c.contrato);
  } catch (const EnCalculoContrato& ex) {
    throw EnCalculoContrato(c.Nome() + ": " + ex.what());
  }
  r.codigoEstab = d.codigoEstab;
  r.cpf = d.cpf;
  r.cpfsDependentesIRRF = d.cpfsDependentesIRRF;
  const TnRemuneracaoFerias remuneracao = RemuneracaoFerias(con, d, c);
  e.salarioMensal = remuneracao.salario + remuneracao.adicional;
  e.salarioHora = remuneracao.salarioHora;
  e.medias = MediasDoRecibo(con, c, r.fimPeriodo, e.salarioHora);
  e.avos13 = Avos13DoAno(d.dataAdm, c.inicioFerias);
  e.dependentesIRRF = d.dependentesIRRF;
  e.calculaINSS = d.calculaINSS;
  e.calculaIRRF = d.calculaIRRF;

  if (r.descontaAdiantamentos && tipo != kTipoCalculoFeriasRescisao) {
    // With the IRRF withheld when each was paid (its IRRFFOLHA rows).
    auto ad = con.Abrir(
        "SELECT A.DATAADTO, A.VALORADTO, (SELECT SUM(I.VALORIRRF) FROM IRRFFOLHA I WHERE I.CODIGOEMPRESA = "
        "A.CODIGOEMPRESA AND I.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR AND I.ORIGEMIRRF = :O AND I.DATAINICIAL = "
        "A.DATAINICIAL AND I.DATAADTO = A.DATAADTO) AS IRRF FROM ADTOFERIAS A WHERE A.CODIGOEMPRESA = :E AND "
        "A.CODIGOFUNCCONTR = :C AND A.DATAINICIAL = :P AND (A.DATAINICIALFERIAS IS NULL OR (A.CODIGOEMPRESAFER = :E "
        "AND A.CODIGOFUNCCONTRFER = :C AND A.DATAINPERAQDCTO = :P AND A.DATAINICIALFERIAS = :I)) ORDER BY A.DATAADTO",
        {{"E", c.empresa}, {"C", c.contrato}, {"P", c.inicioPeriodo}, {"I", c.inicioFerias},
         {"O", kOrigemIRRFAdiantamentoFerias}});
    for (ad->First(); !ad->Eof(); ad->Next()) {
      r.adiantamentos.push_back(ad->Fields(0).ComoData());
      e.adiantamentos.push_back(DecimalDoCampo(ad->Fields(1)));
      if (!ad->Fields(2).EhNulo()) e.irrfAdiantamentos = e.irrfAdiantamentos + DecimalDoCampo(ad->Fields(2));
    }
  }

  // The alimonies that reach vacations, in force at the payment date; the
  // overdue vacation of a termination is the termination's to discount.
  if (tipo != kTipoCalculoFeriasRescisao) {
    auto pensoes = LerPensoesJudiciais(con, c.empresa, c.contrato, c.contrato, e.dataPgto, e.dataPgto,
                                       TnFolhaPensao::Ferias);
    if (auto it = pensoes.find(c.contrato); it != pensoes.end()) e.pensoes = std::move(it->second);
    e.movimentos = Movimentos(con, c, e.pagaUmTerco);
  }
  auto descricoes = con.Abrir(
      "SELECT CODIGOEVENTO, DESCREVENTO FROM EVENTO WHERE CODIGOEVENTO BETWEEN :A AND :B OR CODIGOEVENTO BETWEEN :L "
      "AND :T",
      {{"A", kEventoFeriasDias}, {"B", kEventoFeriasIndenizadasDobroUmTerco}, {"L", kEventoLiquido},
       {"T", kEventoTotalDescontos}});
  for (descricoes->First(); !descricoes->Eof(); descricoes->Next())
    e.descricoes[descricoes->Fields(0).ComoInteger()] = descricoes->Fields(1).ComoString();

  try {
    const int codigoTab = d.codigoTabINSS > 0 ? d.codigoTabINSS : tabelas.CodigoTabINSS();
    e.tabelaINSS = [&tabelas, codigoTab](TnData mes) -> const TnTabelaINSS& {
      return tabelas.TabelaINSS(codigoTab, mes);
    };
    const bool irrf = e.calculaIRRF && tipo != kTipoCalculoFeriasRescisao;
    if (irrf) {
      e.tabelaIRRF = &tabelas.TabelaIRRF(e.dataPgto);
      e.reducoesIRRF = tabelas.ReducaoIRRF(e.dataPgto);
    }
    // The INSS of each enjoyed month, then the income tax at the payment.
    TnUsoTabelasLegais uso;
    uso.codigoTabINSS = codigoTab;
    uso.inss = e.calculaINSS;
    for (TnData mes = e.inicioFerias.InicioDoMes(); mes <= e.fimFerias; mes = mes.SomarMeses(1)) {
      uso.competencia = mes;
      for (std::string& aviso : tabelas.AvisosDesatualizadas(uso)) r.avisos.push_back(std::move(aviso));
    }
    uso.inss = false;
    uso.dataPagamento = e.dataPgto;
    uso.irrf = irrf;
    for (std::string& aviso : tabelas.AvisosDesatualizadas(uso)) r.avisos.push_back(std::move(aviso));
  } catch (const EnTabelaLegal& ex) {
    throw EnCalculoContrato(c.Nome() + ": " + ex.what());
  }
  return r;
}

}  // namespace payroll
