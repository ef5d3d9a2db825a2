#include "nRegrasChecagemRescisao_U.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll {
namespace nRegrasChecagemRescisao_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData Dia(const char* br) { return *TnData::LerBR(br); }

TEST(RegrasChecagemRescisao, AvisoTrabalhadoEListaDeContratos) {
  EXPECT_TRUE(VerificarAvisoPrevioTrabalhado(kAvisoTrabalhado));
  EXPECT_TRUE(VerificarAvisoPrevioTrabalhado(kAvisoTrabalhadoParcial));
  EXPECT_FALSE(VerificarAvisoPrevioTrabalhado(kAvisoIndenizado));
  EXPECT_FALSE(VerificarAvisoPrevioTrabalhado(kAvisoAusenciaDispensa));
  EXPECT_FALSE(VerificarAvisoPrevioTrabalhado(0));
  EXPECT_EQ(ContratosDaLista("51"), std::vector<int>({51}));
  EXPECT_EQ(ContratosDaLista("51,52;7"), std::vector<int>({51, 52, 7}));
  EXPECT_EQ(ContratosDaLista(" 51 , x, ;8"), std::vector<int>({51, 8}));
  EXPECT_TRUE(ContratosDaLista("").empty());
  // 19/07/2021: the simplified layout went into production.
  EXPECT_EQ(DataAmbienteProducaoSimplificado(), Dia("19/07/2021"));
}

TEST(RegrasChecagemRescisao, DataProjetadaPeloAvisoIndenizado) {
  struct Caso {
    const char *aviso, *resc;
    int inden, trab;
    const char* fim;
  } casos[] = {
      {"28/02/2025", "28/02/2025", 39, 0, "08/04/2025"},  // the indemnified days count as service
      {"01/02/2025", "02/03/2025", 0, 30, "02/03/2025"},  // worked: the termination date
      {"01/02/2025", "", 0, 30, "02/03/2025"},            // no date yet: the last worked day
      {"", "", 10, 0, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DataProjetadaDesligamento(*c.aviso ? Dia(c.aviso) : TnData(), *c.resc ? Dia(c.resc) : TnData(),
                                        c.inden, c.trab),
              *c.fim ? Dia(c.fim) : TnData())
        << c.aviso << " " << c.resc;
}

// Contract 1 has a stability period from 10/03/2025 to 09/04/2025; contract
// 2 none. Union 7 (contract 1's from 01/01/2020, contract 3's too) has its
// base date on 1 May; union 8 (contract 4's) on 29 February.
class RegrasChecagemRescisaoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"FUNCESTABIL", "FUNCSINDICATO", "SINDDISSIDIO", "PERIODOCALCULO", "FUNCCONTRATO"});
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCESTABIL",
                              {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Dia("10/03/2025")},
                               {"DATAFINAL", Dia("09/04/2025")}});
    for (auto [contrato, sind] : std::initializer_list<std::pair<int, int>>{{1, 7}, {3, 7}, {4, 8}})
      fw::teste::InserirLinhaMinima(Conexao(), "FUNCSINDICATO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato},
                                 {"DATAINICIAL", Dia("01/01/2020")}, {"CODIGOSIND", sind}});
    Dissidio(1, 7, "01/05/2023");
    Dissidio(2, 7, "01/05/2024");
    Dissidio(3, 8, "29/02/2024");
    fw::teste::InserirLinhaMinima(Conexao(), "PERIODOCALCULO",
                              {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 12}, {"CODIGOTIPOCALC", 7},
                               {"COMPET", Dia("01/03/2025")}});
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCCONTRATO",
                              {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CATEGESOCIAL", 721}});
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCCONTRATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}});
  }
  void Dissidio(int codigo, int sind, const char* base) {
    fw::teste::InserirLinhaMinima(Conexao(), "SINDDISSIDIO",
                              {{"CODIGOSINDDISSIDIO", codigo}, {"CODIGOSINDICATO", sind},
                               {"DATABASECALC", Dia(base)}});
  }
};

