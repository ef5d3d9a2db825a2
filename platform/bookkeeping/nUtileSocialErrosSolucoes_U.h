#pragma once
// The keys of the help site's pages on the government's occurrences: an
// occurrence's location (or, without one, its description) turned into the
// key of the page that explains it and how to solve it.
//
//   "/eSocial/evtInfoEmpregador/infoEmpregador[1]/inclusao/infoCadastro/classTrib"
//     -> "evtInfoEmpregador.infoEmpregador.inclusao.infoCadastro.classTrib"
//   "O CNPJ informado é inválido." -> "o-cnpj-informado-e-invalido"
#include <string>
#include <string_view>

namespace bookkeeping {

class TnUtileSocialErrosSolucoes {
 public:
  static constexpr std::size_t kTamanhoMaximoChave = 120;

  // The process-wide object.
  static const TnUtileSocialErrosSolucoes& Instancia();

  // A location (an element path, "/" between the elements): its elements
  // from the event's own ("evt...") on, or all of them when none is the
  // event's, without namespace prefixes or positions, joined by ".". Any
  // other text: its letters and digits, lower case and without accents,
  // every run of anything else one "-". At most kTamanhoMaximoChave
  // characters; "" for an empty text.
  std::string MontarChaveApartirDoErro(std::string_view texto) const;
  // Whether a key has the form of those the help site knows: 1 to
  // kTamanhoMaximoChave ASCII letters, digits, "." and "-", starting and
  // ending with a letter or digit, never two separators in a row.
  bool ChaveEstaNoPadrao(std::string_view chave) const;
};

// The help site's page of a key: the site's https address + "/docs/page/chave/"
// + the key, percent-encoded; "" when the site is not an https address.
std::string EnderecoPaginaChave(std::string_view site, std::string_view chave);

}  // namespace bookkeeping
