#include "nRuvDMRescisao_U.h"

#include "nRescisaoDemoTeste_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nSaidaCalculo_U.h"

namespace corvane {
namespace nRuvDMRescisaoCalculoCasos_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

const std::string kOndeDaniel = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51";
constexpr const char* kNaoAlterarData = "Não Alterar - A Data Está Correta";

// The items a termination may pay or deduct, as "code,value;"
// for those with a value: salary balance 180, notice 50 and taken back 185,
// 13th 31 and its notice twelfths 186, due vacation 170/172, proportional
// 187/188 and the notice's twelfths 189/190, INSS 70/72, IRRF 71/73, the
// totals 5021 earnings, 5023 deductions, 5020 net.
constexpr const char* kItensConferidos =
    "180, 50, 185, 31, 186, 170, 172, 187, 188, 189, 190, 70, 72, 71, 73, 5021, 5023, 5020";

// An agreement (CLT art. 484-A): the shipped cause 33, SEFIP I5, a fine of 20%.

// Daniel Rocha (demo contract 51: admitted 01/06/2021, salary 4.500,00, day
// 150,00, twelfth 375,00, no dependants, the office workers' union whose
// agreement splits the notice of a termination by agreement) as a clerk
// meets his termination: typed on the screen, saved, "Calcular Rescisão".
class RescisaoCalculoCasosTeste : public TnTesteModulo {
 protected:
  TnDMClientDataSet& AbrirRescisoes() {
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");
    return Abrir("TnRuvDMRescisao");
  }
  // Types a termination of Daniel and saves it with the answers given (the
  // suggested payment date kept).
  std::string Gravar(TnDMClientDataSet& dm, const TnParesCampo& campos, std::vector<std::string> respostas) {
    Responder(std::move(respostas));
    return Erro(dm, [&] {
      dm.nClientDataSet().Append();
      for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
      dm.Gravar();
    });
  }
  std::string Calcular(TnDMClientDataSet& dm) {
    Responder({});
    return Erro(dm, [&] { ExecutarAcaoModulo(dm, kActCalcularRescisao); });
  }
  std::string Itens(int contrato = 51) {
    return Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                  std::to_string(contrato) + " AND COMPLEMENTAR = 1 AND VALOREVENTO <> 0 AND CODIGOEVENTO IN (" +
                  kItensConferidos + ") ORDER BY CODIGOEVENTO");
  }
  std::string FGTS() {
    return Linhas("SELECT SALDOFGTS, VALORMES, VALORINDEN, REMMULTA, VALORMULTA, VALORINSS FROM RESCISAO" + kOndeDaniel +
                  " AND COMPLEMENTAR = 1");
  }
  // The rows of `tabela` where `onde` holds copied with other values and
  // without the columns `sem`.
  void Copiar(const char* tabela, const std::string& onde, const std::map<std::string, TnValor>& trocas,
              const std::vector<std::string>& sem = {}) {
    auto ds = Conexao().Abrir(std::string("SELECT * FROM ") + tabela + " WHERE " + onde);
    ASSERT_FALSE(ds->IsEmpty()) << tabela;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::map<std::string, TnValor> colunas;
      for (int i = 0; i < ds->FieldCount(); ++i)
        if (!ds->Fields(i).EhNulo()) colunas[ds->Fields(i).Nome()] = ds->Fields(i).Valor();
      for (const auto& [coluna, valor] : trocas) colunas[coluna] = valor;
      for (const std::string& coluna : sem) colunas.erase(coluna);
      Semear(tabela, colunas);
    }
  }
  // Daniel's worker and contract copied as `contrato` (person of the same
  // code), admitted on `admissao` at `salario`, his histories starting then
  // and his mother (no IRRF dependant) copied with him.
  void CopiarDaniel(int contrato, const char* nome, const char* cpf, TnData admissao, const char* salario) {
    const TnValor codigo(contrato), adm(admissao);
    Copiar("FUNCPESSOA", "CODIGOFUNCPESSOA = 51",
           {{"CODIGOFUNCPESSOA", codigo}, {"NOMEFUNC", TnValor(nome)}, {"CPFFUNC", TnValor(cpf)}});
    Copiar("FUNCCONTRATO", "CODIGOFUNCCONTR = 51",
           {{"CODIGOFUNCCONTR", codigo}, {"CODIGOFUNCPESSOA", codigo},
            {"MATRICULAESOCIAL", TnValor("DEMO00" + std::to_string(contrato))}, {"DATAADM", adm},
            {"CODIGOSIT", TnValor(1)}},
           {"DATADEM"});
    const std::pair<const char*, const char*> historicos[] = {
        {"FUNCCARGO", "DATAINICIAL"}, {"FUNCSALARIO", "DATAINICIAL"}, {"FUNCSINDICATO", "DATAINICIAL"},
        {"FUNCLOCAL", "DATATRANSF"},  {"FUNCCTPS", "DATAINICIAL"},    {"FUNCESCALA", "DATAINICIAL"},
        {"FUNCLOCALCTB", "DATAOPCAO"}};
    for (const auto& [tabela, data] : historicos)
      Copiar(tabela, "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51", {{"CODIGOFUNCCONTR", codigo}, {data, adm}});
    Copiar("DEPENDENTE", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51", {{"CODIGOFUNCCONTR", codigo}});
    Conexao().Executar(std::string("UPDATE FUNCSALARIO SET VALORSAL = ") + salario +
                       " WHERE CODIGOFUNCCONTR = " + std::to_string(contrato));
  }
  // An open monthly period of the company of the competence `mes` (its
  // first day), the whole month, paid on `pagamento`.
  void SemearPeriodoMensal(int codigo, const char* mes, const char* pagamento) {
    const TnData inicio = Data(mes);
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)},
                              {"CODIGOPERCALCULO", TnValor(codigo)},
                              {"CODIGOTIPOCALC", TnValor(1)},
                              {"COMPET", TnValor(inicio)},
                              {"DATAINICIALFOLHA", TnValor(inicio)},
                              {"DATAFINALFOLHA", TnValor(inicio.FimDoMes())},
                              {"DATAPGTO", TnValor(Data(pagamento))},
                              {"DATAPGTODIRET", TnValor(Data(pagamento))},
                              {"FECHADO", TnValor("0")}});
  }
  void SemearSaldoFGTS(int contrato, const char* data, const char* valor) {
    Semear("FGTSFUNCSALDO", {{"CODIGOEMPRESA", TnValor(1)},
                             {"CODIGOFUNCCONTR", TnValor(contrato)},
                             {"DATASALDO", TnValor(Data(data))},
                             {"VALORFGTS", TnValor(Dec(valor))},
                             {"VALORJAM", TnValor(Dec("0"))}});
  }
  // A cause of the registry copied under another code with other values.
  void CopiarCausa(int origem, int codigo, std::map<std::string, TnValor> trocas) {
    trocas["CODIGOCAUSA"] = TnValor(codigo);
    Copiar("CAUSADEMISSAO", "CODIGOCAUSA = " + std::to_string(origem), trocas);
  }
};

