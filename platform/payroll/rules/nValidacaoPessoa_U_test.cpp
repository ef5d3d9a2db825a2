#include "nValidacaoPessoa_U.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nErrosCampos_U.h"
#include "platform/framework/values/nData_U.h"

namespace payroll {
namespace nValidacaoPessoa_U_test {

using namespace fw;

namespace {

// A person's row with the fields the rules read; only the values given are filled.
class ValidacaoPessoaTest : public ::testing::Test {
 protected:
  void SetUp() override { NovaLinha(); }
  void NovaLinha() {
    ds = std::make_unique<TnClientDataSet>();
    for (const char* c : {"NOMEFUNC", "CPFFUNC", "PISFUNC", "TITELEIT", "ENDERELETR"})
      ds->AdicionarCampo(c, {TnTipoCampo::String, 100});
    for (const char* c : {"DATANASC", "DATACADPIS", "EMISSRG", "EXPEDICAOCNH", "VALIDCNH", "EXPEDICAORNE", "VALIDRNE"})
      ds->AdicionarCampo(c, {TnTipoCampo::Date});
    ds->CreateDataSet();
    ds->Append();
  }

  // "" when the row passes, else "FIELD: message" of every failing field, joined by " | ".
  std::string Erros(const std::map<std::string, TnValor>& valores) {
    for (const auto& [campo, valor] : valores) ds->FieldByName(campo).DefinirValor(valor);
    try {
      ValidarDadoFuncPessoa(*ds);
      return "";
    } catch (const EnCampos& e) {
      std::string r;
      for (const TnErroCampo& c : e.Erros()) r += (r.empty() ? "" : " | ") + c.campo + ": " + c.mensagem;
      return r;
    } catch (const EnField& e) {
      return e.NomeCampo() + ": " + e.what();
    }
  }

