/*
 * Prints third-party payments from one query and two HTML templates. The shared base class turns
 * the panel into a filter, reads each payment with its service lines into a record of formatted
 * texts, and hands the records to EscreverPagamentos, which each document overrides to lay out its
 * pages. The templates find values by field name, so the names set in LerLinhas and
 * EscreverPaginas must match those in the markup. The unit object at the end ties the classes to
 * the framework and registers the names by which a screen opens them.
 */
#include "nRuvRRTerceiroPgto_U.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "corvane/calculation/nItensDocumento_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "nFiltroDocumentoTerceiros_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/report/nConjuntoRelatorio_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;
using report::TnRegistroRelatorio;

namespace {

constexpr TnFatosClasse kFatosRRTerceiroPgto{
    .categoria = menu::kRelatoriosTerceiros, .caption = "Pagamentos de Terceiros", .ordem = 10};
constexpr TnFatosClasse kFatosRRReciboTerceiroPgto{
    .categoria = menu::kRelatoriosTerceiros, .caption = "Recibo de Pagamento de Terceiros", .ordem = 20};
const report::TnRegistroDocumento kDocumentoTerceiroPgto({kRelatorioTerceiroPgto, "Pagamentos de Terceiros"});
const report::TnRegistroDocumento kDocumentoReciboTerceiroPgto(
    {kRelatorioReciboTerceiroPgto, "Recibo de Pagamento de Terceiros"});

// The PAGAMENTOS section repeats its row per payment. The footer label spans the six columns
// before the amounts, so a column added to the head needs its cell in the row and the footer too.
// The total fields are named TOTAL plus the column's field, as EscreverPagamentos builds them.
constexpr const char* kListaPagamentos = R"HTML(<section class="pagina pagamentos-terceiros">
<h1>Pagamentos de Terceiros</h1>
<table><tr><td colspan="2"><span class="rotulo">Empresa</span>{{EMPRESA}}</td><td><span class="rotulo">CNPJ</span>{{CNPJ}}</td></tr></table>
<table class="itens">
<thead><tr><th>Compet.</th><th>Terceiro</th><th>Nome</th><th>CPF</th><th>Seq.</th><th>Pagamento</th><th class="num">Valor Bruto</th><th class="num">INSS</th><th class="num">IRRF</th><th class="num">Pensão</th><th class="num">Líquido</th></tr></thead>
<tbody>
{{#PAGAMENTOS}}<tr><td>{{COMPET}}</td><td>{{CODIGOTERC}}</td><td>{{NOMETERC}}</td><td>{{CPFTERC}}</td><td>{{SEQ}}</td><td>{{DATAPGTO}}</td><td class="num">{{BRUTO}}</td><td class="num">{{INSS}}</td><td class="num">{{IRRF}}</td><td class="num">{{PENSAO}}</td><td class="num">{{LIQUIDO}}</td></tr>
{{/PAGAMENTOS}}</tbody>
<tfoot><tr class="total"><td colspan="6">Totais</td><td class="num">{{TOTALBRUTO}}</td><td class="num">{{TOTALINSS}}</td><td class="num">{{TOTALIRRF}}</td><td class="num">{{TOTALPENSAO}}</td><td class="num">{{TOTALLIQUIDO}}</td></tr></tfoot>
</table>
</section>
)HTML";

// A section named after a plain field prints only when that field has text, so a payment without
// an RPA number has no "nº" in its title. An ITENS row carries either PROVENTO or DESCONTO and
// leaves the other cell blank. TEMBASES wraps the whole table of bases because BASES itself
// repeats once per base and could not hold the single table around its cells.
constexpr const char* kReciboPagamento = R"HTML(<section class="pagina recibo-terceiro">
<h1>{{TITULO}}{{#NUMERORPA}} nº {{NUMERORPA}}{{/NUMERORPA}}</h1>
<table><tr><td colspan="2"><span class="rotulo">Fonte Pagadora</span>{{EMPRESA}}</td><td><span class="rotulo">CNPJ</span>{{CNPJ}}</td></tr>
<tr><td colspan="3"><span class="rotulo">Filial</span>{{ESTAB}}</td></tr>
<tr><td><span class="rotulo">Terceiro</span>{{CODIGOTERC}} - {{NOMETERC}}</td><td><span class="rotulo">CPF</span>{{CPFTERC}}</td><td><span class="rotulo">PIS/NIT</span>{{PISTERC}}</td></tr>
<tr><td><span class="rotulo">Competência</span>{{COMPET}}</td><td><span class="rotulo">Sequência</span>{{SEQ}}</td><td><span class="rotulo">Data de Pagamento</span>{{DATAPGTO}}</td></tr>
{{#DESCRSERVICO}}<tr><td colspan="3"><span class="rotulo">Descrição do Serviço</span>{{DESCRSERVICO}}</td></tr>{{/DESCRSERVICO}}</table>
<table class="itens">
<thead><tr><th>Cód.</th><th>Descrição</th><th class="num">Proventos</th><th class="num">Descontos</th></tr></thead>
<tbody>
{{#ITENS}}<tr><td>{{CODIGO}}</td><td>{{DESCRICAO}}</td><td class="num">{{PROVENTO}}</td><td class="num">{{DESCONTO}}</td></tr>
{{/ITENS}}</tbody>
<tfoot><tr class="total"><td colspan="2">Totais</td><td class="num">{{TOTALPROVENTOS}}</td><td class="num">{{TOTALDESCONTOS}}</td></tr>
<tr class="total"><td colspan="3">Valor Líquido</td><td class="num">{{LIQUIDO}}</td></tr></tfoot>
</table>
{{#TEMBASES}}<table><tr>{{#BASES}}<td><span class="rotulo">{{DESCRICAO}}</span>{{VALOR}}</td>{{/BASES}}</tr></table>{{/TEMBASES}}
<p>Recebi de {{EMPRESA}} a importância líquida de R$ {{LIQUIDO}}, referente ao pagamento acima discriminado.</p>
<div class="assinatura">{{DATAPGTO}} &nbsp; Assinatura do Terceiro</div>
</section>
)HTML";

// The function-local static builds the template on the first call and keeps it for the rest of the
// program, so the returned reference stays valid.
const report::TnModeloRelatorio& ModeloListaPagamentos() {
  static const report::TnModeloRelatorio modelo(kListaPagamentos);
  return modelo;
}

const report::TnModeloRelatorio& ModeloReciboPagamento() {
  static const report::TnModeloRelatorio modelo(kReciboPagamento);
  return modelo;
}

// Ends in an open WHERE so that the filter can add its conditions after the company. The inner
// join leaves out a payment whose third party has no TERCEIRO row.
constexpr const char* kTextoPagamentosDoc =
    "SELECT P.CODIGOTERC, T.NOMETERC, T.CPFTERC, T.PISTERC, P.COMPET, P.SEQ, P.DATAPGTO, P.NUMERORPA, "
    "P.DESCRSERVICO, P.GPSORIGEM, P.CODIGOESTAB FROM TERCEIROPGTO P JOIN TERCEIRO T ON T.CODIGOTERC = P.CODIGOTERC "
    "WHERE P.CODIGOEMPRESA = :E";
// The left join keeps lines whose service is not in SERVICOTERC. Their description and kind come
// back null, which sends them to DescricaoReservada and to the code ranges of ClasseDaLinha.
constexpr const char* kTextoLinhasDoc =
    "SELECT S.CODIGOSERVICO, ST.DESCRSERVICO, ST.TIPOEVENTO, S.VALOR, S.VALORRETIDO FROM TERCEIROPGTOSERVICO S "
    "LEFT JOIN SERVICOTERC ST ON ST.CODIGOSERVICO = S.CODIGOSERVICO WHERE S.CODIGOEMPRESA = :E AND "
    "S.CODIGOTERC = :T AND S.COMPET = :C AND S.SEQ = :S ORDER BY S.CODIGOSERVICO";

// Decides where a line is printed: Provento and Desconto go to the receipt's rows and totals, Base
// to the separate table, and Outra to neither.
enum class TnClasseLinhaTerc { Provento, Desconto, Base, Outra };

// The bases first (never summed), then the registry's kind, then the
// reserved codes a registry lacks.
TnClasseLinhaTerc ClasseDaLinha(int codigo, const TnField& tipo) {
  // Tested ahead of the kind so that a registry row giving 9066 the kind 1 cannot add a
  // calculation base to the proceeds and inflate the net.
  if (codigo == 9066 || codigo == 9067 || codigo == 9069) return TnClasseLinhaTerc::Base;
  // A kind that is present is final. Code 9057 with kind 2 becomes Outra; it does not fall through
  // to the deduction codes below.
  if (!tipo.EhNulo()) {
    if (tipo.ComoInteger() == 1) return TnClasseLinhaTerc::Provento;
    if (tipo.ComoInteger() == 3) return TnClasseLinhaTerc::Desconto;
    return TnClasseLinhaTerc::Outra;
  }
  // Reached only when the kind is null. Code 9012 then counts as proceeds, while an ordinary code
  // such as 320 ends as Outra.
  if (codigo >= 9000 && codigo <= 9013) return TnClasseLinhaTerc::Provento;
  if (codigo == 9051 || codigo == 9052 || codigo == 9053 || codigo == 9057 || codigo == 9063)
    return TnClasseLinhaTerc::Desconto;
  return TnClasseLinhaTerc::Outra;
}

// The reserved lines' names, for a registry without their rows.
std::string DescricaoReservada(int codigo) {
  if (codigo >= 9000 && codigo <= 9013) return "Valor Bruto";
  switch (codigo) {
    case 9051: return "IRRF";
    case 9053: return "Pensão Judicial";
    case 9057: return "INSS Contribuinte";
    case 9066: return "Base INSS";
    case 9067: return "Base IRRF";
    case 9069: return "Dedução INSS (IRRF)";
    // Keeps the code visible when no name is known: 320 gives "Serviço 320".
    default: return "Serviço " + std::to_string(codigo);
  }
}

std::string Valor2(const TnDecimal& v) { return v.ParaTextoBR(2); }

// A null amount counts as zero, so the sums need no null test of their own.
TnDecimal DecimalDe(const TnField& f) { return f.EhNulo() ? TnDecimal::DeUnidades(0, 2) : f.ComoDecimal(); }

// Two independent groupings of the same lines: proventos and descontos follow the line's class and
// make the net, while the others follow fixed codes and fill the list's columns.
struct TnTotaisPagamentoDoc {
  TnDecimal bruto, proventos, descontos, inss, irrf, pensao;
};

// The payment's lines into its record (ITENS, BASES, the totals and net).
TnTotaisPagamentoDoc LerLinhas(TnDMConexao& con, const TnParametros& chave, TnRegistroRelatorio& pagamento) {
  TnTotaisPagamentoDoc t;
  auto linhas = con.Abrir(kTextoLinhasDoc, chave);
  std::vector<TnRegistroRelatorio> itens, bases;
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    const int codigo = linhas->FieldByName("CODIGOSERVICO").ComoInteger();
    // The withheld part is taken off before anything else, so the printed line and the sums agree:
    // a VALOR of 500,00 with 120,00 in VALORRETIDO counts as 380,00.
    const TnDecimal valor = DecimalDe(linhas->FieldByName("VALOR")) - DecimalDe(linhas->FieldByName("VALORRETIDO"));
    const TnField& descr = linhas->FieldByName("DESCRSERVICO");
    const std::string descricao = descr.EhNulo() ? DescricaoReservada(codigo) : descr.ComoString();
    const TnClasseLinhaTerc classe = ClasseDaLinha(codigo, linhas->FieldByName("TIPOEVENTO"));
    if (codigo >= 9000 && codigo <= 9010) t.bruto = t.bruto + valor;
    // These sums look at the code alone and do not affect the net, which is built from the classes
    // below.
    if (codigo == 9057) t.inss = t.inss + valor;
    if (codigo == 9051) t.irrf = t.irrf + valor;
    if (codigo == 9053) t.pensao = t.pensao + valor;
    // The item starts with neither amount; the branch taken adds the one that fits. A line of
    // class Outra takes no branch, so it is dropped from the receipt and from the net.
    TnRegistroRelatorio item;
    item.Com("CODIGO", std::to_string(codigo)).Com("DESCRICAO", descricao);
    if (classe == TnClasseLinhaTerc::Base) {
      bases.push_back(item.Com("VALOR", Valor2(valor)));
    } else if (classe == TnClasseLinhaTerc::Provento) {
      t.proventos = t.proventos + valor;
      itens.push_back(item.Com("PROVENTO", Valor2(valor)));
    } else if (classe == TnClasseLinhaTerc::Desconto) {
      t.descontos = t.descontos + valor;
      itens.push_back(item.Com("DESCONTO", Valor2(valor)));
    }
  }
  // With proceeds of 1.000,00 and deductions of 110,00 and 15,00, LIQUIDO becomes 875,00. A
  // payment without lines gets 0,00 throughout. TEMBASES must be set before the moves below, since
  // it asks whether bases is empty.
  pagamento.Com("TOTALPROVENTOS", Valor2(t.proventos))
      .Com("TOTALDESCONTOS", Valor2(t.descontos))
      .Com("LIQUIDO", Valor2(t.proventos - t.descontos))
      .Com("BRUTO", Valor2(t.bruto))
      .Com("INSS", Valor2(t.inss))
      .Com("IRRF", Valor2(t.irrf))
      .Com("PENSAO", Valor2(t.pensao))
      .Com("TEMBASES", bases.empty() ? "" : "1");
  pagamento.conjuntos["ITENS"] = std::move(itens);
  pagamento.conjuntos["BASES"] = std::move(bases);
  return t;
}

// The payment screen's row as the documents' panel: its company, third
// party, competence and, for the receipt, its sequence.
const std::vector<TnCampoDocumento> kCamposListaTerceiroPgto{{"CODIGOEMPRESA", report::documento::kCodigoEmpresa},
                                                             {"CODIGOTERC", terceiroPgtoDoc::kTerceiros},
                                                             {"COMPET", terceiroPgtoDoc::kCompetInicial, true},
                                                             {"COMPET", terceiroPgtoDoc::kCompetFinal, true}};
// COMPET is sent twice, as first and last competence, so the range is the row's own month. SEQ
// then narrows it to one payment; the list goes without it and shows the third party's payments of
// that month.
const std::vector<TnCampoDocumento> kCamposReciboTerceiroPgto{{"CODIGOEMPRESA", report::documento::kCodigoEmpresa},
                                                              {"CODIGOTERC", terceiroPgtoDoc::kTerceiros},
                                                              {"COMPET", terceiroPgtoDoc::kCompetInicial, true},
                                                              {"COMPET", terceiroPgtoDoc::kCompetFinal, true},
                                                              {"SEQ", terceiroPgtoDoc::kSeq}};

// Ties each name a screen asks for to the class to open. The lambdas run later, with the asking
// screen, and read its current row at that moment.
void RegistrarDocumentosTerceiroPgto() {
  report::RegistrarRelatorio(kNomeRelatorioTerceiroPgto, [](TnDM& tela) {
    PedirDocumentoDaLinha(tela, kRelatorioTerceiroPgto, "Pagamentos de Terceiros", kCamposListaTerceiroPgto);
  });
  report::RegistrarRelatorio(kNomeRelatorioReciboTerceiroPgto, [](TnDM& tela) {
    PedirDocumentoDaLinha(tela, kRelatorioReciboTerceiroPgto, "Recibo de Pagamento de Terceiros",
                          kCamposReciboTerceiroPgto);
  });
}

// The counterpart of the registration, run when the unit is finalized. A name added there must be
// removed here as well.
void RemoverDocumentosTerceiroPgto() {
  report::RemoverRelatorio(kNomeRelatorioTerceiroPgto);
  report::RemoverRelatorio(kNomeRelatorioReciboTerceiroPgto);
}

}  // namespace

// ---------------------------------------------------------------- panel

void TnRuvRRDocumentoTerceiroPgto::CriarParametros() {
  // The base items come first, so that the period and contract ones can be hidden before this
  // panel adds its own.
  TnRelatorioDocumento::CriarParametros();
  report::TnpqPowerParam& p = Params();
  OcultarPeriodoEContratos(*this);
  // Text and not a number, since it holds a list of codes and ranges such as "51,60-62".
  p.AddItem(terceiroPgtoDoc::kTerceiros, "Terceiros", {TnTipoCampo::String, 4000}).SetHint("Terceiros: 51,60-62");
  p.AddItem(terceiroPgtoDoc::kCompetInicial, "Competência Inicial", {TnTipoCampo::String, 7}).SetHint("mm/aaaa");
  p.AddItem(terceiroPgtoDoc::kCompetFinal, "Competência Final", {TnTipoCampo::String, 7}).SetHint("mm/aaaa");
  p.AddItem(terceiroPgtoDoc::kSeq, "Sequência", {TnTipoCampo::String, 4});
}

// ---------------------------------------------------------------- pages

void TnRuvRRDocumentoTerceiroPgto::EscreverPaginas(report::TnEscritorPaginas& escritor) {
  // Shared by both documents: builds the filter, loads the payments into memory, then lets the
  // subclass write them. They are all loaded first because the list sums its columns and the
  // receipts announce their page count before the first page.
  TnDMConexao& con = Contexto().Conexao();
  const int empresa = Empresa();
  TnFiltroDocumento filtro(kTextoPagamentosDoc, empresa);
  filtro.Intervalo("P.CODIGOTERC", TextoDoPainelDocumento(*this, terceiroPgtoDoc::kTerceiros), "pTerc");
  filtro.Desde("P.COMPET", DataDoPainelDocumento(*this, terceiroPgtoDoc::kCompetInicial, true), "CI");
  // The last competence is stretched to the end of its month, so "05/2025" becomes 31/05/2025 and
  // takes in a COMPET on any day of May. An empty text stays empty and sets no upper limit; the
  // test also keeps FimDoMes from being called on no date.
  const std::optional<TnData> ate = DataDoPainelDocumento(*this, terceiroPgtoDoc::kCompetFinal, true);
  filtro.Ate("P.COMPET", ate ? std::optional<TnData>(ate->FimDoMes()) : std::nullopt, "CF");
  filtro.Igual("P.SEQ", *this, terceiroPgtoDoc::kSeq, true);
  // Read once before the loop; it gives the page header and the establishment names for all the
  // payments.
  const TnEmpregadorDocumento empregador = LerEmpregadorDocumento(con, empresa);
  // This order is the order of the list's rows and of the receipts' pages.
  auto cursor = con.Abrir(filtro.Texto("P.COMPET, P.CODIGOTERC, P.SEQ"), filtro.Parametros());
  std::vector<TnRegistroRelatorio> pagamentos;
  for (cursor->First(); !cursor->Eof(); cursor->Next()) {
    const TnClientDataSet& c = *cursor;
    auto campo = [&](const char* nome) { return report::TextoCampoRelatorio(c.FieldByName(nome)); };
    TnRegistroRelatorio pagamento;
    // A null origin reads as 0 and so takes the self-employed title. Only 2 and 10 title the
    // receipt as a purchase of rural production.
    const int origem = c.FieldByName("GPSORIGEM").EhNulo() ? 0 : c.FieldByName("GPSORIGEM").ComoInteger();
    pagamento.Com("CODIGOTERC", campo("CODIGOTERC")).Com("NOMETERC", campo("NOMETERC"))
        .Com("CPFTERC", campo("CPFTERC")).Com("PISTERC", campo("PISTERC"))
        .Com("COMPET", c.FieldByName("COMPET").ComoData().ParaTextoMesAno()).Com("SEQ", campo("SEQ"))
        .Com("DATAPGTO", campo("DATAPGTO")).Com("NUMERORPA", campo("NUMERORPA"))
        .Com("DESCRSERVICO", campo("DESCRSERVICO")).Com("ESTAB", empregador.NomeEstab(campo("CODIGOESTAB")))
        .Com("TITULO", origem == 2 || origem == 10 ? "Recibo de Compra de Produção Rural"
                                                   : "Recibo de Pagamento a Autônomo");
    // Runs the line query once per payment, with the key of the cursor's current row, and
    // completes the same record. It must come before the record is moved into the vector.
    LerLinhas(con, {{"E", empresa}, {"T", c.FieldByName("CODIGOTERC").Valor()}, {"C", c.FieldByName("COMPET").Valor()},
                    {"S", c.FieldByName("SEQ").Valor()}},
              pagamento);
    pagamentos.push_back(std::move(pagamento));
  }
  // Returns before the writer is touched, so a filter that matches nothing gives a document of
  // zero pages.
  if (pagamentos.empty()) return;
  EscreverPagamentos(escritor, pagamentos, empregador.cabecalho);
}

// Company 1 gives "pagamentos_terceiros_1"; the filters do not enter the name.
std::string TnRuvRRTerceiroPgto::NomeArquivoDocumento() const {
  return "pagamentos_terceiros_" + std::to_string(Empresa());
}

// One page: every payment a row, the columns summed.
void TnRuvRRTerceiroPgto::EscreverPagamentos(report::TnEscritorPaginas& escritor,
                                             std::vector<TnRegistroRelatorio>& pagamentos,
                                             const TnRegistroRelatorio& cabecalho) {
  escritor.Total(1);
  TnRegistroRelatorio pagina = cabecalho;
  // Sums the formatted texts already in the records, so the footer adds up exactly what the rows
  // show: "1.000,00" and "2.500,00" give "3.500,00" in TOTALBRUTO.
  for (const char* coluna : {"BRUTO", "INSS", "IRRF", "PENSAO", "LIQUIDO"}) {
    TnDecimal total;
    for (const TnRegistroRelatorio& r : pagamentos) total = total + TnDecimal::DeTexto(r.Campo(coluna));
    pagina.Com(std::string("TOTAL") + coluna, Valor2(total));
  }
  // Moved only after the sums, which still read the records. The caller's vector is not to be used
  // afterwards.
  pagina.conjuntos["PAGAMENTOS"] = std::move(pagamentos);
  escritor.Pagina(ModeloListaPagamentos(), pagina);
}

std::string TnRuvRRReciboTerceiroPgtoGrafico::NomeArquivoDocumento() const {
  return "recibos_terceiros_" + std::to_string(Empresa());
}

// Writes one page per payment. The page count is announced first, from the number of records, and
// the records are emptied of their line sets as they are printed.
void TnRuvRRReciboTerceiroPgtoGrafico::EscreverPagamentos(report::TnEscritorPaginas& escritor,
                                                          std::vector<TnRegistroRelatorio>& pagamentos,
                                                          const TnRegistroRelatorio& cabecalho) {
  escritor.Total(static_cast<int>(pagamentos.size()));
  for (TnRegistroRelatorio& pagamento : pagamentos) {
    // Each page starts from a fresh copy of the header, so a field of one payment cannot remain on
    // the next one's page.
    TnRegistroRelatorio pagina = cabecalho;
    for (auto& [nome, texto] : pagamento.campos) pagina.Com(nome, texto);
    pagina.conjuntos = std::move(pagamento.conjuntos);
    escritor.Pagina(ModeloReciboPagamento(), pagina);
  }
}

}  // namespace corvane

namespace nRuvRRTerceiroPgto_U {
namespace {
// Joins the start and finish routines with the two document classes and their menu facts. A new
// document needs its class listed here and, to be opened by name, an entry in both routines.
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = corvane::RegistrarDocumentosTerceiroPgto, .aoFinalizar = corvane::RemoverDocumentosTerceiroPgto},
    fw::Classe<corvane::TnRuvRRTerceiroPgto>(corvane::kFatosRRTerceiroPgto),
    fw::Classe<corvane::TnRuvRRReciboTerceiroPgtoGrafico>(corvane::kFatosRRReciboTerceiroPgto));
}  // namespace
// Placed in the namespace where the header declares Inicializar and Finalizar, and tied to the
// unit object above.
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvRRTerceiroPgto_U
