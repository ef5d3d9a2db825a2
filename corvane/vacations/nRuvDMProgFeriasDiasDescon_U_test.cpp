#include "nRuvDMProgFeriasDiasDescon_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nRuvDMProgFeriasDiasDescon_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(DiasDesconsiderarProgMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  ConferirAcoes({{"TnRuvDMProgFeriasDiasDescon", "01 Cadastros", "Dias a Desconsiderar Programado", 132, true,
                  "actTnRuvDMProgFerias"},
                 {"TnRuvDCProgFerias", "01 Cadastros\\00 Consultas\\02 Funcionários\\050 Férias",
                  "Programação de Férias", 60, false, ""},
                 {"TnRuvDCProgFeriasRecibo", "01 Cadastros\\00 Consultas\\02 Funcionários\\050 Férias",
                  "Recibo Programação de Férias", 60, false, ""}});
}

// The backslash and the n stand in the text as two characters.
TEST(DiasDesconsiderarProgMensagem, DataNoLugarDoMarcador) {
  EXPECT_EQ(MensagemDataDesconsiderarForaFerias(Data("22/03/2026")),
            "Data a Desconsiderar 22/03/2026\\n Fora do Período de Férias!");
}

// Tests only: the schedule as a plain module over its table with the dates
// as its detail, standing for the schedule module.
class TstProgFerias : public TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "PROGFERIAS"; }
  std::string TextoSQL() const override {
    return "SELECT T.* FROM PROGFERIAS T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, "
           "T.INICPROGFERIAS";
  }
  void DataModuleCreate() override {
    TnDMClientDataSet::DataModuleCreate();
    AddInfoDetalhe({.classe = "TnRuvDMProgFeriasDiasDescon",
                    .camposMestre = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;INICPROGFERIAS;SEQRECIBOFERIAS",
                    .camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;INICPROGFERIAS;SEQRECIBOFERIAS"});
  }
};

// The demo company: Ana's schedule row, 20 days from 02/03/2026 and 10 sold
// at the end (period 01/02/2025), her days of rest 02/03 to 21/03.
class DiasDesconsiderarProgTeste : public teste::TnTesteCadastrosGerais {
 protected:
  std::string Datar(const char* inicio, const char* data) {
    auto& dm = Abrir<TnRuvDMProgFeriasDiasDescon>("TnRuvDMProgFeriasDiasDescon");
    return Erro(dm, [&] {
      TnClientDataSet& ds = dm.nClientDataSet();
      ds.Append();
      ds.FieldByName("CODIGOEMPRESA").DefinirValor(1);
      ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(1);
      ds.FieldByName("DATAINICIAL").DefinirValor(Data("01/02/2025"));
      ds.FieldByName("INICPROGFERIAS").DefinirValor(Data(inicio));
      DigitarCampo(dm, "DATA", data);
      ds.Post();
      dm.Gravar();
    });
  }
  std::string Gravadas() {
    return Linhas("SELECT INICPROGFERIAS, SEQRECIBOFERIAS, DATA FROM PROGFERIASDIASDESCON ORDER BY DATA");
  }
};

TEST_P(DiasDesconsiderarProgTeste, ModuloChaveELegendas) {
  auto& dm = Abrir<TnRuvDMProgFeriasDiasDescon>("TnRuvDMProgFeriasDiasDescon");
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;INICPROGFERIAS;DATA;SEQRECIBOFERIAS");
  EXPECT_EQ(dm.PegarTipoObjeto(), 1);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DATA").DisplayLabel, "Data Desconsiderar");
  // Every column is the key: rows are added and deleted, never changed.
  EXPECT_TRUE(dm.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_TRUE(dm.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Edit));
}

// The window's first and last days are accepted, the days around refused;
// with the abono at the start the days of rest follow the sold ones.
TEST_P(DiasDesconsiderarProgTeste, DataDentroDosDiasDeDescanso) {
  struct Caso {
    const char* concessao;
    const char* data;
    bool aceita;
  };
  for (const Caso& c : {Caso{"1", "01/03/2026", false}, Caso{"1", "02/03/2026", true}, Caso{"1", "21/03/2026", true},
                        Caso{"1", "22/03/2026", false}, Caso{"0", "11/03/2026", false}, Caso{"0", "12/03/2026", true},
                        Caso{"0", "31/03/2026", true}, Caso{"0", "01/04/2026", false}}) {
    SCOPED_TRACE(std::string(c.concessao) + " " + c.data);
    Conexao().Executar(std::string("UPDATE PROGFERIAS SET CONCESSAOABONO = ") + c.concessao +
                       " WHERE CODIGOFUNCCONTR = 1");
    Esvaziar({"PROGFERIASDIASDESCON"});
    EXPECT_EQ(Datar("02/03/2026", c.data),
              c.aceita ? "" : "Data a Desconsiderar " + std::string(c.data) + "\\n Fora do Período de Férias!");
    EXPECT_EQ(Gravadas(), c.aceita ? "02/03/2026,1," + std::string(c.data) + ";" : "");
  }
}

// A date of no schedule row meets a window of no days: only its start.
TEST_P(DiasDesconsiderarProgTeste, SemProgramacaoSoOInicio) {
  EXPECT_EQ(Datar("09/03/2026", "10/03/2026"), "Data a Desconsiderar 10/03/2026\\n Fora do Período de Férias!");
  EXPECT_EQ(Datar("09/03/2026", "09/03/2026"), "");
  EXPECT_EQ(Gravadas(), "09/03/2026,1,09/03/2026;");
}

// The same date twice on one schedule row is refused by the key.
TEST_P(DiasDesconsiderarProgTeste, MesmaDataDuasVezes) {
  EXPECT_EQ(Datar("02/03/2026", "10/03/2026"), "");
  EXPECT_NE(Datar("02/03/2026", "10/03/2026"), "");
  EXPECT_EQ(Gravadas(), "02/03/2026,1,10/03/2026;");
}

// As the schedule's detail the check reads the row being typed, saved or
// not: a new schedule row takes its dates before it is stored.
TEST_P(DiasDesconsiderarProgTeste, DetalheLeALinhaDigitadaDoMestre) {
  auto mestre = std::make_unique<TstProgFerias>();
  mestre->AfterConstruction();
  TnClientDataSet& prog = mestre->nClientDataSet();
  prog.Append();
  prog.FieldByName("CODIGOEMPRESA").DefinirValor(1);
  prog.FieldByName("CODIGOFUNCCONTR").DefinirValor(2);
  prog.FieldByName("DATAINICIAL").DefinirValor(Data("03/06/2024"));
  prog.FieldByName("INICPROGFERIAS").DefinirValor(Data("01/09/2025"));
  prog.FieldByName("SEQRECIBOFERIAS").DefinirValor(1);
  prog.FieldByName("DIASFERIAS").DefinirValor(30);
  prog.FieldByName("DIASABONO").DefinirValor(0);
  prog.FieldByName("CONCESSAOABONO").DefinirValor(2);
  auto& detalhe = dynamic_cast<TnRuvDMProgFeriasDiasDescon&>(mestre->CriarDetalhe("TnRuvDMProgFeriasDiasDescon"));
  TnClientDataSet& ds = detalhe.nClientDataSet();
  auto datar = [&](const char* data) {
    return Erro([&] {
      ds.Append();
      for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "INICPROGFERIAS", "SEQRECIBOFERIAS"})
        ds.FieldByName(campo).DefinirValor(prog.FieldByName(campo).Valor());
      DigitarCampo(detalhe, "DATA", data);
      ds.Post();
    });
  };
  EXPECT_EQ(datar("30/09/2025"), "");
  ds.Cancel();
  EXPECT_EQ(datar("01/10/2025"), "Data a Desconsiderar 01/10/2025\\n Fora do Período de Férias!");
  ds.Cancel();
  prog.Cancel();
}

