#include "nArquivoZip_U.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {
namespace nArquivoZip_U_test {
namespace {

namespace fs = std::filesystem;

// An archive made by hand, so that it may hold what GravarArquivoZip never
// writes: links, stored entries.
struct TnEntradaCrua {
  std::string nome;
  std::string conteudo;
  bool link = false;
};

std::string ZipCru(const std::vector<TnEntradaCrua>& entradas) {
  zip_error_t erro;
  zip_error_init(&erro);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &erro);
  zip_source_keep(buffer);
  zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &erro);
  for (const TnEntradaCrua& e : entradas) {
    zip_int64_t i = zip_file_add(zip, e.nome.c_str(), zip_source_buffer(zip, e.conteudo.data(), e.conteudo.size(), 0),
                                 ZIP_FL_ENC_UTF_8);
    if (e.link) zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                                 static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
  }
  zip_close(zip);
  std::string bytes;
  zip_source_open(buffer);
  char bloco[4096];
  for (zip_int64_t n; (n = zip_source_read(buffer, bloco, sizeof bloco)) > 0;) bytes.append(bloco, static_cast<std::size_t>(n));
  zip_source_close(buffer);
  zip_source_free(buffer);
  return bytes;
}

class ArquivoZipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz_ = fs::temp_directory_path() / ("zip_teste_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(raiz_);
    fs::create_directories(raiz_);
  }
  void TearDown() override { fs::remove_all(raiz_); }
  fs::path Gravar(const std::string& bytes) {
    fs::path p = raiz_ / "entrada.zip";
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  // Every file under the root but the archive itself.
  std::vector<fs::path> Escritos() const {
    std::vector<fs::path> achados;
    for (const auto& e : fs::recursive_directory_iterator(raiz_))
      if (!e.is_directory() && e.path().filename() != "entrada.zip") achados.push_back(e.path());
    return achados;
  }
  fs::path raiz_;
};

TEST_F(ArquivoZipTest, WrittenArchiveReadsBackAndExtractsUnderTheFolder) {
  std::string linhas;
  for (int i = 0; i < 500; ++i) linhas += "<linha n=\"" + std::to_string(i) + "\"/>\n";
  std::string bytes = GravarArquivoZip({{"a.xml", "<a/>"}, {"sub/b.xml", linhas}});
  std::vector<TnEntradaZip> lidas = LerArquivoZip(std::string_view(bytes));
  ASSERT_EQ(lidas.size(), 2U);
  EXPECT_EQ(lidas[0].nome, "a.xml");
  EXPECT_EQ(lidas[0].conteudo, "<a/>");
  EXPECT_EQ(lidas[1].conteudo, linhas);

  fs::path pasta = raiz_ / "nova" / "pasta";
  std::vector<fs::path> gravados = ExtrairArquivoZip(Gravar(bytes), pasta);
  ASSERT_EQ(gravados.size(), 2U);
  std::ifstream b(pasta / "sub" / "b.xml", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(b), {}), linhas);
}

TEST_F(ArquivoZipTest, NamesThatLeaveTheFolderAreRefused) {
  struct Caso {
    std::string nome;
    std::string motivo;
  };
  for (const Caso& c : std::vector<Caso>{{"../x.xml", "sai da pasta de destino"},
                                         {"a/../../x.xml", "sai da pasta de destino"},
                                         {"a\\..\\..\\x.xml", "sai da pasta de destino"},
                                         {"..", "sai da pasta de destino"},
                                         {"/tmp/x.xml", "tem nome absoluto"},
                                         {"\\x.xml", "tem nome absoluto"},
                                         {"C:/x.xml", "tem nome absoluto"},
                                         {"", "não tem nome"}}) {
    EXPECT_EQ(MotivoNomeEntradaRecusado(c.nome), c.motivo) << c.nome;
  }
  for (const char* nome : {"x.xml", "a/b/x.xml", "a..b.xml", "..x.xml", "dir/"})
    EXPECT_EQ(MotivoNomeEntradaRecusado(nome), "") << nome;
}

