#pragma once
// Where each element of a totaliser (return) event of the S-1.3 layout is
// kept: its header table and one table per stored group, the group's own
// numbering column and the columns that name its ancestors. The return
// processing (nControleEventoRetorno_U.h) walks a return by this table; the
// tables themselves are declared with the eSocial return modules.
#include <span>
#include <string_view>

namespace bookkeeping {

// One stored group of a return: one row per occurrence of its element.
struct TnGrupoRetorno {
  std::string_view tabela;
  // The parent group's table; empty: the return's header (the event element).
  std::string_view pai;
  // The group's element(s) under the parent's element, dotted; every step
  // may repeat ("infoPerRef.detInfoPerRef": each detInfoPerRef of each
  // infoPerRef). Empty: the parent's element itself (the header).
  std::string_view caminho;
  // The group's own number column; it counts the group's rows that share the
  // other columns of the table's key (SEQEVENTO over the return, a chain
  // number under the ancestor the key names). Empty: no number of its own
  // (at most once under its parent, or told apart by a data column: TPCR).
  std::string_view numero;
  // "COLUNA=TABELA;...": the column that holds the number of that ancestor
  // group's row; "COLUNA=TABELA.COL": the value that ancestor row stored in COL.
  std::string_view ancestrais;
  // "COLUNA=caminho;...": the data columns, read from the group element's
  // descendant at the dotted path; "^x" reads x beside the group element
  // (a child of its parent element), "@x" the element's attribute x; a
  // path ending in "|SN" keeps the layout's S/N as "1"/"0".
  std::string_view colunas;
};

// A return kind the processing can store.
struct TnEventoRetornoLeiaute {
  std::string_view tipo;      // the tot element's tipo: "S5001"
  std::string_view elemento;  // the event element under eSocial: "evtBasesTrab"
  std::string_view cabecalho;  // its header table
  std::span<const TnGrupoRetorno> grupos;  // parents before children, the header first
  // Several returns of the kind answer one event (one per worker of a
  // lawsuit): the return's Id (IDEVENTO) joins the identity of every row,
  // and a return replaces only its own earlier rows.
  bool porRetorno = false;
};

// The return kinds stored: S-5001, S-5002, S-5003, S-5011, S-5012, S-5013,
// S-5501 and S-5503.
std::span<const TnEventoRetornoLeiaute> EventosRetornoLeiaute();
// The kind of a tot's tipo ("S5001"); nullptr when it is not stored.
const TnEventoRetornoLeiaute* EventoRetornoLeiaute(std::string_view tipo);

}  // namespace bookkeeping
