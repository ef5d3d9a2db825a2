#include "nRuvDMRescisao_U.h"
#include "nAuxiliaresRescisao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMRescisaoAuxiliares_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

const TnParesCampo kChaveDaniel = {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}};
// Daniel's union (demo union 3, one convention from 01/01/2021).
constexpr int kSindicatoDaniel = 3;

// The module's small rules read on the demo's termination of Daniel
// (28/02/2025, cause 2, notice indemnified), at the cursor.
class RescisaoAuxiliaresTeste : public TnTesteModulo {
 protected:
  TnRuvDMRescisao& AbrirDaniel() {
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");
    auto& dm = dynamic_cast<TnRuvDMRescisao&>(Abrir("TnRuvDMRescisao"));
    EXPECT_TRUE(LocalizarPorChave(dm.nClientDataSet(), kChaveDaniel));
    return dm;
  }
};

// The absences of the termination month count for a period by the office's
// mode: 3 when the period holds the termination date, 4 when the period ends
// in that month before the date (or holds the whole month up to the date),
// 5 as 3 for a period starting by the 15th of a month and as 4 for one
// starting on the 16th or later; any other mode answers false.
TEST_P(RescisaoAuxiliaresTeste, FaltasDoMesDaRescisaoPeloModo) {
  struct Caso {
    const char *inicio, *fim;
    bool modo3, modo4, modo5;
  };
  const std::vector<Caso> casos = {
      {"15/02/2025", "14/02/2026", true, false, true},   // holds the date, starts on the 15th
      {"16/02/2025", "15/02/2026", true, false, false},  // holds the date, starts on the 16th
      {"15/02/2024", "14/02/2025", false, true, false},  // ends on the 14th of the month, started on the 15th
      {"16/02/2024", "15/02/2025", false, true, true},   // ends on the 15th of the month, started on the 16th
      {"01/03/2024", "28/02/2025", true, true, true},    // ends on the termination date
      {"01/07/2023", "30/06/2024", false, false, false}, // long before
  };
  auto& dm = AbrirDaniel();
  // A situation of their own, apart from Daniel's settled periods.
  constexpr int kSituacao = 7;
  for (const Caso& c : casos)
    Semear("PERIODOAQUIS", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                            {"DATAINICIAL", TnValor(Data(c.inicio))}, {"DATAFINAL", TnValor(Data(c.fim))},
                            {"SITPERIODO", TnValor(kSituacao)}});
  dm.Auxiliares().CarregarPeriodoAquis(1, 51, kSituacao);
  TnClientDataSet* periodos = dm.Auxiliares().CurPeriodoAquis();
  ASSERT_NE(periodos, nullptr);
  ASSERT_EQ(periodos->RecordCount(), static_cast<int>(casos.size()));
  for (const char* modo : {"0", "1", "2", "3", "4", "5", "6", "x", ""}) {
    Contexto().SetarValorExternalVar("gCalculoFaltas", modo);
    for (periodos->First(); !periodos->Eof(); periodos->Next()) {
      const std::string inicio = periodos->FieldByName("DATAINICIAL").ComoString();
      const Caso* c = nullptr;
      for (const Caso& k : casos)
        if (inicio == k.inicio) c = &k;
      ASSERT_NE(c, nullptr) << inicio;
      const std::string m = modo;
      EXPECT_EQ(dm.Auxiliares().VerificarCalculoFaltas3(), m == "3" && c->modo3) << "modo " << m << " " << inicio;
      EXPECT_EQ(dm.Auxiliares().VerificarCalculoFaltas4(), m == "4" && c->modo4) << "modo " << m << " " << inicio;
      EXPECT_EQ(dm.Auxiliares().VerificarCalculoFaltas5(), m == "5" && c->modo5) << "modo " << m << " " << inicio;
    }
  }
}

