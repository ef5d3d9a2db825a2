#pragma once
// The thin views over the tables the XML importer stages: for each table an
// editing module and its lookup twin that show the staged rows and hold no
// rule of their own. Each pair is one row of facts (the table, the classes'
// names and captions, the columns in their order, the key, the selection the
// opening must fill, the forms' kind and title, the columns the twin leaves
// out) and one generic class per kind, registered under every name.
//
// The columns' labels, hidden marks, value lists and lookups are the
// tables' entries (schema/staging.tbl, schema/events.tbl). A view's key is
// what the screens select and locate by; the rows are written by the
// table's own key, so that a change made through a view whose key leaves
// out a column of the table's (one row per demonstrative, per day, per
// occurrence) reaches that one row. The table's key columns the view does
// not list are read too, hidden.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

// The form a class of a view opens in.
enum class TnFormaVisao : std::uint8_t {
  Padrao,         // the framework's default form of its kind
  GradeCadastro,  // the editing grid (ntfCadGrid)
  GradeConsulta,  // the lookup grid (ntfConGrid), changes not logged
  Nenhuma,        // the form sets no kind, caption or counterpart
};

// One class of a view: its registered name (case as given), its action and
// its form's title (empty: the action's caption).
struct TnClasseVisao {
  std::string_view nome;
  fw::TnFatosClasse fatos;
  std::string_view titulo = {};
  TnFormaVisao forma = TnFormaVisao::Padrao;
};

// One staging table and its pair. An empty editing name: the editing module
// belongs elsewhere and only the twin is this list's.
struct TnVisaoImpXML {
  std::string_view tabela;
  std::string_view colunas;   // the statement's columns in order, ", "-joined; empty: the table's
  std::string_view chave;     // ";"-joined; the rows' order too
  std::string_view selecao;   // what the opening must fill, ";"-joined
  TnClasseVisao cadastro;
  TnClasseVisao consulta;
  std::string_view foraDaConsulta = {};  // the columns the twin does not select, ", "-joined
  bool consultaSemSelecao = false;       // the twin needs no selection
};

// The pairs of the staged terminations, remunerations, payments, accident
// reports and closings, in the importer's order of groups.
std::span<const TnVisaoImpXML> VisoesTabelasImpXML();
// The pairs of the staged leaves, registration alterations, examinations
// and contract histories.
std::span<const TnVisaoImpXML> VisoesEventosImpXML();
// The view a class name (any case) belongs to, and which of its classes it
// is; nullptr when none.
const TnVisaoImpXML* VisaoImpXMLDaClasse(std::string_view classe, const TnClasseVisao** qual = nullptr);

// The columns a class of the view selects, in order: its own list (the
// table's columns when it gives none) less the twin's left-out ones.
std::vector<std::string> ColunasDaVisao(const TnVisaoImpXML& visao, bool consulta);
// The columns a class of the view reads: its own and, after them, the
// table's key columns it does not list.
std::vector<std::string> ColunasLidas(const TnVisaoImpXML& visao, bool consulta);
// "SELECT T.A, T.B FROM TABELA T ORDER BY T.<view's key>" over those.
std::string SelecaoDaVisao(const TnVisaoImpXML& visao, bool consulta);

// What both classes of a view answer: the view's statement (the twin's
// without its left-out columns), its key and selection; the rows written by
// the table's key, the columns read only for that hidden.
template <class Base, bool kConsulta>
class TnClasseImpXMLVisao : public Base {
 public:
  void DataModuleCreate() override;
  std::string TextoSQL() const override { return SelecaoDaVisao(Visao(), kConsulta); }
  std::string ChavePrimaria() const override { return std::string(Visao().chave); }
  std::string PegarVerificaSelecao() const override;
  void ConfigurarCampo(fw::TnField* campo) override;
  const TnVisaoImpXML& Visao() const;
};

// The editing module of every view.
class TnRuvDMImpXMLVisao : public TnClasseImpXMLVisao<fw::TnDMClientDataSet, false> {};
// The lookup twin of every view: read only.
class TnRuvDCImpXMLVisao : public TnClasseImpXMLVisao<fw::TnDMConsulta, true> {};

}  // namespace corvane

namespace nRuvImpXMLVisoes_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvImpXMLVisoes_U
