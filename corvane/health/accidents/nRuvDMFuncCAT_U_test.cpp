#include "nRuvDMFuncCAT_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncCAT_U_test {

using namespace fw;
using fw::teste::Data;
namespace {

// The demo's legacy CATs: Daniel (contract 51, admitted 01/06/2021, salary
// 4,500.00 a month) has one of 10/08/2021, at the head office.
class RuvDMFuncCATTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDMFuncCAT& Tela() { return Abrir<TnRuvDMFuncCAT>(kClasseFuncCAT); }
  // A CAT of Daniel typed as a person does; `mais` follow.
  static TnParesCampo Campos(const char* data, const TnParesCampo& mais = {}) {
    TnParesCampo campos{{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"DATAAFAST", data},
                        {"SEQ", "1"},           {"CODIGOMOTIVO", "1"},     {"TIPOACID", "1"}};
    campos.insert(campos.end(), mais.begin(), mais.end());
    return campos;
  }
  std::string Incluir(TnRuvDMFuncCAT& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] { IncluirRegistro(dm, campos); });
  }
};

// The defaults of a new row, the salary in force on the accident date and
// the date copied into the PPP registration.
TEST_P(RuvDMFuncCATTeste, PadroesESalarioDeContribuicao) {
  auto& dm = Tela();
  EXPECT_EQ(Incluir(dm, Campos("15/09/2021")), "");
  EXPECT_EQ(Linhas("SELECT EMITCAT, FILIACAOINSS, TIPOCAT, LOCALACID, TIPOSALARIO, SALCONTRIB, DATAREGISTROPPP FROM "
                   "FUNCCAT WHERE CODIGOFUNCCONTR = 51 AND DATAAFAST = '2021-09-15'"),
            "1,1,1,1,1,4500.00,15/09/2021;");
}

// The checks of a save, in their order and words.
TEST_P(RuvDMFuncCATTeste, ChecagensDaCATAnterior) {
  struct Caso {
    const char* data;
    TnParesCampo mais;
    std::string erro;
  };
  const std::vector<Caso> casos{
      {"10/05/2021", {{"TIPOSALARIO", "1"}}, std::string("DATAAFAST: ") + kMsgFuncCATAntesAdmissao},
      {"16/09/2021", {{"TIPOCAT", "2"}}, kMsgFuncCATReaberturaVazia},
      {"17/09/2021", {{"TIPOCAT", "3"}}, kMsgFuncCATObitoVazio},
      {"18/09/2021", {{"TIPOCAT", "2"}, {"DATAOBITO", "20/09/2021"}}, ""},
  };
  auto& dm = Tela();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.data);
    EXPECT_EQ(Incluir(dm, Campos(c.data, c.mais)), c.erro);
  }
}

// A description the print cannot hold whole asks first: 341 characters
// ask ("Não" cancels silently), 340 do not.
TEST_P(RuvDMFuncCATTeste, DescricaoAlemDoLimitePergunta) {
  auto& dm = Tela();
  // Half of them two bytes long: characters are counted, not bytes.
  std::string texto340;
  for (int i = 0; i < 340; ++i) texto340 += i % 2 ? "ç" : "a";
  auto& semPergunta = Responder();
  EXPECT_EQ(Incluir(dm, Campos("20/09/2021", {{"DESCRACID", texto340}})), "");
  EXPECT_TRUE(semPergunta.Perguntas().empty());
  auto& roteiro = Responder({"Não"});
  EXPECT_EQ(Incluir(dm, Campos("21/09/2021", {{"DESCRACID", texto340 + "a"}})), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgFuncCATDescricaoLonga);
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
}

// The place takes the state and municipality of the establishment in force
// on the accident date, before and after a transfer.
TEST_P(RuvDMFuncCATTeste, LocalPeloEstabelecimentoNaData) {
  Semear("MUNICIPIO", {{"SIGLAESTADO", TnValor("SP")}, {"CODIGOMUNIC", TnValor(177)}, {"NOMEMUNIC", TnValor("Campinas")},
                       {"CODIGOFEDERAL", TnValor(3509502)}});
  Semear("ESTAB", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(7)}, {"NOMEESTAB", TnValor("Filial Campinas")},
                   {"SIGLAESTADO", TnValor("SP")}, {"CODIGOMUNIC", TnValor(177)}});
  Semear("FUNCLOCAL", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                       {"DATATRANSF", TnValor(Data("01/01/2022"))}, {"CODIGOESTAB", TnValor(7)},
                       {"CLASSIFORGAN", TnValor("1")}, {"CODIGOMOTIVO", TnValor(1)}});
  auto& dm = Tela();
  for (const auto& [data, municipio] : {std::pair{"20/12/2021", 1}, std::pair{"10/02/2022", 177}}) {
    SCOPED_TRACE(data);
    auto& ds = dm.nClientDataSet();
    ds.Append();
    for (const auto& [campo, texto] : Campos(data)) DigitarCampo(dm, campo, texto);
    DigitarCampo(dm, "SIGLAESTADO", "SP");
    EXPECT_EQ(ds.FieldByName("CODIGOMUNIC").ComoInteger(), municipio);
    dm.Cancelar();
  }
}

// The witness's button lists the workers' addresses; Bruno chosen (no
// complement) fills the first witness, the street type, street and number
// with single blanks.
TEST_P(RuvDMFuncCATTeste, TestemunhaEscolhidaDosEnderecos) {
  auto& dm = Tela();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  for (const auto& [campo, texto] : Campos("20/12/2021")) DigitarCampo(dm, campo, texto);
  auto& sonda = Responder({"Cancelar"});
  dm.ClicarBotaoCampo("NOMETESTEM1");
  ASSERT_EQ(sonda.Perguntas().size(), 1u);
  EXPECT_TRUE(ds.FieldByName("NOMETESTEM1").EhNulo());
  std::string bruno;
  for (const std::string& l : sonda.Perguntas()[0].legendas)
    if (l.find("Bruno Lima") != std::string::npos) bruno = l;
  ASSERT_FALSE(bruno.empty());
  Responder({bruno});
  dm.ClicarBotaoCampo("NOMETESTEM1");
  EXPECT_EQ(ds.FieldByName("NOMETESTEM1").ComoString(), "Bruno Lima");
  EXPECT_EQ(ds.FieldByName("ENDERTEST1").ComoString(), "R Rua da Mooca 1200");
  EXPECT_EQ(ds.FieldByName("BAIRROTEST1").ComoString(), "Mooca");
  EXPECT_EQ(ds.FieldByName("CEPTESTEM1").ComoString(), "03104-002");
  dm.Cancelar();
}

// A witness's address: the street type's abbreviation, then street, number
// and complement as they are filled, single blanks between.
TEST(RuvDMFuncCATTestemunha, EnderecoComBrancosSimples) {
  EXPECT_EQ(TnRuvDMFuncCAT::EnderecoTestemunha("R ", "Rua da Mooca  ", "1200", ""), "R Rua da Mooca 1200");
  EXPECT_EQ(TnRuvDMFuncCAT::EnderecoTestemunha("AV", "Paulista", "1578", "Conjunto 101"), "AV Paulista 1578 Conjunto 101");
  EXPECT_EQ(TnRuvDMFuncCAT::EnderecoTestemunha("R", "Rua de nome muito comprido para o campo", "10", "fundos").size(), 40u);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncCATTeste);

}  // namespace
}  // namespace nRuvDMFuncCAT_U_test
}  // namespace corvane