// Vacation days granted after the concession period are paid double (CLT
// art. 137). A: the termination, B: the end of the concession period, N: the
// days due, E: the indemnified days. Mode 0 doubles only a termination on or
// after B, mode 1 every day past B, mode 2 as 0 with the termination moved by
// the indemnified days.
TEST_P(RescisaoAuxiliaresTeste, DiasEmDobroPeloModo) {
  struct Caso {
    int modo;
    const char *a, *b;
    int n, e, dobro;
  };
  const std::vector<Caso> casos = {
      // ended with the concession period still running and the days inside it
      {0, "28/02/2025", "31/05/2025", 30, 39, 0},
      {1, "28/02/2025", "31/05/2025", 30, 39, 0},
      {2, "28/02/2025", "31/05/2025", 30, 39, 0},  // moved to 08/04/2025, days to 08/05/2025
      // ended inside it, the days running 19 days past its end
      {0, "20/05/2025", "31/05/2025", 30, 39, 0},
      {1, "20/05/2025", "31/05/2025", 30, 39, 19},
      {2, "20/05/2025", "31/05/2025", 30, 39, 30},  // moved to 28/06/2025: all after
      {2, "20/05/2025", "31/05/2025", 30, 5, 0},    // moved to 25/05/2025: still inside
      {1, "25/05/2025", "31/05/2025", 10, 0, 4},
      // ended on its last day or after it: every day due
      {0, "31/05/2025", "31/05/2025", 30, 0, 30},
      {0, "05/06/2025", "31/05/2025", 30, 0, 30},
      {1, "05/06/2025", "31/05/2025", 30, 0, 30},
      {2, "05/06/2025", "31/05/2025", 12, 0, 12},
      // no days due
      {1, "05/06/2025", "31/05/2025", 0, 0, 0},
  };
  auto& dm = AbrirDaniel();
  for (const Caso& c : casos) {
    Conexao().Executar("UPDATE OPCAOSISTEMA SET FORMACALCMULTADOBROFERIASRESC = " + std::to_string(c.modo));
    EXPECT_EQ(dm.Auxiliares().CalcularDiasFeriasDobro(Data(c.a), Data(c.b), c.n, c.e), c.dobro)
        << "modo " << c.modo << " " << c.a << " " << c.n << "+" << c.e;
  }
}

// The days left of a fixed-term contract ended early count as indemnified
// when the union counts them (1 or 2 for an end by the employer with the
// notice of kind 3, CLT art. 479; 1 or 3 for an end by the employee, art.
// 480), by the cause's flags.
TEST_P(RescisaoAuxiliaresTeste, DiasDoFimAntecipadoPelaCausaESindicato) {
  struct Caso {
    int sindicato;
    const char *empregado, *empregador;
    int aviso, dias, esperado;
  };
  const std::vector<Caso> casos = {
      {1, "0", "1", 3, 20, 20}, {2, "0", "1", 3, 20, 20}, {3, "0", "1", 3, 20, 0},  // by the employer
      {1, "0", "1", 2, 20, 0},                                                       // another notice
      {1, "1", "0", 2, 20, 20}, {3, "1", "0", 2, 20, 20}, {2, "1", "0", 2, 20, 0},  // by the employee
      {0, "1", "1", 3, 20, 0},                                                       // the union does not count them
      {1, "0", "0", 3, 20, 0},                                                       // a cause of neither
      {1, "0", "1", 3, 0, 0},                                                        // no days left
  };
  auto& dm = AbrirDaniel();
  // The module keeps the union's convention it read for a date: each case
  // reads it for a day of its own (the same convention, in force since 2021).
  TnData dia = Data("28/02/2025");
  for (const Caso& c : casos) {
    dia = dia.SomarDias(-1);
    Conexao().Executar(std::string("UPDATE CAUSADEMISSAO SET FIMCONTRANTECFUNC1 = '") + c.empregado +
                       "', FIMCONTRANTECEMP1 = '" + c.empregador + "' WHERE CODIGOCAUSA = 2");
    Conexao().Executar("UPDATE SINDCONVENCAO SET RESCISAOFIMANTECIPADO = " + std::to_string(c.sindicato) +
                       " WHERE CODIGOSIND = " + std::to_string(kSindicatoDaniel));
    Conexao().Executar("UPDATE RESCISAO SET AVISOPREVIO = " + std::to_string(c.aviso) +
                       " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
    dm.nClientDataSet().Refresh();
    ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), kChaveDaniel));
    dm.SetCurSindicato(kSindicatoDaniel, dia);
    EXPECT_EQ(dm.Auxiliares().PegarDiasFimContratoAntecipado(c.dias), c.esperado)
        << "sindicato " << c.sindicato << " empregado " << c.empregado << " empregador " << c.empregador
        << " aviso " << c.aviso << " dias " << c.dias;
  }
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoAuxiliaresTeste);

}  // namespace
}  // namespace nRuvDMRescisaoAuxiliares_U_test
}  // namespace corvane
