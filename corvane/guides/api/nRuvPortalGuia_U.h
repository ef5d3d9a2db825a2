#pragma once
// What the guide requests send of the document portal's first generation:
// the portal's token of user 0 (deciphered by the local vault), its address
// (OPCAOSISTEMA.VANTAURL) and the saved search of a GUID (PESQUISA: its code,
// 0 without one, and its name, the document's title). The token is never
// logged.
#include <string>
#include <string_view>

namespace corvane {

struct TnDadosPortalGuia {
  std::string token;
  std::string url;
  int codigoPesquisa = 0;
  std::string titulo;
};

TnDadosPortalGuia DadosPortalGuia(std::string_view guidPesquisa);
// EXPRESSAO of the saved search's value row DESCRICAO; empty without one.
std::string ValorDocumentoPesquisaGuia(int codigoPesquisa, std::string_view descricao);

}  // namespace corvane
