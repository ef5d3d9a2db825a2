/*
 * Builds the printable HTML of a run from datasets already filled, running no query. The outer
 * loop walks one list of beneficiaries and writes a page per row; for each page the sections are
 * tested for that beneficiary, and their value rows are filtered and summed by a fresh scan. The
 * scans move the cursors of the caller's datasets and do not restore them. Text, amounts and row
 * lists meet the template by placeholder name, so a name changed on one side must change on the
 * other.
 */
#include "nRuvInformeRendimentosImpresso_U.h"

#include <sstream>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nValor_U.h"
#include "platform/report/nDocumentoHTML_U.h"
#include "platform/report/nModeloRelatorio_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

namespace {

constexpr const char* kFormatoValorImpresso = "#,##0.00";

// Each rule is scoped under .informe, the class of the template's outer section.
constexpr const char* kEstiloInformeImpresso =
    ".informe h1{font-size:14pt;text-align:center;margin:0 0 4mm}"
    ".informe h2{font-size:11pt;margin:5mm 0 2mm;border-bottom:1px solid #000}"
    ".informe table{width:100%;border-collapse:collapse;font-size:9pt}"
    ".informe th,.informe td{border:1px solid #444;padding:1mm 2mm;text-align:left}"
    ".informe td.valor,.informe th.valor{text-align:right}"
    ".informe .total td{font-weight:bold}"
    ".informe .assinatura{margin-top:18mm;text-align:center}"
    ".informe .linha-assinatura{border-top:1px solid #000;width:60%;margin:0 auto;padding-top:1mm}";

// SECOES and LINHAS repeat once per record of the set with that name, and the ^LINHAS block stands
// in when no row was added. The blocks around TEXTO_COMPLEMENTAR and ASSINATURA depend on the
// field's own text, an empty one leaving the block out. The colspans of 5 and 3 follow the five
// columns, so a new column changes them too.
constexpr const char* kModeloInformeImpresso =
    "<section class=\"pagina informe\">"
    "<h1>Comprovante Anual de Rendimentos Pagos e de Retenções - Ano-Calendário {{ANO_BASE}}</h1>"
    "<h2>1. Fonte Pagadora</h2>"
    "<table><tr><th>Nome Empresarial</th><th>CNPJ</th></tr>"
    "<tr><td>{{FONTE_NOME}}</td><td>{{FONTE_CNPJ}}</td></tr></table>"
    "<h2>2. Pessoa Jurídica Beneficiária</h2>"
    "<table><tr><th>Nome Empresarial</th><th>CNPJ</th></tr>"
    "<tr><td>{{BENEF_NOME}}</td><td>{{BENEF_CNPJ}}</td></tr></table>"
    "{{#SECOES}}"
    "<h2>{{TITULO}}</h2>"
    "<table><thead><tr><th>Mês</th><th>Código</th><th>Descrição da Retenção</th>"
    "<th class=\"valor\">Rendimento (R$)</th><th class=\"valor\">Valor Retido (R$)</th></tr></thead><tbody>"
    "{{#LINHAS}}<tr><td>{{DESCRICAO_MES}}</td><td>{{CODIGO_RETENCAO}}</td><td>{{DESCRICAO_RETENCAO}}</td>"
    "<td class=\"valor\">{{VALOR_RENDIMENTO}}</td><td class=\"valor\">{{VALOR_RETIDO}}</td></tr>{{/LINHAS}}"
    "{{^LINHAS}}<tr><td colspan=\"5\">Nenhum valor no ano.</td></tr>{{/LINHAS}}"
    "<tr class=\"total\"><td colspan=\"3\">Total do ano</td><td class=\"valor\">{{TOTAL_RENDIMENTO}}</td>"
    "<td class=\"valor\">{{TOTAL_RETIDO}}</td></tr></tbody></table>"
    "{{/SECOES}}"
    "{{#TEXTO_COMPLEMENTAR}}<h2>Informações Complementares</h2><p>{{TEXTO_COMPLEMENTAR}}</p>{{/TEXTO_COMPLEMENTAR}}"
    "<h2>Responsável pelas Informações</h2>"
    "<table><tr><th>Nome</th><th>Data de Emissão</th></tr>"
    "<tr><td>{{RESP_NOME}}</td><td>{{DATA_EMISSAO}}</td></tr></table>"
    "{{#ASSINATURA}}<div class=\"assinatura\"><div class=\"linha-assinatura\">Assinatura do Responsável</div></div>"
    "{{/ASSINATURA}}"
    "</section>";

// One numbered block of the page. The header dataset decides whether the block is printed and the
// value dataset gives its rows; both are borrowed from the parameters and either may be null.
struct TnSecaoImpressa {
  const char* titulo;
  TnClientDataSet* cabecalhos;
  TnClientDataSet* valores;
};

// A column the dataset lacks reads as empty text, so one missing on both sides of a comparison
// counts as equal.
std::string TextoCampoImpresso(const TnClientDataSet& ds, const char* campo) {
  const TnField* f = ds.FindField(campo);
  return f ? f->ComoString() : std::string();
}

// Whether the dataset's current row is of the header's company, year and beneficiary.
bool MesmoBeneficiarioImpresso(const TnClientDataSet& ds, const TnClientDataSet& cabecalho) {
  for (const char* campo : {"CODIGOEMPRESA", "ANO_BASE", "BENEF_CNPJ"})
    if (TextoCampoImpresso(ds, campo) != TextoCampoImpresso(cabecalho, campo)) return false;
  return true;
}

// Scans from the first row and leaves the cursor on the match, or at the end without one. It must
// not be given the dataset the page loop is walking: the rewind would return that loop to its
// first row over and over.
bool TemBeneficiarioImpresso(TnClientDataSet& ds, const TnClientDataSet& cabecalho) {
  for (ds.First(); !ds.Eof(); ds.Next())
    if (MesmoBeneficiarioImpresso(ds, cabecalho)) return true;
  return false;
}

// A missing or null amount gives the default TnDecimal, the same value the totals start from.
TnDecimal DecimalImpresso(const TnClientDataSet& ds, const char* campo) {
  const TnField* f = ds.FindField(campo);
  return f && !f->EhNulo() ? f->ComoDecimal() : TnDecimal();
}

// Filters, formats and sums in a single pass over the section's values, for the beneficiary on the
// header's current row.
TnRegistroRelatorio SecaoImpressa(const TnSecaoImpressa& secao, const TnClientDataSet& cabecalho) {
  TnRegistroRelatorio registro;
  registro.Com("TITULO", secao.titulo);
  TnDecimal rendimento, retido;
  std::vector<TnRegistroRelatorio>& linhas = registro.conjuntos["LINHAS"];
  // Without a value dataset the section still prints, with its title, the "Nenhum valor no ano."
  // line and untouched totals.
  if (secao.valores)
    for (secao.valores->First(); !secao.valores->Eof(); secao.valores->Next()) {
      TnClientDataSet& v = *secao.valores;
      if (!MesmoBeneficiarioImpresso(v, cabecalho)) continue;
      rendimento = rendimento + DecimalImpresso(v, "VALOR_RENDIMENTO");
      retido = retido + DecimalImpresso(v, "VALOR_RETIDO");
      TnRegistroRelatorio linha;
      linha.Com("DESCRICAO_MES", TextoCampoImpresso(v, "DESCRICAO_MES"))
          .Com("CODIGO_RETENCAO", TextoCampoImpresso(v, "CODIGO_RETENCAO"))
          .Com("DESCRICAO_RETENCAO", TextoCampoImpresso(v, "DESCRICAO_RETENCAO"))
          .Com("VALOR_RENDIMENTO", FormatarExibicao(TnValor(DecimalImpresso(v, "VALOR_RENDIMENTO")),
                                                    kFormatoValorImpresso))
          .Com("VALOR_RETIDO",
               FormatarExibicao(TnValor(DecimalImpresso(v, "VALOR_RETIDO")), kFormatoValorImpresso));
      linhas.push_back(std::move(linha));
    }
  // The totals add the decimals, not the formatted texts, and only over the rows kept above: rows
  // of 1000 and 250.5 give 1250.5 whatever other beneficiaries hold.
  registro.Com("TOTAL_RENDIMENTO", FormatarExibicao(TnValor(rendimento), kFormatoValorImpresso))
      .Com("TOTAL_RETIDO", FormatarExibicao(TnValor(retido), kFormatoValorImpresso));
  return registro;
}

}  // namespace

