#include "nComplementarRescisao_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "nDadosRescisao_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/testsupport/nRescisaoBancoTeste_U.h"

namespace payroll {
namespace nComplementarRescisao_U_test {

using namespace fw;
using namespace payroll::teste;

namespace {

using teste::D;
using teste::Dia;
using teste::TextoAvisos;

// The demo's Daniel (company 1, contract 51) was dismissed on 28/02/2025 and
// his normal termination (sequence 1, paid 10/03/2025) is calculated: salary
// balance (item 180) 4.500,00; INSS 439,60 on 4.500,00; IRRF 222,65 on the
// base 4.500,00 with the simplified discount 564,80 (item 191); 13th INSS
// 84,38. Each case adds his sequence 2 with its movements and calculates it.
// INSS 2025: 7,5% to 1.518,00, 9% to 2.793,88, 12% to 4.190,83, 14% to
// 8.157,41; the slices up to 4.190,83 give 113,85 + 114,8292 + 167,634.
// IRRF: the 02/2024 table until 04/2025 (27,5% above 4.664,68 less 896,00;
// 7,5% from 2.259,21 less 169,44; simplified 564,80), the 05/2025 one after
// (exempt to 2.428,80; simplified 607,20). SALDOFGTS 0 on the complementary
// row: its fine is 40% of its own deposit.
class RescisaoComplementarDemo : public teste::TnRescisaoDemoBanco {
 protected:
  void Semear(std::string_view tabela, const std::map<std::string, TnValor>& colunas) {
    fw::teste::InserirLinhaMinima(Conexao(), tabela, colunas);
  }
  std::string Itens(int sequencia) {
    return Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = "
                  "51 AND COMPLEMENTAR = " +
                  std::to_string(sequencia) + " AND CODIGOEVENTO < 5000 ORDER BY CODIGOEVENTO");
  }
  TnDecimal Valor(int evento) {
    auto ds = Conexao().Abrir(
        "SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 2 "
        "AND CODIGOEVENTO = :EV",
        {{"EV", evento}});
    return ds->IsEmpty() ? D("-1") : ds->Valor(0).ComoDecimal(2);
  }
};

struct TnMovimentoCaso {
  int evento;
  const char* valor;
  bool zerar = false;  // "Zerar ou não calcular diferença"
};

struct TnCasoComplementar {
  const char* nota;
  int tipo;
  TnData pagamento;
  std::vector<TnMovimentoCaso> movimentos;
  // An other calculation of the payment month (INSS base, INSS): none when empty.
  const char* outroBaseINSS = nullptr;
  const char* outroINSS = nullptr;
  bool dissidio = false;
  std::string itens;  // the items below 5000: "code,value;"
  const char* liquido = nullptr;
  std::string fgts;  // REMMES, VALORMES, REMMULTA, VALORMULTA, BASEINSS, VALORINSS
  std::string erro;
};

TEST_P(RescisaoComplementarDemo, TiposDois_a_Cinco) {
  const std::string normal = Itens(1);
  ASSERT_NE(normal.find("180,4500.00;"), std::string::npos) << normal;
  const TnCasoComplementar casos[] = {
      // Type 2, paid in the termination's month (the normal moved to
      // 27/02/2025, both in February). Item 180 typed as the normal paid it:
      // nothing; overtime (10) 1.000,00 is new; item 11 "Zerar" left out.
      // INSS of the joined 5.500,00: 113,85 + 114,8292 + 167,634 + 1.309,17
      // × 14% (183,2838) = 579,597 → 579,60, less 439,60 = 140,00. IRRF of
      // the joined income 5.500,00 less the INSS 579,60 (above the simplified
      // 564,80): 4.920,40 × 27,5% − 896,00 = 457,11, less 222,65 = 234,46;
      // its deduction 579,60 − 564,80 = 14,80. FGTS 1.000,00 × 8% = 80,00,
      // fine 32,00. Net 1.000,00 − 140,00 − 234,46 = 625,54.
      {"tipo 2 no mês",
       2,
       Dia(28, 2, 2025),
       {{kEventoSaldoSalario, "4500.00"}, {kEventoHoraExtra50, "1000.00"}, {kEventoHoraExtra100, "300.00", true}},
       nullptr,
       nullptr,
       false,
       "10,1000.00;70,140.00;71,234.46;191,14.80;",
       "625.54",
       "1000.00,80.00,80.00,32.00,1000.00,140.00;"},
      // Type 2 reaching the ceiling: item 180 typed 8.500,00 pays 4.000,00.
      // INSS of the joined 8.500,00 stops at 8.157,41: 396,3132 + 3.966,58 ×
      // 14% (555,3212) = 951,6344 → 951,63, less 439,60 = 512,03 (not
      // 4.000,00 × 14% = 560,00). IRRF: 8.500,00 − 951,63 = 7.548,37 ×
      // 27,5% − 896,00 = 1.179,80175 → 1.179,80, less 222,65 = 957,15; its
      // deduction 951,63 − 564,80 = 386,83. FGTS 320,00, fine 128,00. Net
      // 4.000,00 − 512,03 − 957,15 = 2.530,82.
      {"tipo 2 no teto",
       2,
       Dia(28, 2, 2025),
       {{kEventoSaldoSalario, "8500.00"}},
       nullptr,
       nullptr,
       false,
       "70,512.03;71,957.15;180,4000.00;191,386.83;",
       "2530.82",
       "4000.00,320.00,320.00,128.00,4000.00,512.03;"},
      // Type 3 paid 10/04/2025: taxed in April, apart from February's.
      // INSS of 3.000,00: 113,85 + 114,8292 + 206,12 × 12% (24,7344) =
      // 253,4136 → 253,41. IRRF (02/2024 table): the simplified 564,80 beats
      // 253,41, 2.435,20 × 7,5% − 169,44 = 13,20. FGTS 240,00, fine 96,00.
      // Net 3.000,00 − 253,41 − 13,20 = 2.733,39.
      {"tipo 3 em abril",
       3,
       Dia(10, 4, 2025),
       {{kEventoHoraExtra50, "3000.00"}},
       nullptr,
       nullptr,
       false,
       "10,3000.00;70,253.41;71,13.20;191,564.80;",
       "2733.39",
       "3000.00,240.00,240.00,96.00,3000.00,253.41;"},
      // The same with another calculation of April (base 1.000,00, INSS
      // 75,00): INSS of the joined 4.000,00: 228,6792 + 1.206,12 × 12%
      // (144,7344) = 373,4136 → 373,41, less 75,00 = 298,41. IRRF: the
      // simplified 564,80 beats 298,41, the same 13,20. Net 3.000,00 −
      // 298,41 − 13,20 = 2.688,39.
      {"tipo 3 com outro cálculo do mês",
       3,
       Dia(10, 4, 2025),
       {{kEventoHoraExtra50, "3000.00"}},
       "1000.00",
       "75.00",
       false,
       "10,3000.00;70,298.41;71,13.20;191,564.80;",
       "2688.39",
       "3000.00,240.00,240.00,96.00,3000.00,298.41;"},
      // Type 4 paid 10/05/2025: INSS 253,41 as above; IRRF by the 05/2025
      // table: 3.000,00 − 607,20 = 2.392,80, exempt. Net 2.746,59.
      {"tipo 4 em maio",
       4,
       Dia(10, 5, 2025),
       {{kEventoHoraExtra50, "3000.00"}},
       nullptr,
       nullptr,
       false,
       "10,3000.00;70,253.41;71,0.00;191,607.20;",
       "2746.59",
       "3000.00,240.00,240.00,96.00,3000.00,253.41;"},
      // Type 5, a collective agreement's 10% on the salary balance, paid
      // 10/04/2025: 4.950,00 typed pays 450,00; INSS 450,00 × 7,5% = 33,75;
      // IRRF 0,00 (450,00 below the simplified 564,80: exempt by either
      // deduction, the INSS 33,75 shown). FGTS 36,00, fine 14,40. Net
      // 416,25.
      {"tipo 5 do dissídio",
       5,
       Dia(10, 4, 2025),
       {{kEventoSaldoSalario, "4950.00"}},
       nullptr,
       nullptr,
       true,
       "70,33.75;71,0.00;180,450.00;191,33.75;",
       "416.25",
       "450.00,36.00,36.00,14.40,450.00,33.75;"},
      // Type 5 without an agreement of the company: not calculated.
      {"tipo 5 sem dissídio",
       5,
       Dia(10, 4, 2025),
       {{kEventoSaldoSalario, "4950.00"}},
       nullptr,
       nullptr,
       false,
       "",
       nullptr,
       "",
       "Rescisão Complementar de Dissídio sem um Dissídio Coletivo da empresa informado na sequência 2."},
  };
  for (const TnCasoComplementar& c : casos) {
    SCOPED_TRACE(c.nota);
    for (const char* tabela : {"RESCISAOEVENTO", "RESCISAOMOVIM", "RESCISAO"})
      Conexao().Executar(std::string("DELETE FROM ") + tabela +
                         " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 2");
    Conexao().Executar("DELETE FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 91");
    Conexao().Executar("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 91");
    Conexao().Executar("UPDATE RESCISAO SET DATAPGTORESC = :P WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51",
                       {{"P", c.tipo == 2 ? Dia(27, 2, 2025) : Dia(10, 3, 2025)}});
    std::map<std::string, TnValor> linha{{"CODIGOEMPRESA", 1},           {"CODIGOFUNCCONTR", 51},
                                         {"COMPLEMENTAR", 2},            {"TIPORESCISAO", c.tipo},
                                         {"CODIGOCAUSA", 2},             {"AVISOPREVIO", 2},
                                         {"DATAAVPREVIO", Dia(28, 2, 2025)}, {"DATARESC", Dia(28, 2, 2025)},
                                         {"DATAPGTORESC", c.pagamento},  {"SALFINAL", D("4500.00")},
                                         {"SALDOFGTS", D("0.00")}};
    if (c.dissidio) {
      Conexao().Executar("DELETE FROM SINDDISSIDIOEMPRESA WHERE CODIGOSINDDISSIDIOEMP = 77");
      Semear("SINDDISSIDIOEMPRESA", {{"CODIGOEMPRESA", 1}, {"CODIGOSINDDISSIDIOEMP", 77}});
      linha["CODIGOSINDDISSIDIOEMP"] = TnValor(77);
    }
    Semear("RESCISAO", linha);
    int seq = 0;
    for (const TnMovimentoCaso& m : c.movimentos)
      Semear("RESCISAOMOVIM", {{"CODIGOEMPRESA", 1},
                               {"CODIGOFUNCCONTR", 51},
                               {"COMPLEMENTAR", 2},
                               {"CODIGOEVENTO", m.evento},
                               {"SEQ", ++seq},
                               {"REFEREVENTO", D("0")},
                               {"VALOREVENTO", D(m.valor)},
                               {"ORIGEMDADO", 2},
                               {"BUSCARULTVALORCALC", TnValor(m.zerar ? "1" : "0")}});
    if (c.outroBaseINSS) {
      Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 91}, {"CODIGOTIPOCALC", 9},
                                {"COMPET", c.pagamento.InicioDoMes()}, {"DATAINICIALFOLHA", c.pagamento.InicioDoMes()},
                                {"DATAFINALFOLHA", c.pagamento.FimDoMes()}, {"DATAPGTO", c.pagamento},
                                {"DATAPGTODIRET", c.pagamento}, {"FECHADO", TnValor("0")}});
      Semear("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 91}, {"CODIGOFUNCCONTR", 51},
                                {"SEQ", 1}, {"BASEINSSFUNC", D(c.outroBaseINSS)}, {"VALORINSS", D(c.outroINSS)}});
    }
    TDadosRescisao dados;
    dados.Configurar(1, 51, 2, 0, c.tipo, c.pagamento, false);
    dados.ConfigurarSequencia(2);
    EXPECT_EQ(dados.TipoCalculo(), 61);
    TnAviso avisos;
    const bool calculou = dados.CalcularRescisao(&avisos);
    if (!c.erro.empty()) {
      EXPECT_FALSE(calculou);
      EXPECT_NE(TextoAvisos(avisos).find(c.erro), std::string::npos) << TextoAvisos(avisos);
      EXPECT_EQ(Itens(2), "");
      continue;
    }
    ASSERT_TRUE(calculou) << TextoAvisos(avisos);
    EXPECT_EQ(Itens(2), c.itens);
    EXPECT_EQ(Valor(kEventoLiquido), D(c.liquido));
    EXPECT_EQ(Linhas("SELECT REMMES, VALORMES, REMMULTA, VALORMULTA, BASEINSS, VALORINSS FROM RESCISAO WHERE "
                     "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 2"),
              c.fgts);
    // The normal termination stays as it was calculated.
    EXPECT_EQ(Itens(1), normal);
  }
}

