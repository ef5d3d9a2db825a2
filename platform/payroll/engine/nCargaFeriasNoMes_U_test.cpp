#include "nCargaFeriasNoMes_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "nCalculoFolha_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/testsupport/nFeriasBancoTeste_U.h"
#include "nReciboFerias_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace payroll {
namespace nCargaFeriasNoMes_U_test {

using namespace fw;
using namespace payroll::teste;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }
TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

using TnLinha = std::map<std::string, TnValor>;

// The vacation fixture with monthly periods 1 (07/2025), 2 (12/2024) and
// 3 (01/2025); contract 1, admitted 01/06/2024, and contract 2, admitted
// 01/12/2023, both on 3.000,00 a month and 220 hours, without dependants;
// the vacation situation 2, whose leave days are no salary days.
class FeriasNoMesBanco : public payroll::teste::TnTesteBancoFerias {
 protected:
  void SetUp() override {
    TnTesteBancoFerias::SetUp();
    if (IsSkipped()) return;
    Inserir("SITUACAO", {{"CODIGOSIT", 2}, {"DESCRSIT", "Férias"}, {"TIPOSIT", "02"}, {"CONSIDDIASSALDOSAL", "0"}});
    Periodo(1, Dia(1, 7, 2025), Dia(5, 8, 2025));
    Periodo(2, Dia(1, 12, 2024), Dia(5, 1, 2025));
    Periodo(3, Dia(1, 1, 2025), Dia(5, 2, 2025));
    Contrato(1, Dia(1, 6, 2024));
    Contrato(2, Dia(1, 12, 2023));
  }

  void Periodo(int codigo, TnData compet, TnData pagamento) {
    Inserir("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", codigo}, {"CODIGOTIPOCALC", 1},
                               {"COMPET", compet}, {"DATAINICIALFOLHA", compet}, {"DATAFINALFOLHA", compet.FimDoMes()},
                               {"DATAPGTO", pagamento}, {"DATAPGTODIRET", pagamento}, {"FECHADO", "0"}});
  }
  // A receipt of 30 days from `inicio` (a date disregarded pushes its end a
  // day further), with the vacation leave its save writes, calculated by the
  // engine.
  void Recibo(int contrato, TnData periodoAquis, TnData inicio, TnData pagamento, TnData desconsiderar = {}) {
    const TnData fim = inicio.SomarDias(desconsiderar.EhZero() ? 29 : 30);
    if (!desconsiderar.EhZero())
      Inserir("RECIBOFERIASDIASDESCON", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato},
                                         {"DATAINICIAL", periodoAquis}, {"DATAINICIALFERIAS", inicio},
                                         {"SEQRECIBOFERIAS", 1}, {"DATA", desconsiderar}});
    Inserir("RECIBOFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", periodoAquis},
                             {"DATAINICIALFERIAS", inicio}, {"SEQRECIBOFERIAS", 1}, {"DATAFINALFERIAS", fim},
                             {"DIASFERIAS", D("30")}, {"DATAPGTO", pagamento}, {"TIPORECIBO", 1},
                             {"PAGAUMTERCO", "1"}, {"ORIGEMDADO", 1}});
    Inserir("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAAFAST", inicio}, {"SEQ", 1},
                            {"CODIGOSIT", 2}, {"DATATERMINO", fim}});
    TCalculoFolha c;
    c.TipoCalculo = kTipoCalculoFerias;
    c.Empresas = "1";
    c.Contratos = std::to_string(contrato);
    c.DataInicial = inicio;
    c.Competencia = inicio.InicioDoMes();
    c.SeqRecibo = 1;
    c.ExecutarCalculo(Conexao());
    ASSERT_EQ(c.ContratosComFalha(), 0) << c.Avisos().ObterMensagensEmString(" | ");
  }
  // The monthly payroll of a competence for a contract, as the vacation's
  // integration runs it.
  void Mensal(int contrato, TnData compet) {
    auto c = TCalculoFolha::MontarCalculoNormal(1, contrato, TnTipoCalculoFolha::tcMensal, compet);
    c->GerarMemoriaCalculo = true;
    c->ExecutarCalculo(Conexao(), TnIntegrando::inFeriasNaFolha);
    ASSERT_EQ(c->ContratosComFalha(), 0) << c->Avisos().ObterMensagensEmString(" | ");
  }
  // A calculated pay item of the period; "-" without a row.
  std::string Valor(int periodo, int contrato, int evento, const char* coluna = "VALOREVENTO") {
    auto ds = Conexao().Abrir(std::string("SELECT ") + coluna +
                                  " FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = :P AND "
                                  "CODIGOFUNCCONTR = :C AND CODIGOEVENTO = :E",
                              {{"P", periodo}, {"C", contrato}, {"E", evento}});
    return ds->IsEmpty() ? "-" : ds->Fields(0).ComoDecimal().Arredondar(2).ParaTextoBR(2, true);
  }
  // The period's FERIASEVDCTO rows of a contract: "150=3000,00/1 153=..." (value/origin).
  std::string Descontados(int periodo, int contrato) {
    auto ds = Conexao().Abrir(
        "SELECT CODIGOEVENTO, VALOREVENTO, ORIGEMDADO FROM FERIASEVDCTO WHERE CODIGOEMPRESA = 1 AND "
        "CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C ORDER BY CODIGOEVENTO",
        {{"P", periodo}, {"C", contrato}});
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += (r.empty() ? "" : " ") + std::to_string(ds->Fields(0).ComoInteger()) + "=" +
           ds->Fields(1).ComoDecimal().Arredondar(2).ParaTextoBR(2, true) + "/" +
           std::to_string(ds->Fields(2).ComoInteger());
    return r;
  }
};

