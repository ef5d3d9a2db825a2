#include "nPersonalizacao_U.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

std::string TnDMPersonalizacao::GetPersoCodigo() {
  const char* valor = std::getenv("TAVIREL_CODIGO_CLIENTE");
  std::string_view codigo = valor ? valor : "";
  if (codigo.empty()) return "0";
  for (char c : codigo)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') {
      Logar(TnNivelLog::Aviso, "TnDMPersonalizacao", "TAVIREL_CODIGO_CLIENTE inválido; usado 0");
      return "0";
    }
  return std::string(codigo.substr(0, 40));
}

std::string TnDMPersonalizacao::GetPersoIncrFed() {
  const char* valor = std::getenv("TAVIREL_INSCRICAO_CLIENTE");
  return std::string(ApararEspacos(valor ? valor : ""));
}

bool TnDMPersonalizacao::GetPersoOpcao(int posicao) {
  const char* valor = std::getenv("TAVIREL_OPCOES_CLIENTE");
  const std::string_view opcoes = valor ? valor : "";
  return posicao >= 1 && static_cast<std::size_t>(posicao) <= opcoes.size() && opcoes[posicao - 1] == '1';
}

}  // namespace fw
