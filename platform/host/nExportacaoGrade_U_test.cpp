#include "nExportacaoGrade_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {
namespace nExportacaoGrade_U_test {
namespace {

using ::testing::HasSubstr;

const std::vector<TnColunaExportada> kColunas = {{"Código", true, 0}, {"Nome", false, 0}, {"Salário", true, 2},
                                                 {"Admissão", false, 0}};

// The rows of a small grid, one per call.
TnProximaLinhaExportada Linhas(std::vector<std::vector<TnCelulaExportada>> linhas) {
  auto resto = std::make_shared<std::vector<std::vector<TnCelulaExportada>>>(std::move(linhas));
  auto indice = std::make_shared<std::size_t>(0);
  return [resto, indice](std::vector<TnCelulaExportada>& celulas) {
    if (*indice >= resto->size()) return false;
    celulas = (*resto)[(*indice)++];
    return true;
  };
}

TnProximaLinhaExportada Exemplo() {
  return Linhas({{{"1", 1}, {"Analista; \"pleno\"", {}}, {"1.234,56", 1234.56}, {"15/03/2025", {}}},
                 {{"2", 2}, {"Auxiliar", {}}, {"", {}}, {"", {}}}});
}

TEST(ExportacaoGrade, CSVComOsTitulosEOsTextosDaGrade) {
  std::ostringstream saida;
  ExportarCSV(saida, kColunas, Exemplo());
  EXPECT_EQ(saida.str(),
            "\xEF\xBB\xBF"
            "Código;Nome;Salário;Admissão\r\n"
            "1;\"Analista; \"\"pleno\"\"\";1.234,56;15/03/2025\r\n"
            "2;Auxiliar;;\r\n");
}

TEST(ExportacaoGrade, CSVDeGradeVaziaTemSoOsTitulos) {
  std::ostringstream saida;
  ExportarCSV(saida, kColunas, Linhas({}));
  EXPECT_EQ(saida.str(), "\xEF\xBB\xBF" "Código;Nome;Salário;Admissão\r\n");
}

// A field is quoted only when it holds the separator, a quote or a line
// break (CR, LF or both), its quotes doubled and its line breaks kept.
TEST(ExportacaoGrade, CSVAspeiaSoOQuePrecisa) {
  struct Caso {
    std::string texto, campo;
  };
  for (const Caso& c : std::vector<Caso>{{"simples", "simples"},
                                         {"vírgula, ponto. e espaço", "vírgula, ponto. e espaço"},
                                         {"a;b", "\"a;b\""},
                                         {"diz \"sim\"", "\"diz \"\"sim\"\"\""},
                                         {"linha 1\nlinha 2", "\"linha 1\nlinha 2\""},
                                         {"linha 1\r\nlinha 2", "\"linha 1\r\nlinha 2\""},
                                         {"fim\r", "\"fim\r\""},
                                         {"", ""}}) {
    std::ostringstream saida;
    ExportarCSV(saida, {{"Texto"}}, Linhas({{{c.texto, {}}}}));
    EXPECT_EQ(saida.str(), "\xEF\xBB\xBF" "Texto\r\n" + c.campo + "\r\n") << c.texto;
  }
}

// The sheet's XML, read back from the workbook's bytes.
std::string Planilha(const std::string& bytes) {
  const auto caminho = std::filesystem::temp_directory_path() / "tavirel-exportacao-teste.xlsx";
  std::ofstream(caminho, std::ios::binary) << bytes;
  int erro = 0;
  zip_t* zip = zip_open(caminho.c_str(), ZIP_RDONLY, &erro);
  std::string xml;
  if (zip) {
    if (zip_file_t* f = zip_fopen(zip, "xl/worksheets/sheet1.xml", 0)) {
      char bloco[4096];
      for (zip_int64_t n; (n = zip_fread(f, bloco, sizeof bloco)) > 0;) xml.append(bloco, static_cast<std::size_t>(n));
      zip_fclose(f);
    }
    zip_close(zip);
  }
  std::filesystem::remove(caminho);
  return xml;
}

TEST(ExportacaoGrade, XLSXComNumerosComoNumerosEOsTextosDaGrade) {
  const std::string xml = Planilha(ExportarXLSX(kColunas, Exemplo(), "Cargos"));
  ASSERT_FALSE(xml.empty());
  for (const char* esperado : {"Salário", "Admissão", "Analista; \"pleno\"", "<v>1234.56</v>", "15/03/2025",
                               "Auxiliar", "<v>2</v>"})
    EXPECT_THAT(xml, HasSubstr(esperado));
  EXPECT_THAT(xml, ::testing::Not(HasSubstr("1.234,56")));  // a number, not its text
}

}  // namespace
}  // namespace nExportacaoGrade_U_test
}  // namespace host
