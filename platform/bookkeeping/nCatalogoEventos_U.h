#pragma once
// The eSocial (S-1000 .. S-3500) and EFD-Reinf (R-1000 .. R-9015) events the
// layer knows: for each, the registry tables whose rows it reports, the
// fields of those tables whose change makes a new event worth sending
// (GetCamposVerificaAlteracao), the events that must reach the government
// before it, and the key table (ESOCIALDADOS...) that ties a transaction
// to the business key of what it reports. The facts are constant; a later
// subsystem reads them, never changes them.
#include <string>
#include <string_view>
#include <vector>

namespace bookkeeping {

// Stored value of ESOCIALTRANSACAO.ESCRITURACAO.
enum class TnEscrituracao : int { eSocial = 1, EFDReinf = 2, Domestico = 3 };

enum class TnTipoEvento { Tabela, Periodico, NaoPeriodico, Exclusao, Totalizador };

struct TnCampoVerificado {
  std::string_view tabela;
  std::string_view campo;
};

struct TnEventoCatalogo {
  std::string_view codigo;      // "S-1010"
  std::string_view descricao;   // the layout's own title
  TnEscrituracao escrituracao;
  TnTipoEvento tipo;
  std::string_view raizXML;     // the event element of the layout ("evtTabRubrica")
  std::vector<std::string_view> tabelas;      // registry tables whose rows it reports
  // Operations it records from those tables; empty: any. A table of two
  // events (FUNCCONTRATO: S-2200 admits, S-2206 alters) picks by these.
  std::vector<int> operacoes;
  std::string_view tabelaDados;               // key table; empty: the generic ESOCIALDADOS
  std::vector<std::string_view> camposChave;  // business key, in the key table's order
  std::vector<std::string_view> predecessores;
  std::vector<TnCampoVerificado> camposVerificaAlteracao;
  std::string_view nota;  // what the facts leave open, when something does

  const std::vector<TnCampoVerificado>& GetCamposVerificaAlteracao() const { return camposVerificaAlteracao; }
  bool EhEventoTabela() const { return tipo == TnTipoEvento::Tabela; }
  bool Vigia(std::string_view tabela, std::string_view campo) const;
};

// Every event, by code.
const std::vector<TnEventoCatalogo>& CatalogoEventos();
// nullptr when the code is unknown.
const TnEventoCatalogo* PegarEventoCatalogo(std::string_view codigo);
// Throws std::invalid_argument "Evento X desconhecido".
const TnEventoCatalogo& EventoCatalogo(std::string_view codigo);
// The events that report rows of the table, in code order.
std::vector<const TnEventoCatalogo*> PegarEventosPorTabela(std::string_view tabela);
// The event an operation on the table records: one listing the operation,
// else one taking any; nullptr when none reports the table.
const TnEventoCatalogo* PegarEventoDaOperacao(std::string_view tabela, int operacao);

// The codes of lot rows (EVENTO of an OPERACAO 6 row).
inline constexpr std::string_view kEventoLoteESocial = "ENVIOLOTEEVENTOS";
inline constexpr std::string_view kEventoLoteReinf = "ENVIOLOTEEVENTOSEFDREINF";
bool EhEventoLote(std::string_view evento);

// "S-1000;S-1005": the form the transmission's interval filters read.
std::string ConverterListaEmStr(const std::vector<std::string_view>& codigos);

}  // namespace bookkeeping