// "code,value;" entries in the order of their codes, as Itens gives them.
std::string PorCodigo(const std::string& itens) {
  std::vector<std::string> v;
  for (std::size_t i = 0, j; (j = itens.find(';', i)) != std::string::npos; i = j + 1) v.push_back(itens.substr(i, j - i));
  std::sort(v.begin(), v.end(), [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
  std::string r;
  for (const std::string& e : v) r += e + ";";
  return r;
}

// A resignation whose notice the worker did not work, taken back from him
// (CLT art. 487 §2).
constexpr int kCausaPedidoReavido = 27;

// Each cause pays what its flags say, on Daniel's termination of
// 28/02/2025 (30 days of salary balance: the last day of February pays the
// month; 2023/24 due, 30 days; 2024/25 proportional, 9/12 = 22,5 days).
// INSS on 4.500,00: 439,60 (Example 1); IRRF: 4.500,00 less the simplified
// 564,80 = 3.935,20 × 22,5% - 662,77 = 222,65 (the 02/2024 table, in force
// at the payment). FGTS of the month (4.500,00 + the 13th) × 8%; the fine
// over SALDOFGTS (14.000,00, filled by the save for the causes with a
// fine) + the month's and the notice's FGTS.
TEST_P(RescisaoCalculoCasosTeste, CadaCausaPeloBotao) {
  CopiarCausa(7, kCausaPedidoReavido,
              {{"DESCRCAUSA", TnValor("Pedido Demissão Aviso Reavido")},
               {"CAUSAAFASTHOMOLOGNET", TnValor("SJ1")},
               {"AVISOPREVREAV1", TnValor("1")},
               {"AVISOPREVREAV2", TnValor("1")}});
  struct Caso {
    const char* nota;
    const char* causa;
    const char* aviso;
    std::string itens;
    const char* fgts;
    std::vector<std::string> respostas = {kNaoAlterarData};
  };
  const std::vector<Caso> casos = {
      // Example 1: 22.475,00 earned, 746,63 deducted.
      {"sem justa causa", "2", "2",
       "180,4500.00;50,5850.00;31,750.00;186,375.00;170,4500.00;172,1500.00;187,3375.00;188,1125.00;189,375.00;"
       "190,125.00;70,439.60;72,84.38;71,222.65;5021,22475.00;5023,746.63;5020,21728.37;",
       "14000.00,420.00,498.00,14918.00,5967.20,439.60;"},
      // The salary balance and the due vacation only (CLT art. 482):
      // 10.500,00 - 439,60 - 222,65 = 9.837,75; FGTS 4.500,00 × 8%.
      {"justa causa", "1", "3",
       "180,4500.00;170,4500.00;172,1500.00;70,439.60;71,222.65;5021,10500.00;5023,662.25;5020,9837.75;",
       "0.00,360.00,0.00,360.00,0.00,439.60;"},
      // No notice; the 13th 2/12 750,00 (INSS 750,00 × 7,5% = 56,25; its
      // IRRF base 693,75 exempt) and the proportional vacation (TST Súmula
      // 171): 15.750,00 - 439,60 - 56,25 - 222,65 = 15.031,50; FGTS
      // (4.500,00 + 750,00) × 8% = 420,00; no fine.
      {"pedido de demissão", "7", "3",
       "180,4500.00;31,750.00;170,4500.00;172,1500.00;187,3375.00;188,1125.00;70,439.60;72,56.25;71,222.65;"
       "5021,15750.00;5023,718.50;5020,15031.50;",
       "0.00,420.00,0.00,420.00,0.00,439.60;"},
      {"término do contrato a termo", "6", "3",
       "180,4500.00;31,750.00;170,4500.00;172,1500.00;187,3375.00;188,1125.00;70,439.60;72,56.25;71,222.65;"
       "5021,15750.00;5023,718.50;5020,15031.50;",
       "0.00,420.00,0.00,420.00,0.00,439.60;"},
      {"falecimento", "10", "3",
       "180,4500.00;31,750.00;170,4500.00;172,1500.00;187,3375.00;188,1125.00;70,439.60;72,56.25;71,222.65;"
       "5021,15750.00;5023,718.50;5020,15031.50;",
       "0.00,420.00,0.00,420.00,0.00,439.60;"},
      // The worker's 30 days of notice not worked, 30 × 150,00 = 4.500,00
      // deducted; the rest as a resignation: 15.031,50 - 4.500,00.
      {"aviso reavido", "27", "2",
       "180,4500.00;185,4500.00;31,750.00;170,4500.00;172,1500.00;187,3375.00;188,1125.00;70,439.60;72,56.25;"
       "71,222.65;5021,15750.00;5023,5218.50;5020,10531.50;",
       "0.00,420.00,0.00,420.00,0.00,439.60;"},
      // The notice of 39 days halved upwards to 20 (CLT art. 484-A I a),
      // 3.000,00, projected to 20/03/2025: March's 20 days give the notice
      // 1/12 of the 13th (375,00) and of the vacation (375,00 + 125,00).
      // 19.625,00 earned; INSS of the 13th 1.125,00 × 7,5% = 84,38; net
      // 19.625,00 - 746,63 = 18.878,37. FGTS of the notice (3.000,00 +
      // 375,00) × 8% = 270,00; fine 20% of 14.000,00 + 420,00 + 270,00 =
      // 14.690,00: 2.938,00 (40% would give 5.876,00).
      {"acordo", "33", "2",
       "180,4500.00;50,3000.00;31,750.00;186,375.00;170,4500.00;172,1500.00;187,3375.00;188,1125.00;189,375.00;"
       "190,125.00;70,439.60;72,84.38;71,222.65;5021,19625.00;5023,746.63;5020,18878.37;",
       "14000.00,420.00,270.00,14690.00,2938.00,439.60;",
       // The halved notice is the screen's own suggestion: the save does not
       // ask about the 39 days.
       {kNaoAlterarData}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    DestruirDMDefinitivo("TnRuvDMRescisao");
    teste::ApagarRescisoesDaniel(Conexao());
    auto& dm = AbrirRescisoes();
    TnParesCampo campos = {
        {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}, {"CODIGOCAUSA", c.causa}, {"AVISOPREVIO", c.aviso}};
    // A notice not given has no date.
    if (std::string(c.aviso) != "3") campos.push_back({"DATAAVPREVIO", "28/02/2025"});
    campos.push_back({"DATARESC", "28/02/2025"});
    ASSERT_EQ(Gravar(dm, campos, c.respostas), "");
    ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(),
                                  {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}}));
    EXPECT_EQ(Itens(), "") << "nothing calculated before the button";
    ASSERT_EQ(Calcular(dm), "");
    EXPECT_EQ(Itens(), PorCodigo(c.itens));
    EXPECT_EQ(FGTS(), c.fgts);
  }
}

