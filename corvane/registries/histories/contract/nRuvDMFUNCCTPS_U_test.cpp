#include "nRuvDMFUNCCTPS_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/interface/nErrosCampos_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFUNCCTPS_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;

TEST(SerieCTPSTeste, CincoLetrasOuDigitos) {
  struct Caso {
    const char *digitada, *gravada;
  };
  const Caso casos[] = {{"A1", "000A1"}, {"12", "00012"}, {"a-1", "000a1"}, {"12345", "12345"}, {" 7 ", "00007"}};
  for (const Caso& c : casos) EXPECT_EQ(NormalizarSerieCTPS(c.digitada), c.gravada) << c.digitada;
}

// Ana (contract 1, admitted on 01/02/2024, CPF 123.456.789-09) lives in
// Paraná here; Bruno (contract 2) has neither CPF nor state.
class RuvDMFUNCCTPSTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCCTPS"});
    ExecutarSQLDireto("UPDATE FUNCPESSOA SET SIGLAESTADO = 'PR' WHERE CODIGOFUNCPESSOA = 1");
    ExecutarSQLDireto("UPDATE FUNCPESSOA SET CPFFUNC = NULL, SIGLAESTADO = NULL WHERE CODIGOFUNCPESSOA = 2");
  }
  TnRuvDMFUNCCTPS& Carteiras() { return Abrir<TnRuvDMFUNCCTPS>("TnRuvDMFUNCCTPS"); }
  std::string Carteiras(int contrato) {
    return Linhas(
        "SELECT DATAINICIAL, UTILIZACARTEIRADIGITAL, NUMEROCTPS, SERIECTPS, SIGLAESTADOCTPS, "
        "TIPOALTERACAOESOCIAL FROM FUNCCTPS WHERE CODIGOFUNCCONTR = " +
        std::to_string(contrato) + " ORDER BY 1");
  }
  // The function's answer on a row of company 1 ("(nada)" for no value).
  std::string Chamar(const char* nome, TnArgumentosExpressao args) {
    TnLinhaExpressaoValores linha(&Contexto());
    linha.DefinirCampo("CODIGOEMPRESA", TnValor(1));
    const TnValor v = (*FieldExpressionFunctions().PegarFuncao(nome))(args, linha);
    return v.EhNulo() ? "(nada)" : v.ComoString();
  }
};

// The digital card is the worker's CPF: its number, series and state are
// proposed and required; back on paper, nothing is required.
TEST_P(RuvDMFUNCCTPSTeste, CarteiraDigitalPeloCPF) {
  auto& dm = Carteiras();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOFUNCCONTR", "1");
  EXPECT_EQ(ds.FieldByName("DATAINICIAL").ComoData(), Data("01/02/2024"));
  auto exigidos = [&] {
    std::string r;
    for (const char* campo : {"NUMEROCTPS", "SERIECTPS", "SIGLAESTADOCTPS"})
      r += ds.FieldByName(campo).Required ? "1" : "0";
    return r;
  };
  EXPECT_EQ(exigidos(), "000");
  EXPECT_TRUE(ds.FieldByName("NUMEROCTPS").EhNulo());
  DigitarCampo(dm, "UTILIZACARTEIRADIGITAL", "1");
  EXPECT_EQ(exigidos(), "111");
  EXPECT_EQ(ds.FieldByName("NUMEROCTPS").ComoString(), "1234567");
  EXPECT_EQ(ds.FieldByName("SERIECTPS").ComoString(), "8909");
  EXPECT_EQ(ds.FieldByName("SIGLAESTADOCTPS").ComoString(), "PR");
  DigitarCampo(dm, "UTILIZACARTEIRADIGITAL", "0");
  EXPECT_EQ(exigidos(), "000");
  DigitarCampo(dm, "UTILIZACARTEIRADIGITAL", "1");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Carteiras(1), "01/02/2024,1,1234567,8909,PR,1;");
}

// Without a CPF nor a state the digital card cannot be saved.
TEST_P(RuvDMFUNCCTPSTeste, CarteiraDigitalSemCPFRecusada) {
  auto& dm = Carteiras();
  std::vector<std::string> campos;
  try {
    Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"UTILIZACARTEIRADIGITAL", "1"}});
  } catch (const EnCampos& e) {
    for (const TnErroCampo& erro : e.Erros()) campos.push_back(erro.campo + ": " + erro.mensagem);
  }
  dm.Cancelar();
  EXPECT_EQ(campos, (std::vector<std::string>{"NUMEROCTPS: O campo Número CTPS é obrigatório",
                                              "SERIECTPS: O campo Série CTPS é obrigatório",
                                              "SIGLAESTADOCTPS: O campo Estado CTPS é obrigatório"}));
  EXPECT_EQ(Carteiras(2), "");
}

