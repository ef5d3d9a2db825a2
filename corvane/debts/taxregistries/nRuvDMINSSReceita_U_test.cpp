#include "nRuvDMINSSReceita_U.h"

#include <gtest/gtest.h>

#include "corvane/frame/nRuvMenuSwitches_U.h"
#include "nRuvDMGPSRECEITASIMPLES_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMINSSReceita_U_test {

using namespace fw;
using namespace fw::teste;
using fw::teste::Data;
namespace {

class ReceitasTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"INSSRECEITA", "GPSRECEITASIMPLES", "CFGEMPRESARUVOPCAO"});
    SelecionarDemo();
  }
};

TEST(ReceitasMenu, AcoesComCategoriaLegendaEDireito) {
  ConferirAcoes({
      {"TnRuvDMINSSReceita", "10 Configurações", "Receitas Desoneração Folha Pagamento", 35, true, ""},
      {"TnRuvDCINSSReceita", "01 Cadastros\\00 Consultas\\10 Configurações", "Receitas Desoneração Folha Pagamento",
       100, false, ""},
      {"TnRuvDMGPSRECEITASIMPLES", "10 Configurações", "Receitas Atividade Simples Concomitante", 30, true, ""},
      {"TnRuvDCGPSRECEITASIMPLES", "01 Cadastros\\00 Consultas\\Utilitários",
       "Receitas Atividade Simples Concomitante", 0, false, ""},
  });
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  nFindClass("TnRuvDMGPSRECEITASIMPLES")->GerarPrincAction(lista, {}, {kModuloFolha});
  EXPECT_TRUE(lista.FindAction("actTnRuvDMGPSRECEITASIMPLES")->Separador());
}

TEST_P(ReceitasTeste, ReceitaIncidenteETotal) {
  struct Caso {
    const char* compet;
    const char* base;
    const char* total;
    std::string erro;
  };
  const Caso casos[] = {
      {"01/2025", "0", "100,00", ""},
      {"02/2025", "-1,00", "100,00", std::string("RECEITABASECALCINSS: ") + kMsgReceitaBaseMenorZero},
      {"02/2025", "0", "0", std::string("RECEITATOTAL: ") + kMsgReceitaTotalMaiorZero},
      {"02/2025", "100,01", "100,00", std::string("RECEITABASECALCINSS: ") + kMsgReceitaBaseMaiorTotal},
      {"02/2025", "100,00", "100,00", ""},
  };
  auto& dm = Abrir("TnRuvDMINSSReceita");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.base) + " / " + c.total);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOESTAB", "1"},
                             {"COMPET", c.compet},
                             {"RECEITABASECALCINSS", c.base},
                             {"RECEITATOTAL", c.total}});
                dm.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT COMPET, RECEITABASECALCINSS, RECEITATOTAL, CODIGOUSUARIO FROM INSSRECEITA ORDER BY 1"),
            "01/01/2025,0.00,100.00,1;01/02/2025,100.00,100.00,1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INSSRECEITA WHERE DATAHORALCTO IS NOT NULL"), "2;");
}

// Without an active period the size in force on the current month's second day counts.
TEST_P(ReceitasTeste, ConsultaEditaSoParaPortes10E11) {
  const TnData amanha = TnData::Hoje().InicioDoMes().SomarDias(1);
  SetarValorExternalVar("gCodigoPerCalculo", "");
  EXPECT_EQ(DataReferenciaPorteEmpresa(), TnData::Hoje().InicioDoMes());
  struct Caso {
    int porte;  // 0: no option at all
    bool edita;
  };
  const Caso casos[] = {{10, true}, {11, true}, {3, false}, {1, false}, {0, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.porte);
    Esvaziar({"CFGEMPRESARUVOPCAO"});
    if (c.porte) {
      Semear("CFGEMPRESARUVOPCAO", {{"CODIGOEMPRESA", 1}, {"DATAOPCAO", Data("01/01/2020")}, {"PORTEEMP", 3}});
      Semear("CFGEMPRESARUVOPCAO", {{"CODIGOEMPRESA", 1}, {"DATAOPCAO", amanha}, {"PORTEEMP", c.porte}});
      // An option from a later day is not in force yet.
      Semear("CFGEMPRESARUVOPCAO", {{"CODIGOEMPRESA", 1}, {"DATAOPCAO", amanha.SomarDias(1)}, {"PORTEEMP", 1}});
    }
    auto& dm = Abrir("TnRuvDCINSSReceita");
    for (TnDataSetAction acao : {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete})
      EXPECT_EQ(dm.ActionHabilitada(acao), c.edita);
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDCINSSReceita");
  }
}

