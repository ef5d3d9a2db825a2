/*
 * Runs the guide list loader against the demo data and compares the rows it delivers. Most cases
 * go through Carregar, which sets the parameters, runs the loader and turns the resulting dataset
 * into one short text, so a whole result can be compared at once. The cases reach the loader by
 * class name through Loader() and rely on getting the same instance each time, since they read its
 * counter or set its dataset in separate calls. Changes to the tables have to come before the load
 * that should see them.
 */
#include "nRuvDPControllerControleTransmissao_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPControllerControleTransmissao_U_test {

using namespace fw;
namespace {

// The demo's guide list of company 1 (02/2025 to 04/2025, one row per status).
class ControleTransmissaoTeste : public fw::teste::TnTesteModulo {
 public:
  TnRuvDPControllerControleTransmissao& Loader() {
    return Abrir<TnRuvDPControllerControleTransmissao>("TnRuvDPControllerControleTransmissao");
  }
  // "company,Compet,apuração,status;" of the rows loaded.
  std::string Carregar(const char* status, const char* empresas = "", const char* de = "", const char* ate = "") {
    auto& l = Loader();
    // The four filters are written on each call, so a default empty text also clears what an
    // earlier load in the same test had set.
    l.SetControlValues("pStatus", status);
    l.SetControlValues("pCodigoEmpresa", empresas);
    l.SetControlValues("pCompetInicial", de);
    l.SetControlValues("pCompetFinal", ate);
    // Processar is run inside Erro, so a failure shows up as its message in the comparison with
    // empty text.
    EXPECT_EQ(Erro([&] { l.Processar(); }), "");
    std::string s;
    TnClientDataSet& ds = l.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      s += ds.FieldByName("CODIGOEMPRESA").ComoString() + "," + ds.FieldByName("Compet").ComoString() + "," +
           ds.FieldByName("TIPOAPURACAO").ComoString() + "," + ds.FieldByName("STATUS").ComoString() + ";";
    return s;
  }
  // Switches company 1 to a power of attorney but leaves the tables of powers of attorney empty,
  // so a test can first see the company without one and add it later.
  void UsarOutorga() {
    Esvaziar({"ESOCIALCFG", "OUTORGADO", "CERTIFICADOOUTORGA"});
    Semear("ESOCIALCFG", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                          {"DATAINICIAL", TnValor(fw::teste::Data("01/01/2024"))},
                          {"UTILIZAROUTORGA", TnValor(std::string("1"))}});
  }
};

TEST_P(ControleTransmissaoTeste, ListaDeTrintaETresCamposNaOrdem) {
  auto ds = CriarDataSetListaGuia();
  // Spot checks at both ends and in between catch a field that was inserted, removed or moved,
  // which a count alone would miss.
  ASSERT_EQ(ds->FieldCount(), 33);
  EXPECT_EQ(ds->Fields(0).Nome(), "CODIGOEMPRESA");
  EXPECT_EQ(ds->Fields(2).Nome(), "Compet");
  EXPECT_EQ(ds->Fields(25).Nome(), "DESCRICAOFUNCRESCISORIO");
  EXPECT_EQ(ds->Fields(32).Nome(), "TIPOINSCR");
  EXPECT_NE(nFindClass("TnRuvDPControllerControleTransmissao"), nullptr);
}

