/*
 * Gathers what a guide request needs from the portal through single-field lookups: the token, the
 * address and a saved search found by its GUID. The search's code then serves as the key for
 * reading its value rows in a second call.
 */
#include "nRuvPortalGuia_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValor_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane {

using namespace fw;

namespace {
// Turns a null field into empty text, so callers need no null test.
std::string TextoOuVazioPortalGuia(const TnValor& v) { return v.EhNulo() ? std::string() : v.ComoString(); }
}  // namespace

TnDadosPortalGuia DadosPortalGuia(std::string_view guidPesquisa) {
  TnDadosPortalGuia d;
  d.token = payroll::TokenVanta();
  d.url = TextoOuVazioPortalGuia(PegarValorCampo("OPCAOSISTEMA", "VANTAURL"));
  // Bound once and used for both the code and the name, so the two describe the same search.
  const TnParametros guid{{"GUID", std::string(guidPesquisa)}};
  const TnValor codigo = PegarValorCampo("PESQUISA", "CODIGOPESQUISA", "GUID = :GUID", guid);
  // A null code becomes 0, which callers can tell from a found search.
  d.codigoPesquisa = codigo.EhNulo() ? 0 : static_cast<int>(codigo.ComoInteger());
  d.titulo = TextoOuVazioPortalGuia(PegarValorCampo("PESQUISA", "NOME", "GUID = :GUID", guid));
  return d;
}

std::string ValorDocumentoPesquisaGuia(int codigoPesquisa, std::string_view descricao) {
  return TextoOuVazioPortalGuia(PegarValorCampo("PESQUISADOCUMENTOVALOR", "EXPRESSAO",
                                                "CODIGOPESQUISA = :CODIGOPESQUISA AND DESCRICAO = :DESCRICAO",
                                                {{"CODIGOPESQUISA", codigoPesquisa},
                                                 {"DESCRICAO", std::string(descricao)}}));
}

}  // namespace corvane
