#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/testsupport/nPacoteTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

// Grows with the unit list: every unit must start, and shut down leaving the
// registry as it found it.
namespace Ostrel_Package_test {

TEST(OstrelPackageTest, UnitListStartsAndShutsDownCleanly) {
  fw::teste::VerificarPacoteLimpo(*nPacoteInfo(), "Ostrel");
}

// Grows with the classes the units register: each opens through the
// registry on the demo database (none yet), with the demo company selected, and closes.
class OstrelClassesTest : public fw::teste::TnTesteModulo {};

TEST_P(OstrelClassesTest, EveryClassOpensAndClosesOnTheDemoCompany) { AbrirEFecharCadaClasse(); }

// A screen shows captions, not column names.
TEST_P(OstrelClassesTest, EveryShownFieldHasACaption) { EXPECT_EQ(CamposComNomeCru(), std::vector<std::string>{}); }

TAVIREL_NOS_DOIS_MOTORES(OstrelClassesTest);

// The transaction columns show their own lists; IMPORTACAOSST keeps the
// "S"/"N" its writers store (the generic yes/no list holds "1"/"0").
TEST(OstrelDictionaryTest, TransactionColumnsNameTheirValueLists) {
  const auto dicionario = fw::TnDicionario::Instancia();
  struct Caso {
    const char* coluna;
    const char* valor;
    const char* legenda;
  };
  for (const Caso& c : {Caso{"OPERACAO", "6", "Lote"}, Caso{"OPERACAO", "99", "Zerar Base Testes"},
                        Caso{"STATUS", "16", "Não Processada Doméstico"},
                        Caso{"STATUS", "17", "Falha Comunicação Consulta"}, Caso{"STATUS", "99", "Não Informado"},
                        Caso{"ESCRITURACAO", "1", "eSocial"}, Caso{"ESCRITURACAO", "2", "EFD-Reinf"},
                        Caso{"ESCRITURACAO", "3", "Doméstico"}, Caso{"TIPOENVIO", "1", "Imediato"},
                        Caso{"TIPOENVIO", "2", "Sob Demanda"}, Caso{"TIPOENVIO", "3", "Periódico"},
                        Caso{"ORIGEMDADO", "1", "Automático"}, Caso{"ORIGEMDADO", "8", "Analista Contábil"},
                        Caso{"IMPORTACAOSST", "S", "Sim"}, Caso{"IMPORTACAOSST", "N", "Não"}}) {
    SCOPED_TRACE(std::string(c.coluna) + "=" + c.valor);
    const fw::TnEntradaDef* entrada = dicionario->EntradaDaColuna("ESOCIALTRANSACAO", c.coluna);
    ASSERT_NE(entrada, nullptr);
    EXPECT_EQ(entrada->nomesValores.LegendaDoValor(c.valor).value_or("(fora da lista)"), c.legenda);
  }
  const auto* sst = dicionario->EntradaDaColuna("ESOCIALTRANSACAO", "IMPORTACAOSST");
  EXPECT_FALSE(sst->nomesValores.ContemValor("1"));
  EXPECT_FALSE(sst->nomesValores.ContemValor("0"));
  EXPECT_EQ(dicionario->EntradaDaColuna("ESOCIALTRANSACAO", "STATUS")->nomesValores.Itens().size(), 20u);
  EXPECT_EQ(dicionario->EntradaDaColuna("ESOCIALTRANSACAO", "CODIGORESPOSTAESOCIAL")->nome, "CODIGORESPOSTAESOCIAL");

  // Every layout the configuration knows, by the name it gives it.
  const auto* versao = dicionario->EntradaDaColuna("ESOCIALTRANSACAO", "VERSAOLEIAUTEESOCIAL");
  for (int v = 0; v <= bookkeeping::EnumToValue(bookkeeping::kVersaoLeiauteAtual); ++v)
    EXPECT_EQ(versao->nomesValores.LegendaDoValor(std::to_string(v)).value_or("?"),
              bookkeeping::NomeVersaoLeiaute(bookkeeping::VersaoLeiauteDeValor(v)))
        << v;
  EXPECT_EQ(versao->nomesValores.Itens().size(), static_cast<std::size_t>(bookkeeping::EnumToValue(bookkeeping::kVersaoLeiauteAtual) + 1));
}

}  // namespace Ostrel_Package_test