TEST_F(ArquivoZipTest, RefusedArchiveWritesNothingAnywhere) {
  struct Caso {
    std::string descricao;
    std::vector<TnEntradaCrua> entradas;
    std::string mensagem;
  };
  TnLimitesArquivoZip limites;
  limites.bytesPorEntrada = 100000;
  limites.bytesTotal = 150000;
  limites.razao = 50;
  std::string aleatorio;
  for (unsigned x = 12345; aleatorio.size() < 90000;) aleatorio.push_back(static_cast<char>((x = x * 1103515245 + 12345) >> 16));
  const std::vector<Caso> casos{
      {"climbing", {{"ok.xml", "<a/>"}, {"../x.xml", "<b/>"}},
       "Arquivo compactado recusado: a entrada \"../x.xml\" sai da pasta de destino."},
      {"absolute", {{"ok.xml", "<a/>"}, {"/tmp/x.xml", "<b/>"}},
       "Arquivo compactado recusado: a entrada \"/tmp/x.xml\" tem nome absoluto."},
      {"link", {{"ok.xml", "<a/>"}, {"lnk", "/etc/passwd", true}},
       "Arquivo compactado recusado: a entrada \"lnk\" é um link."},
      {"past the entry size", {{"ok.xml", "<a/>"}, {"grande.xml", aleatorio + aleatorio.substr(0, 20000)}},
       "Arquivo compactado recusado: a entrada \"grande.xml\" expande além do limite de tamanho."},
      {"past the total size", {{"a.xml", aleatorio}, {"b.xml", aleatorio}},
       "Arquivo compactado recusado: a entrada \"b.xml\" expande além do limite de tamanho."},
      {"past the ratio", {{"ok.xml", "<a/>"}, {"bomba.xml", std::string(90000, '0')}},
       "Arquivo compactado recusado: a entrada \"bomba.xml\" expande além do limite de compressão."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    fs::path arquivo = Gravar(ZipCru(c.entradas));
    try {
      ExtrairArquivoZip(arquivo, raiz_ / "destino" / "run", limites);
      ADD_FAILURE() << "accepted";
    } catch (const TnErroArquivoZip& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
    EXPECT_TRUE(Escritos().empty());
  }
}

TEST_F(ArquivoZipTest, WithinTheLimitsTheSameArchiveIsAccepted) {
  TnLimitesArquivoZip limites;
  limites.bytesPorEntrada = 100000;
  limites.razao = 50;
  std::string aleatorio;
  for (unsigned x = 7; aleatorio.size() < 100000;) aleatorio.push_back(static_cast<char>((x = x * 1103515245 + 12345) >> 16));
  EXPECT_EQ(LerArquivoZip(std::string_view(ZipCru({{"a.xml", aleatorio}})), limites).size(), 1U);
}

TEST_F(ArquivoZipTest, ALinkAlreadyInTheFolderIsNotFollowed) {
  fs::path pasta = raiz_ / "destino";
  fs::create_directories(pasta);
  fs::create_directory(raiz_ / "fora");
  fs::create_directory_symlink(raiz_ / "fora", pasta / "sub");
  fs::path arquivo = Gravar(ZipCru({{"sub/x.xml", "<a/>"}}));
  EXPECT_THROW(ExtrairArquivoZip(arquivo, pasta), TnErroArquivoZip);
  EXPECT_TRUE(fs::is_empty(raiz_ / "fora"));
}

TEST_F(ArquivoZipTest, WhatIsNotAnArchiveIsUnreadable) {
  try {
    LerArquivoZip(std::string_view("<eSocial/>"));
    ADD_FAILURE() << "accepted";
  } catch (const TnErroArquivoZip& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Arquivo compactado ilegível: ", 0), 0U) << e.what();
  }
  EXPECT_THROW(LerArquivoZip(raiz_ / "nao_existe.zip"), TnErroArquivoZip);
}

}  // namespace
}  // namespace nArquivoZip_U_test
}  // namespace fw
