#include "nRuvDMINSSCompCruz_U.h"

#include <gtest/gtest.h>

#include "corvane/debts/compensation/nRuvDMINSSCompCruzDet_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "corvane/debts/taxregistries/nTesteINSSComp_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMINSSCompCruz_U_test {

using namespace fw;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;
namespace {

TEST(CondicaoCompetenciaCruzada, TrocaAFaixaDeCompetenciaSemCaixa) {
  const std::string sql = CondicaoCompetenciaCruzada(
      "SELECT X.* FROM INSSCOMP X WHERE X.CodigoEmpresa=:CodigoEmpresa AND x.COMPET>=:Compet_MAIORIGUAL AND "
      "X.Compet<=:COMPET_MENORIGUAL ORDER BY 1");
  EXPECT_EQ(sql,
            "SELECT X.* FROM INSSCOMP X WHERE X.CodigoEmpresa=:CodigoEmpresa AND (X.COMPENSREALIZ = '0' OR EXISTS "
            "(SELECT 1 FROM INSSCOMPDET D WHERE D.CODIGOEMPRESA = X.CODIGOEMPRESA AND D.CODIGOINSSCOMP = "
            "X.CODIGOINSSCOMP AND D.COMPETCOMP >= :Compet_MAIORIGUAL AND D.COMPETCOMP <= :Compet_MENORIGUAL)) "
            "ORDER BY 1");
  // Only one end of the range chosen: the framework's condition stays.
  const std::string umaPonta = "SELECT T.* FROM INSSCOMP T WHERE T.Compet>=:Compet_MAIORIGUAL";
  EXPECT_EQ(CondicaoCompetenciaCruzada(umaPonta), umaPonta);
}

class RuvDMINSSCompCruzTeste : public TnTesteINSSComp {
 protected:
  void SetUp() override {
    TnTesteINSSComp::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"INSSCOMPCRUZADA", "INSSCOMPDET", "INSSCOMP"});
    SelecionarDemo();
    Faixa("01/01/2000", "31/12/2099");
    ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET DATACOMPENSACAOCRUZADA = :D WHERE CODIGOEMPRESA = 1",
                      TnParametros{{"D", Data("01/01/2025")}});
  }
  void Faixa(const char* de, const char* ate) {
    Contexto().SetarValorExternalVar("pCompet_MAIORIGUAL", de);
    Contexto().SetarValorExternalVar("pCompet_MENORIGUAL", ate);
    Contexto().SetarValorExternalVar("pCOMPETCOMP_MAIORIGUAL", "01/01/2000");
  }
  void SemearCreditoProtegidoComUso();

 public:
  TnDMClientDataSet& Creditos() { return Abrir("TnRuvDMINSSCompCruz"); }

 protected:
  void Fechar(const char* classe) { InstanciasDM(Contexto()).DestruirDMDefinitivo(classe); }
  std::string CodigosListados(const char* classe) {
    TnClientDataSet& ds = Abrir(classe).nClientDataSet();
    std::string codigos;
    for (ds.First(); !ds.Eof(); ds.Next()) codigos += ds.FieldByName("CODIGOINSSCOMP").ComoString() + ";";
    Fechar(classe);
    return codigos;
  }
  static TnParesCampo Credito(const char* percentual) {
    return {{"TIPOORIGEMCOMP", "1"}, {"CODIGOESTAB", "1"},  {"COMPET", "01/2025"},       {"COMPETCORRECAO", "01/2025"},
            {"VALORORIG", "1000,00"}, {"FORMACORRECAO", "1"}, {"PERCCOMPENS", percentual}};
  }
};

TEST_P(RuvDMINSSCompCruzTeste, AcoesDoMenu) {
  TnActionList lista, semFolha;
  ConferirAcoes({
      {"TnRuvDMINSSCompCruz", "06 Impostos\\010 INSS\\010 GPS", "Compensação Cruzada", 35, true, ""},
      {"TnRuvDMINSSCompCruzDet", "06 Impostos\\010 INSS\\010 GPS", "Compensações", 0, true,
       "actTnRuvDMINSSCompCruz"},
  }, lista, semFolha);
  EXPECT_EQ(semFolha.Count(), 0u);
}

