#pragma once
// The eSocial event key tables (ESOCIALDADOS + event code): for each event
// kind an editing module and its lookup twin over the table that ties a
// transaction of ESOCIALTRANSACAO to the business key of the entity it
// reports. The modules hold no rule of their own: each pair is one row of
// facts (table, the two classes' names, captions, key handling, selection)
// and one generic class per kind, registered under every name of the table.
// The columns' lookups, hints and flags are the table's entries
// (schema/keytables.tbl); the key is the table's.
#include <span>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

// What the form of one class of a pair shows.
struct TnFormularioChaveESocial {
  std::string_view caption;  // empty: the framework's default
  std::string_view par;      // the counterpart it names (search list / editing module); empty: none
  bool gradeEdicao = false;  // opens in the editing grid
};

// One class of a pair: its registered name (case as given), its main action
// and its form.
struct TnClasseChaveESocial {
  std::string_view nome;
  fw::TnFatosClasse fatos;
  TnFormularioChaveESocial formulario;
  bool chaveFixa = false;  // a saved row's key may not change
};

// One event's key table and its pair.
struct TnTabelaChaveESocial {
  std::string_view evento;  // "S-1010"
  std::string_view tabela;
  std::string_view verificaSelecao;  // the selection both classes need; empty: none
  TnClasseChaveESocial cadastro;
  TnClasseChaveESocial consulta;
};

// Every event's key table with modules, S-1000 to S-3500.
std::span<const TnTabelaChaveESocial> TabelasChaveESocial();
// The table entry a class name (any case) belongs to, and which of its two
// classes it is; nullptr when none.
const TnTabelaChaveESocial* TabelaChaveDaClasse(std::string_view classe, const TnClasseChaveESocial** qual = nullptr);

// The editing module of every key table (and of the twins that answer as one).
class TnRuvDMeSocialDados : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override;
  std::string TextoSQL() const override;
  void ConfigurarTabela() override;
  // The facts of the class this instance was created as.
  const TnTabelaChaveESocial& Tabela() const;
  const TnClasseChaveESocial& Classe() const;
};

// The lookup twin of every key table: read only, in the lookup grid.
class TnRuvDCeSocialDados : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
  std::string TextoSQL() const override;
};

}  // namespace corvane

namespace nRuvDMeSocialDados_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialDados_U