// July 2025 after the receipt of 30 days from 01/07/2025 (vacation
// 3.000,00, one third 1.000,00, INSS 373,41 on 4.000,00 by the 2025 table):
// the salary of 31/07, 3.000,00 / 30 x 1 = 100,00; INSS of July on 100,00 +
// 4.000,00 = 4.100,00: 113,85 + 1.275,88 x 9% + 1.306,12 x 12% = 113,85 +
// 114,8292 + 156,7344 = 385,41, less the receipt's 373,41 = 12,00; IRRF on
// 100,00 - 12,00: none; FGTS 8% x 4.100,00 = 328,00; net 100,00 + 4.000,00
// - 4.000,00 - 12,00 = 88,00.
TEST_P(FeriasNoMesBanco, JulhoComOReciboDescontaOQueOReciboPagou) {
  Recibo(1, Dia(1, 6, 2024), Dia(1, 7, 2025), Dia(27, 6, 2025));
  Mensal(1, Dia(1, 7, 2025));
  EXPECT_EQ(Valor(1, 1, kEventoSalario), "100,00");
  EXPECT_EQ(Valor(1, 1, kEventoSalario, "REFEREVENTO"), "1,00");
  EXPECT_EQ(Valor(1, 1, kEventoFerias), "3.000,00");
  EXPECT_EQ(Valor(1, 1, kEventoFerias, "REFEREVENTO"), "30,00");
  EXPECT_EQ(Valor(1, 1, kEventoTercoFerias), "1.000,00");
  EXPECT_EQ(Valor(1, 1, kEventoFeriasPagasNoMes), "4.000,00");
  EXPECT_EQ(Valor(1, 1, kEventoINSS, "BASEEVENTO"), "4.100,00");
  EXPECT_EQ(Valor(1, 1, kEventoINSS), "12,00");
  EXPECT_EQ(Valor(1, 1, kEventoIRRF), "0,00");
  EXPECT_EQ(Valor(1, 1, kEventoFGTS), "328,00");
  EXPECT_EQ(Valor(1, 1, kEventoLiquido), "88,00");
  EXPECT_EQ(Descontados(1, 1), "150=3.000,00/1 153=1.000,00/1 163=373,41/1");

  // Recalculated, the month writes the same rows once.
  Mensal(1, Dia(1, 7, 2025));
  EXPECT_EQ(Descontados(1, 1), "150=3.000,00/1 153=1.000,00/1 163=373,41/1");
  EXPECT_EQ(Valor(1, 1, kEventoLiquido), "88,00");
}

