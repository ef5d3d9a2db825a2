#include "nRuvRegrasAnuidade_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvRegrasAnuidade_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The company, union and contract rules of the demo company: the same
// rule, typed at each level from empty tables.
class RegrasAnuidadeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"EMPRESAANUIDADE", "SINDICATOANUIDADE", "FUNCANUIDADE"});
    SelecionarDemo();
  }
  // The rule's own columns; each level adds its key.
  static TnParesCampo Regra(const char* anos, const char* percentual) {
    return {{"TIPOANUIDADE", "1"},          {"PERCANUIDADE", percentual},  {"NUMEROANOS", anos},
            {"CONSIDANUIDADE", "1"},        {"PERCANUIDADEOUTRA", "0,00"}, {"NUMEROANOSOUTRA", "0"}};
  }
  std::string Gravar(TnDMClientDataSet& dm, TnParesCampo chave, const TnParesCampo& regra) {
    chave.insert(chave.end(), regra.begin(), regra.end());
    return Erro(dm, [&] {
      Digitar(dm, chave);
      dm.Gravar();
    });
  }
  void SistemaAnuidade(const char* valor) { Contexto().SetarValorExternalVar("gSistemaAnuidade", valor); }
};

// Each level refuses a block of no years and a percentage of no value,
// negative ones alike, and takes the rule once both are right.
TEST_P(RegrasAnuidadeTeste, AnosEPercentualAcimaDeZeroNosTresNiveis) {
  struct Nivel {
    const char* classe;
    TnParesCampo chave;
    const char* tabela;
  };
  const Nivel niveis[] = {
      {"TnRuvDMEmpresaAnuidade", {}, "EMPRESAANUIDADE"},
      {"TnRuvDMSindicatoAnuidade", {{"CODIGOSIND", "1"}}, "SINDICATOANUIDADE"},
      {"TnRuvDMFuncAnuidade", {{"CODIGOFUNCCONTR", "1"}, {"INICIOANUIDADE", "01/01/2025"}}, "FUNCANUIDADE"},
  };
  struct Caso {
    const char *anos, *percentual;
    std::string erro;
  };
  const Caso casos[] = {
      {"0", "5,00", std::string("NUMEROANOS: ") + kMsgNumeroAnosZero},
      {"-1", "5,00", std::string("NUMEROANOS: ") + kMsgNumeroAnosZero},
      {"0", "0,00", std::string("NUMEROANOS: ") + kMsgNumeroAnosZero},  // the years are named first
      {"3", "0,00", std::string("PERCANUIDADE: ") + kMsgPercentualAnuidadeZero},
      {"3", "-2,50", std::string("PERCANUIDADE: ") + kMsgPercentualAnuidadeZero},
      {"3", "5,00", ""},
  };
  for (const Nivel& n : niveis) {
    auto& dm = Abrir(n.classe);
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(n.classe) + " " + c.anos + "/" + c.percentual);
      EXPECT_EQ(Gravar(dm, n.chave, Regra(c.anos, c.percentual)), c.erro);
    }
    EXPECT_EQ(Linhas(std::string("SELECT NUMEROANOS, PERCANUIDADE FROM ") + n.tabela), "3,5.00;") << n.classe;
  }
}

// In the cloud edition a union rule is neither saved nor deleted while the
// company is not configured for add-ons (no setting, or one that is no
// number, reads "not configured"); the desktop edition does not ask.
TEST_P(RegrasAnuidadeTeste, SindicatoNaNuvemExigeSistemaAnuidadeConfigurado) {
  auto& dm = Abrir("TnRuvDMSindicatoAnuidade");
  ModosHost(Contexto()).cloud = true;
  for (const char* valor : {"0", "", "x"}) {
    SCOPED_TRACE(std::string("gSistemaAnuidade '") + valor + "'");
    SistemaAnuidade(valor);
    EXPECT_EQ(Gravar(dm, {{"CODIGOSIND", "1"}}, Regra("1", "1,00")), kMsgSistemaAnuidadeNaoConfigurado);
  }
  SistemaAnuidade("2");
  ASSERT_EQ(Gravar(dm, {{"CODIGOSIND", "1"}}, Regra("1", "1,00")), "");
  SistemaAnuidade("0");
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            kMsgSistemaAnuidadeNaoConfigurado);
  EXPECT_EQ(Linhas("SELECT CODIGOSIND FROM SINDICATOANUIDADE"), "1;");

  ModosHost(Contexto()).cloud = false;
  EXPECT_EQ(Gravar(dm, {{"CODIGOSIND", "2"}}, Regra("1", "1,00")), "");
  EXPECT_EQ(Erro(dm, [&] {
              ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOSIND", {TnValor(1)}));
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOSIND FROM SINDICATOANUIDADE"), "2;");
}

// The functions the item fields read: a table paid by bands and its kind,
// from the database when no screen holds the table.
TEST_P(RegrasAnuidadeTeste, FuncoesDaTabelaDeAnuidade) {
  Semear("ANUIDADE", {{"CODIGOANUIDADE", 7}, {"DESCRANUIDADE", std::string("Faixas")}, {"CONSANUIDADE", std::string("1")},
                      {"PAGARANUIDADE", std::string("1")}, {"TEMPOSERVICO", std::string("0")},
                      {"CONSIDERAFAIXASALARIAL", std::string("1")}, {"TIPOANUIDADE", std::string("2")},
                      {"PGTOHORISTA", std::string("1")}});
  Semear("ANUIDADEHIST", {{"CODIGOANUIDADE", 7}, {"DATAINICIAL", fw::teste::Data("01/02/2025")},
                          {"DATAEFEITO", fw::teste::Data("01/02/2025")}});
  auto faixas = FieldExpressionFunctions().PegarFuncao("CONSIDERAFAIXASALARIAL");
  auto tipo = FieldExpressionFunctions().PegarFuncao("PEGARTIPOANUIDADE");
  ASSERT_TRUE(faixas && tipo);
  struct TnSemLinha : ITnLinhaExpressao {
    TnValor ValorCampo(std::string_view) const override { return {}; }
    std::string EstadoModulo(std::string_view) const override { return {}; }
    TnContextoHost* ContextoHost() const override { return nullptr; }
  } linha;
  struct Caso {
    const char *tabela, *competencia;
    int faixas;
    std::string tipo;
  };
  const Caso casos[] = {
      {"7", "01/02/2025", 1, "2"},
      {"7", "01/03/2025", 0, "2"},  // a competence the table does not have: no bands
      {"1", "01/01/2025", 0, "1"},  // the demo's table of percentages
      {"99", "01/01/2025", 0, ""},
      {"", "", 0, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tabela) + " " + c.competencia);
    EXPECT_EQ((*faixas)({c.tabela, c.competencia}, linha).ComoInteger(), c.faixas);
    const TnValor t = (*tipo)({c.tabela, c.competencia}, linha);
    EXPECT_EQ(t.EhNulo() ? std::string() : t.ComoString(), c.tipo);
  }
}

TAVIREL_NOS_DOIS_MOTORES(RegrasAnuidadeTeste);

}  // namespace
}  // namespace nRuvRegrasAnuidade_U_test
}  // namespace corvane