// Example 2, an agreement (CLT art. 484-A; SEFIP I5; fine 20%; the office
// workers' agreement splits the notice): Elaine, a copy of Daniel's
// contract admitted 10/03/2020 at 2.700,00 (day 90,00, twelfth 225,00), her
// periods up to 2024/25 enjoyed, SALDOFGTS 9.000,00; notice indemnified,
// given and ended 04/11/2025. 5 full years give 45 days, halved upwards to
// 23 (2.070,00), projected to 27/11/2025; paid 14/11/2025. Salary balance 4
// days 360,00; the 13th 10/12 2.250,00 and the notice's 1/12 (November, 27
// days projected) 225,00; proportional vacation 8/12 1.800,00 + 600,00 and
// the notice's 1/12 225,00 + 75,00: 7.605,00 earned. INSS 360,00 × 7,5% =
// 27,00; of the 13th 2.475,00: 1.518,00 × 7,5% = 113,85 + 957,00 × 9% =
// 86,13: 199,98. IRRF 0,00 (the 13th's base 2.275,02 is exempt with either
// deduction, the 05/2025 table). Net 7.605,00 - 226,98 = 7.378,02. FGTS of
// the month (360,00 + 2.250,00) × 8% = 208,80, of the notice (2.070,00 +
// 225,00) × 8% = 183,60; REMMULTA 9.000,00 + 208,80 + 183,60 = 9.392,40 ×
// 20% = 1.878,48 (40% would give 3.756,96).
TEST_P(RescisaoCalculoCasosTeste, Exemplo2AcordoPeloBotao) {
  CopiarDaniel(90, "Elaine Prado", "111.444.777-35", Data("10/03/2020"), "2700");
  for (int ano = 2020; ano <= 2025; ++ano) {
    const TnData inicio = TnData::DeAnoMesDia(ano, 3, 10);
    Semear("PERIODOAQUIS", {{"CODIGOEMPRESA", TnValor(1)},
                            {"CODIGOFUNCCONTR", TnValor(90)},
                            {"DATAINICIAL", TnValor(inicio)},
                            {"DATAFINAL", TnValor(TnData::DeAnoMesDia(ano + 1, 3, 9))},
                            {"SITPERIODO", TnValor(ano < 2025 ? 2 : 1)},
                            {"DIASJAPAGOS", TnValor(Dec(ano < 2025 ? "30" : "0"))},
                            {"DATALIMPGTO", TnValor(TnData::DeAnoMesDia(ano + 2, 2, 8))}});
  }
  SemearSaldoFGTS(90, "31/10/2025", "9000.00");
  auto& dm = AbrirRescisoes();
  ASSERT_EQ(Gravar(dm,
                   {{"CODIGOFUNCCONTR", "90"},
                    {"COMPLEMENTAR", "1"},
                    {"CODIGOCAUSA", "33"},
                    {"AVISOPREVIO", "2"},
                    {"DATAAVPREVIO", "04/11/2025"},
                    {"DATARESC", "04/11/2025"}},
                   {kNaoAlterarData}),
            "");
  const std::string onde = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 90 AND COMPLEMENTAR = 1";
  EXPECT_EQ(Linhas("SELECT DIASAVINDEN, DIASTRAB, DATAPGTORESC, SALFINAL, SALDOFGTS FROM RESCISAO" + onde),
            "23,4,14/11/2025,2700.00,9000.00;");
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(),
                                {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "90"}, {"COMPLEMENTAR", "1"}}));
  ASSERT_EQ(Calcular(dm), "");
  EXPECT_EQ(Itens(90),
            "31,2250.00;50,2070.00;70,27.00;72,199.98;180,360.00;186,225.00;187,1800.00;188,600.00;189,225.00;"
            "190,75.00;5020,7378.02;5021,7605.00;5023,226.98;");
  EXPECT_EQ(Linhas("SELECT VALORMES, VALORINDEN, REMMULTA, VALORMULTA, VALORINSS FROM RESCISAO" + onde),
            "208.80,183.60,9392.40,1878.48,27.00;");
}

