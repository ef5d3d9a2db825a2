#include "nRuvDMPensaoJudTerc_U.h"

#include <gtest/gtest.h>

#include <string>

#include "corvane/registries/histories/dependants/nBeneficiariosTeste_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMPensaoJudTerc_U_test {

using namespace fw;
namespace {

// The demo producer (third party 52) has one beneficiary; these cases are
// of the self-employed designer (51).
class RuvDMPensaoJudTercTeste : public TnTesteBeneficiarios {
 protected:
  void SetUp() override {
    TnTesteBeneficiarios::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"PENSAOJUDTERC"});
  }
  static TnParesCampo Beneficiario(const TnParesCampo& outros) {
    return ComTrocas({{"CODIGOTERC", "51"},
                      {"NOMEBENEF", "Joana Desenhista"},
                      {"CPFBENEF", "529.982.247-25"},
                      {"DATANASC", "10/05/2015"},
                      {"PARENTESCO", "03"},
                      {"PERCVALOR", "15"}},
                     outros);
  }
  // The base row with campos, then depois typed in its order.
  std::string Gravar(const TnParesCampo& campos, const TnParesCampo& depois = {}) {
    auto& dm = Abrir("TnRuvDMPensaoJudTerc");
    return Erro(dm, [&] {
      Digitar(dm, Beneficiario(campos));
      for (const auto& [campo, valor] : depois) DigitarCampo(dm, campo, valor);
      dm.Gravar();
    });
  }
  std::string Banco(const char* campos) {
    return Linhas(std::string("SELECT ") + campos + " FROM PENSAOJUDTERC WHERE CODIGOTERC = 51" + (std::string(campos).find("COUNT") == 0 ? "" : " ORDER BY CODIGOBENEF"));
  }
};

// What each payment mode asks and clears: the bank data is typed under the
// bank mode, then the case's mode is chosen.
TEST_P(RuvDMPensaoJudTercTeste, ModoDePagamento) {
  struct Caso {
    const char* modo;
    TnParesCampo trocas;
    std::string erro;
    std::string linha;  // MODOPGTO, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA
  };
  const Caso casos[] = {
      {"1", {}, "", "1,,,,,;"},
      {"2", {}, "", "2,341,,,,;"},
      {"2", {{"CODIGOBANCO", ""}}, "CODIGOBANCO: Código do Banco Inválido!", ""},
      {"3", {}, "", "3,341,12,98765,5,2;"},
      {"3", {{"NUMEROAGENCIA", "0"}}, "NUMEROAGENCIA: Número da Agência Inválido!", ""},
      {"3", {{"NUMEROCONTA", "0"}}, "NUMEROCONTA: Número da Conta deve ser maior que Zero!", ""},
      {"3", {{"TIPOCONTA", "7"}}, "TIPOCONTA: Tipo de Conta Inválido!", ""},
  };
  for (const Caso& c : casos) {
    TnParesCampo digitados = ComTrocas({{"MODOPGTO", "3"},
                                        {"CODIGOBANCO", "341"},
                                        {"NUMEROAGENCIA", "12"},
                                        {"NUMEROCONTA", "98765"},
                                        {"DIGITOCONTA", "5"},
                                        {"TIPOCONTA", "2"}},
                                       c.trocas);
    digitados.emplace_back("MODOPGTO", c.modo);
    Esvaziar({"PENSAOJUDTERC"});
    EXPECT_EQ(Gravar({}, digitados), c.erro) << c.modo << " " << c.linha;
    if (c.erro.empty()) {
      EXPECT_EQ(Banco("MODOPGTO, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA"), c.linha);
    }
  }
}

// With the eSocial CPF age 8, a beneficiary of that age or more has a CPF;
// without one, a birth date.
TEST_P(RuvDMPensaoJudTercTeste, ValorCPFENascimento) {
  Leiaute("S_01_02_00");
  ASSERT_EQ(bookkeeping::TneSocialUtil::IdadeObrigatoriaCPFDependente(1), 8);
  struct Caso {
    TnParesCampo campos;
    std::string erro;
    std::string cpf = "";  // as kept, when saved
  };
  const Caso casos[] = {
      {{{"PERCVALOR", "0"}}, "PERCVALOR: Percentual/Valor do Benefício deve ser maior que Zero!"},
      {{{"CPFBENEF", "000.000.000-00"}, {"DATANASC", NascidoHa(10)}},
       "CPFBENEF: O preenchimento do campo CPF é obrigatório quando a idade do beneficiário( 10 ) é maior ou igual a 08 "
       "anos!"},
      {{{"CPFBENEF", "000.000.000-00"}, {"DATANASC", NascidoHa(5)}}, "", "000.000.000-00;"},
      {{{"CPFBENEF", "52998224725"}}, "", "529.982.247-25;"},
      {{{"CPFBENEF", "529.982.247-26"}}, "CPFBENEF: CPF inválido!"},
      {{{"CPFBENEF", "000.000.000-00"}, {"DATANASC", ""}},
       "DATANASC: O preenchimento do campo Data Nascimento é obrigatório quando o CPF não é informado!"},
      {{{"TIPOPGTO", "3"}}, "TIPOPGTO: Tipo de Pagamento Inválido!"},
  };
  for (const Caso& c : casos) {
    Esvaziar({"PENSAOJUDTERC"});
    const std::string rotulo = c.campos.front().second;
    EXPECT_EQ(Gravar(c.campos), c.erro) << rotulo;
    if (c.erro.empty()) {
      EXPECT_EQ(Banco("CPFBENEF"), c.cpf) << rotulo;
    }
  }
}

// An open-ended alimony saves; a final date before the initial one is told
// in a dialog and the save is dropped silently.
TEST_P(RuvDMPensaoJudTercTeste, Vigencia) {
  EXPECT_EQ(Gravar({{"DATAINICIAL", "01/04/2025"}}), "");
  EXPECT_EQ(Banco("CODIGOBENEF, DATAINICIAL, DATAFINAL, DESCONTAIRRF"), "1,01/04/2025,,0;");
  Esvaziar({"PENSAOJUDTERC"});
  Responder({"OK"});
  EXPECT_EQ(Gravar({{"DATAINICIAL", "01/04/2025"}, {"DATAFINAL", "31/03/2025"}}), kCancelado);
  EXPECT_EQ(Banco("CODIGOBENEF"), "");
}

// Deleting a beneficiary is asked.
TEST_P(RuvDMPensaoJudTercTeste, ExclusaoPerguntada) {
  ASSERT_EQ(Gravar({}), "");
  auto& dm = Abrir("TnRuvDMPensaoJudTerc");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOTERC;CODIGOBENEF", {TnValor(51), TnValor(1)}));
  auto& roteiro = Responder({"Não"});
  EXPECT_EQ(Erro([&] { dm.ExcluirPerguntando("Pensão Judicial Terceiro"); }), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto,
            "Pensão Judicial Atenção, todos os dados deste Beneficiado de Pensão Judicial serão \"Excluídos\"!");
  EXPECT_EQ(Banco("COUNT(*)"), "1;");
  Responder({"Sim"});
  EXPECT_EQ(Erro([&] { dm.ExcluirPerguntando("Pensão Judicial Terceiro"); }), "");
  EXPECT_EQ(Banco("COUNT(*)"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMPensaoJudTercTeste);

}  // namespace
}  // namespace nRuvDMPensaoJudTerc_U_test
}  // namespace corvane
