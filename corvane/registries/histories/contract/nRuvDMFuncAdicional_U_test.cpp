#include "nRuvDMFuncAdicional_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMFuncLegais_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncAdicional_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The labour code's additions: CLT art. 192 (unhealthy work of the minimum,
// medium and maximum degree), art. 193 §1 (danger) and art. 469 §3
// (transfer); anything else is asked.
TEST(PercentuaisDaCLTTeste, ValoresLegais) {
  struct Caso {
    bool (*regra)(double);
    double percentual;
    bool legal;
  };
  const Caso casos[] = {
      {PercentualInsalubridadeDaCLT, 0, true},     {PercentualInsalubridadeDaCLT, 10, true},
      {PercentualInsalubridadeDaCLT, 20, true},    {PercentualInsalubridadeDaCLT, 40, true},
      {PercentualInsalubridadeDaCLT, 35, false},   {PercentualInsalubridadeDaCLT, 30, false},
      {PercentualInsalubridadeDaCLT, 40.01, false}, {PercentualPericulosidadeDaCLT, 0, true},
      {PercentualPericulosidadeDaCLT, 30, true},   {PercentualPericulosidadeDaCLT, 25, false},
      {PercentualTransferenciaDaCLT, 0, true},     {PercentualTransferenciaDaCLT, 25, true},
      {PercentualTransferenciaDaCLT, 30, false},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.regra(c.percentual), c.legal) << c.percentual;
}

// Ana (contract 1) admitted on 01/02/2024; the demo gives her no additional
// pay row.
class RuvDMFuncAdicionalTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCADICIONAL"});
  }
  TnRuvDMFuncAdicional& Adicionais() { return Abrir<TnRuvDMFuncAdicional>("TnRuvDMFuncAdicional"); }
  static TnParesCampo Linha(const char* campo, const char* valor, const char* data = "01/04/2025") {
    return {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", data}, {campo, valor}};
  }
};

TEST_P(RuvDMFuncAdicionalTeste, PercentuaisDaCLTGravamSemPergunta) {
  struct Caso {
    const char *campo, *valor;
  };
  const Caso casos[] = {{"PERCINSALUB", "0"},  {"PERCINSALUB", "10"}, {"PERCINSALUB", "20"}, {"PERCINSALUB", "40"},
                        {"PERCPERICUL", "0"},  {"PERCPERICUL", "30"}, {"PERCTRANSF", "0"},   {"PERCTRANSF", "25"}};
  auto& dm = Adicionais();
  auto& roteiro = Responder();
  int dia = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + c.valor);
    const std::string data = "0" + std::to_string(++dia) + "/04/2025";
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha(c.campo, c.valor, data.c_str())); dm.Gravar(); }), "");
  }
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCADICIONAL WHERE CODIGOFUNCCONTR = 1"), "8;");
}

TEST_P(RuvDMFuncAdicionalTeste, PercentualForaDaCLTPergunta) {
  struct Caso {
    const char *campo, *valor, *pergunta, *resposta;
    const char* linhas;
  };
  const Caso casos[] = {{"PERCINSALUB", "35", kMsgInsalubridadeForaDaCLT, "Não", "0;"},
                        {"PERCPERICUL", "20", kMsgPericulosidadeForaDaCLT, "Não", "0;"},
                        {"PERCTRANSF", "30", kMsgTransferenciaForaDaCLT, "Não", "0;"},
                        {"PERCINSALUB", "35", kMsgInsalubridadeForaDaCLT, "Sim", "1;"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + c.resposta);
    auto& dm = Adicionais();
    auto& roteiro = Responder({c.resposta});
    const std::string erro = Erro(dm, [&] { Digitar(dm, Linha(c.campo, c.valor)); dm.Gravar(); });
    EXPECT_EQ(erro, std::string(c.resposta) == "Não" ? kCancelado : "");
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, c.pergunta);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCADICIONAL WHERE CODIGOFUNCCONTR = 1"), c.linhas);
  }
}

TEST_P(RuvDMFuncAdicionalTeste, ImportacaoNaoPergunta) {
  auto& dm = Adicionais();
  dm.SetImportacao(true);
  auto& roteiro = Responder();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("PERCINSALUB", "35")); dm.Gravar(); }), "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
}

