#include "nRuvDMFeriasAmpliada_U.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "nRuvDMFeriasAmpliadaVigencia_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "corvane/registries/company/nRuvDMSindicato_U.h"
#include "corvane/registries/company/nSindicatosTeste_U.h"

namespace corvane {
namespace nRuvDMFeriasAmpliada_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The three editing modules take the union registry's right beside menu
// items of their own; the lookups are not controlled.
TEST(FeriasAmpliadasMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
    bool controlado;
    int tipoObjeto;
  };
  const Caso casos[] = {
      {"TnRuvDMFeriasAmpliadaVigencia", "02 Funcionários\\050 Férias", "Férias Ampliadas", true, 1},
      {"TnRuvDMFeriasAmpliada", "01 Cadastros\\040 Sindicatos", "Férias Ampliadas", true, 1},
      {"TnRuvDMFeriasAmpliadaDet", "01 Cadastros\\040 Sindicatos", "Férias Ampliadas Detalhe", true, 1},
      {"TnRuvDCFeriasAmpliada", "01 Cadastros\\00 Consultas\\02 Funcionários\\050 Férias", "Férias Ampliadas",
       false, 2},
      {"TnRuvDCFeriasAmpliadaDet", "01 Cadastros\\00 Consultas\\02 Funcionários\\050 Férias",
       "Férias Ampliadas Detalhe", false, 2},
  };
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    const TnMetaClasse* meta = nFindClass(c.classe);
    ASSERT_NE(meta, nullptr);
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    const TnAction* a = lista.FindAction(std::string("act") + c.classe);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->Ordem(), 50);
    EXPECT_FALSE(a->SemMenu());
    EXPECT_EQ(a->ControlaDireito(), c.controlado);
    EXPECT_EQ(a->HashDireito(), GetHashComp(c.controlado ? "actTnRuvDMSindicato" : a->Nome()));
    EXPECT_EQ(meta->PegarTipoObjeto(), c.tipoObjeto);
  }
}

class FeriasAmpliadasTeste : public teste::TnTesteSindicatos {
 protected:
  void Regra(int sind, const char* data, const char* desconta) {
    Semear("SINDFERIASAMPLIADA", {{"CODIGOSIND", sind}, {"DATAINICIAL", Data(data)}, {"DESCONTAFALTA", desconta}});
  }
  void Linha(int sind, const char* data, int seq, int ano, int dias) {
    Semear("SINDFERIASAMPLIADADET", {{"CODIGOSIND", sind}, {"DATAINICIAL", Data(data)}, {"SEQ", seq},
                                     {"ANODIREITO", ano}, {"DIASDIREITO", dias}});
  }
  // The rows of the module's dataset, one ";"-ended line each.
  static std::string Grade(TnDMClientDataSet& dm) {
    TnClientDataSet& ds = dm.nClientDataSet();
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      for (int i = 0; i < ds.FieldCount(); ++i) r += (i ? "," : "") + ds.Fields(i).ComoString();
      r += ";";
    }
    return r;
  }
};