TEST_P(RuvDMINSSCompCruzTeste, SoCreditosDesdeADataCruzada) {
  SemearCredito(1, "01/12/2024", 2, "0");
  SemearCredito(2, "01/01/2025", 2, "0");
  SemearOffset(1, "01/02/2025", 1, 2);
  SemearOffset(2, "01/02/2025", 1, 2);
  EXPECT_EQ(CodigosListados("TnRuvDMINSSCompCruz"), "2;");
  EXPECT_EQ(CodigosListados("TnRuvDMINSSCompCruzDet"), "2;");
  EXPECT_EQ(CodigosListados("TnRuvDMINSSComp"), "1;");  // the classic registry keeps the older one
}

// The competence range selects the credits still open and the used ones
// with a use in the range, whatever their own competence.
TEST_P(RuvDMINSSCompCruzTeste, FaixaDeCompetenciaPelosUsos) {
  SemearCredito(1, "01/01/2025", 2, "1");  // used in 03/2025
  SemearCredito(2, "01/01/2025", 2, "1");  // used in 02/2025 only
  SemearCredito(3, "01/06/2025", 2, "0");  // still open
  SemearCredito(4, "01/03/2025", 2, "1");  // used, no use kept
  SemearOffset(1, "01/03/2025", 1, 2);
  SemearOffset(2, "01/02/2025", 1, 2);
  Faixa("01/03/2025", "31/03/2025");
  EXPECT_EQ(CodigosListados("TnRuvDMINSSCompCruz"), "1;3;");
}

TEST_P(RuvDMINSSCompCruzTeste, PercentualForaDe30Ou100Pergunta) {
  struct Caso {
    const char* percentual;
    std::vector<std::string> respostas;
    bool gravado;
  };
  const Caso casos[] = {{"30", {}, true}, {"100", {}, true}, {"30,5", {"Não"}, false}, {"30,5", {"Sim"}, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.percentual) + (c.respostas.empty() ? "" : " " + c.respostas[0]));
    Esvaziar({"INSSCOMP"});
    TnDMClientDataSet& dm = Creditos();
    auto& roteiro = Responder(c.respostas);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, Credito(c.percentual));
                dm.Gravar();
              }),
              c.gravado ? "" : kCancelado);
    ASSERT_EQ(roteiro.Perguntas().size(), c.respostas.size());
    if (!c.respostas.empty()) {
      EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgPercCompensDiferente);
      EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
    }
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INSSCOMP WHERE ORIGEMDADO = 2 AND COMPENSREALIZ = '0'"),
              c.gravado ? "1;" : "0;");
    Fechar("TnRuvDMINSSCompCruz");
  }
}

TEST_P(RuvDMINSSCompCruzTeste, CalculadoSomenteSefipNaoSeAlteraNemSai) {
  struct Caso {
    int origemDado;
    bool protegido;
  };
  for (const Caso& c : {Caso{1, true}, Caso{2, false}}) {
    SCOPED_TRACE(c.origemDado);
    Esvaziar({"INSSCOMP"});
    SemearCredito(10, "01/02/2025", c.origemDado, "2");
    SemearOffset(10, "01/03/2025", 1, c.origemDado);  // listed by its use
    TnDMClientDataSet& dm = Creditos();
    TnClientDataSet& ds = dm.nClientDataSet();
    ASSERT_EQ(ds.RecordCount(), 1);
    auto& roteiro = Responder(c.protegido ? std::vector<std::string>{"OK"} : std::vector<std::string>{});
    EXPECT_EQ(Erro(dm, [&] {
                ds.Edit();
                DigitarCampo(dm, "OBS", "Revisto");
                dm.Gravar();
              }),
              c.protegido ? kCancelado : "");
    if (c.protegido) EXPECT_EQ(roteiro.Perguntas().at(0).texto, kMsgRegistroGeradoAutomaticamente);
    EXPECT_EQ(Linhas("SELECT COALESCE(OBS, '-') FROM INSSCOMP"), c.protegido ? "-;" : "Revisto;");
    ExecutarSQLDireto("DELETE FROM INSSCOMPDET");
    Responder(c.protegido ? std::vector<std::string>{"OK"} : std::vector<std::string>{});
    EXPECT_EQ(Erro(dm, [&] {
                ds.Delete();
                dm.Gravar();
              }),
              c.protegido ? kCancelado : "");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INSSCOMP"), c.protegido ? "1;" : "0;");
    Fechar("TnRuvDMINSSCompCruz");
  }
}