// A dismissal of 2026 (2026 tables; Lei 12.506/2011, CLT arts. 146, 147,
// 477, 487; Lei 4.749/1965 art. 2; Lei 7.713/1988 art. 7 §1; Lei 8.036/1990
// arts. 15 and 18; Lei 15.270/2025) as the clerk meets it: Bruno, a copy of
// Daniel's contract admitted 10/06/2024 at 7.000,00, no IRRF dependant. The
// clerk calculated his vacation 01/03-30/03/2026 of 2024/25 with the first
// 13th instalment (3.500,00, paid 27/02/2026) and his October payroll,
// paid 05/11/2026 (INSS 781,51; IRRF (7.000,00 - 781,51) × 27,5% - 908,73
// = 801,35 less the reduction 46,61: 754,74); his FGTS balance before the
// termination is 16.000,00. Dismissed 20/11/2026, notice indemnified, paid
// 30/11/2026:
//   notice 30 + 3 × 2 = 36 days, 8.400,00, projected to 26/12/2026;
//   salary balance 20 days 4.666,67, INSS 454,85;
//   13th 11/12 6.416,67 + the notice's 1/12 583,33, the 3.500,00 deducted;
//     INSS on 7.000,00 781,51; IRRF exclusive on 6.218,49: 754,74;
//   vacation 2025/26 7.000,00 + 2.333,33; 7/12 to the projected end
//     4.083,33 + 1.361,11 (5/12 to the termination 2.916,67 + 972,22, the
//     notice's 1.166,66 + 388,89);
//   IRRF of the month: 7.000,00 + 4.666,67 - 781,51 - 454,85 = 10.430,31 ×
//     27,5% - 908,73 = 1.959,61, no reduction above 7.350,00, less the
//     754,74 of 05/11: 1.204,87;
//   34.844,44 earned, 6.695,97 deducted, 28.148,47 net;
//   FGTS 8% on 4.666,67 + (6.416,67 - 3.500,00: the first instalment's
//     FGTS went with it) = 606,66 and on 8.400,00 + 583,33 = 718,67; fine 40%
//     of 16.000,00 + 606,66 + 718,67 = 17.325,33: 6.930,13.
TEST_P(RescisaoCalculoCasosTeste, Dispensa2026PeloBotao) {
  constexpr int kBruno = 91;
  CopiarDaniel(kBruno, "Bruno Teixeira", "529.982.247-25", Data("10/06/2024"), "7000");
  for (int ano = 2024; ano <= 2025; ++ano)
    Semear("PERIODOAQUIS", {{"CODIGOEMPRESA", TnValor(1)},
                            {"CODIGOFUNCCONTR", TnValor(kBruno)},
                            {"DATAINICIAL", TnValor(TnData::DeAnoMesDia(ano, 6, 10))},
                            {"DATAFINAL", TnValor(TnData::DeAnoMesDia(ano + 1, 6, 9))},
                            {"SITPERIODO", TnValor(1)},
                            {"DIASJAPAGOS", TnValor(Dec("0"))},
                            {"DATALIMPGTO", TnValor(TnData::DeAnoMesDia(ano + 2, 5, 9))}});
  // The vacation receipt, typed and calculated as `tavirel calc --receipt`.
  Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2026", "31/12/2026");
  auto& recibos = Abrir("TnRuvDMReciboFerias");
  Responder({"OK", "Não", "Sim", "OK"});
  ASSERT_EQ(Erro(recibos, [&] {
              recibos.nClientDataSet().Append();
              for (const auto& [campo, texto] : TnParesCampo{{"CODIGOEMPRESA", "1"},
                                                             {"CODIGOFUNCCONTR", std::to_string(kBruno)},
                                                             {"DATAINICIALFERIAS", "01/03/2026"},
                                                             {"DIASFERIAS", "30"},
                                                             {"PAGAADTO13", "1"}})
                DigitarCampo(recibos, campo, texto);
              recibos.Gravar();
            }),
            "");
  auto calcular = [&](payroll::TnPedidoCalculo pedido) {
    pedido.empresa = 1;
    std::ostringstream saida, erros;
    EXPECT_EQ(payroll::ExecutarPedidoCalculo(Conexao(), pedido, saida, erros), 0) << erros.str();
  };
  calcular({.recibo = std::to_string(kBruno) + ":01/03/2026"});
  ASSERT_EQ(Linhas("SELECT R.DATAPGTO, F.VALOREVENTO FROM FERIASEVENTO F JOIN RECIBOFERIAS R ON R.CODIGOFUNCCONTR = "
                   "F.CODIGOFUNCCONTR AND R.DATAINICIALFERIAS = F.DATAINICIALFERIAS WHERE F.CODIGOFUNCCONTR = " +
                   std::to_string(kBruno) + " AND F.CODIGOEVENTO = 161"),
            "27/02/2026,3500.00;");
  // October's payroll, paid 05/11/2026, calculated as `tavirel calc --period`.
  constexpr int kOutubro = 91;
  SemearPeriodoMensal(kOutubro, "01/10/2026", "05/11/2026");
  calcular({.periodo = kOutubro, .contratos = std::to_string(kBruno)});
  ASSERT_EQ(Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 91 AND "
                   "CODIGOFUNCCONTR = 91 AND CODIGOEVENTO IN (1, 70, 71) ORDER BY CODIGOEVENTO"),
            "1,7000.00;70,781.51;71,754.74;");
  SemearSaldoFGTS(kBruno, "31/10/2026", "16000.00");
  DestruirDMDefinitivo("TnRuvDMRescisao");
  Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2026", "31/12/2026");
  auto& dm = Abrir("TnRuvDMRescisao");
  ASSERT_EQ(Gravar(dm,
                   {{"CODIGOFUNCCONTR", std::to_string(kBruno)},
                    {"COMPLEMENTAR", "1"},
                    {"CODIGOCAUSA", "2"},
                    {"AVISOPREVIO", "2"},
                    {"DATAAVPREVIO", "20/11/2026"},
                    {"DATARESC", "20/11/2026"}},
                   {kNaoAlterarData}),
            "");
  const std::string onde = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 91 AND COMPLEMENTAR = 1";
  EXPECT_EQ(Linhas("SELECT DIASAVINDEN + COALESCE(DIASAVPROP, 0), DIASTRAB, DATAPGTORESC, SALDOFGTS FROM RESCISAO" +
                   onde),
            "36,20,30/11/2026,16000.00;");
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(),
                                {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "91"}, {"COMPLEMENTAR", "1"}}));
  ASSERT_EQ(Calcular(dm), "");
  EXPECT_EQ(Itens(kBruno),
            "31,6416.67;50,8400.00;70,454.85;71,1204.87;72,781.51;73,754.74;170,7000.00;172,2333.33;180,4666.67;"
            "186,583.33;187,2916.67;188,972.22;189,1166.66;190,388.89;5020,28148.47;5021,34844.44;5023,6695.97;");
  EXPECT_EQ(Linhas("SELECT VALOREVENTO FROM RESCISAOEVENTO" + onde + " AND CODIGOEVENTO = 33"), "3500.00;");
  EXPECT_EQ(Linhas("SELECT VALORMES, VALORINDEN, REMMULTA, VALORMULTA FROM RESCISAO" + onde),
            "606.66,718.67,17325.33,6930.13;");
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoCalculoCasosTeste);