// The status filter: Concluído takes both finished statuses, Todos all.
TEST_P(ControleTransmissaoTeste, FiltroDeStatusCompetenciaEEmpresa) {
  struct Caso {
    const char* status;
    const char* empresas;
    const char* de;
    const char* ate;
    const char* linhas;
  };
  // Status 5 is all and 3 also brings the row of status 4, while 4 brings only its own. A start
  // date without an end leaves the range open upwards, and companies 2-9 exclude company 1, the
  // only one in the expected rows.
  const Caso casos[] = {
      {"5", "", "", "", "1,02/2025,40,1;1,03/2025,40,3;1,03/2025,42,4;1,04/2025,40,0;1,04/2025,42,2;"},
      {"3", "", "", "", "1,03/2025,40,3;1,03/2025,42,4;"},
      {"4", "", "", "", "1,03/2025,42,4;"},
      {"0", "", "", "", "1,04/2025,40,0;"},
      {"5", "", "01/03/2025", "31/03/2025", "1,03/2025,40,3;1,03/2025,42,4;"},
      {"5", "", "01/04/2025", "", "1,04/2025,40,0;1,04/2025,42,2;"},
      {"5", "2-9", "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.status) + " " + c.empresas + " " + c.de);
    EXPECT_EQ(Carregar(c.status, c.empresas, c.de, c.ate), c.linhas);
  }
  EXPECT_EQ(FiltroListaGuia("", "", "", "", "3"), "  AND L.STATUS IN(3, 4)");
  EXPECT_EQ(FiltroListaGuia("", "", "", "", "5"), "");
}

// A company using a power of attorney asks its inscription once for its rows,
// and without one in force yields no row.
TEST_P(ControleTransmissaoTeste, OutorgaUmaVezPorEmpresaESemOutorgaNenhumaLinha) {
  UsarOutorga();
  EXPECT_EQ(Carregar("5"), "");
  // One query although five rows were read and dropped: the empty answer is kept for the company
  // as well.
  EXPECT_EQ(Loader().ConsultasOutorga(), 1);
  Semear("CERTIFICADOOUTORGA", {{"CODIGOCERTIFICADOOUTORGA", TnValor(9)},
                                {"INSCRFEDERAL", TnValor(std::string("44.555.666/0001-72"))}});
  Semear("OUTORGADO", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})}, {"CODIGOCERTIFICADOOUTORGA", TnValor(9)}});
  EXPECT_EQ(Carregar("5"), "1,02/2025,40,1;1,03/2025,40,3;1,03/2025,42,4;1,04/2025,40,0;1,04/2025,42,2;");
  // Still 1 and not 2, because the count restarts with each run.
  EXPECT_EQ(Loader().ConsultasOutorga(), 1);
  TnClientDataSet& ds = Loader().nClientDataSet();
  ds.First();
  EXPECT_EQ(ds.FieldByName("INSCRICAOFEDERALCERTIFICADO").ComoString(), "44.555.666/0001-72");
}

// A termination row carries its three lines; the caller's dataset is filled
// in place of the loader's; the day of consultation is a date.
TEST_P(ControleTransmissaoTeste, RescisaoDescritaEmTresLinhasNoDataSetDoChamador) {
  // Only the February row is changed, so the later load of status 0 has a row without a contract
  // to compare with.
  ExecutarSQLDireto("UPDATE LISTAGUIAAUTOMATIZADA SET CODIGOFUNCCONTR = 25, SEQRESCISAO = 2"
                    " WHERE COMPET = '2025-02-01'");
  auto meu = CriarDataSetListaGuia();
  Loader().SetDataSet(meu.get());
  EXPECT_EQ(Carregar("1"), "1,02/2025,40,1;");
  ASSERT_EQ(meu->RecordCount(), 1);
  meu->First();
  EXPECT_EQ(meu->FieldByName("DESCRICAOFUNCRESCISORIO").ComoString(),
            "Empresa: 1\r\nContrato do Empregado: 25\r\nSequência Rescisão: 2");
  // February's row may be sent from day 5 of the month after its competence.
  EXPECT_EQ(meu->FieldByName("DIAINICIOCONSULTA").ComoString(), "2025-03-05");
  EXPECT_EQ(meu->FieldByName("COMPETENCIACOMPLETA").ComoString(), "01/02/2025");
  // The loader holds a plain pointer to a dataset that ends with this test, so it is detached
  // here; the next load then fills the loader's own dataset.
  Loader().SetDataSet(nullptr);
  EXPECT_EQ(Carregar("0"), "1,04/2025,40,0;");
  // A row that is no termination has null here, not an empty text.
  EXPECT_TRUE(Loader().nClientDataSet().FieldByName("DESCRICAOFUNCRESCISORIO").EhNulo());
}

// Cases written with TEST_P don't run until their suite is instantiated, so this line has to stay.
TAVIREL_NOS_DOIS_MOTORES(ControleTransmissaoTeste);

}  // namespace
}  // namespace nRuvDPControllerControleTransmissao_U_test
}  // namespace corvane
