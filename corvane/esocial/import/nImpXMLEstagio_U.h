#pragma once
// The flat staged copies of imported events that the payroll's screens read
// (the worker's and the dependants' registration alterations, the contractual
// alterations, the examinations): each table takes, per event or per
// occurrence of a repeated group, the columns its list names from their
// places in the event. Every row carries the company and the event's Id, so
// that what a rectified or excluded event staged goes with it.
//
// Status columns: 0 when the row carries what the status is about (staged,
// not yet written to the payroll), null when the event does not carry it.
#include <string_view>
#include <vector>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

struct TnEventoImportado;

// One column of a staged row: the dotted path of its field under the event
// element or, with a leading "@", under the row's occurrence of the repeated
// group (or the nearest group around it that holds the field); a mask, when given, lays the digits out ("99.999.999/9999-99").
// semValor: what a key column takes when the event leaves its optional field
// out (in the layout's form, "1900-01-01" for a date).
struct TnCampoEstagio {
  const char* coluna;
  const char* caminho;
  const char* mascara = nullptr;
  const char* semValor = nullptr;
};

// A status column and the columns whose values it is about (none: always).
struct TnStatusEstagio {
  const char* coluna;
  std::vector<const char*> sobre;
};

struct TnEstagioDef {
  const char* numero;  // the event's number ("2205")
  const char* tabela;
  const char* grupo;   // dotted path of the repeated group, any element of it may repeat; one row
                       // per occurrence; null: one row per event
  std::vector<TnCampoEstagio> campos;
  std::vector<TnStatusEstagio> status;
};

// Every staged table, in the order an event's rows are written.
const std::vector<TnEstagioDef>& EstagiosImpXML();

// The staged tables of the event's number.
std::vector<const TnEstagioDef*> EstagiosDoEvento(std::string_view numero);

// Writes the event's staged rows. What another event staged under the same
// key (for a repeated group, the part of the key the event gives: the worker
// and the date) is replaced: the later alteration of that date wins. SEQ,
// where it is the table's key, takes the company's next number.
void GravarEstagio(fw::TnDMConexao& conexao, const TnEventoImportado& evento);

}  // namespace corvane
