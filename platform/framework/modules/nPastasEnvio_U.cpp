#include "nPastasEnvio_U.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTamanhoMaximoNomeEnviado = 200;

TnListaRegistrada<TnPastaEnvio>& Pastas() {
  static TnListaRegistrada<TnPastaEnvio> lista;
  return lista;
}

std::string EmMB(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMB = 1024 * 1024;
  return bytes % kMB == 0 ? std::to_string(bytes / kMB) + " MB" : std::to_string(bytes) + " bytes";
}

bool TemExtensao(const TnPastaEnvio& pasta, std::string_view nome) {
  return std::any_of(pasta.extensoes.begin(), pasta.extensoes.end(), [&](const std::string& extensao) {
    return nome.size() > extensao.size() && IguaisSemCaixa(nome.substr(nome.size() - extensao.size()), extensao);
  });
}

std::string ListaDeExtensoes(const TnPastaEnvio& pasta) {
  std::string lista;
  for (std::size_t i = 0; i < pasta.extensoes.size(); ++i)
    lista += (i == 0 ? "" : i + 1 == pasta.extensoes.size() ? " ou " : ", ") + pasta.extensoes[i];
  return lista;
}

struct TnConteudoPasta {
  std::uintmax_t tamanho = 0;
  std::size_t arquivos = 0;
};

// What the folder holds besides the file of that name.
TnConteudoPasta ConteudoSem(const fs::path& pasta, std::string_view nome) {
  TnConteudoPasta c;
  std::error_code erro;
  for (const fs::directory_entry& e : fs::directory_iterator(pasta, erro)) {
    if (!e.is_regular_file(erro) || e.path().filename() == nome) continue;
    c.tamanho += e.file_size(erro);
    ++c.arquivos;
  }
  return c;
}

}  // namespace

TnRegistroPastaEnvio::TnRegistroPastaEnvio(TnPastaEnvio pasta) : item_(Pastas(), std::move(pasta)) {}

namespace {

template <class F>
std::optional<TnPastaEnvio> PrimeiraPasta(F&& aceita) {
  for (TnPastaEnvio& p : Pastas().Itens())
    if (aceita(p)) return std::move(p);
  return std::nullopt;
}

}  // namespace

std::optional<TnPastaEnvio> PastaEnvioRegistrada(std::string_view nome) {
  return PrimeiraPasta([&](const TnPastaEnvio& p) { return p.nome == nome; });
}

std::optional<TnPastaEnvio> PastaEnvioDaAction(std::string_view action) {
  return PrimeiraPasta([&](const TnPastaEnvio& p) { return IguaisSemCaixa(p.action, action); });
}

void ConferirNomeEnviado(const TnPastaEnvio& pasta, std::string_view nome) {
  const bool simples =
      !nome.empty() && nome.size() <= kTamanhoMaximoNomeEnviado && nome.front() != '.' &&
      std::none_of(nome.begin(), nome.end(), [](char c) {
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
      });
  if (!simples) throw EnPastaEnvio("Nome de arquivo inválido: \"" + std::string(nome) + "\"");
  if (!TemExtensao(pasta, nome))
    throw EnPastaEnvio("Envie apenas arquivos " + ListaDeExtensoes(pasta) + ": " + std::string(nome));
}

void GravarArquivoEnviado(const TnPastaEnvio& pasta, std::string_view nome, std::string_view conteudo) {
  ConferirNomeEnviado(pasta, nome);
  if (conteudo.size() > pasta.tamanhoMaximoArquivo)
    throw EnPastaEnvio("O arquivo " + std::string(nome) + " passa do tamanho máximo de " +
                       EmMB(pasta.tamanhoMaximoArquivo));
  const fs::path destino = pasta.pasta();
  fs::create_directories(destino);
  fs::permissions(destino, fs::perms::owner_all);
  const TnConteudoPasta ja = ConteudoSem(destino, nome);
  if (ja.arquivos + 1 > pasta.maximoArquivos)
    throw EnPastaEnvio("A pasta de envio já tem o máximo de " + std::to_string(pasta.maximoArquivos) + " arquivos");
  if (ja.tamanho + conteudo.size() > pasta.tamanhoMaximoPasta)
    throw EnPastaEnvio("Os arquivos enviados passam do tamanho máximo de " + EmMB(pasta.tamanhoMaximoPasta));
  // Written whole under a name no person can send, then put in place.
  const fs::path arquivo = destino / std::string(nome);
  const fs::path parcial = destino / (".envio-" + std::string(nome));
  {
    std::ofstream saida(parcial, std::ios::binary | std::ios::trunc);
    saida.write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
    if (!saida.flush()) {
      std::error_code erro;
      fs::remove(parcial, erro);
      throw std::runtime_error("Não foi possível gravar o arquivo enviado " + std::string(nome));
    }
  }
  fs::rename(parcial, arquivo);
}

std::vector<std::string> ArquivosEnviados(const TnPastaEnvio& pasta) {
  std::vector<std::string> nomes;
  std::error_code erro;
  for (const fs::directory_entry& e : fs::directory_iterator(pasta.pasta(), erro)) {
    const std::string nome = e.path().filename().string();
    if (e.is_regular_file(erro) && !nome.starts_with('.')) nomes.push_back(nome);
  }
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

void EsvaziarPastaEnvio(const TnPastaEnvio& pasta) {
  std::error_code erro;
  for (const fs::directory_entry& e : fs::directory_iterator(pasta.pasta(), erro)) fs::remove_all(e.path());
}

}  // namespace fw
