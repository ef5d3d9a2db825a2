#include "nFGTSRescisao_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace payroll {
namespace nFGTSRescisao_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

// FGTS Digital starts on 01/03/2024: a termination from that day on, and the
// monthly deposit of competence 03/2024 on.
TEST(FGTSDigital, InicioEmMarcoDe2024) {
  const TnRuvUtilFGTSDigital util;
  const iFGTSDigital& fgts = util;
  EXPECT_EQ(fgts.DataInicio(), Dia(1, 3, 2024));
  struct Caso {
    TnData data;
    bool rescisao, competencia;
  };
  const Caso casos[] = {
      {Dia(29, 2, 2024), false, false}, {Dia(1, 3, 2024), true, true}, {Dia(31, 3, 2024), true, true},
      {Dia(28, 2, 2025), true, true},   {TnData(), false, false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(fgts.RescisaoNoFGTSDigital(c.data), c.rescisao) << c.data.ParaTextoBR();
    EXPECT_EQ(fgts.CompetenciaNoFGTSDigital(c.data), c.competencia) << c.data.ParaTextoBR();
  }
  // A termination on 15/03/2024 paying February's deposit with it: the
  // termination is in FGTS Digital, February's competence is not.
  EXPECT_TRUE(fgts.RescisaoNoFGTSDigital(Dia(15, 3, 2024)));
  EXPECT_FALSE(fgts.CompetenciaNoFGTSDigital(Dia(15, 2, 2024)));
}

// Company 1, contract 51 at establishment 2; Daniel's normal termination of
// 28/02/2025 paid on 10/03/2025 and a complementary one (sequence 2) paid in
// April.
class GerarFGTSRescisaoBanco : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"RESCISAO", "DEBITOFGTS", "DEBITOFGTSFUNC", "CREDITOFGTS", "FUNCLOCAL"});
    Linha("FUNCLOCAL",
          {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"DATATRANSF", Dia(1, 6, 2021)}, {"CODIGOESTAB", 2}});
    // FGTS of Example 1: month 420,00, notice 498,00, fine 5.967,20.
    Rescisao(1, 1, "0", "420.00", "498.00", "5967.20");
    Rescisao(2, 2, "0", "12.00", "0", "4.80");
  }
  void Linha(const char* tabela, const std::map<std::string, TnValor>& valores) {
    fw::teste::InserirLinhaMinima(Conexao(), tabela, valores);
  }
  void Rescisao(int seq, int tipo, const char* mesAnt, const char* mes, const char* inden, const char* multa) {
    Linha("RESCISAO", {{"CODIGOEMPRESA", 1},
                       {"CODIGOFUNCCONTR", 51},
                       {"COMPLEMENTAR", seq},
                       {"TIPORESCISAO", tipo},
                       {"DATARESC", Dia(28, 2, 2025)},
                       {"DATAPGTORESC", seq == 1 ? Dia(10, 3, 2025) : Dia(10, 4, 2025)},
                       {"VALORMESANT", TnDecimal::DeTexto(mesAnt)},
                       {"VALORMES", TnDecimal::DeTexto(mes)},
                       {"VALORINDEN", TnDecimal::DeTexto(inden)},
                       {"VALORMULTA", TnDecimal::DeTexto(multa)}});
  }
  std::string Linhas(const std::string& sql) {
    auto ds = Conexao().Abrir(sql);
    std::string s;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) s += (i ? "," : "") + ds->Fields(i).ComoString();
      s += ";";
    }
    return s;
  }
  std::string Debitos() {
    return Linhas(
        "SELECT F.SEQ, F.TIPOFGTS, F.DATALCTOCTR, F.VALORDEVIDO, D.VALORDEBITO, D.DATAVENCIMENTO, D.CODIGOESTAB, "
        "D.CHAVEORIGEM FROM DEBITOFGTSFUNC F JOIN DEBITOFGTS D ON D.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
        "D.CHAVEDEBITOFGTS = F.CHAVEDEBITOFGTS ORDER BY F.SEQ");
  }
};

