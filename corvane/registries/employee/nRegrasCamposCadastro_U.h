#pragma once
// Field rules the employee screens share: the person registry, the contract
// registry and the complete registration switch the same fields on the same
// values. Each takes the module whose row it configures; the caller decides
// when a rule runs (a row must be current).
#include <span>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

// The simplified eSocial layout went into production on this date: a
// foreigner admitted since then must give the residence term.
fw::TnData InicioProducaoSimplificado();

// The seven deficiency flags ("1" marked).
inline constexpr const char* kCamposDeficiencia[] = {"DEFFISICA",      "DEFVISUAL",      "DEFAUDITIVA", "DEFMENTAL",
                                                     "DEFINTELECTUAL", "DEFREABILITADO", "DEFCOTA"};
bool EhCampoDeficiencia(std::string_view campo);
bool TemDeficiencia(const fw::TnClientDataSet& ds);
// The PPP mark of the flags: 3 none, 1 rehabilitated, 2 any other deficiency.
int MarcaDeficienciaPPP(const fw::TnClientDataSet& ds);
// DEFOBS opens while a deficiency is marked; with `remarcar`, and while the
// row is edited, BRPDHPPP follows the flags. A change of another field
// leaves both alone.
void ConfigurarDeficiencias(fw::TnDMClientDataSet& dm, const fw::TnField* campo, bool remarcar);
// BRPDHPPP opens where the active company sends the PPP events.
void HabilitarBRPDHPPPPelaConfiguracao(fw::TnDMClientDataSet& dm);

// The military certificate is asked of men (SEXO 1).
void HabilitarReservista(fw::TnDMClientDataSet& dm);
// The council's registration, date and validity open once a council is chosen.
void HabilitarRegistroConselho(fw::TnDMClientDataSet& dm);

// All or none: once one member of the group is given, every member is
// required. Runs for the whole row (campo null) or a member's change.
void ExigirGrupoDocumentos(fw::TnDMClientDataSet& dm, std::span<const char* const> grupo, const fw::TnField* campo);
// The identity documents given together: RG (and its state with its
// issuer), CNH, council, RIC and, with `exigirRNE`, the foreigner's RNE; on
// the simplified layout none of them is required.
void ExigirDocumentosPessoais(fw::TnDMClientDataSet& dm, const fw::TnField* campo, bool simplificado, bool exigirRNE);

// The foreigner's family ties, visa and arrival, required outside the
// simplified layout (the arrival not for a visa 6, residence abroad).
void ExigirDadosEstrangeiro(fw::TnDMClientDataSet& dm, bool estrangeiro, bool simplificado);
// The naturalisation fields of NACIONALIDADE 20, and the country of origin
// of a Brazilian born abroad (15).
void ConfigurarNaturalizacao(fw::TnDMClientDataSet& dm, int nacionalidade);

// MATRICULAESOCIAL stays open while the government has not received the
// contract's admission (always on a new row).
void HabilitarMatriculaESocial(fw::TnDMClientDataSet& dm);

// A value is given: not null, and a text not blank.
bool CampoPreenchido(const fw::TnField& campo);
// The field's value as an integer; 0 when null or not a number.
int InteiroDoCampo(const fw::TnField& campo);
// A column (a name from code) of the union's convention in force: the
// SINDCONVENCAO row of the union with the latest start; 0 for union 0,
// no row or no value.
int ValorConvencaoSindicato(int codigoSind, std::string_view coluna);
// The field's text without blanks at either end; empty when null.
std::string TextoAparadoDoCampo(const fw::TnField& campo);

}  // namespace corvane
