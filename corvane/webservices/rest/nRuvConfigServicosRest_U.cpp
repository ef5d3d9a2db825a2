#include "nRuvConfigServicosRest_U.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

std::string LerConfigRestBruta(const char* nome) {
  const char* v = std::getenv(nome);
  return v ? std::string(v) : std::string();
}

std::string LerConfigRest(const char* nome) { return std::string(ApararEspacos(LerConfigRestBruta(nome))); }

bool LerChaveLigadaRest(const char* nome) {
  const std::string v = EmMinusculas(LerConfigRest(nome));
  return v == "1" || v == "true" || v == "sim" || v == "s";
}

std::string LerSegredoRest(const char* nome) {
  const std::string guardado = LerConfigRest(nome);
  if (guardado.empty()) return guardado;
  try {
    return bookkeeping::TnCofreLocal::DecifrarGuardado(guardado, nome);
  } catch (const bookkeeping::ECofreLocal&) {
    throw EnConfigServicoRest(std::string("A chave cifrada de ") + nome + " não se decifra nesta instalação.");
  }
}

std::string LerAutoridadesRest(const char* nome) {
  const std::string arquivo = LerConfigRest(nome);
  if (arquivo.empty()) return {};
  std::ifstream in(arquivo, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  if (!in && !in.eof())
    throw EnConfigServicoRest(std::string("Não foi possível ler o arquivo de autoridades de ") + nome + ".");
  if (s.str().empty())
    throw EnConfigServicoRest(std::string("O arquivo de autoridades de ") + nome + " está vazio ou não existe.");
  return s.str();
}

void RecusarSemEnderecoRest(std::string_view servico, const char* nome) {
  throw EnConfigServicoRest("Endereço do serviço " + std::string(servico) + " não configurado (" + nome + ").");
}

std::string EnderecoBaseComHomologacaoRest(std::string_view servico, const char* base, const char* chaveHomologacao,
                                           const char* homologacao) {
  if (LerChaveLigadaRest(chaveHomologacao)) {
    std::string endereco = LerConfigRestBruta(homologacao);
    if (ApararEspacos(endereco).empty()) throw EnConfigServicoRest(kMsgUrlApiNaoEncontrada);
    return endereco;
  }
  std::string endereco = LerConfigRest(base);
  if (endereco.empty()) RecusarSemEnderecoRest(servico, base);
  return endereco;
}

std::string ExigirInscricaoClienteRest() {
  std::string inscricao = TnDMPersonalizacao::GetPersoIncrFed();
  if (inscricao.empty())
    throw EnConfigServicoRest(std::string("Inscrição federal da instalação não configurada (") +
                              kConfigInscricaoCliente + ").");
  return inscricao;
}

}  // namespace corvane
