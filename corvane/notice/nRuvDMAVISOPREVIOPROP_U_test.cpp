#include "nRuvDMAVISOPREVIOPROP_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nRuvDMAVISOPREVIOPROPITENS_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMAVISOPREVIOPROP_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

constexpr const char* kSindicatos = "01 Cadastros\\040 Sindicatos";
constexpr const char* kRescisoes = "02 Funcionários\\060 Rescisões";
constexpr const char* kConsultaRescisoes = "01 Cadastros\\00 Consultas\\02 Funcionários\\060 Rescisões";

class AvisoPrevioPropTeste : public TnTesteModulo {};

// The demo database's table: two bands of the first and second year worked.
TEST_P(AvisoPrevioPropTeste, TabelaDaDemonstracao) {
  EXPECT_EQ(Linhas("SELECT CODIGOAVISOPREVIO, SALARIO13, FERIAS, TEMPOSERVICO FROM AVISOPREVIOPROP"), "1,1,1,1;");
  EXPECT_EQ(Linhas("SELECT ITEM, MESESTRABINI, MESESTRABFIM, IDADEINI, IDADEFIM, DIASAVISO FROM AVISOPREVIOPROPITENS "
                   "WHERE CODIGOAVISOPREVIO = 1 ORDER BY ITEM"),
            "1,0,11,0,99,30;2,12,23,0,99,33;");
}

// The tables sit among the union registries; their bands take the table's
// right without a menu item; both lookups are not controlled.
TEST_P(AvisoPrevioPropTeste, FatosDasClasses) {
  SelecionarDemo();
  const TnFatosEsperados casos[] = {
      {"TnRuvDMAVISOPREVIOPROP", kSindicatos, "Aviso Prévio Proporcional", 90, TnDireitoClasse::Proprio, 1,
       "CODIGOAVISOPREVIO"},
      {"TnRuvDCAVISOPREVIOPROP", kConsultaRescisoes, "Aviso Prévio Proporcional", 80, TnDireitoClasse::NaoControlado,
       2, "CODIGOAVISOPREVIO"},
      {"TnRuvDMAVISOPREVIOPROPITENS", kRescisoes, "Aviso Prévio Proporcional", 10, TnDireitoClasse::EmprestadoDe, 1,
       "CODIGOAVISOPREVIO;ITEM"},
      {"TnRuvDCAVISOPREVIOPROPITENS", kConsultaRescisoes, "Aviso Prévio Proporcional", 0,
       TnDireitoClasse::NaoControlado, 2, "CODIGOAVISOPREVIO;ITEM"},
  };
  for (const TnFatosEsperados& c : casos) {
    SCOPED_TRACE(c.classe);
    auto& dm = ConferirFatos(c);
    EXPECT_EQ(dm.PegarVerificaSelecao(), "");
  }
  TnActionList lista;
  for (const TnFatosEsperados& c : casos) nFindClass(c.classe)->GerarPrincAction(lista, {}, {kModuloFolha});
  // Whoever lacks the table's right cannot open its bands either.
  const TnAction* itens = lista.FindAction("actTnRuvDMAVISOPREVIOPROPITENS");
  ASSERT_NE(itens, nullptr);
  EXPECT_TRUE(itens->SemMenu());
  EXPECT_EQ(itens->HashDireito(), GetHashComp("actTnRuvDMAVISOPREVIOPROP"));
  const TnAction* tabela = lista.FindAction("actTnRuvDMAVISOPREVIOPROP");
  ASSERT_NE(tabela, nullptr);
  EXPECT_FALSE(tabela->SemMenu());
  TnActionList semFolha;
  for (const TnFatosEsperados& c : casos) nFindClass(c.classe)->GerarPrincAction(semFolha, {}, {});
  EXPECT_EQ(semFolha.Count(), 0u);
}