// Each module's key, selection names and statement; the rows come in the
// statement's order on both engines.
TEST_P(FeriasAmpliadasTeste, ChavesSelecaoEOrdemDasLinhas) {
  Sindicato(1);
  Sindicato(2);
  Regra(2, "01/01/2025", "1");
  Regra(1, "01/06/2025", "0");
  Regra(1, "01/01/2024", "1");
  Linha(1, "01/01/2024", 2, 10, 3);
  Linha(1, "01/01/2024", 1, 5, 2);
  Linha(2, "01/01/2025", 1, 5, 5);
  struct Caso {
    const char* classe;
    const char* chave;
    const char* selecao;
    const char* linhas;
  };
  const Caso casos[] = {
      {"TnRuvDMFeriasAmpliadaVigencia", "CODIGOSIND;DATAINICIAL", "CODIGOSIND;DATAINICIAL",
       "1,01/01/2024;1,01/06/2025;2,01/01/2025;"},
      {"TnRuvDMFeriasAmpliada", "CODIGOSIND;DATAINICIAL", "CodigoSind, DataInicial",
       "1,01/01/2024,1;1,01/06/2025,0;2,01/01/2025,1;"},
      {"TnRuvDMFeriasAmpliadaDet", "CODIGOSIND;DATAINICIAL;SEQ", "CodigoSind, DataInicial, SEQ",
       "1,01/01/2024,1,5,2;1,01/01/2024,2,10,3;2,01/01/2025,1,5,5;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    auto& dm = Abrir(c.classe);
    EXPECT_EQ(dm.ChavePrimaria(), c.chave);
    EXPECT_EQ(dm.PegarVerificaSelecao(), c.selecao);
    EXPECT_EQ(Grade(dm), c.linhas);
  }
  // The lookups read their own columns.
  auto& consulta = Abrir("TnRuvDCFeriasAmpliada");
  EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 3);
  EXPECT_NE(consulta.nClientDataSet().FindField("DESCONTAFALTA"), nullptr);
  auto& consultaDet = Abrir("TnRuvDCFeriasAmpliadaDet");
  EXPECT_EQ(consultaDet.nClientDataSet().RecordCount(), 3);
  EXPECT_EQ(consultaDet.nClientDataSet().FindField("ANODIREITO"), nullptr);
}