std::string EscreverInformeRendimentosHTML(const TnRecParametros& p, const std::string& titulo, int& paginas) {
  paginas = 0;
  // The titles carry fixed numbers, so a page without the IRRF section still shows the other as 4.
  const std::vector<TnSecaoImpressa> secoes = {
      {"3. Imposto sobre a Renda Retido na Fonte", p.CdsCabecalhoIRRF, p.CdsValoresIRRF},
      {"4. Contribuições Retidas na Fonte (CSLL, COFINS e PIS/PASEP)", p.CdsCabecalhoPISCOFINSCSLL,
       p.CdsValoresPISCOFINSCSLL},
  };
  // The fallback depends on the pointer alone: a master list that is present but empty gives no
  // pages, even if the IRRF headers have rows. With neither dataset the result is a document with
  // its start and end and a count of 0.
  TnClientDataSet* beneficiarios = p.CdsCabecalhoMestre ? p.CdsCabecalhoMestre : p.CdsCabecalhoIRRF;
  std::ostringstream saida;
  EscreverInicioHTML(saida, titulo, kEstiloInformeImpresso);
  if (beneficiarios) {
    // The template is built once and reused for every page.
    const TnModeloRelatorio modelo(kModeloInformeImpresso);
    for (beneficiarios->First(); !beneficiarios->Eof(); beneficiarios->Next()) {
      const TnClientDataSet& cab = *beneficiarios;
      TnRegistroRelatorio pagina;
      for (const char* campo : {"ANO_BASE", "FONTE_NOME", "FONTE_CNPJ", "BENEF_NOME", "BENEF_CNPJ",
                                "TEXTO_COMPLEMENTAR", "DATA_EMISSAO", "RESP_NOME"})
        pagina.Com(campo, TextoCampoImpresso(cab, campo));
      // Only the exact value 1 drops the signature line; 0 or another number prints it.
      pagina.Com("ASSINATURA", p.DispensarAss == 1 ? "" : "1");
      std::vector<TnRegistroRelatorio>& impressas = pagina.conjuntos["SECOES"];
      // The order of this list is the order on the page, and a section whose headers lack the
      // beneficiary is left out entirely rather than printed with zeros.
      for (const TnSecaoImpressa& secao : secoes)
        // The list walked is itself the section's headers when there is no
        // master list: its row is the beneficiary's.
        if (secao.cabecalhos == beneficiarios ||
            (secao.cabecalhos && TemBeneficiarioImpresso(*secao.cabecalhos, cab)))
          impressas.push_back(SecaoImpressa(secao, cab));
      modelo.Escrever(pagina, saida);
      ++paginas;
    }
  }
  EscreverFimHTML(saida);
  return saida.str();
}

}  // namespace ostrel