// The demo's termination of Daniel as it stands (saved and calculated by
// the demo's step) beside February 2025's monthly period (90), calculated
// before the termination for Daniel and for Ana (contract 1): the salary
// of the month and its INSS, and a row Daniel's clerk typed.
class RescisaoNaFolhaDoMesTeste : public RescisaoCalculoCasosTeste {
 protected:
  void SetUp() override {
    RescisaoCalculoCasosTeste::SetUp();
    if (IsSkipped()) return;
    SemearPeriodoMensal(90, "01/02/2025", "05/03/2025");
    for (int contrato : {51, 1}) {
      Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", TnValor(1)},
                               {"CODIGOPERCALCULO", TnValor(90)},
                               {"CODIGOFUNCCONTR", TnValor(contrato)},
                               {"CODIGOEVENTO", TnValor(1)},
                               {"VALOREVENTO", TnValor(Dec("4500.00"))},
                               {"ORIGEMDADO", TnValor(1)}});
      Semear("IMPOSTOCALCULO", {{"CODIGOEMPRESA", TnValor(1)},
                                {"CODIGOPERCALCULO", TnValor(90)},
                                {"CODIGOFUNCCONTR", TnValor(contrato)},
                                {"SEQ", TnValor(1)},
                                {"BASEINSSFUNC", TnValor(Dec("4500.00"))},
                                {"VALORINSS", TnValor(Dec("439.60"))}});
    }
  }
  TnDMClientDataSet& AbrirDaniel() {
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");
    auto& dm = Abrir("TnRuvDMRescisao");
    EXPECT_TRUE(LocalizarPorChave(dm.nClientDataSet(),
                                  {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}}));
    return dm;
  }
  // "contract,item,origin;" of the month's monthly result.
  std::string FolhaDoMes() {
    return Linhas(
        "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, ORIGEMDADO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
        "CODIGOPERCALCULO = 90 AND CODIGOEVENTO IN (1, 100) ORDER BY CODIGOFUNCCONTR, CODIGOEVENTO");
  }
  std::string ImpostosDoMes() {
    return Linhas(
        "SELECT CODIGOFUNCCONTR FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 90 ORDER BY "
        "CODIGOFUNCCONTR");
  }
};

