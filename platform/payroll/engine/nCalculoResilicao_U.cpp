#include "nCalculoResilicao_U.h"

#include <set>

#include "nAulasResilicao_U.h"
#include "nCalculoRescisao_U.h"
#include "nCargaPeriodo_U.h"
#include "nDadosCalculo_U.h"
#include "nGravacaoItensRecibo_U.h"
#include "nRateioRescisao_U.h"
#include "nTipoCalculo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasComplementar_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kChave = "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND SEQ = :S";

TnParametros ParametrosChave(const TnChaveResilicao& c) { return {{"E", c.empresa}, {"C", c.contrato}, {"S", c.seq}}; }

TnValor CodigoOuNulo(std::int64_t codigo) { return codigo > 0 ? TnValor(codigo) : TnValor(); }

// The receipt's typed movement: its variable entries.
std::vector<TnLancamento> MovimentoDaResilicao(TnDMConexao& con, const TnChaveResilicao& c) {
  std::vector<TnLancamento> r;
  auto ds = con.Abrir(std::string("SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM RESILICAOMOVIM WHERE ") + kChave +
                          " ORDER BY CODIGOEVENTO, SEQEV",
                      ParametrosChave(c));
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({ds->Fields(0).ComoInteger(), DecimalDoCampo(ds->Fields(1)), DecimalDoCampo(ds->Fields(2)), true});
  return r;
}

// The apportionment of the receipt's calculated items by the contract's
// apportionment in force in the date's month; items apportioned by hand keep
// their rows.
void GravarRateioResilicao(TnDMConexao& con, const TnChaveResilicao& c, TnData data) {
  TnParametros calculados = ParametrosChave(c);
  calculados.Adicionar("O", kOrigemAutomatico);
  con.Executar(std::string("DELETE FROM RESILICAORATEIO WHERE ") + kChave + " AND ORIGEMDADO = :O", calculados);
  if (!EhEmpresaComRateio(c.empresa)) return;
  const std::vector<TnParteRateioRescisao> partes = LerRateioContrato(con, c.empresa, c.contrato, data);
  if (partes.empty()) return;
  std::set<int> digitados;
  auto ds = con.Abrir(std::string("SELECT DISTINCT CODIGOEVENTO FROM RESILICAORATEIO WHERE ") + kChave,
                      ParametrosChave(c));
  for (ds->First(); !ds->Eof(); ds->Next()) digitados.insert(ds->Fields(0).ComoInteger());
  auto itens = con.Abrir(std::string("SELECT CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO FROM RESILICAOEVENTO "
                                     "WHERE ") +
                             kChave + " AND ORIGEMDADO = :O ORDER BY CODIGOEVENTO",
                         calculados);
  for (itens->First(); !itens->Eof(); itens->Next()) {
    const int evento = itens->Fields(0).ComoInteger();
    if (digitados.count(evento)) continue;
    const std::vector<TnDecimal> bases = RatearValor(DecimalDoCampo(itens->Fields(1), 9), partes);
    const std::vector<TnDecimal> valores = RatearValor(DecimalDoCampo(itens->Fields(3)), partes);
    for (std::size_t k = 0; k < partes.size(); ++k) {
      TnParametros p = calculados;
      p.Adicionar("EV", evento);
      p.Adicionar("SQ", static_cast<int>(k + 1));
      p.Adicionar("CC", CodigoOuNulo(partes[k].centroCusto));
      p.Adicionar("OE", CodigoOuNulo(partes[k].outraEmpresa));
      p.Adicionar("PT", CodigoOuNulo(partes[k].profTipoAula));
      p.Adicionar("B", bases[k]);
      p.Adicionar("R", DecimalDoCampo(itens->Fields(2)));
      p.Adicionar("V", valores[k]);
      con.Executar(
          "INSERT INTO RESILICAORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, SEQEV, CODIGOCENTROCUSTO, "
          "CODIGOOUTEMP, CODIGOPROFTIPOAULA, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (:E, :C, :S, "
          ":EV, :SQ, :CC, :OE, :PT, :B, :R, :V, :O)",
          p);
    }
  }
}

