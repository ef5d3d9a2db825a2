/*
 * Exercises the registry, the argument readers and the per-user state store without a real screen
 * or dataset. Most registry tests build a registry of their own, so names cannot leak between
 * them; one test uses the process-wide instance. Functions that answer a fixed value show which
 * registration was found, and a stub row supplies the second argument that each call needs.
 */
#include "nFuncoesExpressao_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nFuncoesExpressao_U_test {
namespace {

// The value is captured by copy, so the function stays valid after the argument is gone.
TnFuncaoExpressao Constante(TnValor v) {
  return [v](const TnArgumentosExpressao&, ITnLinhaExpressao&) { return v; };
}

// Overrides just the pure virtual methods, which leaves EstadoFuncoes with its default that
// throws.
class TnLinhaSemEstado : public ITnLinhaExpressao {
 public:
  TnValor ValorCampo(std::string_view) const override { return {}; }
  std::string EstadoModulo(std::string_view) const override { return {}; }
  TnContextoHost* ContextoHost() const override { return nullptr; }
};

TEST(TnFieldExpressionFunctions, NamesAreKeptInUpperCaseAndFoundInAnyCase) {
  TnFieldExpressionFunctions registro;
  // Trimmed and upper-cased to PEGARTESTE, the key that each spelling in the loop below also
  // becomes.
  registro.RegisterFunction(" pegarTeste ", Constante(TnValor(1)));
  TnLinhaSemEstado linha;
  for (const char* nome : {"PEGARTESTE", "pegarteste", "PegarTeste"}) {
    auto funcao = registro.PegarFuncao(nome);
    ASSERT_NE(funcao, nullptr) << nome;
    EXPECT_EQ((*funcao)({}, linha), TnValor(1));
  }
  EXPECT_EQ(registro.PegarFuncao("PEGAROUTRO"), nullptr);
  // PEGAR is the start of a registered name; a lookup has to match the whole name.
  EXPECT_FALSE(registro.TemFuncao("PEGAR"));
}

TEST(TnFieldExpressionFunctions, RegisteringANameAgainReplacesItsFunction) {
  TnFieldExpressionFunctions registro;
  registro.RegisterFunction("EHTESTE", Constante(TnValor(1)));
  auto antiga = registro.PegarFuncao("EHTESTE");
  // Both spellings give the key EHTESTE, so this replaces the entry instead of adding a second
  // one.
  registro.RegisterFunction("ehteste", Constante(TnValor(2)));
  TnLinhaSemEstado linha;
  EXPECT_EQ((*registro.PegarFuncao("EHTESTE"))({}, linha), TnValor(2));
  // A compiled expression holding the old one keeps a valid function.
  EXPECT_EQ((*antiga)({}, linha), TnValor(1));
}

TEST(TnFieldExpressionFunctions, UnregisteringForgetsTheNameInAnyCase) {
  TnFieldExpressionFunctions registro;
  registro.RegisterFunction("EHTESTE", Constante(TnValor(1)));
  registro.RegisterFunction("EHOUTRO", Constante(TnValor(2)));
  auto emUso = registro.PegarFuncao("EHTESTE");
  registro.UnregisterFunction(" ehTeste ");
  EXPECT_FALSE(registro.TemFuncao("EHTESTE"));
  EXPECT_TRUE(registro.TemFuncao("EHOUTRO"));
  registro.UnregisterFunction("NUNCAREGISTRADA");  // nothing to forget
  // A call already holding it finishes with it.
  TnLinhaSemEstado linha;
  EXPECT_EQ((*emUso)({}, linha), TnValor(1));
}

TEST(TnFieldExpressionFunctions, RefusesAnEmptyNameOrFunction) {
  TnFieldExpressionFunctions registro;
  // Blanks alone trim down to an empty key, which is refused like a missing name.
  EXPECT_THROW(registro.RegisterFunction("  ", Constante(TnValor(1))), std::invalid_argument);
  EXPECT_THROW(registro.RegisterFunction("SEMCORPO", TnFuncaoExpressao()), std::invalid_argument);
}

TEST(TnFieldExpressionFunctions, TheProcessWideRegistryIsOne) {
  // This name stays registered for the rest of the test process, so no other test should expect it
  // to be absent.
  FieldExpressionFunctions().RegisterFunction("TESTEUNICOREGISTRO", Constante(TnValor(7)));
  EXPECT_TRUE(FieldExpressionFunctions().TemFuncao("testeunicoregistro"));
}

TEST(ArgumentosExpressao, EmptyOrMissingArgumentsAreNoValue) {
  const TnArgumentosExpressao args = {" 12 ", "", "15/03/2024", "lixo", "1.234,50", "S", "0"};
  EXPECT_EQ(ArgInteiro(args, 0), 12);
  EXPECT_EQ(ArgInteiro(args, 1), 0);
  EXPECT_EQ(ArgInteiro(args, 99), 0);
  EXPECT_THROW(ArgInteiro(args, 3), EConvertError);
  // The point separates thousands and the comma decimals: "1.234,50" is 123450 units with 2
  // decimal places.
  EXPECT_EQ(ArgDecimal(args, 4), TnDecimal::DeUnidades(123450, 2));
  EXPECT_EQ(ArgData(args, 2), TnData::DeAnoMesDia(2024, 3, 15));
  EXPECT_EQ(ArgData(args, 3), TnData());  // unparsable text is the zero date
  EXPECT_EQ(ArgData(args, 1), TnData());
  EXPECT_TRUE(ArgBooleano(args, 5));
  EXPECT_FALSE(ArgBooleano(args, 6));
  EXPECT_FALSE(ArgBooleano(args, 1));
  EXPECT_THROW(ArgBooleano(args, 3), EConvertError);
  // The blanks survive here, while ArgInteiro trims the same argument before converting it to 12.
  EXPECT_EQ(ArgTexto(args, 0), " 12 ");
  EXPECT_EQ(ArgTexto(args, 50), "");
  EXPECT_TRUE(ArgTemValor(args, 0));
  EXPECT_FALSE(ArgTemValor(args, 1));
}

TEST(ArgumentosExpressao, ParamsTemValorWantsEveryArgument) {
  EXPECT_TRUE(ParamsTemValor({"1", "a"}));
  EXPECT_TRUE(ParamsTemValor({}));
  EXPECT_FALSE(ParamsTemValor({"1", " "}));
}

TEST(TnEstadoFuncoesExpressao, KeepsOneObjectPerNameAndRefusesAnotherType) {
  TnEstadoFuncoesExpressao estado;
  // Pegar gives a reference to the stored object, so the assignment changes what the next call
  // sees.
  estado.Pegar<int>("ultimo") = 5;
  EXPECT_EQ(estado.Pegar<int>("ULTIMO"), 5);
  EXPECT_THROW(estado.Pegar<std::string>("ultimo"), std::logic_error);
  estado.Limpar();
  // Zero instead of 5 shows that Limpar dropped the old object and a new, zero-initialised one was
  // made.
  EXPECT_EQ(estado.Pegar<int>("ultimo"), 0);
}

TEST(TnEstadoFuncoesExpressao, ARowWithoutAStoreSaysSo) {
  TnLinhaSemEstado linha;
  EXPECT_THROW(linha.EstadoFuncoes(), std::logic_error);
}

}  // namespace
}  // namespace nFuncoesExpressao_U_test
}  // namespace fw
