/*
 * Checks the staged admission's controller: clearing it, keeping one per user context, splitting
 * its person members between the two steps, and telling when cursor parameters changed. Cases that
 * need a filled controller start from Preparar, which writes over what the context's controller
 * holds without clearing it. They work on the reference ControleAdmissao() gives, so a change made
 * through it is what the next call in the same context sees.
 */
#include "nRuvOControleAdmissao_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvOControleAdmissao_U_test {

using namespace fw;
namespace {

class ControleAdmissaoTeste : public fw::teste::TnTesteModulo {
 protected:
  // A staged admission of a worker with a bank account and a phone.
  static void Preparar(TnruvOControleAdmissao& c) {
    c.codigoEmpresa = 1;
    c.codigoFuncContr = 91;
    c.cpfFunc = "321.654.987-00";
    c.pisFunc = "123.45678.90-1";
    c.dataAdm = fw::teste::Data("01/04/2026");
    c.dadosCarregados = true;
    c.origem = 1;
    c.ultimaCategoria = "101";
    // Must not be 0: the account number below is handed to the required step only when there is a
    // bank.
    c.DefinirPessoa("CODIGOBANCO", TnValor(341));
    c.DefinirPessoa("NUMEROCONTA", TnValor("12345"));
    c.DefinirPessoa("PAI", TnValor("José"));
    c.DefinirPessoa("DDDFONE", TnValor("11"));
    c.DefinirPessoa("DATADEM", TnValor(fw::teste::Data("31/12/2025")));
    c.DefinirPessoa("APELIDOFUNC", TnValor("Rita"));
  }
};

TEST_P(ControleAdmissaoTeste, LimparVoltaTudoAZeroEVazio) {
  TnruvOControleAdmissao& c = ControleAdmissao();
  Preparar(c);
  // Both calls must give one object, or the checks after the clear would say nothing about what
  // other callers see.
  EXPECT_EQ(&c, &ControleAdmissao());
  c.LimparnRuvDMFuncContratoPre();
  EXPECT_EQ(c.codigoFuncContr, 0);
  EXPECT_EQ(c.cpfFunc, "");
  EXPECT_TRUE(c.dataAdm.EhZero());
  EXPECT_FALSE(c.dadosCarregados);
  EXPECT_EQ(c.origem, 0);
  EXPECT_EQ(c.ultimaCategoria, "");
  EXPECT_EQ(c.Pessoa("CODIGOBANCO").ComoInteger(), 0);
  // Written in lower case on purpose: the lookup ignores case.
  EXPECT_EQ(c.Pessoa("pai").ComoString(), "");
  EXPECT_TRUE(c.Pessoa("DATADEM").ComoData().EhZero());
  // A cleared member must still be there with its empty value. Pessoa throws for an absent column,
  // so a clear that merely emptied the map would fail here.
  for (const auto& m : MembrosPessoaAdmissao()) EXPECT_NO_THROW(c.Pessoa(m.coluna)) << m.coluna;
  EXPECT_THROW(c.Pessoa("NAOEXISTE"), std::out_of_range);
}

TEST_P(ControleAdmissaoTeste, CadaContextoTemOSeu) {
  Preparar(ControleAdmissao());
  TnContextoHost outro;
  {
    // Makes the second context current until the closing brace. The 500 written inside must not
    // reach the first context, which still answers 91 afterwards.
    TnEscopoContexto escopo(outro);
    EXPECT_EQ(ControleAdmissao().codigoFuncContr, 0);
    ControleAdmissao().codigoFuncContr = 500;
  }
  EXPECT_EQ(ControleAdmissao().codigoFuncContr, 91);
}

TEST_P(ControleAdmissaoTeste, ParametrosDosPassosVemDoQueFoiPreparado) {
  TnruvOControleAdmissao& c = ControleAdmissao();
  Preparar(c);
  struct Caso {
    int origem;
    int banco;
    const char* chave;
    const char* obrigatorio;     // nullptr: not written
    const char* naoObrigatorio;  // nullptr: not written
  };
  const Caso casos[] = {
      {1, 341, "PISFUNC", "123.45678.90-1", nullptr},
      {1, 341, "PAI", "José", nullptr},
      {1, 341, "NUMEROCONTA", "12345", nullptr},
      {1, 0, "NUMEROCONTA", nullptr, nullptr},   // no bank: the account stays out
      {1, 341, "DATADEM", "31/12/2025", nullptr},
      {1, 341, "DATATRANSFEMP", "", nullptr},    // an empty date as an empty text
      {1, 341, "DDDFONE", nullptr, "11"},
      {1, 341, "APELIDOFUNC", nullptr, "Rita"},
      {0, 341, "APELIDOFUNC", nullptr, nullptr}, // a partner gives only what both give
      {0, 341, "DDDFONE", nullptr, "11"},
      {0, 341, "NUMEROCONTA", nullptr, nullptr},
      {0, 341, "PAI", "José", nullptr},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.chave) + " origem " + std::to_string(k.origem));
    c.origem = k.origem;
    // One controller serves all the rows, so bank and origin are set again for each; otherwise the
    // row with bank 0 would keep the account out of the rows after it.
    c.DefinirPessoa("CODIGOBANCO", TnValor(k.banco));
    TnValoresWizard obrig, nao;
    c.CarregarParamsDadosObrigatorios(obrig);
    c.CarregarParamsDadosNaoObrigatorios(nao);
    auto confere = [&](const TnValoresWizard& w, const char* esperado) {
      auto it = w.find(k.chave);
      // A nullptr asks for the key to be absent, while "" asks for a key present with an empty
      // text, as DATATRANSFEMP expects.
      if (!esperado)
        EXPECT_EQ(it, w.end());
      else if (it == w.end())
        ADD_FAILURE() << "ausente";
      else
        EXPECT_EQ(it->second, esperado);
    };
    confere(obrig, k.obrigatorio);
    confere(nao, k.naoObrigatorio);
  }
}

TEST_P(ControleAdmissaoTeste, ParametrosDosCursoresDizemQuandoMudam) {
  TParamsCursoresAdmissao guardados;
  // Nothing held against {1, 91} differs and stores the pair; the same pair then does not differ;
  // {1, 92} differs by its second value alone and is what stays held.
  EXPECT_TRUE(guardados.SetValoresDiferentes({{TnValor(1), TnValor(91)}}));
  EXPECT_FALSE(guardados.SetValoresDiferentes({{TnValor(1), TnValor(91)}}));
  EXPECT_TRUE(guardados.SetValoresDiferentes({{TnValor(1), TnValor(92)}}));
  EXPECT_EQ(guardados.valores[1].ComoInteger(), 92);
}

TAVIREL_NOS_DOIS_MOTORES(ControleAdmissaoTeste);

}  // namespace
}  // namespace nRuvOControleAdmissao_U_test
}  // namespace corvane