// The receipt's own items split over the class types by what each gave up.
void GravarTiposAulaResilicao(TnDMConexao& con, const TnChaveResilicao& c, const TnDadosContrato& dados,
                              const TnCatalogoCalculo& catalogo, const TnResultadoContrato& resultado) {
  TnParametros chave{{"E", c.empresa}, {"C", c.contrato}, {"S", c.seq}, {"O", kOrigemAutomatico}};
  con.Executar(
      "DELETE FROM CALCULOPROF WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = 0 AND CODIGOFUNCCONTR = :C AND "
      "RESILICAOSEQ = :S AND ORIGEMDADO = :O",
      chave);
  if (!dados.resilicao) return;
  for (const TnItemCalculado& item : resultado.itens) {
    const TnEventoCalculo* e = catalogo.Evento(item.codigo);
    if (!e || !item.gravar) continue;
    const TnPapelEvento papel = e->Papel();
    if (papel != TnPapelEvento::SaldoSalarioResilicao && papel != TnPapelEvento::FeriasProporcionaisResilicao &&
        papel != TnPapelEvento::TercoFeriasProporcionaisResilicao && papel != TnPapelEvento::Decimo13)
      continue;
    for (const auto& [tipoAula, valor] : RepartirPorTipoAula(item.valor, dados.resilicao->mensalPorTipoAula)) {
      TnParametros p = chave;
      p.Adicionar("SEQ", PegarProximaSequence(con, kGeradorCalculoProf));
      p.Adicionar("EV", item.codigo);
      p.Adicionar("TA", tipoAula);
      p.Adicionar("B", dados.resilicao->mensalPorTipoAula.at(tipoAula));
      p.Adicionar("R", item.referencia.Arredondar(2));
      p.Adicionar("V", valor);
      p.Adicionar("T", static_cast<int>(TnTipoCalculoFolha::tcResilicao));
      con.Executar(
          "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, "
          "CODIGOPROFTIPOAULA, RESILICAOSEQ, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO, CODIGOTIPOCALC) VALUES "
          "(:E, 0, :C, :SEQ, :EV, :TA, :S, :B, :R, :V, :O, :T)",
          p);
    }
  }
}

}  // namespace

std::string TnChaveResilicao::Nome() const {
  return "Resilição do contrato " + std::to_string(contrato) + ", sequência " + std::to_string(seq);
}

TnEntradaAvosResilicao LerEntradaAvosResilicao(TnDMConexao& con, int empresa, int contrato, TnData data) {
  TnEntradaAvosResilicao e{.empresa = empresa, .contrato = contrato, .data = data};
  auto periodo = con.Abrir(
      "SELECT DATAINICIAL FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C ORDER BY DATAINICIAL DESC",
      {{"E", empresa}, {"C", contrato}});
  if (!periodo->IsEmpty()) e.inicioPeriodo = DataDoCampo(periodo->Fields(0));
  auto tipo = con.Abrir(
      "SELECT T.PROPORCCALCULOFERIASDIA FROM FUNCCONTRATO F JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = "
      "F.CODIGOTIPOCONTR WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C",
      {{"E", empresa}, {"C", contrato}});
  e.proporcionalDia = !tipo->IsEmpty() && ApararEspacos(tipo->Fields(0).ComoString()) == "1";
  const TnData em = data.EhZero() ? TnData::Hoje() : data;
  auto sindicato = con.Abrir(
      "SELECT C.CONTRPERAQUIS, C.DIASAVOFERIAS FROM FUNCSINDICATO S JOIN SINDCONVENCAO C ON C.CODIGOSIND = "
      "S.CODIGOSIND WHERE S.CODIGOEMPRESA = :E AND S.CODIGOFUNCCONTR = :C AND S.DATAINICIAL = (SELECT "
      "MAX(S2.DATAINICIAL) FROM FUNCSINDICATO S2 WHERE S2.CODIGOEMPRESA = :E AND S2.CODIGOFUNCCONTR = :C AND "
      "S2.DATAINICIAL <= :D) AND C.DATAINICIAL = (SELECT MAX(C2.DATAINICIAL) FROM SINDCONVENCAO C2 WHERE "
      "C2.CODIGOSIND = S.CODIGOSIND AND C2.DATAINICIAL <= :D)",
      {{"E", empresa}, {"C", contrato}, {"D", em}});
  if (!sindicato->IsEmpty()) {
    e.contrPerAquis = sindicato->Fields(0).EhNulo() ? 0 : sindicato->Fields(0).ComoInteger();
    e.diasAvoFerias = sindicato->Fields(1).EhNulo() ? 0 : sindicato->Fields(1).ComoInteger();
  }
  return e;
}