// Without a receipt July pays its whole salary (the vacation leave, without
// a calculated receipt, is a leave like any other); a receipt deleted
// leaves the month as it was before the next calculation, and that
// calculation removes the month's deductions of it.
TEST_P(FeriasNoMesBanco, SemReciboOuReciboExcluido) {
  Mensal(1, Dia(1, 7, 2025));
  // 3.000,00: 113,85 + 1.275,88 x 9% + 206,12 x 12% = 253,41.
  EXPECT_EQ(Valor(1, 1, kEventoSalario), "3.000,00");
  EXPECT_EQ(Valor(1, 1, kEventoINSS), "253,41");
  EXPECT_EQ(Valor(1, 1, kEventoFerias), "-");
  EXPECT_EQ(Valor(1, 1, kEventoFeriasPagasNoMes), "-");
  EXPECT_EQ(Descontados(1, 1), "");

  Recibo(1, Dia(1, 6, 2024), Dia(1, 7, 2025), Dia(27, 6, 2025));
  Mensal(1, Dia(1, 7, 2025));
  EXPECT_EQ(Valor(1, 1, kEventoINSS), "12,00");
  Conexao().Executar("DELETE FROM FERIASEVENTO");
  Conexao().Executar("DELETE FROM RECIBOFERIAS");
  Mensal(1, Dia(1, 7, 2025));
  // The leave remains: 30 of July's days off, 30 - 30 = no salary day.
  EXPECT_EQ(Valor(1, 1, kEventoSalario), "0,00");
  EXPECT_EQ(Valor(1, 1, kEventoFerias), "-");
  EXPECT_EQ(Descontados(1, 1), "");
}

// Rows the user typed for the period in "Integração Férias / Cálculo" stand
// in place of the receipt's: 2.000,00 of vacation, 500,00 of one third and
// 200,00 of INSS deducted; INSS of July on 100,00 + 2.500,00 = 2.600,00:
// 113,85 + 1.082,00 x 9% = 211,23, less 200,00 = 11,23. The typed rows stay
// and no calculated row is added for that receipt.
TEST_P(FeriasNoMesBanco, LinhasDigitadasNoLugarDoRecibo) {
  Recibo(1, Dia(1, 6, 2024), Dia(1, 7, 2025), Dia(27, 6, 2025));
  int seq = 0;
  for (auto [evento, valor] : {std::pair{kEventoFeriasDias, "2000"}, {kEventoFeriasUmTerco, "500"},
                               {kEventoFeriasINSS, "200"}})
    Inserir("FERIASEVDCTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", 1},
                             {"DATAINICIAL", Dia(1, 6, 2024)}, {"DATAINICIALFERIAS", Dia(1, 7, 2025)},
                             {"CODIGOEVENTO", evento}, {"SEQRECIBOFERIAS", 1}, {"SEQ", ++seq},
                             {"VALOREVENTO", D(valor)}, {"ORIGEMDADO", 2}});
  Mensal(1, Dia(1, 7, 2025));
  EXPECT_EQ(Valor(1, 1, kEventoFerias), "2.000,00");
  EXPECT_EQ(Valor(1, 1, kEventoTercoFerias), "500,00");
  EXPECT_EQ(Valor(1, 1, kEventoINSS), "11,23");
  EXPECT_EQ(Descontados(1, 1), "150=2.000,00/2 153=500,00/2 163=200,00/2");
}

// A vacation across the turn of the year, 16/12/2024 to 14/01/2025 (the
// receipt: 3.000,00 + 1.000,00; December's share 16/30 = 1.600,00 +
// 533,33 with INSS 170,82 by the 2024 table, January's 1.400,00 + 466,67
// with 145,23 by the 2025 table). December: salary of 01 to 15/12 = 15 days
// = 1.500,00; INSS by the 2024 table on 3.633,33: 105,90 + 1.254,68 x 9% +
// 966,65 x 12% = 105,90 + 112,9212 + 115,998 = 334,82, less 170,82 =
// 164,00. January: 17 days = 1.700,00; INSS by the 2025 table on 3.566,67:
// 113,85 + 114,8292 + 772,79 x 12% = 113,85 + 114,8292 + 92,7348 = 321,41,
// less 145,23 = 176,18.
TEST_P(FeriasNoMesBanco, FeriasEmDoisMesesCadaUmComASuaParte) {
  Recibo(2, Dia(1, 12, 2023), Dia(16, 12, 2024), Dia(13, 12, 2024));
  Mensal(2, Dia(1, 12, 2024));
  EXPECT_EQ(Valor(2, 2, kEventoSalario), "1.500,00");
  EXPECT_EQ(Valor(2, 2, kEventoFerias), "1.600,00");
  EXPECT_EQ(Valor(2, 2, kEventoFerias, "REFEREVENTO"), "16,00");
  EXPECT_EQ(Valor(2, 2, kEventoTercoFerias), "533,33");
  EXPECT_EQ(Valor(2, 2, kEventoINSS), "164,00");
  EXPECT_EQ(Descontados(2, 2), "150=1.600,00/1 153=533,33/1 163=170,82/1");
  Mensal(2, Dia(1, 1, 2025));
  EXPECT_EQ(Valor(3, 2, kEventoSalario), "1.700,00");
  EXPECT_EQ(Valor(3, 2, kEventoFerias), "1.400,00");
  EXPECT_EQ(Valor(3, 2, kEventoTercoFerias), "466,67");
  EXPECT_EQ(Valor(3, 2, kEventoINSS), "176,18");
  EXPECT_EQ(Descontados(3, 2), "150=1.400,00/1 153=466,67/1 163=145,23/1");
}