// After the calculation the month's monthly result no longer pays Daniel
// what his termination pays (his salary, his INSS), and keeps Ana's and
// the typed row; deleted on the screen, the termination gives Daniel back
// to the month's calculation, which pays his February salary again.
TEST_P(RescisaoNaFolhaDoMesTeste, IntegracaoAposCalcularEAposExcluir) {
  Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", TnValor(1)},
                           {"CODIGOPERCALCULO", TnValor(90)},
                           {"CODIGOFUNCCONTR", TnValor(51)},
                           {"CODIGOEVENTO", TnValor(100)},
                           {"VALOREVENTO", TnValor(Dec("50.00"))},
                           {"ORIGEMDADO", TnValor(2)}});
  auto& dm = AbrirDaniel();
  ASSERT_EQ(Calcular(dm), "");
  EXPECT_EQ(Linhas("SELECT VALOREVENTO FROM RESCISAOEVENTO" + kOndeDaniel + " AND CODIGOEVENTO = 5020"), "21728.37;");
  EXPECT_EQ(FolhaDoMes(), "1,1,1;51,100,2;");
  EXPECT_EQ(ImpostosDoMes(), "1;");

  Responder({"Sim"});
  ASSERT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando(kCaptionRescisao); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO" + kOndeDaniel), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO" + kOndeDaniel), "0;");
  EXPECT_EQ(FolhaDoMes(), "1,1,1;51,1,1;51,100,2;");
  EXPECT_EQ(Linhas("SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 90 AND "
                   "CODIGOFUNCCONTR = 51 AND CODIGOEVENTO = 1"),
            "4500.00;");
  EXPECT_EQ(ImpostosDoMes(), "1;51;");
}

