#include "nUtileSocialErrosSolucoes_U.h"

#include <cctype>
#include <vector>

#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

bool LetraOuDigito(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The ASCII letter a Latin-1 accented letter of UTF-8 (lead byte 0xC3) stands
// for, lower case; 0 when it is none.
char SemAcento(unsigned char segundo) {
  static constexpr const char* kMapa =
      // 0x80..0x9F: ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß
      "aaaaaaaceeeeiiiidnooooo\0ouuuuy\0s"
      // 0xA0..0xBF: àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ
      "aaaaaaaceeeeiiiidnooooo\0ouuuuy\0y";
  if (segundo < 0x80 || segundo > 0xBF) return 0;
  return kMapa[segundo - 0x80];
}

std::string Limitar(std::string chave) {
  if (chave.size() > TnUtileSocialErrosSolucoes::kTamanhoMaximoChave)
    chave.resize(TnUtileSocialErrosSolucoes::kTamanhoMaximoChave);
  while (!chave.empty() && !LetraOuDigito(chave.back())) chave.pop_back();
  return chave;
}

// One element of a path: without its namespace prefix ("ns:") and its
// position ("[1]"), letters, digits and "_" only.
std::string NomeElemento(std::string_view parte) {
  if (const auto dois = parte.rfind(':'); dois != std::string_view::npos) parte.remove_prefix(dois + 1);
  if (const auto colchete = parte.find('['); colchete != std::string_view::npos) parte = parte.substr(0, colchete);
  std::string nome;
  for (char c : parte)
    if (LetraOuDigito(c)) nome += c;
  return nome;
}

std::string ChaveDoCaminho(std::string_view caminho) {
  std::vector<std::string> elementos;
  for (const std::string& parte : SepararLista(caminho, '/'))
    if (std::string nome = NomeElemento(parte); !nome.empty()) elementos.push_back(std::move(nome));
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < elementos.size(); ++i)
    if (elementos[i].size() > 3 && elementos[i].compare(0, 3, "evt") == 0) {
      inicio = i;
      break;
    }
  std::string chave;
  for (std::size_t i = inicio; i < elementos.size(); ++i) chave += (chave.empty() ? "" : ".") + elementos[i];
  return Limitar(std::move(chave));
}

std::string ChaveDoTexto(std::string_view texto) {
  std::string chave;
  bool separar = false;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    char letra = 0;
    if (c < 0x80 && LetraOuDigito(static_cast<char>(c))) {
      letra = static_cast<char>(std::tolower(c));
    } else if (c == 0xC3 && i + 1 < texto.size()) {
      letra = SemAcento(static_cast<unsigned char>(texto[++i]));
    } else if (c >= 0xC0) {
      while (i + 1 < texto.size() && (static_cast<unsigned char>(texto[i + 1]) & 0xC0) == 0x80) ++i;
    }
    if (!letra) {
      separar = !chave.empty();
      continue;
    }
    if (separar) chave += '-';
    separar = false;
    chave += letra;
  }
  return Limitar(std::move(chave));
}

}  // namespace

const TnUtileSocialErrosSolucoes& TnUtileSocialErrosSolucoes::Instancia() {
  static const TnUtileSocialErrosSolucoes instancia;
  return instancia;
}

std::string TnUtileSocialErrosSolucoes::MontarChaveApartirDoErro(std::string_view texto) const {
  texto = ApararEspacos(texto);
  if (texto.empty()) return {};
  const bool caminho = texto.find('/') != std::string_view::npos && texto.find(' ') == std::string_view::npos;
  return caminho ? ChaveDoCaminho(texto) : ChaveDoTexto(texto);
}

bool TnUtileSocialErrosSolucoes::ChaveEstaNoPadrao(std::string_view chave) const {
  if (chave.empty() || chave.size() > kTamanhoMaximoChave) return false;
  if (!LetraOuDigito(chave.front()) || !LetraOuDigito(chave.back())) return false;
  bool separador = false;
  for (char c : chave) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    if (LetraOuDigito(c)) {
      separador = false;
      continue;
    }
    if ((c != '.' && c != '-') || separador) return false;
    separador = true;
  }
  return true;
}

std::string EnderecoPaginaChave(std::string_view site, std::string_view chave) {
  site = ApararEspacos(site);
  if (!ComecaSemCaixa(site, "https://") || site.size() <= 8) return {};
  while (!site.empty() && site.back() == '/') site.remove_suffix(1);
  static constexpr const char* kHex = "0123456789ABCDEF";
  std::string endereco = std::string(site) + "/docs/page/chave/";
  for (char c : chave) {
    const auto u = static_cast<unsigned char>(c);
    if (LetraOuDigito(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      endereco += c;
    } else {
      endereco += '%';
      endereco += kHex[u >> 4];
      endereco += kHex[u & 0xF];
    }
  }
  return endereco;
}

}  // namespace bookkeeping
