#include "nCamposTabela_U.h"

#include <algorithm>
#include <vector>

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

std::string VerificarExisteCamposNaTabela(std::string_view tabela, std::string_view campos) {
  const auto dicionario = TnDicionario::Instancia();
  const TnTabelaDef* def = dicionario->Tabela(ApararEspacos(tabela));
  if (!def) return {};
  std::vector<std::string> achados;
  for (const std::string& campo : SepararLista(std::string(campos))) {
    const TnColunaDef* coluna = def->Coluna(ApararEspacos(campo));
    if (!coluna || std::find(achados.begin(), achados.end(), coluna->nome) != achados.end()) continue;
    achados.push_back(coluna->nome);
  }
  std::string resposta;
  for (const std::string& c : achados) resposta += (resposta.empty() ? "" : ";") + c;
  return resposta;
}

}  // namespace payroll