// A paper card's series leaves its editor as five letters or digits; a
// digital card's stays as the CPF gave it.
TEST_P(RuvDMFUNCCTPSTeste, SerieDaCarteiraDePapel) {
  auto& dm = Carteiras();
  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"CODIGOFUNCCONTR", "1"},
                                {"NUMEROCTPS", "7654321"},
                                {"SERIECTPS", "A1"},
                                {"SIGLAESTADOCTPS", "SP"},
                                {"EXPEDCTPS", "10/01/2010"}});
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(
      Erro(dm,
           [&] {
             Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/03/2025"}, {"UTILIZACARTEIRADIGITAL", "1"}});
             dm.Gravar();
           }),
      "");
  EXPECT_EQ(Carteiras(1), "01/02/2024,0,7654321,000A1,SP,1;01/03/2025,1,1234567,8909,PR,1;");
  // An edit is an alteration, and its series is kept the same way.
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;DATAINICIAL", {TnValor(1), TnValor(Data("01/02/2024"))}));
  ds.Edit();
  DigitarCampo(dm, "SERIECTPS", "12");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Carteiras(1), "01/02/2024,0,7654321,00012,SP,2;01/03/2025,1,1234567,8909,PR,1;");
}

// Cleared with the contract: a row without a contract keeps no card.
TEST_P(RuvDMFUNCCTPSTeste, SemContratoSemCarteira) {
  auto& dm = Carteiras();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOFUNCCONTR", "1");
  DigitarCampo(dm, "UTILIZACARTEIRADIGITAL", "1");
  DigitarCampo(dm, "EXPEDCTPS", "10/01/2010");
  ds.FieldByName("CODIGOFUNCCONTR").Clear();
  for (const char* campo : {"NUMEROCTPS", "SERIECTPS", "SIGLAESTADOCTPS", "EXPEDCTPS"})
    EXPECT_TRUE(ds.FieldByName(campo).EhNulo()) << campo;
  dm.Cancelar();
}

TEST_P(RuvDMFUNCCTPSTeste, SoALinhaDaAdmissaoNaoSeExclui) {
  auto& dm = Carteiras();
  for (const char* data : {"01/02/2024", "01/03/2025"})
    ASSERT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", data}, {"UTILIZACARTEIRADIGITAL", "1"}});
                     dm.Gravar();
                   }),
              "");
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("DATAINICIAL", {TnValor(Data("01/02/2024"))}));
  EXPECT_EQ(Erro(dm,
                 [&] {
                   ds.Delete();
                   dm.Gravar();
                 }),
            kMsgHistoricoDaAdmissao);
  ASSERT_TRUE(ds.Locate("DATAINICIAL", {TnValor(Data("01/03/2025"))}));
  EXPECT_EQ(Erro(dm,
                 [&] {
                   ds.Delete();
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCCTPS WHERE CODIGOFUNCCONTR = 1"), "01/02/2024;");
}

// The CPF's digits and the state, only for the digital card of an existing
// contract; a CPF of zeros is a CPF, a state abroad is none.
TEST_P(RuvDMFUNCCTPSTeste, FuncoesDoCartaoDigital) {
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET CPFFUNC = '000.000.000-00', SIGLAESTADO = 'EX' WHERE CODIGOFUNCPESSOA = 3");
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET CPFFUNC = '1234' WHERE CODIGOFUNCPESSOA = 4");
  struct Caso {
    const char* funcao;
    TnArgumentosExpressao args;
    const char* esperado;
  };
  const Caso casos[] = {
      {"BUSCACPF", {"1", "1", "1"}, "12345678909"}, {"BUSCACPF", {"1", "1"}, "12345678909"},  // the row's company
      {"BUSCACPF", {"1", "0", "1"}, "(nada)"},      {"BUSCACPF", {"1", "", "1"}, "(nada)"},
      {"BUSCACPF", {"", "1", "1"}, "(nada)"},       {"BUSCACPF", {"99", "1", "1"}, "(nada)"},
      {"BUSCACPF", {"1", "1", "2"}, "(nada)"},  // another company's
      {"BUSCACPF", {"2", "1", "1"}, "(nada)"},      {"BUSCACPF", {"3", "1", "1"}, "00000000000"},
      {"BUSCACPF", {"4", "1", "1"}, "00000001234"}, {"BUSCASIGLAESTADO", {"1", "1"}, "PR"},
      {"BUSCASIGLAESTADO", {"1", "0"}, "(nada)"},   {"BUSCASIGLAESTADO", {"2", "1"}, "(nada)"},
      {"BUSCASIGLAESTADO", {"3", "1"}, "(nada)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.funcao) + " " + std::to_string(c.args.size()));
    EXPECT_EQ(Chamar(c.funcao, c.args), c.esperado);
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFUNCCTPSTeste);

}  // namespace
}  // namespace nRuvDMFUNCCTPS_U_test
}  // namespace corvane
