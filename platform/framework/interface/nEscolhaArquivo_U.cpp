#include "nEscolhaArquivo_U.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "nInterlocutor_U.h"
#include "nPerguntaDigitada_U.h"

namespace fw {

namespace {

std::string LerArquivo(const std::string& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo || std::filesystem::is_directory(caminho))
    throw std::runtime_error("Não foi possível ler o arquivo " + caminho + ".");
  return std::string(std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<TnArquivoEscolhido> nEscolherArquivo(const std::string& titulo, const std::string& filtro) {
  if (auto* escolha = dynamic_cast<ITnEscolhaArquivo*>(InterlocutorAtual()))
    return escolha->EscolherArquivo({titulo, filtro});
  // Asked for the path; a blank answer is a cancelled choice.
  const std::optional<std::string> caminho = nPerguntarTexto(titulo);
  if (!caminho || caminho->find_first_not_of(" \t") == std::string::npos) return std::nullopt;
  return TnArquivoEscolhido{std::filesystem::path(*caminho).filename().string(), LerArquivo(*caminho)};
}

}  // namespace fw