int AvosFeriasResilicao(const TnEntradaAvosResilicao& e) {
  if (e.inicioPeriodo.EhZero() || e.data.EhZero() || e.data < e.inicioPeriodo) return 0;
  const TnDiasAfastamento dias = DiasAfastamento(e.empresa, e.contrato, e.inicioPeriodo, e.data, e.proporcionalDia, e.data);
  return CalcularAvosFerias(e.inicioPeriodo, e.data, e.contrPerAquis, e.diasAvoFerias, e.empresa, e.contrato,
                            e.proporcionalDia, dias.faltas, dias.servicoMilitar, true, 0);
}

void GravarAvosFeriasResilicao(TnDMConexao& con, const TnChaveResilicao& c, int avos) {
  TnParametros p = ParametrosChave(c);
  p.Adicionar("A", avos);
  con.StartTransaction(1);
  try {
    con.Executar(std::string("UPDATE RESILICAO SET AVOSFERIASPROP = :A WHERE ") + kChave, p);
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
}

TnDadosContrato CarregarResilicao(TnDMConexao& con, const TnChaveResilicao& c, TnData inicio, TnData dataPgto) {
  auto row = con.Abrir(std::string("SELECT DATARESILICAO, DATAPGTO, DIASTRAB FROM RESILICAO WHERE ") + kChave,
                       ParametrosChave(c));
  if (row->IsEmpty()) throw EnCalculoContrato(c.Nome() + " não cadastrada (RESILICAO).");
  const TnData data = DataDoCampo(row->Fields(0));
  TnResilicaoCalculo r;
  r.mensalPorTipoAula = MensalCedidoPorTipoAula(con, c.empresa, c.contrato, c.seq, data);
  if (r.mensalPorTipoAula.empty())
    throw EnCalculoContrato(c.Nome() + ": nenhuma hora de aula cedida nos seus itens (RESILICAOITEM).");
  for (const auto& [tipo, valor] : r.mensalPorTipoAula) r.mensal = r.mensal + valor;
  r.diasTrabalhados = row->Fields(2).EhNulo() ? 0 : row->Fields(2).ComoInteger();
  const TnData admissao = PegarDataAdmFunc(c.empresa, c.contrato);
  const TnEntradaAvosResilicao avos = LerEntradaAvosResilicao(con, c.empresa, c.contrato, data);
  r.avosFerias = AvosFeriasResilicao(avos);
  r.avosFeriasPorDia = avos.proporcionalDia;
  r.avos13 = Avos13NoAno(admissao, data);
  TnPeriodoFolha periodo;
  periodo.empresa = c.empresa;
  periodo.tipoCalc = static_cast<int>(TnTipoCalculoFolha::tcResilicao);
  periodo.compet = data.InicioDoMes();
  periodo.inicio = !inicio.EhZero() ? inicio : CalcularDataInicialRescisao(c.empresa, c.contrato, data, admissao).inicio;
  periodo.fim = data;
  periodo.dataPgto = !dataPgto.EhZero() ? dataPgto : DataDoCampo(row->Fields(1));
  TnDadosContrato d;
  try {
    d = TnCargaPeriodo(con, periodo, {c.contrato}).Retirar(c.contrato);
  } catch (const EnCalculoContrato& ex) {
    throw EnCalculoContrato(c.Nome() + ": " + ex.what());
  }
  d.tipoCalc = periodo.tipoCalc;
  d.resilicao = std::move(r);
  d.lancamentos = MovimentoDaResilicao(con, c);
  return d;
}

void GravarResilicaoCalculada(TnDMConexao& con, const TnChaveResilicao& c, const TnDadosContrato& dados,
                              const TnCatalogoCalculo& catalogo, const TnResultadoContrato& resultado, int usuario) {
  std::vector<TnItemCalculado> itens;
  for (const TnItemCalculado& item : resultado.itens)
    if (item.gravar) itens.push_back(item);
  SubstituirItensCalculados(con, {"RESILICAOEVENTO", kChave, ParametrosChave(c), "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ",
                                  ":E, :C, :S"},
                            itens, usuario);
  GravarRateioResilicao(con, c, dados.fimFolha);
  GravarTiposAulaResilicao(con, c, dados, catalogo, resultado);
}

}  // namespace payroll
