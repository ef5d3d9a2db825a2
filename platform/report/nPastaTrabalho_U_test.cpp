/*
 * Checks the reference rewriting, the row operations, the JSON file and the .xlsx export with
 * GoogleTest. Escrever and Texto take addresses such as "D10", while direct calls to the page's
 * methods use zero-based rows, so row 10 appears there as 9. The row test is one running sequence:
 * each step starts from the page the previous step left. Where computed values matter,
 * TnMotorFormulas first recalculates a TnControlePasta holding the workbook.
 */
#include "nPastaTrabalho_U.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/framework/archives/nArquivoZip_U.h"
#include "nMotorFormulas_U.h"
#include "nPastaTrabalhoXlsx_U.h"

namespace report {
namespace nPastaTrabalho_U_test {

namespace {

void Escrever(TnPagina& p, const std::string& endereco, const std::string& texto) {
  // The result is used unchecked, so tests have to pass a valid address.
  auto ref = LerReferencia(endereco);
  p.DefinirTexto(ref->linha, ref->coluna, texto);
}

std::string Texto(const TnPagina& p, const std::string& endereco) {
  auto ref = LerReferencia(endereco);
  return p.Texto(ref->linha, ref->coluna);
}

TEST(ReferenciasFormula, ReescreveSoAsReferencias) {
  struct Caso {
    const char* formula;
    const char* movida;     // block moved 7 rows down
    const char* inserida;   // 2 rows inserted before row 4 (index 3)
    const char* excluida;   // rows 3 and 4 (indexes 2, 3) deleted
  };
  // A "$" row stays put when a block moves but follows insertions and deletions. Quoted text, the
  // function name LOG10 and a text without "=" come through unchanged.
  const Caso casos[] = {
      {"=B3+C$3", "=B10+C$3", "=B3+C$3", "=#REF!+#REF!"},
      {"=B5*$A$1", "=B12*$A$1", "=B7*$A$1", "=B3*$A$1"},
      {"=SUM(A1:A10)", "=SUM(A8:A17)", "=SUM(A1:A12)", "=SUM(A1:A8)"},
      {"=SUM(A3:A4)", "=SUM(A10:A11)", "=SUM(A3:A6)", "=SUM(#REF!)"},
      {"=\"B3\"&B3", "=\"B3\"&B10", "=\"B3\"&B3", "=\"B3\"&#REF!"},
      {"=LOG10(B5)", "=LOG10(B12)", "=LOG10(B7)", "=LOG10(B3)"},
      {"texto B3", "texto B3", "texto B3", "texto B3"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(MoverReferenciasRelativas(c.formula, 7), c.movida) << c.formula;
    EXPECT_EQ(InserirLinhasNasReferencias(c.formula, 3, 2), c.inserida) << c.formula;
    EXPECT_EQ(ExcluirLinhasDasReferencias(c.formula, 2, 2), c.excluida) << c.formula;
  }
}

TEST(PastaTrabalho, OperacoesDeLinhas) {
  TnPastaTrabalho pasta;
  TnPagina& p = pasta.AdicionarPagina("Modelo");
  Escrever(p, "B3", "1");
  Escrever(p, "C3", "2");
  Escrever(p, "D3", "=B3+C$3");
  Escrever(p, "D4", "=D3*2");
  Escrever(p, "A1", "=B3");
  // Index 3 is row 4, the second row of the block copied below, so its height is pasted at index
  // 10.
  p.Alturas()[3] = 20;

  // The block B3:D4 (rows 3 and 4, every column) pasted at row 10.
  std::stringstream area;
  p.CopiarLinhas(2, 3, area);
  p.ColarLinhas(area, 9);
  // The block moves from index 2 to 9, so B3 shifts by 7 rows while the "$" holds C$3 in place.
  EXPECT_EQ(Texto(p, "D10"), "=B10+C$3");
  EXPECT_EQ(Texto(p, "D11"), "=D10*2");
  EXPECT_EQ(Texto(p, "B10"), "1");
  EXPECT_EQ(p.Altura(10), 20);

  // Two rows inserted above the referenced row 3, each 18 high.
  p.InserirLinhas(2, 2, 18);
  EXPECT_EQ(Texto(p, "A1"), "=B5");
  EXPECT_EQ(Texto(p, "D5"), "=B5+C$5");
  // The pasted formula itself moved from D10 to D12, and this time C$3 follows its cell to C$5.
  EXPECT_EQ(Texto(p, "D12"), "=B12+C$5");
  EXPECT_EQ(p.Altura(2), 18);
  // The height set at index 3 moved down by the two inserted rows.
  EXPECT_EQ(p.Altura(5), 20);

  // The referenced row deleted.
  p.ExcluirLinhas(4, 1);
  // Index 4 is row 5, where the original row 3 stands after the insertion, so A1 loses its target.
  EXPECT_EQ(Texto(p, "A1"), "=#REF!");
  // This formula began in D4, went to D6 with the insertion and came back up to D5; the cell it
  // refers to was in the deleted row.
  EXPECT_EQ(Texto(p, "D5"), "=#REF!*2");
  EXPECT_EQ(Texto(p, "D11"), "=B11+#REF!");

  // Frozen: the values stay, no formula.
  TnControlePasta controle;
  // SetPasta receives a copy, so what follows leaves `p` as it was.
  controle.SetPasta(pasta);
  TnMotorFormulas motor(TnRepositorioFuncoesPlanilha{});
  TnPagina& calculada = controle.Pasta().Paginas()[0];
  // B11 holds the pasted 1, moved from B10 to B12 and then up one row, so the result is 3.
  Escrever(calculada, "E1", "=B11*3");
  motor.Recalcular(controle);
  calculada.TirarFormulas();
  EXPECT_EQ(Texto(calculada, "E1"), "3");
  EXPECT_EQ(Texto(calculada, "A1"), "#REF!");
  for (const auto& [pos, c] : calculada.Celulas()) EXPECT_FALSE(c.EhFormula()) << c.texto;
}

TEST(PastaTrabalho, ArquivoLidoEGravado) {
  const std::string texto = R"({"paginas":[{"nome":"Modelo","celulas":{"A1":"Empresas","B1":"1;2","C3":"=B1"},
    "alturas":{"3":18},"larguras":{"A":80}},{"nome":"Outra"}],"nomes":{"Empresas":"Modelo!B1","Bloco":"Modelo!A1:C3"},"ativa":1})";
  const TnPastaTrabalho pasta = LerPastaJSON(texto);
  ASSERT_EQ(pasta.Paginas().size(), 2u);
  EXPECT_EQ(pasta.Paginas()[0].Texto(0, 1), "1;2");
  EXPECT_EQ(pasta.Paginas()[0].Altura(2), 18);
  EXPECT_EQ(pasta.Paginas()[0].Larguras().at(0), 80);
  EXPECT_EQ(pasta.Ativa(), 1);
  // Looked up in lower case although the file defines "Bloco".
  auto bloco = pasta.AcharNome("bloco");
  ASSERT_TRUE(bloco);
  EXPECT_EQ(bloco->fim.linha, 2);
  EXPECT_EQ(bloco->fim.coluna, 2);
  EXPECT_FALSE(pasta.AcharNome("Falta"));
  // Two written files are compared, not the input, whose spacing and key order differ from what
  // GravarPastaJSON writes.
  const TnPastaTrabalho relida = LerPastaJSON(GravarPastaJSON(pasta));
  EXPECT_EQ(GravarPastaJSON(relida), GravarPastaJSON(pasta));