// A table's header: yes/no switches, a key that does not change once saved.
TEST_P(AvisoPrevioPropTeste, CabecalhoSimNaoEChaveFixa) {
  Esvaziar({"AVISOPREVIOPROPITENS", "AVISOPREVIOPROP"});
  auto& dm = Abrir("TnRuvDMAVISOPREVIOPROP");
  for (const char* campo : {"SALARIO13", "FERIAS", "TEMPOSERVICO"})
    EXPECT_EQ(dm.GetDefinicao(campo).NomesValores(), TnNomesValores::Ler("Sim=1\nNão=0")) << campo;
  EXPECT_EQ(Erro(dm, [&] {
              IncluirRegistro(dm, {{"CODIGOAVISOPREVIO", "7"}, {"DESCRICAO", "Convenção"}, {"SALARIO13", "1"},
                                   {"FERIAS", "0"}, {"TEMPOSERVICO", "1"}});
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOAVISOPREVIO, DESCRICAO, SALARIO13, FERIAS, TEMPOSERVICO FROM AVISOPREVIOPROP"),
            "7,Convenção,1,0,1;");
  EXPECT_NE(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOAVISOPREVIO", "7"}}, {{"CODIGOAVISOPREVIO", "8"}}); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOAVISOPREVIO FROM AVISOPREVIOPROP"), "7;");
}

// Bands typed under their table get the next ITEM of that table without
// anyone typing one; the bounds are kept as typed, even a minimum above its
// maximum or bands that overlap.
TEST_P(AvisoPrevioPropTeste, FaixasNumeradasPorTabelaComoDigitadas) {
  Esvaziar({"AVISOPREVIOPROPITENS", "AVISOPREVIOPROP"});
  for (int tabela : {3, 4}) Semear("AVISOPREVIOPROP", {{"CODIGOAVISOPREVIO", tabela}, {"DESCRICAO", "Tabela"}});
  struct Caso {
    int tabela;
    const char* mesesIni;
    const char* mesesFim;
    const char* idadeIni;
    const char* idadeFim;
    const char* dias;
    int item;  // the number it gets
  };
  const Caso casos[] = {
      {3, "0", "11", "0", "99", "30", 1},
      {3, "6", "23", "0", "99", "33", 2},   // overlaps the first band
      {4, "24", "12", "60", "18", "36", 1},  // minimums above their maximums; another table starts at 1
      {3, "24", "35", "0", "99", "36", 3},
  };
  auto& dm = Abrir("TnRuvDMAVISOPREVIOPROP");
  ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
  const TnInfoDetalhe& info = dm.InfoDetalhes()[0];
  EXPECT_EQ(info.classe, "TnRuvDMAVISOPREVIOPROPITENS");
  EXPECT_EQ(info.camposMestre, "CODIGOAVISOPREVIO");
  EXPECT_EQ(info.camposDetalhe, "CODIGOAVISOPREVIO");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabela * 100 + c.item);
    ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOAVISOPREVIO", std::to_string(c.tabela)}}));
    TnDMClientDataSet& itens = dm.CriarDetalhe(info);
    EXPECT_FALSE(itens.nClientDataSet().FieldByName("CODIGOAVISOPREVIO").Visible);
    EXPECT_EQ(Erro(itens, [&] {
                IncluirRegistro(itens, {{"MESESTRABINI", c.mesesIni}, {"MESESTRABFIM", c.mesesFim}, {"IDADEINI", c.idadeIni},
                                {"IDADEFIM", c.idadeFim}, {"DIASAVISO", c.dias}});
              }),
              "");
    EXPECT_EQ(Linhas("SELECT MESESTRABINI, MESESTRABFIM, IDADEINI, IDADEFIM, DIASAVISO FROM AVISOPREVIOPROPITENS "
                     "WHERE CODIGOAVISOPREVIO = " + std::to_string(c.tabela) + " AND ITEM = " + std::to_string(c.item)),
              std::string(c.mesesIni) + "," + c.mesesFim + "," + c.idadeIni + "," + c.idadeFim + "," + c.dias + ";");
  }
  // A band without its days is refused and nothing is written.
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOAVISOPREVIO", "4"}}));
  TnDMClientDataSet& itens = dm.CriarDetalhe(info);
  EXPECT_NE(Erro(itens, [&] {
              IncluirRegistro(itens, {{"MESESTRABINI", "0"}, {"MESESTRABFIM", "11"}, {"IDADEINI", "0"}, {"IDADEFIM", "99"}});
            }),
            "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AVISOPREVIOPROPITENS"), "4;");
}

// The bands' lookup lists every band of every table, by table and item, read
// only, under its index "Aviso Prévio".
TEST_P(AvisoPrevioPropTeste, ConsultaDasFaixasPorTabelaEItem) {
  Esvaziar({"AVISOPREVIOPROPITENS", "AVISOPREVIOPROP"});
  for (int tabela : {5, 2}) Semear("AVISOPREVIOPROP", {{"CODIGOAVISOPREVIO", tabela}});
  const int faixas[][2] = {{5, 2}, {2, 1}, {5, 1}, {2, 3}};
  for (const auto& f : faixas)
    Semear("AVISOPREVIOPROPITENS", {{"CODIGOAVISOPREVIO", f[0]}, {"ITEM", f[1]}, {"DIASAVISO", 30}});
  auto& dc = Abrir("TnRuvDCAVISOPREVIOPROPITENS");
  auto& ds = dc.nClientDataSet();
  const std::vector<std::string> indices = ds.IndexNames();
  EXPECT_NE(std::find(indices.begin(), indices.end(), "Aviso Prévio"), indices.end());
  EXPECT_EQ(ds.FieldByName("CODIGOAVISOPREVIO").Rotulo(), "Aviso Previo");
  EXPECT_TRUE(ds.FieldByName("CODIGOAVISOPREVIO").Visible);
  EXPECT_EQ(ds.FieldByName("ITEM").Rotulo(), " Item");
  std::string ordem;
  for (ds.First(); !ds.Eof(); ds.Next())
    ordem += ds.FieldByName("CODIGOAVISOPREVIO").ComoString() + "." + ds.FieldByName("ITEM").ComoString() + " ";
  EXPECT_EQ(ordem, "2.1 2.3 5.1 5.2 ");
  for (TnDataSetAction acao : {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete})
    EXPECT_FALSE(dc.ActionHabilitada(acao)) << NomeDataSetAction(acao);
  auto& tabelas = Abrir("TnRuvDCAVISOPREVIOPROP");
  EXPECT_EQ(tabelas.nClientDataSet().RecordCount(), 2);
}

TAVIREL_NOS_DOIS_MOTORES(AvisoPrevioPropTeste);

}  // namespace
}  // namespace nRuvDMAVISOPREVIOPROP_U_test
}  // namespace corvane
