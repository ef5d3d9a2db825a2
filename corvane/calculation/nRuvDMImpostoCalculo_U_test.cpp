#include "nRuvDMImpostoCalculo_U.h"

#include <gtest/gtest.h>

#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMImpostoCalculo_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The demo's March period (1) as the engine calculated it: Ana (contract 1)
// earned 3.000,00, whose FGTS is 8% (Law 8.036/1990 art. 15), 240,00.
class ImpostoCalculoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDMImpostoCalculo& AbrirImpostos() { return Abrir<TnRuvDMImpostoCalculo>("TnRuvDMImpostoCalculo"); }
  static bool Ir(TnDMClientDataSet& dm, int contrato, int seq) {
    return dm.nClientDataSet().Locate("CODIGOFUNCCONTR;SEQ", {TnValor(contrato), TnValor(seq)});
  }
  static std::string Texto(const TnDMClientDataSet& dm, const char* campo) {
    return dm.nClientDataSet().FieldByName(campo).DisplayText();
  }
};

TEST_P(ImpostoCalculoTeste, ClassesNoMenu) {
  const struct {
    const char* classe;
    const char* categoria;
    TnDireitoClasse direito;
  } casos[] = {
      {"TnRuvDMImpostoCalculo", menu::kCalculoImpostosPensaoOutros.caminho.data(), TnDireitoClasse::Proprio},
      {"TnRuvDCImpostoCalculo", menu::kConsultaCalculoImpostosPensaoOutros.caminho.data(),
       TnDireitoClasse::NaoControlado},
  };
  for (const auto& c : casos) ConferirFatos({c.classe, c.categoria, kCaptionImpostoCalculo, 10, c.direito});
}

// March's taxes are listed, Ana's with her FGTS; the twin names the worker
// and the establishment.
TEST_P(ImpostoCalculoTeste, ImpostosDeMarco) {
  auto& dm = AbrirImpostos();
  ASSERT_TRUE(Ir(dm, 1, 1));
  EXPECT_EQ(Texto(dm, "BASEFGTSNORM"), "3.000,00");
  EXPECT_EQ(Texto(dm, "VALORFGTSNORM"), "240,00");
  EXPECT_EQ(Texto(dm, "CODIGOESTAB"), "1");
  auto& dc = Abrir("TnRuvDCImpostoCalculo");
  ASSERT_TRUE(Ir(dc, 1, 1));
  EXPECT_EQ(Texto(dc, "NOMEFUNC"), "Ana Souza");
  EXPECT_FALSE(dc.nClientDataSet().FieldByName("NOMEESTAB").ComoString().empty());
  EXPECT_EQ(dc.nClientDataSet().FieldByName("NOMEESTAB").DisplayLabel, kLegendaNomeEstabImpostoCalculo);
  EXPECT_EQ(dc.nClientDataSet().FieldByName("DESCRORGAN").DisplayLabel, kLegendaDescrOrganImpostoCalculo);
  // The pinned fields stay above the amounts.
  for (const char* campo : {"CODIGOFUNCCONTR", "SEQ", "CODIGOESTAB", "CLASSIFORGAN", "CODIGOCENTROCUSTO",
                            "CODIGOOUTEMP", "CODIGOPROFTIPOAULA"})
    EXPECT_TRUE(dm.GetDefinicao(campo).Fixado()) << campo;
  EXPECT_FALSE(dm.GetDefinicao("BASEFGTSNORM").Fixado());
}

// Rows without a process are neither listed nor edited here.
TEST_P(ImpostoCalculoTeste, SoLinhasComProcesso) {
  Conexao().Executar("UPDATE IMPOSTOCALCULO SET COMPROCESSO = '0' WHERE CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 2");
  for (const char* classe : {"TnRuvDMImpostoCalculo", "TnRuvDCImpostoCalculo"}) {
    SCOPED_TRACE(classe);
    auto& dm = Abrir(classe);
    EXPECT_TRUE(Ir(dm, 1, 1));
    EXPECT_FALSE(Ir(dm, 2, 1));
  }
}

// A new row shows 0 in every amount and "Possui Processo" set; saved it is
// typed (origin 2), or imported (3) while the module imports.
TEST_P(ImpostoCalculoTeste, NovaLinha) {
  auto& dm = AbrirImpostos();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  bool dosValores = false;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const TnField& f = ds.Fields(i);
    dosValores = dosValores || f.Nome() == kPrimeiroValorImpostoCalculo;
    if (dosValores && f.DataType() == TnTipoCampo::FMTBCD) {
      EXPECT_EQ(f.DisplayText(), "0,00") << f.Nome();
    }
  }
  EXPECT_EQ(ds.FieldByName("COMPROCESSO").ComoString(), "1");
  ds.Cancel();
  for (bool importando : {false, true}) {
    SCOPED_TRACE(importando);
    dm.SetImportacao(importando);
    const std::string seq = importando ? "3" : "2";
    ASSERT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOPERCALCULO", "1"}, {"CODIGOFUNCCONTR", "1"}, {"SEQ", seq}, {"CODIGOESTAB", "1"},
                             {"VALORFGTSNORM", "8,00"}});
                dm.Gravar();
              }),
              "");
    dm.SetImportacao(false);
    EXPECT_EQ(Linhas("SELECT ORIGEMDADO, CAST(VALORFGTSNORM AS VARCHAR(20)), CAST(BASEINSSFUNC AS VARCHAR(20)), "
                     "COMPROCESSO FROM IMPOSTOCALCULO WHERE CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 1 AND SEQ = " +
                     seq),
              std::string(importando ? "3" : "2") + ",8.00,0.00,1;");
  }
  // The key is checked as the registry base checks it.
  EXPECT_NE(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOPERCALCULO", "1"}, {"CODIGOFUNCCONTR", "1"}, {"SEQ", "1"}, {"CODIGOESTAB", "1"}});
              dm.Gravar();
            }),
            "");
}

TAVIREL_NOS_DOIS_MOTORES(ImpostoCalculoTeste);

}  // namespace
}  // namespace nRuvDMImpostoCalculo_U_test
}  // namespace corvane
