#pragma once
// Selections (SELECAO): named sets of members of one kind (workers,
// companies, unions, job titles, organisation-chart units, other companies,
// schedules) that pay items are restricted to (EVENTOSELECAO). The member
// tables belong to the registries of each kind; this unit keeps the
// statements that find a selection's members of a kind, the selection
// lookups (every kind, and the company selections alone), and the field
// expression PEGATIPOSELECAO (the kind of a selection).
//
// A selection's kind changes only while no member of its former kind and no
// pay item refers to it; it is not deleted while a pay item refers to it.
#include <optional>
#include <string>

#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// The named statements of the members of a selection of each kind, run with
// :CODIGOSELECAO; a row means some member refers to the selection.
inline constexpr const char* kSQLFuncSelecao01 = "FuncSelecao01";
inline constexpr const char* kSQLEmpresaSelecao01 = "EmpresaSelecao01";
inline constexpr const char* kSQLSindSelecao01 = "SindSelecao01";
inline constexpr const char* kSQLCargo01 = "Cargo01";
inline constexpr const char* kSQLOrganogramaSelecao01 = "OrganogramaSelecao01";
inline constexpr const char* kSQLOutraEmpresaSelecao01 = "OutraEmpresaSelecao01";
inline constexpr const char* kSQLEscalaSelecao01 = "EscalaSelecao01";
// The pay items' selections: CODIGOEVENTO and TIPOSELECAO of every row of
// EVENTOSELECAO, without parameters.
inline constexpr const char* kSQLEventoSelecao01 = "EventoSelecao01";

// The name of the member statement of a kind; empty for no kind.
std::string SQLMembrosSelecao(TnTipoSelecao tipo);

// The name of the field-expression function that answers a selection's kind.
inline constexpr const char* kFuncaoPegaTipoSelecao = "PEGATIPOSELECAO";
// The kind stored for a selection; nullopt when it does not exist.
std::optional<int> PegarTipoSelecao(int codigoSelecao);

inline constexpr const char* kMsgEventosUtilizamSelecao =
    "Existem Evento(s) que Utilizam esta Seleção, favor Verificar!";
inline constexpr const char* kMsgMembrosUtilizamSelecao = "Existem %0:s que Utilizam esta Seleção, favor Verificar!";
// kMsgMembrosUtilizamSelecao with the label of the kind in place of "%0:s"
// ("Funcionário(s)").
std::string MensagemMembrosUtilizamSelecao(TnTipoSelecao tipo);

// Whether some pay item considers the selection (a row of EVENTOSELECAO).
bool SelecaoUsadaNoEvento(int codigoSelecao);

class TnRuvDMSelecao : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  bool SelecaoUsadaNoEvento(int ACodigoSelecao) const { return corvane::SelecaoUsadaNoEvento(ACodigoSelecao); }

 private:
  void ChecarMembrosDoTipoAnterior();
};

class TnRuvDCSelecao : public fw::TnDMConsulta {};

// The company selections (kind 2) alone: the lookup of a company's
// membership.
class TnRuvDCSelecaoEmpresa : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMSelecao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSelecao_U