// The same vacation with 25/12/2024 disregarded, so that it ends on
// 15/01/2025: 15 vacation days in each month. The receipt's December share
// 1.500,00 + 500,00 = 2.000,00 with INSS by the 2024 table 105,90 + 588,00 x
// 9% = 158,82; January's the same with 113,85 + 482,00 x 9% = 157,23.
// December: salary 31 - 15 = 16 days = 1.600,00 (the 25th is a salary day);
// INSS on 3.600,00: 105,90 + 112,9212 + 933,32 x 12% = 330,82, less 158,82
// = 172,00.
TEST_P(FeriasNoMesBanco, DataDesconsideradaNaoEDiaDeFerias) {
  Recibo(2, Dia(1, 12, 2023), Dia(16, 12, 2024), Dia(13, 12, 2024), Dia(25, 12, 2024));
  auto ds = Conexao().Abrir("SELECT VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEVENTO = :E", {{"E", kEventoFeriasINSS}});
  EXPECT_EQ(ds->Fields(0).ComoDecimal().ParaTextoBR(2, true), "316,05");
  Mensal(2, Dia(1, 12, 2024));
  EXPECT_EQ(Valor(2, 2, kEventoSalario), "1.600,00");
  EXPECT_EQ(Valor(2, 2, kEventoFerias), "1.500,00");
  EXPECT_EQ(Valor(2, 2, kEventoFerias, "REFEREVENTO"), "15,00");
  EXPECT_EQ(Valor(2, 2, kEventoTercoFerias), "500,00");
  EXPECT_EQ(Valor(2, 2, kEventoINSS), "172,00");
  EXPECT_EQ(Descontados(2, 2), "150=1.500,00/1 153=500,00/1 163=158,82/1");
}

// A complementary period of July recalculates the month with its vacation:
// with nothing changed it owes no difference (without the vacation it would
// pay 29 days of salary again).
TEST_P(FeriasNoMesBanco, ComplementarDoMesComFeriasSemDiferenca) {
  Recibo(1, Dia(1, 6, 2024), Dia(1, 7, 2025), Dia(27, 6, 2025));
  Mensal(1, Dia(1, 7, 2025));
  Inserir("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 4},
                             {"CODIGOTIPOCALC", static_cast<int>(TnTipoCalculoFolha::tcComplementar)},
                             {"COMPET", Dia(1, 7, 2025)}, {"DATAINICIALFOLHA", Dia(1, 7, 2025)},
                             {"DATAFINALFOLHA", Dia(31, 7, 2025)}, {"DATAPGTO", Dia(5, 8, 2025)},
                             {"DATAPGTODIRET", Dia(5, 8, 2025)}, {"FECHADO", "0"}, {"CODIGOPERCALCCOMPL", 1},
                             {"CODIGOEMPRESACOMPL", 1}, {"TIPODCTOCOMPL", 1}});
  TCalculoFolha c;
  c.Empresas = "1";
  c.Contratos = "1";
  c.CodigoPerCalculo = 4;
  c.ExecutarCalculo(Conexao());
  ASSERT_EQ(c.ContratosComFalha(), 0) << c.Avisos().ObterMensagensEmString(" | ");
  for (int evento : {kEventoSalario, kEventoFerias, kEventoTercoFerias, kEventoFeriasPagasNoMes, kEventoINSS}) {
    const std::string v = Valor(4, 1, evento);
    EXPECT_TRUE(v == "-" || v == "0,00") << evento << ": " << v;
  }
  EXPECT_EQ(Descontados(4, 1), "");
}

TAVIREL_NOS_DOIS_MOTORES(FeriasNoMesBanco);

}  // namespace
}  // namespace nCargaFeriasNoMes_U_test
}  // namespace payroll
