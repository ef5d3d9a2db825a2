#include "nRuvDPCalculoIRRFOutRend_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/debts/clearing/nLimpezaDebitoTeste_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {
namespace nRuvDPCalculoIRRFOutRend_U_test {

using namespace fw;

namespace {

using namespace calculoirrf;

TEST(CalculoIRRFOutRendFatias, SemanasDezenasEMeses) {
  struct Caso {
    const char *de, *ate;
    std::vector<std::string> fatias;
  };
  const Caso casos[] = {
      {"25/11/2007", "31/12/2007",
       {"25/11/2007-30/11/2007", "01/12/2007-10/12/2007", "11/12/2007-20/12/2007", "21/12/2007-31/12/2007"}},
      {"01/11/2005", "15/11/2005", {"01/11/2005-06/11/2005", "07/11/2005-13/11/2005", "14/11/2005-20/11/2005"}},
      {"01/12/2006", "31/12/2006", {"01/12/2006-10/12/2006", "11/12/2006-20/12/2006", "21/12/2006-31/12/2006"}},
      {"26/12/2005", "31/01/2006", {"26/12/2005-01/01/2006", "02/01/2006-31/01/2006"}},
      {"15/03/2025", "10/05/2025", {"15/03/2025-31/03/2025", "01/04/2025-30/04/2025", "01/05/2025-10/05/2025"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.de);
    std::vector<std::string> obtidas;
    for (const auto& [i, f] : FatiasIRRF(*TnData::LerBR(c.de), FinalDaRunIRRF(*TnData::LerBR(c.ate))))
      obtidas.push_back(i.ParaTextoBR() + "-" + f.ParaTextoBR());
    EXPECT_EQ(obtidas, c.fatias);
  }
  EXPECT_EQ(FinalDaRunIRRF(*TnData::LerBR("15/11/2005")).ParaTextoBR(), "20/11/2005");
  EXPECT_EQ(FinalDaRunIRRF(*TnData::LerBR("20/11/2005")).ParaTextoBR(), "20/11/2005");
  EXPECT_EQ(FinalDaRunIRRF(*TnData::LerBR("15/01/2006")).ParaTextoBR(), "15/01/2006");
}

TEST(CalculoIRRFOutRendFatias, GeracaoDaDarfPelaForma) {
  const std::pair<int, int> casos[] = {{0, 0}, {1, 3}, {2, 1}, {3, 3}, {4, 3}, {5, 3},
                                       {6, 6}, {7, 6}, {8, 6}, {9, 6}, {10, 0}, {-1, 0}};
  for (const auto& [forma, gera] : casos) EXPECT_EQ(GeraDarfDaForma(forma), gera) << forma;
}

class RuvDPCalculoIRRFOutRendTeste : public TnTesteLimpeza {
 protected:
  void SetUp() override {
    TnTesteLimpeza::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOFEDERAL", "CREDITOINDEVFEDERAL"});
  }
};

TEST_P(RuvDPCalculoIRRFOutRendTeste, FormaZeroSoONoDaEmpresa) {
  ExecutarSQLDireto(Conexao(), "UPDATE CFGEMPRESARUV SET FORMAGERACAODARF = 0 WHERE CODIGOEMPRESA = 1");
  auto& t = dynamic_cast<TnRuvDPCalculoIRRFOutRend&>(Processo("TnRuvDPCalculoIRRFOutRend"));
  EXPECT_EQ(Rodar(t, {{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kCodigoEmpresa, "1"}}), "");
  EXPECT_EQ(t.CondicaoEmpresa(), FilterInterval("E.CODIGOEMPRESA", "1"));
  const std::string arvore = arvore_.EmTexto();
  EXPECT_NE(arvore.find(kTitulo), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("0001 - "), std::string::npos) << arvore;
  EXPECT_FALSE(arvore_.TemErro()) << arvore;
  EXPECT_EQ(t.ChaveDebitos(), "");
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFED FROM DEBITOFEDERAL"), "");
}

// The demo company's March 2025 freight: with the DARF asked for, one DARF
// of its IRRF debt is offered; without it, none.
TEST_P(RuvDPCalculoIRRFOutRendTeste, DARFDoDebitoGeradoQuandoPedido) {
  for (const char* imprimir : {"1", "0"}) {
    SCOPED_TRACE(imprimir);
    Esvaziar({"DEBITOFEDERAL"});
    ExecutarSQLDireto(Conexao(), "UPDATE INFORMERENDIMENTOOUTREND SET CHAVEDEBITOFED = NULL WHERE CODIGOEMPRESA = 1");
    const std::uint64_t antes = ArquivosOferecidos(Contexto()).Contagem();
    auto& t = dynamic_cast<TnRuvDPCalculoIRRFOutRend&>(Processo("TnRuvDPCalculoIRRFOutRend"));
    t.SetFiltrarData(2);  // by competence, as the caller that owns the screen sets it
    EXPECT_EQ(Rodar(t, {{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kCodigoEmpresa, "1"},
                        {kImprimirRel, imprimir}}),
              "");
    const auto docs = ArquivosOferecidos(Contexto()).OferecidosApos(antes);
    EXPECT_EQ(Linhas("SELECT CODIGOIMPOSTO, VALORDEBITO FROM DEBITOFEDERAL"), "588,13.20;");
    if (std::string(imprimir) == "0") {
      EXPECT_TRUE(docs.empty());
      continue;
    }
    ASSERT_EQ(docs.size(), 1u) << arvore_.EmTexto();
    TnArquivoOferecido darf;
    ASSERT_TRUE(ArquivosOferecidos(Contexto()).Buscar(docs[0].id, darf));
    for (const char* campo : {"04 CÓDIGO DA RECEITA: 0588\n", "06 DATA DE VENCIMENTO: 17/04/2025\n",
                              "10 VALOR TOTAL: 13,20\n"})
      EXPECT_NE(darf.conteudo.find(campo), std::string::npos) << darf.conteudo;
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPCalculoIRRFOutRendTeste);

}  // namespace
}  // namespace nRuvDPCalculoIRRFOutRend_U_test
}  // namespace corvane::teste
