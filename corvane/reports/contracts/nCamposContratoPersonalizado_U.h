#pragma once
// The merge fields of a custom contract page: the tree of fields the editor
// offers, each a menu entry whose caption leads with the token it inserts
// ("@var(RuvEmp;122) - Código Empresa"). The token is the caption up to its
// first "-", trimmed, every "&" removed; the page-break entry, whose caption
// has no "-", inserts its whole caption. The printed contract resolves the
// tokens: "@var(RuvEmp;n)" the worker's, company's and establishment's
// fields by number, "@var(PegarValorParam;p)" a report parameter (the
// witnesses), "@var(ruvVPegarHistoricoDependentes;n)" and
// "@var(ruvVPegarHistoricoAnotacoes;n)" the children's and the record
// card's notes, "{Quebra Pagina}" a new page.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/modules/nEditorTexto_U.h"

namespace corvane {

enum class TnOrigemCampoContrato { RuvEmp, Parametro, Dependentes, Anotacoes, QuebraPagina };

struct TnCampoContrato {
  const char* grupo;  // the menu path, levels split by "\"; empty: the top level
  TnOrigemCampoContrato origem;
  const char* chave;  // the field number or the parameter's name
  const char* legenda;
};

inline constexpr const char* kQuebraPagina = "{Quebra Pagina}";

// The whole tree, in menu order (216 entries).
std::span<const TnCampoContrato> CamposContratoPersonalizado();
// The entry's menu caption.
std::string LegendaCampoContrato(const TnCampoContrato& campo);
// What a caption inserts; empty: nothing.
std::string TokenDaLegenda(std::string_view legenda);
// Whether the "Formulas" button's menu offers the entry: not the worker's
// code (1), the voter's card and schooling (219 to 222), the social name
// (236), the eSocial workday and registration (237 to 240), the children's
// and notes' histories, nor the page break.
bool CampoNoMenuFormulas(const TnCampoContrato& campo);
// The tree as the insertion menus' groups (one per menu path), the whole of
// it or the button's.
std::vector<fw::TnGrupoInsercao> GruposCamposContrato(bool soMenuFormulas);

}  // namespace corvane