// The field map binds the schedule's three columns by name once per
// dataset and follows its row; a column the dataset lacks stays unbound.
TEST_P(DiasDesconsiderarProgTeste, MapaDaProgramacao) {
  auto cur = ExecutarSQLRO(
      "SELECT CODIGOFUNCCONTR, CONCESSAOABONO, DIASFERIAS, DIASABONO FROM PROGFERIAS ORDER BY CODIGOFUNCCONTR");
  TMapProgFerias& mapa = PegarMapa<TMapProgFerias>(*cur);
  EXPECT_EQ(&PegarMapa<TMapProgFerias>(*cur), &mapa);
  ASSERT_NE(mapa.CONCESSAOABONO, nullptr);
  std::string lidos;
  for (cur->First(); !cur->Eof(); cur->Next())
    lidos += mapa.CONCESSAOABONO->ComoString() + "/" + mapa.DIASFERIAS->ComoString() + "/" +
             mapa.DIASABONO->ComoString() + ";";
  EXPECT_EQ(lidos, "1/20/10;2/30/0;");
  auto outro = ExecutarSQLRO("SELECT DIASFERIAS FROM PROGFERIAS");
  const TMapProgFerias& parcial = PegarMapa<TMapProgFerias>(*outro);
  EXPECT_EQ(parcial.CONCESSAOABONO, nullptr);
  EXPECT_NE(parcial.DIASFERIAS, nullptr);
}

TAVIREL_NOS_DOIS_MOTORES(DiasDesconsiderarProgTeste);

}  // namespace
}  // namespace nRuvDMProgFeriasDiasDescon_U_test
}  // namespace corvane