// A simulation (the collective wizard's) computes and writes nothing: not
// the termination's items nor its columns, not the month's monthly result,
// not the FGTS debts nor the vacation receipts.
TEST_P(RescisaoNaFolhaDoMesTeste, SimulacaoNaoGravaNada) {
  // Values a written calculation would replace.
  Conexao().Executar("UPDATE RESCISAOEVENTO SET VALOREVENTO = 1" + kOndeDaniel);
  Conexao().Executar("UPDATE RESCISAO SET VALORMULTA = 0, REMMES = 0, VALORINSS = 0" + kOndeDaniel);
  auto gravado = [&] {
    return Linhas("SELECT * FROM RESCISAO" + kOndeDaniel) +
           Linhas("SELECT CODIGOEVENTO, VALOREVENTO, ORIGEMDADO FROM RESCISAOEVENTO" + kOndeDaniel +
                  " ORDER BY CODIGOEVENTO") +
           Linhas("SELECT * FROM RESCISAORATEIO" + kOndeDaniel) + FolhaDoMes() + ImpostosDoMes() +
           Linhas("SELECT COUNT(*) FROM DEBITOFGTSFUNC" + kOndeDaniel) +
           Linhas("SELECT DATAINICIAL, DIASFERIAS, TIPORECIBO FROM RECIBOFERIAS" + kOndeDaniel +
                  " ORDER BY DATAINICIAL") +
           Linhas("SELECT DATADEM FROM FUNCCONTRATO" + kOndeDaniel);
  };
  const std::string antes = gravado();
  auto& dm = dynamic_cast<TnRuvDMRescisao&>(AbrirDaniel());
  dm.FSimulado = 1;
  const std::string erro = Calcular(dm);
  dm.FSimulado = 0;
  ASSERT_EQ(erro, "");
  EXPECT_EQ(gravado(), antes);
  // The engine did compute Example 1.
  ASSERT_NE(dm.FDadosRescisao.Resultado(), nullptr);
  EXPECT_EQ(dm.FDadosRescisao.Resultado()->liquido, Dec("21728.37"));
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoNaFolhaDoMesTeste);

}  // namespace
}  // namespace nRuvDMRescisaoCalculoCasos_U_test
}  // namespace corvane