TEST_P(RuvDMINSSCompCruzTeste, CreditoComUsosSoSaiDepoisDeles) {
  SemearCredito(10, "01/02/2025", 2, "0");
  SemearOffset(10, "01/03/2025", 1, 2);
  TnDMClientDataSet& dm = Creditos();
  auto& roteiro = Responder({"OK"});
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            kCancelado);
  EXPECT_EQ(roteiro.Perguntas().at(0).texto, kMsgExcluaDetalhamento);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INSSCOMP"), "1;");
  ExecutarSQLDireto("DELETE FROM INSSCOMPDET");
  dm.nClientDataSet().Delete();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INSSCOMP"), "0;");
}

// Credit -> monthly balances ("DET") -> uses ("CruzDet"); a calculated use
// of a protected credit is read only there, except in a cloud session.
void ConferirCadeia(TnDMClientDataSet& credito, bool nuvem) {
  ASSERT_EQ(credito.InfoDetalhes().size(), 1u);
  EXPECT_EQ(credito.InfoDetalhes()[0].classe, "TnRuvDMINSSCompCruzada");
  TnDMClientDataSet& meses = credito.CriarDetalhe("TnRuvDMINSSCompCruzada");
  ASSERT_EQ(meses.InfoDetalhes().size(), 1u);
  EXPECT_TRUE(meses.DetalheVisivel(meses.InfoDetalhes()[0]));
  TnDMClientDataSet& usos = meses.CriarDetalhe("TnRuvDMINSSCompCruzDet");
  ASSERT_EQ(usos.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(usos.nClientDataSet().ReadOnly, !nuvem);
  EXPECT_EQ(usos.ActionHabilitada(TnDataSetAction::Edit), nuvem);
}

void RuvDMINSSCompCruzTeste::SemearCreditoProtegidoComUso() {
  SemearCredito(1, "01/02/2025", 1, "2");
  SemearOffset(1, "01/03/2025", 1, 1);
  Semear("INSSCOMPCRUZADA", {{"CODIGOEMPRESA", 1}, {"CODIGOINSSCOMP", 1}, {"COMPETCOMP", Data("01/03/2025")},
                             {"SALDOINICIAL", Dec("1000.00")}, {"VALORCORRECAO", Dec("0")},
                             {"SALDOINICIALCORRIG", Dec("1000.00")}, {"SALDOFINAL", Dec("900.00")}});
}

TEST_P(RuvDMINSSCompCruzTeste, UsosCalculadosDeCreditoProtegidoSoLeitura) {
  SemearCreditoProtegidoComUso();
  ConferirCadeia(Creditos(), false);
}

TEST_P(RuvDMINSSCompCruzTeste, NaNuvemUsosFicamComoOFrameworkDeixou) {
  SemearCreditoProtegidoComUso();
  ModosHost(Contexto()).cloud = true;
  ConferirCadeia(Creditos(), true);
  ModosHost(Contexto()).cloud = false;
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMINSSCompCruzTeste);

}  // namespace
}  // namespace nRuvDMINSSCompCruz_U_test
}  // namespace corvane
