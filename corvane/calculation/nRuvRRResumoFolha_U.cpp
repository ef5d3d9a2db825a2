/*
 * Sums the stored items and charges of a calculation period into a summary page for the company
 * and one for each establishment. EscreverPaginas makes one pass over the items, adding each row
 * to two TnEscopoResumo scopes at once, then a second pass that adds the employer's charges to the
 * same scopes. PaginaResumo afterwards turns a scope into a page, so the scopes must be complete
 * before the page total is announced.
 */
#include "nRuvRRResumoFolha_U.h"

#include <map>
#include <set>

#include "corvane/calculation/nItensDocumento_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/payroll/engine/nCalculoInterrompido_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/report/nConjuntoRelatorio_U.h"
#include "platform/report/nLayoutRecibos_U.h"

namespace corvane {

using namespace fw;
using report::TnRegistroRelatorio;

namespace {

constexpr TnFatosClasse kFatosRRResumoFolha{.categoria = menu::kRelatoriosFolha, .caption = "Resumo da Folha",
                                            .ordem = 20};
const report::TnRegistroDocumento kDocumentoResumoFolha({kRelatorioResumoFolha, "Resumo da Folha"});

// One pay item's sums in a scope (the company or an establishment).
struct TnSomaItemResumo {
  // Description and type are overwritten by each row of the item, so the last row read decides
  // them.
  std::string descricao;
  int tipo = 0;
  TnDecimal valor;
  // Counts rows added, which equals the number of contracts as long as a contract has one row per
  // item.
  int contratos = 0;
};

// A scope's sums: its items, its contracts and its charges.
struct TnEscopoResumo {
  // Ordered by item code, which is also the order of the lines on the page.
  std::map<int, TnSomaItemResumo> itens;
  // A set, because a contract turns up once per item but must count once in the headcount.
  std::set<int> contratos;
  std::map<std::string, TnDecimal> encargos;
};

// Each name serves as SQL alias, key in encargos and field of the page, with the expression to sum
// beside it. A new charge added here reaches the query and the record with no other change in this
// code.
constexpr const char* kEncargosResumo[][2] = {
    {"BASEINSSEMP", "I.BASEINSSEMP + I.BASEINSS13EMP"}, {"INSSEMPRESA", "I.INSSPARTEEMP"},
    {"RAT", "I.INSSPARTESAT"}, {"FAP", "I.ACRESFAP"}, {"TERCEIROS", "I.INSSPARTETERC"},
    {"FGTS", "I.VALORFGTSNORM + I.VALORFGTS13"}};

// Rounding waits until the text is made, so the sums themselves build up unrounded.
std::string Texto2(const TnDecimal& d) { return d.Arredondar(2).ParaTextoBR(2); }

// The totals are not added up from the printed lines; they come from the totaliser items the
// calculation stored, summed over the scope like other items.
TnRegistroRelatorio PaginaResumo(const TnEscopoResumo& e, const TnRegistroRelatorio& cabecalho, std::string escopo) {
  TnRegistroRelatorio r = cabecalho;
  r.Com("ESCOPO", std::move(escopo)).Com("QTDE", std::to_string(e.contratos.size()));
  auto& linhas = r.conjuntos["ITENS"];
  // A totaliser absent from the scope counts as zero.
  auto total = [&](int codigo) {
    const auto it = e.itens.find(codigo);
    return it == e.itens.end() ? TnDecimal() : it->second.valor;
  };
  for (const auto& [codigo, s] : e.itens) {
    // Totalisers feed the totals below; listed here as well, they would show the same money twice.
    if (payroll::EhEventoTotalizador(codigo)) continue;
    TnRegistroRelatorio l;
    l.Com("CODIGO", std::to_string(codigo)).Com("DESCRICAO", s.descricao).Com("QTDE", std::to_string(s.contratos));
    // A system item goes to the informative column whatever its type. For the others, types 1, 2
    // and 5 are earnings, 3 and 6 deductions, and the rest informative.
    const bool sistema = payroll::EhEventoSistema(codigo);
    if (!sistema && (s.tipo == 1 || s.tipo == 2 || s.tipo == 5)) l.Com("PROVENTO", Texto2(s.valor));
    else if (!sistema && (s.tipo == 3 || s.tipo == 6)) l.Com("DESCONTO", Texto2(s.valor));
    else l.Com("INFORMATIVO", Texto2(s.valor));
    linhas.push_back(std::move(l));
  }
  // Earnings are stored under two totalisers: 5.000,00 in the first and 300,00 in the second print
  // as 5.300,00.
  r.Com("TOTALPROVENTOS", Texto2(total(payroll::kEventoTotalProventos) + total(payroll::kEventoTotalOutrosProventos)))
      .Com("TOTALDESCONTOS", Texto2(total(payroll::kEventoTotalDescontos)))
      .Com("LIQUIDO", Texto2(total(payroll::kEventoLiquido)));
  // Goes through the fixed list, not the scope's map, so a charge without rows still prints as
  // zero.
  for (const auto& [nome, coluna] : kEncargosResumo) {
    const auto it = e.encargos.find(nome);
    r.Com(nome, Texto2(it == e.encargos.end() ? TnDecimal() : it->second));
  }
  return r;
}

}  // namespace

std::string TnRuvRRResumoFolha::NomeArquivoDocumento() const {
  return "resumo_folha_" + std::to_string(Empresa()) + "_" + std::to_string(Periodo());
}

// A period whose calculation was left halfway holds new results for some
// contracts and old ones for the rest: the document says so before its pages.
std::string TnRuvRRResumoFolha::AvisoDocumento() {
  return Periodo() > 0 ? payroll::TextoCalculoInterrompido(Contexto().Conexao(), Empresa(), Periodo()) : std::string();
}

void TnRuvRRResumoFolha::EscreverPaginas(report::TnEscritorPaginas& escritor) {
  TnDMConexao& con = Contexto().Conexao();
  const int empresa = Empresa();
  if (Periodo() <= 0) throw EnParam(report::documento::kCodigoPerCalculo, "Informe o período de cálculo");
  // The queries below also use :E, which has to come from ParametrosPeriodoDocumento, since only P
  // is added here.
  TnParametros p = ParametrosPeriodoDocumento(con, empresa, Periodo());
  p.Adicionar("P", Periodo());
  const std::string contratos = FilterInterval("CE.CODIGOFUNCCONTR", Contratos());
  // Each item of each contract, with the contract's establishment (the
  // first of its tax rows).
  auto itens = con.Abrir(
      "SELECT CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO, EV.DESCREVENTO, EV.TIPOEVENTO, CE.VALOREVENTO, (SELECT "
      "MIN(I.CODIGOESTAB) FROM IMPOSTOCALCULO I WHERE I.CODIGOEMPRESA = CE.CODIGOEMPRESA AND I.CODIGOPERCALCULO = "
      "CE.CODIGOPERCALCULO AND I.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR) AS CODIGOESTAB FROM CALCULOEVENTO CE JOIN "
      "EVENTO EV ON " + CondicaoVersaoEvento("EV", "CE") +
          " WHERE CE.CODIGOEMPRESA = :E AND CE.CODIGOPERCALCULO = :P" + contratos,
      p);
  // Key 0 gathers the contracts that have no tax row and therefore no establishment.
  std::map<int, TnEscopoResumo> porEstab;
  TnEscopoResumo empresaToda;
  for (itens->First(); !itens->Eof(); itens->Next()) {
    const int contrato = itens->FieldByName("CODIGOFUNCCONTR").ComoInteger();
    const int codigo = itens->FieldByName("CODIGOEVENTO").ComoInteger();
    const TnField& estab = itens->FieldByName("CODIGOESTAB");
    // Indexing the map opens an establishment's scope at its first row. Updating both scopes from
    // the same row keeps the company's item sums equal to those of its establishments.
    for (TnEscopoResumo* e : {&empresaToda, &porEstab[estab.EhNulo() ? 0 : estab.ComoInteger()]}) {
      TnSomaItemResumo& s = e->itens[codigo];
      s.descricao = itens->FieldByName("DESCREVENTO").ComoString();
      s.tipo = itens->FieldByName("TIPOEVENTO").ComoInteger();
      // An empty value adds nothing to the sum, yet the row still counts for the item and the
      // headcount.
      if (!itens->FieldByName("VALOREVENTO").EhNulo()) s.valor = s.valor + itens->FieldByName("VALOREVENTO").ComoDecimal();
      ++s.contratos;
      e->contratos.insert(contrato);
    }
  }
  // With no items there are no pages at all, and the charges are not even read.
  if (empresaToda.contratos.empty()) return;
  std::string colunas;
  for (const auto& [nome, coluna] : kEncargosResumo) colunas += ", SUM(" + std::string(coluna) + ") AS " + nome;
  // Charges are grouped by the establishment of each tax row, while items follow the contract's
  // lowest one. A contract taxed in establishments 1 and 2 has its items under 1 and its charges
  // under both.
  auto encargos = con.Abrir("SELECT I.CODIGOESTAB" + colunas +
                                " FROM IMPOSTOCALCULO I WHERE I.CODIGOEMPRESA = :E AND I.CODIGOPERCALCULO = :P" +
                                FilterInterval("I.CODIGOFUNCCONTR", Contratos()) + " GROUP BY I.CODIGOESTAB",
                            p);
  for (encargos->First(); !encargos->Eof(); encargos->Next())
    for (const auto& [nome, coluna] : kEncargosResumo) {
      const TnField& f = encargos->FieldByName(nome);
      const TnDecimal v = f.EhNulo() ? TnDecimal() : f.ComoDecimal();
      // May open a scope no item reached; its page then shows charges with no item lines and a
      // headcount of zero.
      TnDecimal& doEstab = porEstab[encargos->FieldByName("CODIGOESTAB").ComoInteger()].encargos[nome];
      doEstab = doEstab + v;
      empresaToda.encargos[nome] = empresaToda.encargos[nome] + v;
    }
  const TnEmpregadorDocumento empregador = LerEmpregadorDocumento(con, empresa);
  TnRegistroRelatorio cabecalho = empregador.cabecalho;
  auto periodo = report::LerConjunto(
      con,
      "SELECT PC.COMPET, T.DESCRTIPOCALC FROM PERIODOCALCULO PC JOIN TIPOCALCULO T ON T.CODIGOTIPOCALC = "
      "PC.CODIGOTIPOCALC WHERE PC.CODIGOEMPRESA = :E AND PC.CODIGOPERCALCULO = :P",
      {{"E", empresa}, {"P", Periodo()}});
  const std::string compet = periodo.front().Campo("COMPET");
  cabecalho.Com("COMPETENCIA", compet.size() == 10 ? compet.substr(3) : compet)
      .Com("TIPOCALCULO", periodo.front().Campo("DESCRTIPOCALC"));
  // One more for the company's page: two establishments make three. It has to follow the charges
  // loop, which can still add establishments.
  escritor.Total(static_cast<int>(porEstab.size()) + 1);
  escritor.Pagina(report::ModeloResumoFolha(), PaginaResumo(empresaToda, cabecalho, "Empresa"));
  // The map yields the establishments in ascending code, so the group without one, if present,
  // comes first.
  for (const auto& [estab, e] : porEstab)
    escritor.Pagina(report::ModeloResumoFolha(),
                    PaginaResumo(e, cabecalho, "Estabelecimento " + empregador.NomeEstab(std::to_string(estab))));
}

}  // namespace corvane

namespace nRuvRRResumoFolha_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvRRResumoFolha>(corvane::kFatosRRResumoFolha));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvRRResumoFolha_U
