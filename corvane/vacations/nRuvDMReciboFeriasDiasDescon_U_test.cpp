#include "nRuvDMReciboFeriasDiasDescon_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <memory>
#include <string>

#include "nDatasDesconsiderarRecibo_U.h"
#include "nRuvDCReciboFeriasNormColet_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"
#include "nRecibosFeriasTeste_U.h"

namespace corvane {
namespace nRuvDMReciboFeriasDiasDescon_U_test {

using namespace fw;
using namespace fw::teste;
using teste::TstRecibos;
namespace {

TEST(DiasDesconsiderarMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  ConferirAcoes({{"TnRuvDMReciboFeriasDiasDescon", "01 Cadastros", "Dias a Desconsiderar", 131, true,
                  "actTnRuvDMReciboFerias"},
                 {"TnRuvDCReciboFeriasDiasDescon", "00 Interno", "Recibo Férias Dias Desconto", 1, false, ""},
                 {"TnRuvDCReciboFeriasNormColet", "01 Cadastros\\00 Consultas\\02 Funcionários\\050 Férias",
                  "Recibo de Férias - Coletivo", 20, false, ""}});
}

TEST(DiasDesconsiderar, DataDentroDasFerias) {
  struct Caso {
    const char* data;
    bool valida;
  };
  for (const Caso& c : {Caso{"09/01/2024", false}, Caso{"10/01/2024", true}, Caso{"20/01/2024", true},
                        Caso{"08/02/2024", true}, Caso{"09/02/2024", false}})
    EXPECT_EQ(DataDesconsiderarValida(Data(c.data), Data("10/01/2024"), Data("08/02/2024")), c.valida) << c.data;
}

// The demo company: Ana's receipt from 01/07/2025 (period 01/02/2024).
class DiasDesconsiderarTeste : public teste::TnTesteCadastrosGerais {
 protected:
  // The receipts, at Ana's.
  static std::unique_ptr<TstRecibos> NoReciboDaAna() {
    auto recibos = std::make_unique<TstRecibos>();
    recibos->AfterConstruction();
    EXPECT_TRUE(recibos->nClientDataSet().Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", {1, 1}));
    return recibos;
  }
  void DataDoRecibo(const char* data) {
    Semear("RECIBOFERIASDIASDESCON", {{"CODIGOEMPRESA", 1},
                                      {"CODIGOFUNCCONTR", 1},
                                      {"DATAINICIAL", Data("01/02/2024")},
                                      {"DATAINICIALFERIAS", Data("01/07/2025")},
                                      {"SEQRECIBOFERIAS", 1},
                                      {"DATA", Data(data)}});
  }
  std::string DatasGravadas() {
    return Linhas("SELECT DATA FROM RECIBOFERIASDIASDESCON WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 "
                  "ORDER BY DATA");
  }
  static std::string Lista(const std::vector<TnData>& datas) {
    std::string s;
    for (TnData d : datas) s += d.ParaTextoBR() + ";";
    return s;
  }
  static void NovaData(TnClientDataSet& grade, const char* data) {
    grade.Append();
    if (data) grade.FieldByName("DATA").DefinirValor(Data(data));
    grade.Post();
  }
  static std::string Chamar(TnDM& instancia, const nlohmann::json& args) {
    auto m = MetodoCloud("TnRuvDMReciboFeriasDiasDescon", "ValidarDataDesconsiderarCloud");
    if (!m) return "(não publicado)";
    return (*m)(instancia, args.dump());
  }
};

// A row typed without sequence belongs to the main receipt; the key is the
// six columns, the date labelled for the grid.
TEST_P(DiasDesconsiderarTeste, ModuloGravaADataDoRecibo) {
  auto& dm = Abrir<TnRuvDMReciboFeriasDiasDescon>("TnRuvDMReciboFeriasDiasDescon");
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS;DATA");
  EXPECT_EQ(dm.PegarTipoObjeto(), 1);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DATA").DisplayLabel, "Datas Desconsiderar");
  // The receipt's key comes from the master, the date is typed.
  EXPECT_EQ(Erro(dm, [&] {
              TnClientDataSet& ds = dm.nClientDataSet();
              ds.Append();
              ds.FieldByName("CODIGOEMPRESA").DefinirValor(1);
              ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(1);
              ds.FieldByName("DATAINICIAL").DefinirValor(Data("01/02/2024"));
              ds.FieldByName("DATAINICIALFERIAS").DefinirValor(Data("01/07/2025"));
              DigitarCampo(dm, "DATA", "10/07/2025");
              ds.Post();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT SEQRECIBOFERIAS, DATA FROM RECIBOFERIASDIASDESCON"), "1,10/07/2025;");
  auto& dc = Abrir<TnRuvDCReciboFeriasDiasDescon>("TnRuvDCReciboFeriasDiasDescon");
  EXPECT_EQ(dc.PegarTipoObjeto(), 2);
  EXPECT_EQ(dc.nClientDataSet().FieldByName("DATA").DisplayLabel, "Data Desconsiderar");
  EXPECT_EQ(dc.nClientDataSet().RecordCount(), 1);
}

TEST_P(DiasDesconsiderarTeste, ChamadaDoClienteWeb) {
  TnRuvDCReciboFeriasDiasDescon nenhum;
  const nlohmann::json ferias{{"ADataIniFerias", "01/07/2025"}, {"ADataFinFerias", "30/07/2025"}};
  struct Caso {
    const char* data;
    const char* valido;
  };
  for (const Caso& c : {Caso{"01/07/2025", "Sim"}, Caso{"30/07/2025", "Sim"}, Caso{"15/07/2025", "Sim"},
                        Caso{"31/07/2025", "Não"}, Caso{"30/06/2025", "Não"}}) {
    nlohmann::json args = ferias;
    args["ADataDesconsiderar"] = c.data;
    EXPECT_EQ(nlohmann::json::parse(Chamar(nenhum, args))["DataDesconsiderarValido"], c.valido) << c.data;
  }
  // Only for the selected company.
  nlohmann::json outra = ferias;
  outra["ADataDesconsiderar"] = "15/07/2025";
  outra["ACodigoEmpresa"] = 2;
  EXPECT_EQ(Erro([&] { Chamar(nenhum, outra); }), "Sem permissão: Dias a Desconsiderar");
}

// Loading the receipt's rows, rebuilding the list from the grid (an empty
// row dropped) and the handlers that refresh the receipt.
TEST_P(DiasDesconsiderarTeste, GradeELista) {
  DataDoRecibo("10/07/2025");
  DataDoRecibo("05/07/2025");
  auto recibosDaAna = NoReciboDaAna();
  TstRecibos& recibos = *recibosDaAna;
  TnDatasDesconsiderarRecibo datas(recibos);
  int reconfigurados = 0, abonos = 0;
  datas.Acoes.configurarDiasFerias = [&] { ++reconfigurados; };
  datas.Acoes.atualizarAbono = [&] { ++abonos; };
  datas.CarregarDiasDesconsiderar();
  EXPECT_EQ(Lista(datas.ListaDatasDesconsiderar()), "05/07/2025;10/07/2025;");
  EXPECT_EQ(datas.Quantidade(), 2);
  EXPECT_EQ(datas.Grade().RecordCount(), 2);
  EXPECT_EQ(reconfigurados, 0);  // loading is not the person's edit

  NovaData(datas.Grade(), "20/07/2025");
  EXPECT_EQ(reconfigurados, 1);
  EXPECT_EQ(abonos, 0);  // no sold days
  EXPECT_EQ(datas.Quantidade(), 3);
  NovaData(datas.Grade(), nullptr);  // left empty: dropped
  EXPECT_EQ(datas.Quantidade(), 3);
  EXPECT_EQ(datas.Grade().RecordCount(), 3);

  // Deleting every date empties the list.
  for (datas.Grade().First(); !datas.Grade().IsEmpty();) datas.Grade().Delete();
  EXPECT_EQ(datas.Quantidade(), 0);
  EXPECT_EQ(reconfigurados, 5);
  datas.DefinirDatasDesconsiderar({Data("11/07/2025")});
  EXPECT_EQ(datas.Quantidade(), 1);
  datas.LimparDiasDesconsiderar();
  EXPECT_EQ(datas.Quantidade(), 0);
  EXPECT_TRUE(datas.Grade().IsEmpty());
}

// The rewrite replaces the receipt's rows by the grid's; with no rows none
// is left; inside the receipt's save a failure undoes everything.
TEST_P(DiasDesconsiderarTeste, GravarReescreveNaTransacaoDoRecibo) {
  DataDoRecibo("10/07/2025");
  auto recibosDaAna = NoReciboDaAna();
  TstRecibos& recibos = *recibosDaAna;
  TnDatasDesconsiderarRecibo datas(recibos);
  datas.CarregarDiasDesconsiderar();
  NovaData(datas.Grade(), "12/07/2025");
  NovaData(datas.Grade(), "13/07/2025");
  datas.GravarDatasDesconsiderar();
  EXPECT_EQ(DatasGravadas(), "10/07/2025;12/07/2025;13/07/2025;");

  datas.LimparDiasDesconsiderar();
  datas.GravarDatasDesconsiderar();
  EXPECT_EQ(DatasGravadas(), "");

  // Nested in the receipt's save: the rewrite is undone with it.
  DataDoRecibo("10/07/2025");
  datas.CarregarDiasDesconsiderar();
  NovaData(datas.Grade(), "14/07/2025");
  TnDMConexao& con = Conexao();
  con.StartTransaction(1);
  datas.GravarDatasDesconsiderar();
  EXPECT_TRUE(con.InTransaction(1));  // joined, not committed
  con.RollBack(1);
  EXPECT_EQ(DatasGravadas(), "10/07/2025;");

  // A failing rewrite (the same date twice) rolls back what it did and the
  // save it joined.
  datas.LimparDiasDesconsiderar();
  NovaData(datas.Grade(), "14/07/2025");
  NovaData(datas.Grade(), "14/07/2025");
  con.StartTransaction(1);
  con.Executar("UPDATE RECIBOFERIAS SET DIASPREMIO = 3 WHERE CODIGOFUNCCONTR = 1");
  EXPECT_ANY_THROW(datas.GravarDatasDesconsiderar());
  con.RollBack(1);
  EXPECT_FALSE(con.InTransaction(1));
  EXPECT_EQ(DatasGravadas(), "10/07/2025;");
  EXPECT_EQ(Linhas("SELECT DIASPREMIO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1"), "0;");
}

// A new receipt starts without the dates of the one at the cursor; the web
// client's receipt leaves the rows to the detail module.
TEST_P(DiasDesconsiderarTeste, NovoReciboEClienteWeb) {
  DataDoRecibo("10/07/2025");
  auto recibosDaAna = NoReciboDaAna();
  TstRecibos& recibos = *recibosDaAna;
  TnDatasDesconsiderarRecibo datas(recibos);
  datas.CarregarDiasDesconsiderar();
  EXPECT_EQ(datas.Quantidade(), 1);
  recibos.nClientDataSet().Append();
  EXPECT_EQ(datas.Quantidade(), 0);
  EXPECT_TRUE(datas.Grade().IsEmpty());
  recibos.nClientDataSet().Cancel();

  ASSERT_TRUE(recibos.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", {1, 1}));
  recibos.SetWeb(true);
  EXPECT_FALSE(datas.TemGrade());
  datas.LimparDiasDesconsiderar();
  datas.GravarDatasDesconsiderar();
  EXPECT_EQ(DatasGravadas(), "10/07/2025;");
}

// Normal and collective receipts only, keyed without the sequence.
TEST_P(DiasDesconsiderarTeste, ConsultaDosRecibosNormaisEColetivos) {
  Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1},
                          {"CODIGOFUNCCONTR", 1},
                          {"DATAINICIAL", Data("01/02/2025")},
                          {"DATAINICIALFERIAS", Data("01/09/2025")},
                          {"SEQRECIBOFERIAS", 1},
                          {"TIPORECIBO", 3}});
  Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1},
                          {"CODIGOFUNCCONTR", 2},
                          {"DATAINICIAL", Data("03/06/2024")},
                          {"DATAINICIALFERIAS", Data("01/10/2025")},
                          {"SEQRECIBOFERIAS", 1},
                          {"TIPORECIBO", 2}});
  auto& dc = Abrir<TnRuvDCReciboFeriasNormColet>("TnRuvDCReciboFeriasNormColet");
  EXPECT_EQ(dc.ChavePrimaria(), "CODIGOEMPRESA;CodigoFuncContr;DATAINICIAL;DATAINICIALFERIAS");
  EXPECT_EQ(dc.PegarTipoObjeto(), 2);
  auto& ds = dc.nClientDataSet();
  std::string listados;
  for (ds.First(); !ds.Eof(); ds.Next())
    listados += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + " " +
                ds.FieldByName("DATAINICIALFERIAS").ComoData().ParaTextoBR() + " " +
                ds.FieldByName("TIPORECIBO").ComoString() + ";";
  EXPECT_EQ(listados, "1 01/07/2025 1;2 01/10/2025 2;");
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").DisplayLabel, "Nome");
}

TAVIREL_NOS_DOIS_MOTORES(DiasDesconsiderarTeste);

}  // namespace
}  // namespace nRuvDMReciboFeriasDiasDescon_U_test
}  // namespace corvane