  std::unique_ptr<TnClientDataSet> ds;
};

TEST_F(ValidacaoPessoaTest, PessoaCompletaEVaziaPassam) {
  EXPECT_EQ(Erros({}), "");
  EXPECT_EQ(Erros({{"NOMEFUNC", "Maria da Silva"},
                   {"CPFFUNC", "529.982.247-25"},
                   {"PISFUNC", "120.34567.89-9"},
                   {"TITELEIT", "0043568709/06"},
                   {"ENDERELETR", "maria.silva@exemplo.com.br"},
                   {"DATANASC", TnData::DeAnoMesDia(1990, 5, 10)},
                   {"DATACADPIS", TnData::DeAnoMesDia(2008, 1, 2)},
                   {"EMISSRG", TnData::DeAnoMesDia(1990, 5, 10)},
                   {"EXPEDICAOCNH", TnData::DeAnoMesDia(2010, 3, 1)},
                   {"VALIDCNH", TnData::DeAnoMesDia(2020, 3, 1)}}),
            "");
  // A mask typed without digits is an empty field.
  EXPECT_EQ(Erros({{"CPFFUNC", "   .   .   -  "}, {"PISFUNC", "   .     .  . "}, {"ENDERELETR", "  "}}), "");
}

TEST_F(ValidacaoPessoaTest, CadaRegraNoSeuCampo) {
  struct Caso {
    std::map<std::string, TnValor> valores;
    std::string erro;
  };
  const Caso casos[] = {
      {{{"CPFFUNC", "529.982.247-24"}}, "CPFFUNC: CPF inválido!"},
      {{{"CPFFUNC", "111.111.111-11"}}, "CPFFUNC: CPF inválido!"},
      {{{"PISFUNC", "120.34567.89-8"}}, "PISFUNC: Número do PIS inválido!"},
      {{{"TITELEIT", "0043568709/07"}}, "TITELEIT: Número do Título de Eleitor inválido!"},
      {{{"NOMEFUNC", "Jose 2"}}, "NOMEFUNC: O nome não pode conter números."},
      {{{"DATANASC", TnData::Hoje().SomarDias(1)}},
       "DATANASC: A Data de Nascimento não pode ser posterior à data atual."},
      {{{"DATANASC", TnData::DeAnoMesDia(1899, 12, 31)}}, "DATANASC: Data de Nascimento inválida."},
      {{{"DATANASC", TnData::DeAnoMesDia(1990, 5, 10)}, {"DATACADPIS", TnData::DeAnoMesDia(1990, 5, 9)}},
       "DATACADPIS: A Data de Cadastro do PIS não pode ser anterior à Data de Nascimento."},
      {{{"DATANASC", TnData::DeAnoMesDia(1990, 5, 10)}, {"EMISSRG", TnData::DeAnoMesDia(1989, 1, 1)}},
       "EMISSRG: A Data de Emissão do RG não pode ser anterior à Data de Nascimento."},
      {{{"EXPEDICAOCNH", TnData::DeAnoMesDia(2010, 3, 1)}, {"VALIDCNH", TnData::DeAnoMesDia(2010, 2, 28)}},
       "VALIDCNH: A Validade da CNH não pode ser anterior à sua Data de Expedição."},
      {{{"EXPEDICAORNE", TnData::DeAnoMesDia(2010, 3, 1)}, {"VALIDRNE", TnData::DeAnoMesDia(2009, 3, 1)}},
       "VALIDRNE: A Validade do RNE não pode ser anterior à sua Data de Expedição."},
      {{{"ENDERELETR", "maria.exemplo.com"}}, "ENDERELETR: Endereço eletrônico inválido!"},
  };
  for (const Caso& c : casos) {
    NovaLinha();
    EXPECT_EQ(Erros(c.valores), c.erro);
  }
}

TEST_F(ValidacaoPessoaTest, TodosOsCamposComErroDeUmaVez) {
  EXPECT_EQ(Erros({{"CPFFUNC", "123"}, {"PISFUNC", "1"}}),
            "CPFFUNC: CPF inválido! | PISFUNC: Número do PIS inválido!");
}

// The field left is checked alone (its rules only); a save refused on its
// required fields names the wrong CPF at once too, the field refused
// already keeping its own message.
TEST_F(ValidacaoPessoaTest, CampoDeixadoESalvamentoRecusadoDeUmaVez) {
  Erros({{"CPFFUNC", "123"}, {"PISFUNC", "1"}});
  try {
    ValidarCampoFuncPessoa(*ds, "PISFUNC");
    ADD_FAILURE() << "o PIS errado passou";
  } catch (const EnCampos&) {
    ADD_FAILURE() << "outros campos além do PIS";
  } catch (const EnField& e) {
    EXPECT_EQ(e.NomeCampo(), "PISFUNC");
  }
  EXPECT_NO_THROW(ValidarCampoFuncPessoa(*ds, "ENDERELETR"));

  ds->FieldByName("NOMEFUNC").Required = true;
  ds->FieldByName("PISFUNC").Required = true;
  ds->FieldByName("PISFUNC").Clear();
  ds->AoColetarErrosCampos += [](TnClientDataSet& d, std::vector<TnErroCampo>& erros) { ColetarErrosFuncPessoa(d, erros); };
  try {
    ds->Post();
    ADD_FAILURE() << "gravou sem os campos obrigatórios";
  } catch (const EnCampos& e) {
    std::string r;
    for (const TnErroCampo& c : e.Erros()) r += (r.empty() ? "" : " | ") + c.campo + ": " + c.mensagem;
    EXPECT_EQ(r, "NOMEFUNC: O campo NOMEFUNC é obrigatório | PISFUNC: O campo PISFUNC é obrigatório | "
                 "CPFFUNC: CPF inválido!");
  }
}

TEST_F(ValidacaoPessoaTest, CamposAusentesNaoSaoConferidos) {
  TnClientDataSet contrato;
  contrato.AdicionarCampo("CODIGOFUNCCONTR", {TnTipoCampo::Integer});
  contrato.AdicionarCampo("CPFFUNC", {TnTipoCampo::String, 14});
  contrato.CreateDataSet();
  contrato.Append();
  EXPECT_NO_THROW(ValidarDadoFuncPessoa(contrato));
  contrato.FieldByName("CPFFUNC").DefinirValor(TnValor("000.000.000-00"));
  EXPECT_THROW(ValidarDadoFuncPessoa(contrato), EnField);
}

TEST(EnderecoEletronicoTest, Formas) {
  for (const char* bom : {"a@b.co", "maria.silva@exemplo.com.br", "x+1@d-1.org"})
    EXPECT_TRUE(EhEnderecoEletronico(bom)) << bom;
  for (const char* ruim : {"", "@b.co", "a@", "a@b", "a@b.", "a@.b", "a@@b.co", "a b@c.com", "a@b..com", "a@b@c.com"})
    EXPECT_FALSE(EhEnderecoEletronico(ruim)) << ruim;
}

struct CasoNascimento {
  const char* data;  // "" none
  bool valida;
};

TEST(NascimentoeSocialTest, DataRealDepoisDe1890NaoFutura) {
  const TnData hoje = TnData::DeAnoMesDia(2026, 12, 16);
  const CasoNascimento casos[] = {{"", false},          {"31/12/1890", false}, {"01/01/1891", true},
                                  {"16/12/2026", true}, {"17/12/2026", false}, {"29/02/2000", true}};
  for (const CasoNascimento& c : casos) {
    SCOPED_TRACE(c.data);
    EXPECT_EQ(ValidouDataNascimentoeSocial(*c.data ? TnData::LerBR(c.data) : std::nullopt, hoje), c.valida);
  }
  EXPECT_FALSE(TnData::LerBR("30/02/2000").has_value());
}

TEST(NumerosESocialTest, SoOsDigitos) {
  EXPECT_EQ(PegarCPFeSocial("123.456.789-09"), "12345678909");
  EXPECT_EQ(PegarPISeSocial("120.54786.58.8"), "12054786588");
  EXPECT_EQ(PegarPISeSocial(""), "");
}

}  // namespace
}  // namespace nValidacaoPessoa_U_test
}  // namespace payroll