// The start-date list offers no insert, edit or delete, on the web host and
// the command line alike; the rule of the date is its detail.
TEST_P(FeriasAmpliadasTeste, ListaDeDatasSoLeEMostraARegraComoDetalhe) {
  auto& lista = Abrir("TnRuvDMFeriasAmpliadaVigencia");
  EXPECT_FALSE(lista.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_FALSE(lista.ActionHabilitada(TnDataSetAction::Edit));
  EXPECT_FALSE(lista.ActionHabilitada(TnDataSetAction::Delete));
  ASSERT_EQ(lista.InfoDetalhes().size(), 1u);
  const TnInfoDetalhe& regra = lista.InfoDetalhes()[0];
  EXPECT_EQ(regra.classe, "TnRuvDMFeriasAmpliada");
  EXPECT_EQ(regra.camposMestre, "CODIGOSIND;DATAINICIAL");
  EXPECT_EQ(regra.camposDetalhe, "CODIGOSIND;DATAINICIAL");
  auto& rule = Abrir("TnRuvDMFeriasAmpliada");
  EXPECT_TRUE(rule.ActionHabilitada(TnDataSetAction::Insert));
}

// A rule typed with its rows: the rows are numbered within the rule, the
// same year twice is kept apart, absences are not discounted unless asked,
// and the new date shows in the start-date list at its next refresh.
TEST_P(FeriasAmpliadasTeste, RegraComLinhasNumeradasNaRegra) {
  Sindicato(1);
  Regra(1, "01/01/2024", "1");
  Linha(1, "01/01/2024", 1, 5, 2);
  auto& lista = Abrir("TnRuvDMFeriasAmpliadaVigencia");
  EXPECT_EQ(lista.nClientDataSet().RecordCount(), 1);

  auto& dm = Abrir<TnRuvDMFeriasAmpliada>("TnRuvDMFeriasAmpliada");
  ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
  EXPECT_EQ(dm.InfoDetalhes()[0].classe, "TnRuvDMFeriasAmpliadaDet");
  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"CODIGOSIND", "1"}, {"DATAINICIAL", "01/01/2026"}});
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, DATAINICIAL, DESCONTAFALTA FROM SINDFERIASAMPLIADA ORDER BY DATAINICIAL"),
            "1,01/01/2024,1;1,01/01/2026,0;");
  ASSERT_TRUE(dm.nClientDataSet().Locate("DATAINICIAL", {Data("01/01/2026")}));
  auto& linhas = dm.CriarDetalhe(dm.InfoDetalhes()[0]);
  for (const char* dias : {"5", "3"})
    EXPECT_EQ(Erro(linhas,
                   [&] {
                     Digitar(linhas, {{"ANODIREITO", "5"}, {"DIASDIREITO", dias}});
                     linhas.Gravar();
                   }),
              "");
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, DATAINICIAL, SEQ, ANODIREITO, DIASDIREITO FROM SINDFERIASAMPLIADADET "
                   "ORDER BY DATAINICIAL, SEQ"),
            "1,01/01/2024,1,5,2;1,01/01/2026,1,5,5;1,01/01/2026,2,5,3;");
  // A year and days of at most two digits; nothing of a refused row is kept.
  for (const auto& [ano, dias] : {std::pair{"100", "5"}, std::pair{"5", "100"}, std::pair{"-1", "5"}})
    EXPECT_NE(Erro(linhas,
                   [&] {
                     Digitar(linhas, {{"ANODIREITO", ano}, {"DIASDIREITO", dias}});
                     linhas.Gravar();
                   }),
              "")
        << ano << "/" << dias;
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM SINDFERIASAMPLIADADET"), "3;");
  lista.Refresh();
  EXPECT_EQ(lista.nClientDataSet().RecordCount(), 2);

  // Typed outside the rule's form, as the command line does, a row is
  // numbered within the rule it names.
  auto& avulsa = Abrir("TnRuvDMFeriasAmpliadaDet");
  EXPECT_EQ(Erro(avulsa,
                 [&] {
                   Digitar(avulsa, {{"CODIGOSIND", "1"}, {"DATAINICIAL", "01/01/2024"}, {"ANODIREITO", "10"},
                                    {"DIASDIREITO", "4"}});
                   avulsa.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT SEQ, ANODIREITO FROM SINDFERIASAMPLIADADET WHERE DATAINICIAL = '2024-01-01' ORDER BY SEQ"),
            "1,5;2,10;");
}

// The union's ninth tab: the rule linked by the union on the desktop, the
// start-date list in the cloud.
TEST_P(FeriasAmpliadasTeste, NonaAbaDoSindicato) {
  Sindicato(1);
  struct Caso {
    bool cloud;
    const char* aba;
  };
  const Caso casos[] = {
      {false, "TnRuvDMFeriasAmpliada/8/Férias Ampliadas ( &8 )/CODIGOSIND/CODIGOSIND"},
      {true, "TnRuvDMFeriasAmpliadaVigencia//Férias Ampliadas/CODIGOSIND/CODIGOSIND"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cloud ? "cloud" : "desktop");
    ModosHost(Contexto()).cloud = c.cloud;
    auto& sindicato = Abrir("TnRuvDMSindicato");
    std::vector<std::string> abas;
    for (const TnInfoDetalhe& d : sindicato.InfoDetalhes())
      if (d.classe.find("FeriasAmpliada") != std::string::npos)
        abas.push_back(d.classe + "/" + d.nome + "/" + d.titulo + "/" + d.camposMestre + "/" + d.camposDetalhe);
    EXPECT_EQ(abas, std::vector<std::string>{c.aba});
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMSindicato");
  }
  ModosHost(Contexto()).cloud = false;
}

TAVIREL_NOS_DOIS_MOTORES(FeriasAmpliadasTeste);

class FeriasAmpliadasDemoTeste : public TnTesteModulo {};

// The demo's employees' union: from 01/01/2025, absences not discounted, 5
// extra days in the fifth year.
TEST_P(FeriasAmpliadasDemoTeste, RegraDoSindicatoDosEmpregados) {
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, DATAINICIAL, DESCONTAFALTA FROM SINDFERIASAMPLIADA"), "1,01/01/2025,0;");
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, DATAINICIAL, SEQ, ANODIREITO, DIASDIREITO FROM SINDFERIASAMPLIADADET"),
            "1,01/01/2025,1,5,5;");
  auto& lista = Abrir("TnRuvDMFeriasAmpliadaVigencia");
  EXPECT_EQ(lista.nClientDataSet().RecordCount(), 1);
}

TAVIREL_NOS_DOIS_MOTORES(FeriasAmpliadasDemoTeste);

}  // namespace
}  // namespace nRuvDMFeriasAmpliada_U_test
}  // namespace corvane
