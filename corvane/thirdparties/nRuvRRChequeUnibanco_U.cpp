/*
 * Prints cheques as HTML pages, one page for each CHEQUE row of the current company that passes
 * the panel's filters. CriarParametros adds the filter parameters, and EscreverPaginas turns them
 * into conditions on the query, then fills the sheet template row by row on top of the employer's
 * header. The cheque screen comes in by another way: its request hands key fields of the current
 * row to the same parameter keys, so a key changed in one place has to change in the others. The
 * unit's start and end routines register and remove that request.
 */
#include "nRuvRRChequeUnibanco_U.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "corvane/calculation/nItensDocumento_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "nFiltroDocumentoTerceiros_U.h"
#include "nValorPorExtenso_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nConjuntoRelatorio_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;
using report::TnRegistroRelatorio;

namespace {

constexpr TnFatosClasse kFatosRRChequeUnibanco{.categoria = menu::kRelatoriosCheques, .caption = "Cheques", .ordem = 10};
const report::TnRegistroDocumento kDocumentoChequeUnibanco({kRelatorioChequeUnibanco, "Cheques"});

// The names in braces must match the keys EscreverPaginas sets with Com. EMPRESA is not set there,
// so it has to come from the employer's header. The comma stands inside the LOCAL section so that
// it goes with the place name.
constexpr const char* kFolhaCheque = R"HTML(<section class="pagina cheque">
<table><tr><td><span class="rotulo">Banco</span>{{CODIGOBANCO}}</td><td><span class="rotulo">Agência</span>{{NUMEROAGENCIA}}</td><td><span class="rotulo">Conta</span>{{NUMEROCONTA}}</td><td><span class="rotulo">Cheque nº</span>{{NUMEROCHEQUE}}</td><td class="num"><span class="rotulo">Valor</span>R$ {{VALOR}}</td></tr></table>
<p>Pague por este cheque a quantia de <strong>{{EXTENSO}}</strong></p>
<p>a {{NOMINAL}} ou à sua ordem.</p>
<p class="num">{{LOCAL}}{{#LOCAL}}, {{/LOCAL}}{{DATA}}</p>
<div class="assinatura">{{EMPRESA}}</div>
</section>
)HTML";

// The template object is built on the first call and then reused for every page.
const report::TnModeloRelatorio& ModeloFolhaCheque() {
  static const report::TnModeloRelatorio modelo(kFolhaCheque);
  return modelo;
}

// The left joins keep a cheque whose establishment or municipality is not found; NOMEMUNIC is then
// null. A municipality is matched by state and code together. The text ends inside the WHERE
// clause, leaving room for further conditions.
constexpr const char* kTextoChequesDoc =
    "SELECT C.CODIGOESTAB, C.CODIGOBANCO, C.NUMEROAGENCIA, C.NUMEROCONTA, C.NUMEROCHEQUE, C.VALORCHEQUE, "
    "C.DATAEMISSAO, C.NOMINAL, M.NOMEMUNIC FROM CHEQUE C LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = C.CODIGOEMPRESA "
    "AND E.CODIGOESTAB = C.CODIGOESTAB LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = E.SIGLAESTADO AND "
    "M.CODIGOMUNIC = E.CODIGOMUNIC WHERE C.CODIGOEMPRESA = :E";

constexpr const char* kMesesExtenso[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                         "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

// The cheque screen's row: the whole key, so that one cheque prints.
void PedirChequeDaLinha(TnDM& tela) {
  // Each pair names a field of the row and the parameter that receives it. The issue dates are not
  // passed, so the key alone selects the cheque.
  PedirDocumentoDaLinha(tela, kRelatorioChequeUnibanco, "Cheques",
                        {{"CODIGOEMPRESA", report::documento::kCodigoEmpresa},
                         {"NUMEROCHEQUE", chequeDoc::kCheques},
                         {"CODIGOESTAB", chequeDoc::kEstab},
                         {"CODIGOBANCO", chequeDoc::kBanco},
                         {"NUMEROAGENCIA", chequeDoc::kAgencia},
                         {"NUMEROCONTA", chequeDoc::kConta}});
}

// Registering and removing must use the same name.
void RegistrarDocumentoCheque() { report::RegistrarRelatorio(kNomeRelatorioChequeUnibanco, PedirChequeDaLinha); }
void RemoverDocumentoCheque() { report::RemoverRelatorio(kNomeRelatorioChequeUnibanco); }

}  // namespace

// 05/03/2025 gives "5 de março de 2025": the day has no leading zero and month 3 reads index 2 of
// the table. The month must be 1 to 12, so callers keep null dates out.
std::string DataPorExtenso(const TnData& data) {
  return std::to_string(data.Dia()) + " de " + kMesesExtenso[data.Mes() - 1] + " de " + std::to_string(data.Ano());
}

void TnRuvRRChequeUnibanco::CriarParametros() {
  TnRelatorioDocumento::CriarParametros();
  report::TnpqPowerParam& p = Params();
  OcultarPeriodoEContratos(*this);
  // Text rather than a number, since it takes a list with ranges: the hint's example names seven
  // cheques, one single and six in the range.
  p.AddItem(chequeDoc::kCheques, "Cheques", {TnTipoCampo::String, 4000}).SetHint("Números dos cheques: 100231,100240-100245");
  p.AddItem(chequeDoc::kEmissaoInicial, "Emissão Inicial", {TnTipoCampo::String, 10}).SetHint("dd/mm/aaaa");
  p.AddItem(chequeDoc::kEmissaoFinal, "Emissão Final", {TnTipoCampo::String, 10}).SetHint("dd/mm/aaaa");
  p.AddItem(chequeDoc::kEstab, "Filial", {TnTipoCampo::String, 5});
  p.AddItem(chequeDoc::kBanco, "Banco", {TnTipoCampo::String, 5});
  p.AddItem(chequeDoc::kAgencia, "Agência", {TnTipoCampo::String, 10});
  p.AddItem(chequeDoc::kConta, "Número da Conta", {TnTipoCampo::String, 30});
}

// Company 12 gives "cheques_12"; the filters leave no trace in the name.
std::string TnRuvRRChequeUnibanco::NomeArquivoDocumento() const { return "cheques_" + std::to_string(Empresa()); }

void TnRuvRRChequeUnibanco::EscreverPaginas(report::TnEscritorPaginas& escritor) {
  TnDMConexao& con = Contexto().Conexao();
  const int empresa = Empresa();
  TnFiltroDocumento filtro(kTextoChequesDoc, empresa);
  filtro.Intervalo("C.NUMEROCHEQUE", TextoDoPainelDocumento(*this, chequeDoc::kCheques), "pCheque");
  filtro.Desde("C.DATAEMISSAO", DataDoPainelDocumento(*this, chequeDoc::kEmissaoInicial, false), "DI");
  filtro.Ate("C.DATAEMISSAO", DataDoPainelDocumento(*this, chequeDoc::kEmissaoFinal, false), "DF");
  filtro.Igual("C.CODIGOESTAB", *this, chequeDoc::kEstab, true);
  filtro.Igual("C.CODIGOBANCO", *this, chequeDoc::kBanco, true);
  filtro.Igual("C.NUMEROAGENCIA", *this, chequeDoc::kAgencia, true);
  filtro.Igual("C.NUMEROCONTA", *this, chequeDoc::kConta, false);
  const TnRegistroRelatorio cabecalho = LerEmpregadorDocumento(con, empresa).cabecalho;
  // Sorted by issue date first, so one account's cheques are split up when their dates differ; the
  // cheque number only decides within the same date and account.
  auto cheques =
      con.Abrir(filtro.Texto("C.DATAEMISSAO, C.CODIGOBANCO, C.NUMEROAGENCIA, C.NUMEROCONTA, C.NUMEROCHEQUE"),
                filtro.Parametros());
  escritor.Total(cheques->RecordCount());
  for (cheques->First(); !cheques->Eof(); cheques->Next()) {
    const TnClientDataSet& c = *cheques;
    auto campo = [&](const char* nome) { return report::TextoCampoRelatorio(c.FieldByName(nome)); };
    const TnDecimal valor = c.FieldByName("VALORCHEQUE").ComoDecimal();
    const TnField& emissao = c.FieldByName("DATAEMISSAO");
    // Starts from a fresh copy of the header, so no value of the previous cheque carries over.
    TnRegistroRelatorio pagina = cabecalho;
    // The amount in figures and the amount in words come from the same decimal. A null issue date
    // prints as empty text and never reaches DataPorExtenso.
    pagina.Com("CODIGOBANCO", campo("CODIGOBANCO")).Com("NUMEROAGENCIA", campo("NUMEROAGENCIA"))
        .Com("NUMEROCONTA", campo("NUMEROCONTA")).Com("NUMEROCHEQUE", campo("NUMEROCHEQUE"))
        .Com("VALOR", valor.ParaTextoBR(2)).Com("EXTENSO", ValorPorExtenso(valor))
        .Com("NOMINAL", campo("NOMINAL")).Com("LOCAL", campo("NOMEMUNIC"))
        .Com("DATA", emissao.EhNulo() ? std::string() : DataPorExtenso(emissao.ComoData()));
    escritor.Pagina(ModeloFolhaCheque(), pagina);
  }
}

}  // namespace corvane

namespace nRuvRRChequeUnibanco_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::RegistrarDocumentoCheque,
                                    .aoFinalizar = corvane::RemoverDocumentoCheque},
                                   fw::Classe<corvane::TnRuvRRChequeUnibanco>(corvane::kFatosRRChequeUnibanco));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvRRChequeUnibanco_U
