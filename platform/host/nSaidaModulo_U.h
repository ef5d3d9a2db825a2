#pragma once
// What the module commands print of a registry (show, insert, update,
// action, run): its rows as an aligned table, as CSV or as JSON, what the
// form shows beside the row, and what a screen asked its face to open.
// Reads the registry's dataset, field definitions and form extras; writes
// to the stream it is given.
#include <ostream>
#include <string>
#include <vector>

#include "platform/framework/dictionary/nEntradaDicionario_U.h"

namespace fw {
class TnDM;
class TnDMClientDataSet;
class TnField;
struct TnTextoRotulo;
}  // namespace fw

namespace host {

inline constexpr const char* kPrefixoEntradaLivre = "Entrada ";
inline constexpr const char* kEntradaDesabilitada = " (desabilitada)";
inline constexpr const char* kPrefixoBotaoAlternavel = "Botão ";
inline constexpr const char* kBotaoPressionado = "pressionado";
inline constexpr const char* kBotaoSolto = "não pressionado";

// A cell of a table on one line: line breaks and tabs as spaces.
std::string UmaLinha(std::string texto);

// The visible fields in the dataset's order, the pinned ones first (as the
// form keeps them on top).
std::vector<const fw::TnField*> CamposVisiveis(fw::TnDMClientDataSet& dm);

// The captioned groups of the fields (TnFieldDefinicao::Grupo), in the
// fields' order: each run of fields of one group, by name.
struct TnGrupoMostrado {
  fw::TnGrupoCampo grupo;
  std::vector<std::string> campos;
};
std::vector<TnGrupoMostrado> GruposMostrados(fw::TnDMClientDataSet& dm, const std::vector<const fw::TnField*>& campos);
// A group's heading: "== Dados do Processo ==" for a box, "-- Filtros --"
// for a separator.
std::string TituloGrupoCampo(const fw::TnGrupoCampo& grupo);

// Rows of cells in columns as wide as their widest cell.
void EscreverAlinhadas(const std::vector<std::vector<std::string>>& linhas, std::ostream& saida);

// ---------------------------------------------------------------- show's formats

// The rows as a table headed by the field names, a lookup's description
// after its code in a column named after the lookup's result fields, then
// "N registros"; above it, one line per group of the form: its heading and
// its fields ("== Dados do Processo == PROCESSO, PROCESSOANO, VARAJCJ").
void EscreverTabela(fw::TnDMClientDataSet& dm, std::ostream& saida);
// The rows as CSV, written as the grid's export writes it (UTF-8 with BOM,
// ';', CRLF: nExportacaoGrade_U.h): the field names as the header row, the
// values as stored.
void EscreverCSV(fw::TnDMClientDataSet& dm, std::ostream& saida);
// The rows as a JSON list of {NAME: value}, values as the web API gives them.
void EscreverJSON(fw::TnDMClientDataSet& dm, std::ostream& saida);

// A detail's totals cards (TnTotalizadoresCloud), once for each master row
// the shown rows belong to: "Totais (CODIGOEMPRESA=1 ...): Qtde Passes 44 · Valor Passes 198,00".
void EscreverTotaisDetalhe(fw::TnDMClientDataSet& dm, std::ostream& saida);

// ---------------------------------------------------------------- beside the row

// The form's status labels, one a line: "[CAMPO] texto", then "(verde)" or
// "(vermelho)" for a coloured one.
void EscreverRotulos(const std::vector<fw::TnTextoRotulo>& rotulos, std::ostream& saida);

// The screen's alerts and cards, one a line (nCartoes_U.h).
void EscreverCartoes(const void* tela, std::ostream& saida);

// The row being typed, one "NAME: text" line per shown field that holds a
// value (pinned ones first), as its form shows it, a group's heading above
// the first of its fields, then the form's free inputs that hold one.
void EscreverLinhaEmEdicao(fw::TnDMClientDataSet& dm, std::ostream& saida);

// What the form shows beside the row (nExtrasFormulario_U.h, nRotuloStatus_U.h),
// after the row in show and action: the status texts ("[CAMPO] texto", a
// colour other than black in brackets after it), the free inputs, the lists
// that hold rows ("== legenda ==" and their table) and the check-style buttons
// ("Botão legenda: pressionado").
void EscreverExtrasFormulario(fw::TnDMClientDataSet& dm, std::ostream& saida);

// What the screen asked its face to open, taken: a process ("Processo: ..."
// and the run that opens it, parameters typed), a registration ("Cadastro:
// ..." and the show on its record) and a help page ("Endereço: ...").
void EscreverPedidosAbertura(fw::TnDM& tela, std::ostream& saida);
// The registration a screen asked to open, as EscreverPedidosAbertura writes it.
void EscreverPedidoCadastro(fw::TnDM& tela, std::ostream& saida);

}  // namespace host