  struct Caso {
    const char* texto;
    const char* erro;
  };
  // Each text breaks one rule. In the first, position 30 is the "}" after the trailing comma,
  // counted from 1.
  const Caso erros[] = {
      {R"({"paginas":[{"nome":"Modelo",}]})", "posição 30"},
      {R"({"paginas":[{"nome":"Modelo","celulas":{"A0":"x"}}]})", "paginas[0].celulas.A0: endereço inválido"},
      {R"({"paginas":[{"nome":"Modelo","celulas":{"A1":1}}]})", "paginas[0].celulas.A1: texto esperado"},
      {R"({"paginas":[{"nome":"Modelo","cor":"azul"}]})", "paginas[0]: item desconhecido \"cor\""},
      {R"({"paginas":[{"nome":"M"}],"nomes":{"X":"Outra!A1"}})", "nomes.X: local inválido"},
      {R"({"paginas":[{"nome":"M"}],"ativa":3})", "ativa: página inexistente"},
      {R"({"paginas":[{"nome":"M"},{"nome":"m"}]})", "paginas[1].nome: página repetida"},
  };
  for (const Caso& c : erros) {
    try {
      LerPastaJSON(c.texto);
      // Reached only when a malformed file was accepted.
      ADD_FAILURE() << c.texto;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.erro), std::string::npos) << e.what();
    }
  }
}

TEST(PastaTrabalho, ExportaXlsxComOsValores) {
  TnControlePasta controle;
  TnPagina& p = controle.Pasta().AdicionarPagina("Modelo");
  Escrever(p, "A1", "Total");
  Escrever(p, "B1", "=2*21.5");
  TnMotorFormulas(TnRepositorioFuncoesPlanilha{}).Recalcular(controle);
  const std::string xlsx = ExportarPastaXlsx(controle.Pasta());
  std::map<std::string, std::string> partes;
  // An .xlsx file is a ZIP archive, so its parts are collected by name to be searched.
  for (const fw::TnEntradaZip& e : fw::LerArquivoZip(std::string_view(xlsx))) partes[e.nome] = e.conteudo;
  const std::string& folha = partes["xl/worksheets/sheet1.xml"];
  // 2 * 21.5 is exported as the computed number 43.
  EXPECT_NE(folha.find("<v>43</v>"), std::string::npos) << folha;
  EXPECT_NE(partes["xl/sharedStrings.xml"].find("Total"), std::string::npos);
  EXPECT_NE(partes["xl/workbook.xml"].find("name=\"Modelo\""), std::string::npos);
}

}  // namespace
}  // namespace nPastaTrabalho_U_test
}  // namespace report
