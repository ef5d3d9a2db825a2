#pragma once
// The XML event tables of an imported event. Each group of the event whose
// name, with "XML" and the event's number before it, names a table
// (infoContrato of S-2200: XML2200INFOCONTRATO) is one row of that table; the
// event element itself is the row of the event's table; a group without a
// table of its own gives its fields to the table of the group around it.
// A field goes into the column of its name (upper case) and takes the
// column's type: dates "yyyy-mm-dd", months "yyyy-mm" as their first day,
// texts cut to the column. A group that may occur many times numbers its rows
// in SEQ. Every row carries the company and the event's Id; the event's row
// also the receipts, the layout version, the run and its processing time.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bookkeeping/nESocialXmlRetorno_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnDMConexao;
struct TnColunaDef;
struct TnTabelaDef;
}  // namespace fw

namespace corvane {

// One event read from a file, ready to be written.
struct TnEventoImportado {
  int codigoEmpresa = 0;
  std::string codigo;        // "S-2200"
  std::string id;            // the event element's Id
  bookkeeping::TnNoXmlRetorno evento; // the event element (evtAdmissao)
  std::string nrRecibo;      // the receipt of its processing, when the file brought it
  int seqImportacao = 0;
  fw::TnDataHora processamento;

  // The number of the event's code ("2200").
  std::string Numero() const;
  // The text at a dotted path of child names under the event ("ideEvento.indRetif").
  std::string Valor(std::string_view caminho) const;
};

// The element at a dotted path of child names under the node ("ideEvento.indRetif")
// and its text; an empty path is the node itself, a missing element an empty text.
bookkeeping::TnNoXmlRetorno NoNoCaminho(bookkeeping::TnNoXmlRetorno no, std::string_view caminho);
std::string ValorNoCaminho(const bookkeeping::TnNoXmlRetorno& no, std::string_view caminho);

// The layout's text as a value of the column's type; null when empty. A text
// that the type cannot hold is an error naming the field.
fw::TnValor ValorDaColuna(const fw::TnColunaDef& coluna, const std::string& texto);

// One row of the table; the columns are the dictionary's, the values bound.
void InserirValores(fw::TnDMConexao& conexao, std::string_view tabela,
                    const std::map<std::string, fw::TnValor>& valores);

// The row of an event into the table; a required column without a value is
// an error naming the event and the column.
void InserirLinhaDoEvento(fw::TnDMConexao& conexao, const fw::TnTabelaDef& tabela,
                          const std::map<std::string, fw::TnValor>& valores, std::string_view codigo);

// The company's next number in the table's SEQ (1 for its first row), of the
// column's type.
fw::TnValor ProximoSeqDaEmpresa(fw::TnDMConexao& conexao, const fw::TnTabelaDef& tabela, int codigoEmpresa);

// The XML tables of the event's number (XML2200...), the event's own first;
// an event staged whole into one table (S-2230) has that one.
std::vector<std::string> TabelasXMLProprias(std::string_view numero);

// The tables that hold the event's number: its XML tables or, for an event
// kept only in staged tables (S-2220, S-2299, S-1200 ...), those, the one
// that names the event first.
std::vector<std::string> TabelasXMLDoEvento(std::string_view numero);

// Whether the company already holds the event (its Id) in its event table, or
// a later event replaced it.
bool EventoJaImportado(fw::TnDMConexao& conexao, const TnEventoImportado& evento);

// Writes the rows; the event's number must have its tables.
void GravarTabelasXML(fw::TnDMConexao& conexao, const TnEventoImportado& evento);

// Deletes every row the event of that Id left in the number's tables and in
// the import tables that carry IDEVENTO, and keeps the Id as replaced by the
// substitute (its file read again imports nothing).
void ExcluirEventoImportado(fw::TnDMConexao& conexao, int codigoEmpresa, std::string_view numero,
                            std::string_view idEvento, std::string_view substituto);

// The first value the event left in a column of that name of its tables; null when none.
fw::TnValor ValorGravado(fw::TnDMConexao& conexao, int codigoEmpresa, std::string_view numero,
                         std::string_view idEvento, std::string_view coluna);

// The Id of the company's event of that number whose processing receipt is the
// one given; empty when none was imported.
std::string IdEventoDoRecibo(fw::TnDMConexao& conexao, int codigoEmpresa, std::string_view numero,
                             std::string_view nrRecibo);

}  // namespace corvane
