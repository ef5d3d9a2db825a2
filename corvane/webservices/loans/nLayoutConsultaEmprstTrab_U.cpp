/*
 * Renders the loan consultation as one HTML text, a page block per row of the main dataset. The
 * main rows are first copied into a light list of keys and record numbers, which is sorted without
 * touching the dataset; each entry then brings its record back for the header. The instalments and
 * actions are matched to the worker by company and contract through one shared table writer. The
 * passes move the cursors of the three datasets and do not put them back.
 */
#include "nLayoutConsultaEmprstTrab_U.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/report/nDocumentoHTML_U.h"
#include "platform/report/nModeloRelatorio_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr const char* kEstilo =
    "h1{font-size:14pt;margin:0 0 4pt}table{border-collapse:collapse;width:100%;margin:4pt 0 10pt}"
    "th,td{border:1px solid #999;padding:2pt 4pt;font-size:9pt}td.n{text-align:right}"
    ".cab td{border:none;padding:1pt 4pt}";

// One printed column: the dataset field it reads, its heading, and whether its cells take the
// right-aligned "n" class.
struct TnColunaLayout {
  const char* campo;
  const char* legenda;
  bool numero;
};

const TnColunaLayout kColunasParcelas[] = {
    {"NRCONTRATO", "Nº Contrato", false},      {"DESCINSTFINANC", "Instituição Financeira", false},
    {"NROPARCELA", "Parcela", true},           {"VALORPARCELA", "Valor Parcela", true},
    {"VALORPAGO", "Valor Pago", true},         {"VALORAPAGAR", "Valor a Descontar", true},
    {"SITUACAO", "Situação", false},
};
const TnColunaLayout kColunasAcoes[] = {
    {"NRCONTRATO", "Nº Contrato", false},
    {"DESCINSTFINANC", "Instituição Financeira", false},
    {"VALORAPAGAR", "Valor a Descontar", true},
};

// A null field prints as an empty cell. Other values are escaped after formatting, so characters
// such as "<" in a name cannot break the markup.
std::string TextoCampo(const TnField& f) {
  if (f.EhNulo()) return {};
  return EscaparHTML(f.DisplayFormat.empty() ? f.ComoString() : FormatarExibicao(f.Valor(), f.DisplayFormat));
}

// Scans the whole dataset for one worker, so the rows need no particular order or grouping;
// matching rows keep the dataset's own order. Headings and cells both follow `colunas`, which
// keeps them aligned. `vazio` goes out unescaped and must already be valid HTML.
template <std::size_t N>
void Tabela(std::ostream& s, TnClientDataSet& ds, int empresa, int contrato, const TnColunaLayout (&colunas)[N],
            const char* vazio) {
  std::ostringstream linhas;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (InteiroOuZero(ds.FieldByName("CODEMPRESA")) != empresa || InteiroOuZero(ds.FieldByName("CODCONTRATO")) != contrato)
      continue;
    linhas << "<tr>";
    for (const TnColunaLayout& c : colunas)
      linhas << (c.numero ? "<td class=\"n\">" : "<td>") << TextoCampo(ds.FieldByName(c.campo)) << "</td>";
    linhas << "</tr>";
  }
  // Rows are buffered first because only the end of the scan tells whether there is a table to
  // head or just the `vazio` sentence to print.
  if (linhas.str().empty()) {
    s << "<p>" << vazio << "</p>";
    return;
  }
  s << "<table><thead><tr>";
  for (const TnColunaLayout& c : colunas) s << "<th>" << EscaparHTML(c.legenda) << "</th>";
  s << "</tr></thead><tbody>" << linhas.str() << "</tbody></table>";
}

}  // namespace

std::string EscreverLayoutConsultaEmprstTrab(TnClientDataSet& principal, TnClientDataSet& parcelas,
                                             TnClientDataSet& acoes) {
  // The workers in the chosen order.
  struct TnTrabalhador {
    // Record number in the main dataset, used to return to this row once the list has been sorted.
    int linha;
    int empresa;
    int contrato;
    std::string nome;
  };
  std::vector<TnTrabalhador> trabalhadores;
  // With no rows the order stays 2. Otherwise the value comes from the last row read, so the rows
  // are expected to carry the same ORDENAR.
  int ordenar = 2;
  for (principal.First(); !principal.Eof(); principal.Next()) {
    trabalhadores.push_back({principal.RecNo(), InteiroOuZero(principal.FieldByName("CODIGOEMPRESA")),
                             InteiroOuZero(principal.FieldByName("CODIGOFUNCCONTR")),
                             principal.FieldByName("NOMEFUNC").ComoString()});
    ordenar = InteiroOuZero(principal.FieldByName("ORDENAR"));
  }
  if (ordenar == 0)
    std::stable_sort(trabalhadores.begin(), trabalhadores.end(), [](const TnTrabalhador& a, const TnTrabalhador& b) {
      // Company decides first, then contract: company 1 with contract 20 comes before company 2
      // with contract 5. Rows with equal keys keep their listed order, as the sort is stable.
      return std::pair(a.empresa, a.contrato) < std::pair(b.empresa, b.contrato);
    });
  else if (ordenar == 1)
    std::stable_sort(trabalhadores.begin(), trabalhadores.end(),
                     [](const TnTrabalhador& a, const TnTrabalhador& b) { return a.nome < b.nome; });

  std::ostringstream s;
  EscreverInicioHTML(s, kTituloConsultaEmprstTrab, kEstilo);
  for (const TnTrabalhador& t : trabalhadores) {
    // The header lambda reads whichever record is current, so the dataset must be positioned
    // before its first use; the saved numbers hold only while the main dataset is left unchanged.
    principal.SetRecNo(t.linha);
    auto campo = [&](const char* nome) { return TextoCampo(principal.FieldByName(nome)); };
    s << "<div class=\"" << kClassePagina << "\"><h1>" << EscaparHTML(kTituloConsultaEmprstTrab) << "</h1>"
      << "<table class=\"cab\"><tr><td>Empresa: " << campo("CODIGOEMPRESA") << "</td><td>Filial: "
      << campo("CODIGOESTAB") << " - " << campo("NOMEESTAB") << "</td><td>Município: " << campo("NOMEMUNIC")
      << "</td></tr><tr><td>Competência: " << campo("COMPET") << "</td><td>Data de Emissão: "
      << campo("DATAEMISSAO") << "</td><td>Empregado: " << campo("CODIGOFUNCCONTR") << " - " << campo("NOMEFUNC")
      << "</td></tr></table>";
    Tabela(s, parcelas, t.empresa, t.contrato, kColunasParcelas, "Nenhuma parcela na competência.");
    s << "<h2>Ações Recomendadas</h2>";
    Tabela(s, acoes, t.empresa, t.contrato, kColunasAcoes, "Nenhuma ação recomendada.");
    s << "</div>";
  }
  EscreverFimHTML(s);
  return s.str();
}

}  // namespace corvane
