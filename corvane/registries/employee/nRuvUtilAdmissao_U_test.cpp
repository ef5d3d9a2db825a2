#include "nRuvUtilAdmissao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvUtilAdmissao_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
namespace {

// Stands for the company manager's system options.
class TnOpcoesSistemaTeste : public TnDM {};

// Company 1 on layout 2.5, company 2 on the simplified S-1.3.
class RuvUtilAdmissaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESOCIALCFG"});
    Configurar(1, TneSocialVersaoLeiaute::nvl02_05_00);
    Configurar(2, TneSocialVersaoLeiaute::nvlS01_03_00);
    nRegisterClass(opcoes_);
    InstanciasDM(Contexto()).DefinirApresentador(
        [this](TnDM& dm, bool modal) { mostrados_.push_back(dm.NomeClasse() + (modal ? " modal" : "")); });
  }
  void TearDown() override {
    if (nFindClass(kClasseOpcaoSistema)) nUnRegisterClass(opcoes_);
    TnTesteModulo::TearDown();
  }
  void Configurar(int empresa, TneSocialVersaoLeiaute versao) {
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, GEROUINICIAIS, BLOQUEIOESOCIAL, "
        "TIPOINSC, INSCRFEDERAL, VERSAOLEIAUTEESOCIAL) VALUES (:E, :D, 2, '1', 1, 1, :I, :V)",
        {{"E", empresa}, {"D", TnData::DeAnoMesDia(2020, 1, 1)}, {"I", "12.345.678/0001-95"},
         {"V", std::to_string(EnumToValue(versao))}});
  }
  void Ativa(const char* empresa) { Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", empresa); }

  TnMetaClasseDe<TnOpcoesSistemaTeste> opcoes_{kClasseOpcaoSistema};
  std::vector<std::string> mostrados_;
};

TEST_P(RuvUtilAdmissaoTeste, LeiauteSimplificadoDaEmpresaAtiva) {
  // Empty or not a number asks about company 0, which has no configuration.
  struct Caso {
    const char* ativa;
    bool simplificado;
  };
  for (const Caso& c : {Caso{"2", true}, Caso{"1", false}, Caso{"", false}, Caso{"x", false}, Caso{" 2 ", true}}) {
    Ativa(c.ativa);
    EXPECT_EQ(TnRuvUtilAdmissao::LayouteSocialSimplificado(), c.simplificado) << "'" << c.ativa << "'";
  }
}

TEST_P(RuvUtilAdmissaoTeste, LeiauteSimplificadoPassaSemPerguntarNemTravar) {
  Ativa("2");
  auto& dm = Abrir("TnRuvDMTipoContrato");
  TnRuvUtilAdmissao util;
  util.Form = &dm;
  Responder({});  // any question fails the case
  EXPECT_EQ(Erro([&] { util.VerificarAlteracaoConfigEsocial(true); }), "");
  EXPECT_FALSE(dm.nClientDataSet().ReadOnly);
  EXPECT_TRUE(mostrados_.empty());
}

TEST_P(RuvUtilAdmissaoTeste, OutroLeiautePerguntaAbreAsOpcoesETravaConformePedido) {
  Ativa("1");
  struct Caso {
    const char* resposta;
    bool alterarCDS, comForm;
    bool abriu, travou;
  };
  for (const Caso& c : {Caso{"Sim", true, true, true, true}, Caso{"Não", true, true, false, true},
                        Caso{"Sim", false, true, true, false}, Caso{"Não", false, false, false, false},
                        Caso{"Sim", true, false, true, false}}) {
    auto& dm = Abrir("TnRuvDMTipoContrato");
    dm.nClientDataSet().ReadOnly = false;
    mostrados_.clear();
    TnRuvUtilAdmissao util;
    if (c.comForm) util.Form = &dm;
    auto& roteiro = Responder({c.resposta});
    const std::string caso = std::string(c.resposta) + (c.alterarCDS ? " travar" : "") + (c.comForm ? " form" : "");
    // Whatever the answer, the caller's operation stops silently.
    EXPECT_EQ(Erro([&] { util.VerificarAlteracaoConfigEsocial(c.alterarCDS); }), kCancelado) << caso;
    ASSERT_EQ(roteiro.Perguntas().size(), 1u) << caso;
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgLeiauteAreaContratos) << caso;
    EXPECT_EQ(mostrados_, c.abriu ? std::vector<std::string>{std::string(kClasseOpcaoSistema) + " modal"}
                                  : std::vector<std::string>{})
        << caso;
    EXPECT_EQ(dm.nClientDataSet().ReadOnly, c.travou) << caso;
    // The options are closed again.
    EXPECT_EQ(FindGlobalDataModule("nPellDMOpcaoSistema"), nullptr) << caso;
  }
}

TEST_P(RuvUtilAdmissaoTeste, SemAsOpcoesInstaladasSoPerguntaEInterrompe) {
  nUnRegisterClass(opcoes_);
  Ativa("1");
  Responder({"Sim"});
  TnRuvUtilAdmissao util;
  EXPECT_EQ(Erro([&] { util.VerificarAlteracaoConfigEsocial(true); }), kCancelado);
  EXPECT_TRUE(mostrados_.empty());
}

TEST_P(RuvUtilAdmissaoTeste, DataLimiteDoPeriodoAquisitivo) {
  const TnRuvUtilAdmissao util;
  struct Caso {
    int ferias, abono, faltas, servMilitar;
    const char *inicio, *fim, *limite;
  };
  for (const Caso& c : {// The concession period ends on the leap day of 2028.
                        Caso{0, 0, 0, 0, "01/03/2026", "28/02/2027", "31/01/2028"},
                        Caso{0, 0, 0, 0, "01/03/2026", "", "31/01/2028"},
                        Caso{0, 0, 0, 10, "01/03/2026", "28/02/2027", "10/02/2028"},
                        Caso{0, 0, 10, 0, "01/03/2026", "28/02/2027", "06/02/2028"},
                        Caso{10, 10, 0, 0, "01/03/2026", "28/02/2027", "20/02/2028"}}) {
    const TnData fim = *c.fim ? fw::teste::Data(c.fim) : TnData();
    EXPECT_EQ(util.PegarDataLimiteFeriasPerAquis(1, 4, c.ferias, c.abono, c.faltas, c.servMilitar,
                                                 fw::teste::Data(c.inicio), fim)
                  .ParaTextoBR(),
              c.limite)
        << c.inicio << " " << c.fim << " militar " << c.servMilitar << " faltas " << c.faltas;
  }
  EXPECT_THROW(util.PegarDataLimiteFeriasPerAquis(1, 4, 0, 0, 0, 0, TnData(), TnData()), std::invalid_argument);
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(RuvUtilAdmissaoTeste);

}  // namespace nRuvUtilAdmissao_U_test
}  // namespace corvane