// The active period's competence is the reference when there is one.
TEST_P(ReceitasTeste, PeriodoAtivoDaAReferencia) {
  EXPECT_EQ(DataReferenciaPorteEmpresa(), Data("01/03/2025"));
}

TEST_P(ReceitasTeste, SimplesSomaOsAnexosEMarcaDigitacao) {
  struct Caso {
    const char* compet;
    const char* outras;
    const char* anexoIV;
    const char* total;
  };
  // The selection shows the competences from 03/2025 on.
  const Caso casos[] = {{"04/2025", "500,00", "1000,00", "1500.00"}, {"05/2025", "500,00", "", "500.00"}};
  auto& dm = Abrir("TnRuvDMGPSRECEITASIMPLES");
  TnClientDataSet& ds = dm.nClientDataSet();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.compet);
    TnParesCampo campos{{"CODIGOESTAB", "1"}, {"COMPET", c.compet}, {"RECEITAANEXOOUTRAS", c.outras}};
    if (*c.anexoIV) campos.push_back({"RECEITAANEXOIV", c.anexoIV});
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, campos);
                dm.Gravar();
              }),
              "");
    EXPECT_EQ(ds.FieldByName("RECEITATOTAL").ComoDecimal().ParaTexto(), c.total);
  }
  EXPECT_EQ(ds.FieldByName("RECEITATOTAL").Rotulo(), "Receita Total");
  // Edited rows are typed too, whatever origin they had.
  ExecutarSQLDireto("UPDATE GPSRECEITASIMPLES SET ORIGEMDADO = '3 - Importação'");
  dm.Refresh();
  ASSERT_TRUE(ds.Locate("COMPET", {TnValor(Data("01/05/2025"))}));
  ds.Edit();
  DigitarCampo(dm, "RECEITAANEXOIV", "10,00");
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT COMPET, RECEITAANEXOOUTRAS, RECEITAANEXOIV, ORIGEMDADO FROM GPSRECEITASIMPLES ORDER BY 1"),
            "01/04/2025,500.00,1000.00,3 - Importação;01/05/2025,500.00,10.00,2 - Digitação;");
}

TEST_P(ReceitasTeste, SimplesImportandoSemTotal) {
  Semear("GPSRECEITASIMPLES", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"COMPET", Data("01/04/2025")},
                               {"RECEITAANEXOOUTRAS", fw::teste::Dec("500")}, {"RECEITAANEXOIV", fw::teste::Dec("1000")}});
  auto& dm = Abrir("TnRuvDMGPSRECEITASIMPLES");
  ASSERT_FALSE(dm.nClientDataSet().IsEmpty());
  EXPECT_EQ(dm.nClientDataSet().FieldByName("RECEITATOTAL").ComoDecimal().ParaTexto(), "1500.00");
  dm.SetImportacao(true);
  dm.Refresh();
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("RECEITATOTAL").EhNulo());
}

// The registries follow the company's eSocial configuration.
TEST_P(ReceitasTeste, MenuSegueAConfiguracaoESocial) {
  struct Caso {
    int desonera, classificacao;
    bool receitaINSS, simples;
  };
  const Caso casos[] = {{1, 99, true, false}, {0, 3, false, true}, {1, 3, true, true}, {0, 99, false, false}};
  TnActionList lista;
  for (const char* classe : {"TnRuvDMINSSReceita", "TnRuvDMGPSRECEITASIMPLES"})
    nFindClass(classe)->GerarPrincAction(lista, {}, {kModuloFolha});
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.desonera) + "/" + std::to_string(c.classificacao));
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET DESNONERAFOLHA = :D, CLASSIFTRIB = :C WHERE CODIGOEMPRESA = 1",
                      {{"D", c.desonera}, {"C", c.classificacao}});
    HabilitarDesabilitarActions(&lista);
    EXPECT_EQ(lista.FindAction("actTnRuvDMINSSReceita")->Enabled(), c.receitaINSS);
    EXPECT_EQ(lista.FindAction("actTnRuvDMGPSRECEITASIMPLES")->Enabled(), c.simples);
  }
}

TAVIREL_NOS_DOIS_MOTORES(ReceitasTeste);

}  // namespace
}  // namespace nRuvDMINSSReceita_U_test
}  // namespace corvane