// The sequence calculated is the one named after Configurar (which forgets
// a sequence named before): with sequences 2 and 3 of type 3, naming 2
// calculates 2 (overtime 1.000,00 taxed alone in April: INSS 75,00, IRRF
// 0,00); not naming one calculates the contract's latest of the type, 3.
TEST_P(RescisaoComplementarDemo, SequenciaNomeada) {
  for (int seq : {2, 3}) {
    Semear("RESCISAO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"COMPLEMENTAR", seq}, {"TIPORESCISAO", 3},
                        {"CODIGOCAUSA", 2}, {"AVISOPREVIO", 2}, {"DATAAVPREVIO", Dia(28, 2, 2025)},
                        {"DATARESC", Dia(28, 2, 2025)}, {"DATAPGTORESC", Dia(9 + seq, 4, 2025)},
                        {"SALFINAL", D("4500.00")}});
    Semear("RESCISAOMOVIM", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"COMPLEMENTAR", seq},
                             {"CODIGOEVENTO", kEventoHoraExtra50}, {"SEQ", 1}, {"REFEREVENTO", D("0")},
                             {"VALOREVENTO", D(seq == 2 ? "1000.00" : "1500.00")}, {"ORIGEMDADO", 2},
                             {"BUSCARULTVALORCALC", TnValor("0")}});
  }
  TDadosRescisao dados;
  dados.ConfigurarSequencia(3);
  dados.Configurar(1, 51, 2, 0, 3, Dia(10, 4, 2025), false);
  dados.ConfigurarSequencia(2);
  TnAviso avisos;
  ASSERT_TRUE(dados.CalcularRescisao(&avisos)) << TextoAvisos(avisos);
  EXPECT_EQ(Valor(kEventoINSS), D("75.00"));
  EXPECT_EQ(Itens(3), "");
  dados.ConfigurarSequencia(3);
  dados.Configurar(1, 51, 2, 0, 3, Dia(11, 4, 2025), false);
  ASSERT_TRUE(dados.CalcularRescisao(&avisos)) << TextoAvisos(avisos);
  // Sequence 3 typed 1.500,00 adds 500,00 to sequence 2's item, in the same
  // April: INSS of the joined 1.500,00 × 7,5% = 112,50, less 75,00 = 37,50.
  EXPECT_EQ(Itens(3).substr(0, 27), "10,500.00;70,37.50;71,0.00;") << Itens(3);
}

// The INSS competence: the termination's month for the normal termination
// and type 2 (paid in it), the payment's for types 3 to 5.
TEST(RescisaoComplementarImpostos, CompetenciaDosImpostos) {
  EXPECT_EQ(CompetenciaImpostosRescisao(1, Dia(28, 2, 2025), Dia(10, 3, 2025)), Dia(1, 2, 2025));
  EXPECT_EQ(CompetenciaImpostosRescisao(2, Dia(28, 2, 2025), Dia(28, 2, 2025)), Dia(1, 2, 2025));
  for (int tipo : {3, 4, 5})
    EXPECT_EQ(CompetenciaImpostosRescisao(tipo, Dia(28, 2, 2025), Dia(10, 4, 2025)), Dia(1, 4, 2025)) << tipo;
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoComplementarDemo);

}  // namespace
}  // namespace nComplementarRescisao_U_test
}  // namespace payroll