TEST_P(RuvDMFuncAdicionalTeste, AgenteNocivoMarcaJaExposto) {
  struct Caso {
    const char *agente, *exposto, *erro;
  };
  const Caso casos[] = {{"15", "1", ""},
                        {"20", "1", ""},
                        {"25", "1", ""},
                        {"00", "0", ""},
                        {"30", "", "AGENTENOCIVO: Tipo do Agente Nocivo Inválido!"}};
  auto& dm = Adicionais();
  int dia = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.agente);
    const std::string data = "0" + std::to_string(dia++) + "/05/2025";
    TnParesCampo campos = Linha("JAEXPOSTO", "0", data.c_str());
    campos.push_back({"AGENTENOCIVO", c.agente});
    const std::string erro = Erro(dm, [&] { Digitar(dm, campos); dm.Gravar(); });
    EXPECT_EQ(erro, c.erro);
    if (*c.erro) continue;
    EXPECT_EQ(Linhas("SELECT JAEXPOSTO FROM FUNCADICIONAL WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = '2025-05-0" +
                     std::to_string(dia - 1) + "'"),
              std::string(c.exposto) + ";");
  }
}

TEST_P(RuvDMFuncAdicionalTeste, DataInicialAntesDaAdmissaoRecusada) {
  auto& dm = Adicionais();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("PERCINSALUB", "20", "31/01/2024")); dm.Gravar(); }),
            std::string("DATAINICIAL: ") + kMsgDataInicialAntesAdmissao);
}

TEST_P(RuvDMFuncAdicionalTeste, SoALinhaDaAdmissaoNaoSeExclui) {
  auto& dm = Adicionais();
  ASSERT_EQ(Erro(dm, [&] { Digitar(dm, Linha("PERCINSALUB", "20", "01/02/2024")); dm.Gravar(); }), "");
  ASSERT_EQ(Erro(dm, [&] { Digitar(dm, Linha("PERCINSALUB", "40", "01/03/2025")); dm.Gravar(); }), "");
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("DATAINICIAL", {TnValor(fw::teste::Data("01/02/2024"))}));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); dm.Gravar(); }), kMsgHistoricoDaAdmissao);
  ASSERT_TRUE(ds.Locate("DATAINICIAL", {TnValor(fw::teste::Data("01/03/2025"))}));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCADICIONAL WHERE CODIGOFUNCCONTR = 1"), "01/02/2024;");
}

TEST_P(RuvDMFuncAdicionalTeste, DataInicialPropostaEAAdmissao) {
  auto& dm = Adicionais();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOFUNCCONTR", "1");
  EXPECT_EQ(ds.FieldByName("DATAINICIAL").ComoData(), fw::teste::Data("01/02/2024"));
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncAdicionalTeste);

// The CNAE history lists every contract of the company; as a tab of a
// contract it hides the contract, offers no deletion and proposes the
// admission date.
class RuvDMFuncLegaisTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCLEGAIS"});
  }
};

TEST_P(RuvDMFuncLegaisTeste, GravaPorEmpresaComOutroNomeDaClasse) {
  auto& dm = Abrir<TnRuvDMFUNCLEGAIS>("TnRuvDMFuncLegais");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa");
  for (const char* contrato : {"1", "2"})
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", "01/04/2025"},
                             {"CODIGOATIVFEDERAL", "6201-5/01"}});
                dm.Gravar();
              }),
              "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOATIVFEDERAL FROM FUNCLEGAIS ORDER BY 1"),
            "1,6201-5/01;2,6201-5/01;");
}

TEST_P(RuvDMFuncLegaisTeste, ComoDetalheDoContrato) {
  auto& contratos = Abrir<TnDMClientDataSet>("TnRuvDMFuncContrato");
  ASSERT_TRUE(contratos.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(1)}));
  TnInfoDetalhe info;
  info.classe = "TnRuvDMFUNCLEGAIS";
  info.camposMestre = info.camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR";
  TnDMClientDataSet& dm = contratos.CriarDetalhe(info);
  dm.DepoisConfigurar();  // as the form configures the tab it shows under the contract
  EXPECT_FALSE(dm.EstadoCampo("CODIGOFUNCCONTR").visible);
  const TnAction* excluir = dm.ActionsDataSet().FindAction(NomeDataSetAction(TnDataSetAction::Delete));
  ASSERT_NE(excluir, nullptr);
  EXPECT_FALSE(excluir->Enabled());
  auto& ds = dm.nClientDataSet();
  ds.Append();
  dm.EntrarCampo("DATAINICIAL");
  EXPECT_EQ(ds.FieldByName("DATAINICIAL").ComoData(), fw::teste::Data("01/02/2024"));
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncLegaisTeste);

}  // namespace
}  // namespace nRuvDMFuncAdicional_U_test
}  // namespace corvane