TEST_P(RegrasChecagemRescisaoTeste, AvisoDentroDeEstabilidade) {
  struct Caso {
    const char* contratos;
    const char *inicio, *fim;
    bool dentro;
  } casos[] = {
      {"1", "01/03/2025", "31/03/2025", true},   // overlaps the start
      {"1", "01/03/2025", "09/03/2025", false},  // ends the day before
      {"1", "09/04/2025", "09/05/2025", true},   // starts on the last day
      {"1", "10/04/2025", "10/05/2025", false},
      {"2", "01/03/2025", "31/03/2025", false},
      {"2,1", "01/03/2025", "31/03/2025", true},  // any contract of the list
      {"1", "", "", false},                      // no notice date
  };
  for (const Caso& c : casos)
    EXPECT_EQ(VerificarDataExistenteEmAfastamento(1, c.contratos, *c.inicio ? Dia(c.inicio) : TnData(),
                                                  *c.fim ? Dia(c.fim) : TnData()),
              c.dentro)
        << c.contratos << " " << c.inicio << "-" << c.fim;
}

// Lei 7.238/1984 art. 9: a dismissal whose end, the indemnified notice
// projected, falls in the 30 days before the base date.
TEST_P(RegrasChecagemRescisaoTeste, TrintaDiasAntesDaDataBase) {
  EXPECT_EQ(ProximaDataBaseSindicato(7, Dia("30/04/2025")), Dia("01/05/2025"));
  EXPECT_EQ(ProximaDataBaseSindicato(7, Dia("01/05/2025")), Dia("01/05/2026"));
  EXPECT_EQ(ProximaDataBaseSindicato(8, Dia("01/02/2025")), Dia("01/03/2025"));  // a common year
  EXPECT_EQ(ProximaDataBaseSindicato(9, Dia("01/02/2025")), TnData());          // no agreement
  struct Caso {
    const char* contratos;
    const char* resc;
    int aviso, inden;
    bool dentro;
  } casos[] = {
      {"1", "01/04/2025", kAvisoTrabalhado, 0, true},    // 30 days before 01/05
      {"1", "31/03/2025", kAvisoTrabalhado, 0, false},   // 31 days before
      {"1", "30/04/2025", kAvisoTrabalhado, 0, true},    // the eve
      {"1", "01/05/2025", kAvisoTrabalhado, 0, false},   // on the base date: the new salary
      {"1", "20/03/2025", kAvisoIndenizado, 15, true},   // projected to 04/04
      {"1", "20/03/2025", kAvisoTrabalhado, 15, false},  // a worked notice projects nothing
      {"1", "20/04/2025", kAvisoIndenizado, 15, false},  // projected past the base date
      {"2", "15/04/2025", kAvisoTrabalhado, 0, false},   // no union
      {"2;3", "15/04/2025", kAvisoTrabalhado, 0, true},
      {"4", "10/02/2025", kAvisoTrabalhado, 0, true},    // 29/02 falls on 01/03 in 2025
  };
  for (const Caso& c : casos)
    EXPECT_EQ(VerificarDataExistenteDissidioColetivo(1, TnData(), Dia(c.resc), c.aviso, c.inden, 0, c.contratos),
              c.dentro)
        << c.contratos << " " << c.resc << " " << c.inden;
}

TEST_P(RegrasChecagemRescisaoTeste, CompetenciaDoPeriodoECategoriaDoContrato) {
  EXPECT_EQ(PegarCompetPeriodoCalculo(1, 12), Dia("01/03/2025"));
  EXPECT_EQ(PegarCompetPeriodoCalculo(1, 13), TnData());
  EXPECT_EQ(PegarCategoriaeSocialFunc(1, 1), 721);
  EXPECT_EQ(PegarCategoriaeSocialFunc(1, 2), 0);  // no category
  EXPECT_EQ(PegarCategoriaeSocialFunc(1, 9), 0);  // no contract
}

TAVIREL_NOS_DOIS_MOTORES(RegrasChecagemRescisaoTeste);

}  // namespace
}  // namespace nRegrasChecagemRescisao_U_test
}  // namespace payroll
