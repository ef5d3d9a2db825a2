#include "nRuvDMAnotacao_U.h"

#include <gtest/gtest.h>

#include "nCadastrosGeraisTeste_U.h"
#include "nRuvDMEstabilidade_U.h"
#include "nRuvDMLinhaTransp_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace corvane {
namespace nRuvDMAnotacao_U_test {

using namespace fw;
namespace {

class RuvDMAnotacaoTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"EMPANOTACAO", "ANOTACAO", "ESTABILIDADE", "LINHATRANSP"});
  }
};

TEST_P(RuvDMAnotacaoTeste, AnotacoesDoPPPEDoInformeSoAvisam) {
  auto& dm = Abrir<TnRuvDMAnotacao>("TnRuvDMAnotacao");
  auto& roteiro = Responder();
  for (const char* codigo : {"998", "999", "5"})
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOANOT", codigo}, {"DESCRANOT", "Nota"}}); }), "") << codigo;
  ASSERT_EQ(roteiro.Mensagens().size(), 2u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgAnotacaoPPP);
  EXPECT_EQ(roteiro.Mensagens()[1].texto, kMsgAnotacaoInforme);
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOANOT, CONSIDFICHAREG FROM ANOTACAO ORDER BY 1"), "5,1;998,1;999,1;");
  // An import saves them silently; a code out of range is refused.
  Esvaziar({"ANOTACAO"});
  dm.Refresh();
  dm.SetImportacao(true);
  Digitar(dm, {{"CODIGOANOT", "998"}, {"DESCRANOT", "PPP"}});
  EXPECT_EQ(roteiro.Mensagens().size(), 2u);
  dm.SetImportacao(false);
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOANOT", "1000000"}, {"DESCRANOT", "X"}}); }),
            "CODIGOANOT: Código anotação inválido!");
}

TEST_P(RuvDMAnotacaoTeste, AnotacaoDaEmpresaChecadaNaOrdem) {
  Semear("ANOTACAO", {{"CODIGOANOT", 1}, {"DESCRANOT", "Geral"}});
  auto& dm = Abrir<TnRuvDMEmpAnotacao>("TnRuvDMEmpAnotacao");
  struct Caso {
    const char *empresa, *anotacao, *data;
    std::string erro;
  };
  const Caso casos[] = {
      {"0", "0", "01/03/2025", std::string("CODIGOANOT: ") + kMsgCodigoAnotacaoInvalido},  // before the company
      {"0", "1", "01/03/2025", std::string("CODIGOEMPRESA: ") + kMsgEmpresaInvalida},
      {"1", "1", "", std::string("DATAANOT: ") + kMsgDataAnotacaoVazia},
      {"1", "1", "01/03/2025", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    TnParesCampo campos{{"CODIGOEMPRESA", c.empresa}, {"CODIGOANOT", c.anotacao}, {"OBSERV", "Visita"}};
    if (*c.data) campos.emplace_back("DATAANOT", c.data);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); }), c.erro);
  }
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, DATAANOT, CODIGOANOT FROM EMPANOTACAO"), "1,01/03/2025,1;");
  auto& consulta = Abrir("TnRuvDCEmpAnotacao");
  ASSERT_EQ(consulta.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("DESCRANOT").ComoString(), "Geral");
}

TEST_P(RuvDMAnotacaoTeste, EstabilidadeComCodigoNaFaixa) {
  auto& dm = Abrir<TnRuvDMEstabilidade>("TnRuvDMEstabilidade");
  Digitar(dm, {{"DESCRESTABIL", "Gestante"}, {"DIAS", "150"}, {"GESTANTE", "1"}});
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOESTABIL").ComoInteger(), 1);
  dm.Gravar();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOESTABIL", "0"}, {"DESCRESTABIL", "X"}, {"DIAS", "1"}}); }),
            "CODIGOESTABIL: Código estabil inválido!");
  EXPECT_EQ(Linhas("SELECT CODIGOESTABIL, DIAS, GESTANTE FROM ESTABILIDADE"), "1,150,1;");
}

TEST_P(RuvDMAnotacaoTeste, LinhaDeTransporteComLetraSoForaDaCategoria0) {
  auto& dm = Abrir<TnRuvDMLinhaTransp>("TnRuvDMLinhaTransp");
  auto& ds = dm.nClientDataSet();
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  const TnParesCampo base{{"NOMELINHAVT", "Centro"}, {"CODIGOMEIOVT", "1"}, {"CODIGOOUTEMP", "1"}};
  auto com = [&base](TnParesCampo mais) {
    TnParesCampo campos = base;
    for (auto& [campo, valor] : mais) {
      auto it = std::find_if(campos.begin(), campos.end(), [&](const auto& p) { return p.first == campo; });
      if (it != campos.end()) it->second = valor;
      else campos.emplace_back(campo, valor);
    }
    return campos;
  };
  const Caso casos[] = {
      {com({{"CODIGOMEIOVT", "0"}}), std::string("CODIGOMEIOVT: ") + kMsgCodigoMeioInvalido},
      {com({{"CODIGOOUTEMP", "0"}}), std::string("CODIGOOUTEMP: ") + kMsgCodigoOutraEmpresaInvalido},
      {com({{"NOMELINHAVT", "   "}}), std::string("NOMELINHAVT: ") + kMsgNomeLinhaNulo},
      {com({{"CATEGORIAVALETRANSPORTE", "2"}}), "LETRAVALETRANSPORTE: O campo Letra do Vale Transporte é obrigatório"},
      {com({{"CATEGORIAVALETRANSPORTE", "2"}, {"LETRAVALETRANSPORTE", "B"}}), ""},
      {base, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, c.campos); }), c.erro);
  }
  // Back to category 0, the line has no letter.
  ASSERT_TRUE(ds.Locate("LETRAVALETRANSPORTE", {TnValor("B")}));
  ds.Edit();
  EXPECT_TRUE(dm.CampoEditavel("LETRAVALETRANSPORTE"));
  DigitarCampo(dm, "CATEGORIAVALETRANSPORTE", "0");
  EXPECT_TRUE(ds.FieldByName("LETRAVALETRANSPORTE").EhNulo());
  EXPECT_FALSE(dm.CampoEditavel("LETRAVALETRANSPORTE"));
  ds.Post();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOLINHAVT, CATEGORIAVALETRANSPORTE, LETRAVALETRANSPORTE FROM LINHATRANSP ORDER BY 1"),
            "1,0,;2,0,;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMAnotacaoTeste);

}  // namespace
}  // namespace nRuvDMAnotacao_U_test
}  // namespace corvane
