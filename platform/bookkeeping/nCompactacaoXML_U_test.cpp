#include "nCompactacaoXML_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {
namespace nCompactacaoXML_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

// Text that deflate cannot shrink much, so that its stored form is long.
std::string TextoPoucoCompressivel(std::size_t tamanho) {
  std::string s;
  std::uint32_t x = 12345;
  while (s.size() < tamanho) {
    x = x * 1103515245u + 12345u;
    s += "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[(x >> 16) % 62];
  }
  return s;
}

struct TnAmostra {
  const char* nome;
  std::string texto;
};

class CompactacaoAmostras : public ::testing::TestWithParam<TnAmostra> {};

TEST_P(CompactacaoAmostras, VoltaExataAoTextoOriginal) {
  const std::string& texto = GetParam().texto;
  const std::string compactado = CompactarXML(texto);
  EXPECT_EQ(DescompactarXML(compactado), texto);
  // The stored form is plain Base64, safe in any character set.
  EXPECT_EQ(compactado.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Amostras, CompactacaoAmostras,
    ::testing::Values(
        TnAmostra{"Vazio", ""}, TnAmostra{"UmCaractere", "x"},
        TnAmostra{"Ascii", "<eSocial><evtInfoEmpregador Id=\"ID1\"><tpAmb>2</tpAmb></evtInfoEmpregador></eSocial>"},
        TnAmostra{"Acentos", "<nome>Empresa Demonstração — São João, Açaí &amp; Cia</nome>"},
        TnAmostra{"QuebrasEBrancosNasPontas", "  \n<a>\r\n\t</a>\n  "},
        TnAmostra{"Grande", std::string(300000, 'A') + TextoPoucoCompressivel(200000)},
        TnAmostra{"BytesNulosEAltos", std::string("a\0b\xff\xfe", 5)}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(CompactacaoXML, VazioFicaVazioEXMLPlanoPassaSemMudanca) {
  EXPECT_EQ(CompactarXML(""), "");
  EXPECT_EQ(DescompactarXML(""), "");
  EXPECT_EQ(DescompactarXML("<eSocial/>"), "<eSocial/>");
  EXPECT_EQ(DescompactarXML("\n  <?xml version=\"1.0\"?><a/>"), "\n  <?xml version=\"1.0\"?><a/>");
}

TEST(CompactacaoXML, ValorQueNaoEhDoFormatoFalhaComMensagem) {
  const std::string inteiro = CompactarXML(TextoPoucoCompressivel(3000));
  const std::string cortado = inteiro.substr(0, inteiro.size() / 2);
  for (const std::string& ruim : {std::string("isto não é base64!"), std::string("QUJD"), cortado}) {
    SCOPED_TRACE(ruim);
    EXPECT_THROW(DescompactarXML(ruim), EnCompactacaoXML);
  }
}

TEST(CompactacaoXML, PedacosDeDezMilCaracteres) {
  const std::string texto = TextoPoucoCompressivel(25000);
  const auto pedacos = DividirEmPedacos(texto);
  ASSERT_THAT(pedacos, SizeIs(3));
  EXPECT_EQ(pedacos[0].size(), 10000u);
  EXPECT_EQ(pedacos[1].size(), 10000u);
  EXPECT_EQ(pedacos[2].size(), 5000u);
  EXPECT_EQ(pedacos[0] + pedacos[1] + pedacos[2], texto);
  EXPECT_THAT(DividirEmPedacos(""), SizeIs(0));
  EXPECT_THAT(DividirEmPedacos(std::string(10000, 'x')), SizeIs(1));
}

// ---------------------------------------------------------------------------
// Piece storage on both engines (ESOCIALXML is declared by the transaction
// registry's files, which this program registers itself).

class ArmazenamentoXMLTeste : public fw::teste::TnTesteBanco {
 protected:
  static void SetUpTestSuite() { teste::GarantirTabelasTransacao(); }
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALXML"});
  }
  std::string Armazenado(std::int64_t codigo) {
    return PegarValorCampo(Conexao(), "ESOCIALXML", "XML", "CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = :C",
                           TnParametros{{"C", TnValor(codigo)}})
        .ComoString();
  }
};

TEST_P(ArmazenamentoXMLTeste, ValorDeMaisDeTresPedacosVoltaInteiro) {
  const std::string xml = "<eSocial>" + TextoPoucoCompressivel(60000) + "</eSocial>";
  const std::string compactado = CompactarXML(xml);
  ASSERT_GT(compactado.size(), 3 * kTamanhoPedacoXML);

  const std::int64_t codigo = 9000000001LL;  // beyond 32 bits
  Conexao().StartTransaction();
  GravarXMLEmPedacos(Conexao(), 1, codigo, compactado);
  Conexao().Commit();

  EXPECT_EQ(Armazenado(codigo), compactado);
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, codigo), xml);
}

TEST_P(ArmazenamentoXMLTeste, PrimeiroPedacoSubstituiOValorAnteriorEColunasSaoIndependentes) {
  GravarXMLTransacao(Conexao(), 1, 7, "<velho>" + TextoPoucoCompressivel(40000) + "</velho>");
  GravarXMLTransacao(Conexao(), 1, 7, "<resposta/>", TnColunaXML::Retorno);
  GravarXMLTransacao(Conexao(), 1, 7, "<novo/>");

  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, 7), "<novo/>");
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, 7, TnColunaXML::Retorno), "<resposta/>");
  EXPECT_EQ(PegarQtdRegistro(Conexao(), "ESOCIALXML", "*"), 1);
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, 8), "");
}

TEST_P(ArmazenamentoXMLTeste, ValorVazioNaoGravaNadaEFalhaDesfazTudo) {
  GravarXMLTransacao(Conexao(), 1, 5, "");
  EXPECT_EQ(PegarQtdRegistro(Conexao(), "ESOCIALXML", "*"), 0);

  Conexao().StartTransaction();
  GravarXMLTransacao(Conexao(), 1, 5, "<evento/>");
  Conexao().RollBack();
  EXPECT_EQ(PegarQtdRegistro(Conexao(), "ESOCIALXML", "*"), 0);
}

TAVIREL_NOS_DOIS_MOTORES(ArmazenamentoXMLTeste);

}  // namespace
}  // namespace nCompactacaoXML_U_test
}  // namespace bookkeeping
