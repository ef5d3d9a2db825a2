#include "nArquivoZip_U.h"

#include <zip.h>

#include <fstream>
#include <memory>
#include <sys/stat.h>

namespace fw {
namespace {

struct TnFechaZip {
  void operator()(zip_t* zip) const { zip_discard(zip); }
};
struct TnFechaArquivo {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using TnZip = std::unique_ptr<zip_t, TnFechaZip>;

[[noreturn]] void Recusar(std::string_view nome, std::string_view motivo) {
  throw TnErroArquivoZip("Arquivo compactado recusado: a entrada \"" + std::string(nome) + "\" " +
                         std::string(motivo) + ".");
}

bool EhLink(zip_t* zip, zip_uint64_t indice) {
  zip_uint8_t sistema = 0;
  zip_uint32_t atributos = 0;
  if (zip_file_get_external_attributes(zip, indice, 0, &sistema, &atributos) != 0) return false;
  if (sistema != ZIP_OPSYS_UNIX) return false;
  return ((atributos >> 16) & S_IFMT) == S_IFLNK;
}

// Reads at most the entry's limit (plus one byte, to see it passed): the sizes
// an archive declares may lie.
std::string LerEntrada(zip_t* zip, zip_uint64_t indice, std::string_view nome, std::uint64_t limite) {
  std::unique_ptr<zip_file_t, TnFechaArquivo> arquivo(zip_fopen_index(zip, indice, 0));
  if (!arquivo) throw TnErroArquivoZip("Arquivo compactado ilegível: a entrada \"" + std::string(nome) +
                                       "\" não pôde ser aberta (" + zip_strerror(zip) + ").");
  std::string conteudo;
  char bloco[65536];
  for (;;) {
    zip_int64_t lidos = zip_fread(arquivo.get(), bloco, sizeof bloco);
    if (lidos < 0)
      throw TnErroArquivoZip("Arquivo compactado ilegível: a entrada \"" + std::string(nome) +
                             "\" não pôde ser lida (" + zip_file_strerror(arquivo.get()) + ").");
    if (lidos == 0) break;
    conteudo.append(bloco, static_cast<std::size_t>(lidos));
    if (conteudo.size() > limite) Recusar(nome, "expande além do limite de tamanho");
  }
  return conteudo;
}

std::vector<TnEntradaZip> LerZipAberto(zip_t* zip, const TnLimitesArquivoZip& limites) {
  zip_int64_t total = zip_get_num_entries(zip, 0);
  if (total < 0 || static_cast<std::uint64_t>(total) > limites.entradas)
    throw TnErroArquivoZip("Arquivo compactado recusado: tem mais de " + std::to_string(limites.entradas) +
                           " entradas.");
  std::vector<TnEntradaZip> entradas;
  std::uint64_t expandido = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(total); ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
      throw TnErroArquivoZip("Arquivo compactado ilegível: a entrada " + std::to_string(i + 1) +
                             " não pôde ser lida.");
    std::string nome = st.name;
    if (std::string motivo = MotivoNomeEntradaRecusado(nome); !motivo.empty()) Recusar(nome, motivo);
    if (EhLink(zip, i)) Recusar(nome, "é um link");
    if (nome.back() == '/') continue;  // a folder
    std::uint64_t limite = std::min(limites.bytesPorEntrada, limites.bytesTotal - expandido);
    if ((st.valid & ZIP_STAT_SIZE) && st.size > limite) Recusar(nome, "expande além do limite de tamanho");
    if ((st.valid & ZIP_STAT_SIZE) && (st.valid & ZIP_STAT_COMP_SIZE) && st.size > 0 &&
        st.size / std::max<zip_uint64_t>(st.comp_size, 1) > limites.razao)
      Recusar(nome, "expande além do limite de compressão");
    std::string conteudo = LerEntrada(zip, i, nome, limite);
    if (conteudo.size() / std::max<zip_uint64_t>((st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 1, 1) >
        limites.razao)
      Recusar(nome, "expande além do limite de compressão");
    expandido += conteudo.size();
    entradas.push_back({std::move(nome), std::move(conteudo)});
  }
  return entradas;
}

}  // namespace

std::string MotivoNomeEntradaRecusado(std::string_view nome) {
  if (nome.empty()) return "não tem nome";
  if (nome.front() == '/' || nome.front() == '\\' ||
      (nome.size() >= 2 && nome[1] == ':' && std::isalpha(static_cast<unsigned char>(nome[0]))))
    return "tem nome absoluto";
  std::size_t inicio = 0;
  while (inicio <= nome.size()) {
    std::size_t fim = nome.find_first_of("/\\", inicio);
    if (fim == std::string_view::npos) fim = nome.size();
    if (nome.substr(inicio, fim - inicio) == "..") return "sai da pasta de destino";
    inicio = fim + 1;
  }
  return "";
}

std::vector<TnEntradaZip> LerArquivoZip(std::string_view bytes, const TnLimitesArquivoZip& limites) {
  zip_error_t erro;
  zip_error_init(&erro);
  zip_source_t* fonte = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &erro);
  TnZip zip(fonte ? zip_open_from_source(fonte, ZIP_RDONLY | ZIP_CHECKCONS, &erro) : nullptr);
  if (!zip) {
    std::string motivo = zip_error_strerror(&erro);
    if (fonte) zip_source_free(fonte);
    zip_error_fini(&erro);
    throw TnErroArquivoZip("Arquivo compactado ilegível: " + motivo + ".");
  }
  zip_error_fini(&erro);
  return LerZipAberto(zip.get(), limites);
}

std::vector<TnEntradaZip> LerArquivoZip(const std::filesystem::path& arquivo, const TnLimitesArquivoZip& limites) {
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada) throw TnErroArquivoZip("Arquivo compactado não encontrado: " + arquivo.string() + ".");
  std::string bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  return LerArquivoZip(std::string_view(bytes), limites);
}