// 420,00 + 498,00 + 5.967,20 = 6.885,20 for the normal termination (type 3);
// 12,00 + 4,80 = 16,80 for the complementary one (type 4), each of the
// termination month, due on its payment date. Run again, each replaces its
// own debt.
TEST_P(GerarFGTSRescisaoBanco, UmDebitoPorRescisaoPeloTipo) {
  for (int vez = 0; vez < 2; ++vez) {
    for (int seq : {1, 2}) {
      TnRuvGerarFGTSRescisao gerador(1, 51, seq, Dia(28, 2, 2025), seq == 1 ? Dia(10, 3, 2025) : Dia(10, 4, 2025));
      gerador.Executar();
      EXPECT_EQ(gerador.ValorGerado().ParaTexto(), seq == 1 ? "6885.20" : "16.80");
    }
    EXPECT_EQ(Debitos(),
              "1,3,01/02/2025,6885.20,6885.20,10/03/2025,2,RESCISAO|1|51|1;2,4,01/02/2025,16.80,16.80,10/04/"
              "2025,2,RESCISAO|1|51|2;")
        << vez;
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOFGTS"), "2;");
  }
}

// Nothing due: the previous debt goes and none is written, with a warning.
// A paid debt is refused and stays; a termination not saved is refused.
TEST_P(GerarFGTSRescisaoBanco, SemValorDebitoQuitadoERescisaoAusente) {
  TnRuvGerarFGTSRescisao(1, 51, 2, Dia(1, 2, 2025), Dia(10, 4, 2025)).Executar();
  Conexao().Executar("UPDATE RESCISAO SET VALORMES = 0, VALORMULTA = 0 WHERE COMPLEMENTAR = 2");
  TnAviso avisos;
  TnRuvGerarFGTSRescisao(1, 51, 2, Dia(1, 2, 2025), Dia(10, 4, 2025), &avisos).Executar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOFGTSFUNC"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOFGTS"), "0;");
  ASSERT_EQ(avisos.Itens().size(), 1u);
  EXPECT_EQ(avisos.Itens()[0].texto, kMsgRescisaoSemFGTS);

  TnRuvGerarFGTSRescisao(1, 51, 1, Dia(1, 2, 2025), Dia(10, 3, 2025)).Executar();
  const std::string chave = Linhas("SELECT CHAVEDEBITOFGTS FROM DEBITOFGTSFUNC");
  Linha("CREDITOFGTS",
        {{"CODIGOEMPRESA", 1}, {"CHAVEDEBITOFGTS", std::stoi(chave)}, {"SEQ", 1}, {"DATACREDITO", Dia(12, 3, 2025)}});
  const std::string antes = Debitos();
  Conexao().Executar("UPDATE RESCISAO SET VALORMES = 500 WHERE COMPLEMENTAR = 1");
  auto erro = [](TnRuvGerarFGTSRescisao g) -> std::string {
    try {
      g.Executar();
    } catch (const EnRegraFolha& e) {
      return e.what();
    }
    return {};
  };
  EXPECT_EQ(erro(TnRuvGerarFGTSRescisao(1, 51, 1, Dia(1, 2, 2025), Dia(10, 3, 2025))), kMsgDebitoFGTSRescisaoQuitado);
  EXPECT_EQ(Debitos(), antes);
  EXPECT_EQ(erro(TnRuvGerarFGTSRescisao(1, 51, 3, Dia(1, 2, 2025), Dia(10, 3, 2025))), kMsgRescisaoNaoEncontradaFGTS);
}

// Inside the caller's transaction the debt joins it: rolled back, nothing
// stays.
TEST_P(GerarFGTSRescisaoBanco, JuntaSeATransacaoDoChamador) {
  Conexao().StartTransaction(1);
  TnRuvGerarFGTSRescisao(1, 51, 1, Dia(1, 2, 2025), Dia(10, 3, 2025)).Executar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOFGTSFUNC"), "1;");
  Conexao().RollBack(1);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOFGTSFUNC"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(GerarFGTSRescisaoBanco);

}  // namespace
}  // namespace nFGTSRescisao_U_test
}  // namespace payroll
