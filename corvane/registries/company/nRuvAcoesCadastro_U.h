#pragma once
// What the registries share: the company copies' company-code check, the
// facts of their listed lookup twins and the copy without eSocial events
// (job titles, functions, contract types and work scales per company), and
// the kind of selection a registry accepts (job titles group by selections
// of one kind, unions by another) and the competence ranges of a selection's
// members.
#include <optional>
#include <string>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

// The lookup twin of a company copy with an item of its own: first under the
// lookups, with the copy's caption, open to anyone.
constexpr fw::TnFatosClasse ConsultaListadaDaCopia(const fw::TnFatosClasse& copia) {
  return fw::ConsultaDe(copia, {.categoria = menu::kConsultas,
                            .caption = copia.caption,
                            .ordem = 1,
                            .direito = fw::TnDireitoClasse::NaoControlado});
}

inline constexpr const char* kMsgCodigoEmpresaInvalido = "Código Empresa Inválido!";
// CODIGOEMPRESA of the row between 1 and 9999, else a field error.
void ChecarCodigoEmpresa(const fw::TnClientDataSet& ds);

// A company copy without eSocial events (contract types, work scales per
// company): the selected company's rows, its code checked on save.
class TnRuvDMCopiaEmpresa : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ValidarDado() override;
};

inline constexpr const char* kMsgTipoSelecaoInvalido = "Tipo de Seleção Inválido!";
// The kind of the selection the module's CODIGOSELECAO names, through the
// field's lookup; while the field has none (or its class is not registered),
// from its table; nullopt when the selection is not found.
std::optional<int> TipoDaSelecao(fw::TnDMClientDataSet& dm);
// A selection lookup's filter narrowed to one kind: " TipoSelecao = N",
// joined by " and " to a filter already there.
void RestringirTipoSelecao(std::string& filtro, int tipo);

inline constexpr const char* kMsgRegistroDuplicidade = "Registro em duplicidade";
// A membership of a selection over a range of competences (the row's
// COMPETINICIAL and COMPETFINAL: a union's, a worker's) against the other
// rows of its owner and selection, `outras` (a condition on `tabela`, with
// its parameters): none of them has the same range, compared as dates, nor
// one that meets it, an open end meeting all. Each is a field error on
// `campo`, the repetition first.
void ChecarFaixaCompetencias(const fw::TnClientDataSet& ds, std::string_view tabela, std::string_view outras,
                             const fw::TnParametros& parametros, std::string_view campo);

}  // namespace corvane