std::vector<std::filesystem::path> ExtrairArquivoZip(const std::filesystem::path& arquivo,
                                                     const std::filesystem::path& pasta,
                                                     const TnLimitesArquivoZip& limites) {
  std::vector<TnEntradaZip> entradas = LerArquivoZip(arquivo, limites);
  std::filesystem::create_directories(pasta);
  const std::filesystem::path base = std::filesystem::weakly_canonical(pasta);
  std::vector<std::filesystem::path> gravados;
  for (const TnEntradaZip& entrada : entradas) {
    std::string relativo = entrada.nome;
    for (char& c : relativo)
      if (c == '\\') c = '/';
    std::filesystem::path destino = (base / relativo).lexically_normal();
    auto [fimBase, _] = std::mismatch(base.begin(), base.end(), destino.begin(), destino.end());
    if (fimBase != base.end()) Recusar(entrada.nome, "sai da pasta de destino");
    std::filesystem::create_directories(destino.parent_path());
    // A link already in the folder is not followed.
    if (std::filesystem::is_symlink(destino) ||
        std::filesystem::weakly_canonical(destino.parent_path()) != destino.parent_path())
      Recusar(entrada.nome, "sai da pasta de destino");
    std::ofstream saida(destino, std::ios::binary | std::ios::trunc);
    saida.write(entrada.conteudo.data(), static_cast<std::streamsize>(entrada.conteudo.size()));
    if (!saida) throw TnErroArquivoZip("Não foi possível gravar " + destino.string() + ".");
    gravados.push_back(destino);
  }
  return gravados;
}

std::string GravarArquivoZip(const std::vector<TnEntradaZip>& entradas) {
  zip_error_t erro;
  zip_error_init(&erro);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &erro);
  if (!buffer) throw TnErroArquivoZip("Não foi possível criar o arquivo compactado.");
  zip_source_keep(buffer);
  TnZip zip(zip_open_from_source(buffer, ZIP_TRUNCATE, &erro));
  zip_error_fini(&erro);
  if (!zip) {
    zip_source_free(buffer);
    throw TnErroArquivoZip("Não foi possível criar o arquivo compactado.");
  }
  for (const TnEntradaZip& entrada : entradas) {
    zip_source_t* dados = zip_source_buffer(zip.get(), entrada.conteudo.data(), entrada.conteudo.size(), 0);
    if (!dados || zip_file_add(zip.get(), entrada.nome.c_str(), dados, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      if (dados) zip_source_free(dados);
      zip_source_free(buffer);
      throw TnErroArquivoZip("Não foi possível incluir \"" + entrada.nome + "\" no arquivo compactado.");
    }
  }
  if (zip_close(zip.get()) != 0) {
    zip_source_free(buffer);
    throw TnErroArquivoZip("Não foi possível fechar o arquivo compactado.");
  }
  zip.release();
  std::string bytes;
  if (zip_source_open(buffer) == 0) {
    char bloco[65536];
    for (zip_int64_t lidos; (lidos = zip_source_read(buffer, bloco, sizeof bloco)) > 0;)
      bytes.append(bloco, static_cast<std::size_t>(lidos));
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  return bytes;
}

}  // namespace fw
