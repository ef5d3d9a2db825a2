#include "nruvDPCalculoDissidio_U.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"

namespace corvane {
namespace nruvDPCalculoDissidio_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// The demo's raise 1 (union 1, homologated 15/05/2025, competences 03/2025
// to 04/2025) linked to company 1.
class CalculoDissidioTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // The companies are the demo company alone: the demo school and the demo
    // household are no party to the agreement.
    ExecutarSQLDireto("DELETE FROM EMPRESA WHERE CODIGOEMPRESA IN (20, 26)");
    SelecionarDemo();
  }
  TnruvDPCalculoDissidio& Tela() { return Abrir<TnruvDPCalculoDissidio>(kClasseCalculoDissidio); }
  std::string Rodar(TnruvDPCalculoDissidio& tela, const char* empresas = "") {
    tela.DefinirParametro("pCodigoSindDissidio", "1");
    tela.DefinirParametro("pCodigoEmpresa", empresas);
    return Erro([&] { tela.Processar(); });
  }
  // The readjustment delivered for the raise: Ana's and Bruno's rows of
  // 01/05/2025 (6 % from 01/03/2025) carrying it, and March's and April's
  // monthly periods calculated with the salaries then in force.
  void Reajustar() {
    const std::pair<int, const char*> linhas[] = {{1, "3180.00"}, {2, "2565.20"}};
    for (const auto& [contrato, valor] : linhas)
      Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", Data("2025-05-01")},
                             {"SEQ", 1}, {"CODIGOMOTIVO", 3}, {"TIPOSALARIO", 1}, {"VALORSAL", Decimal(valor)},
                             {"PERCAUMENTO", Decimal("6")}, {"DATAEFEITO", Data("2025-03-01")},
                             {"CODIGOSINDDISSIDIOEMP", 1}});
    for (const int periodo : {1, 2}) {
      payroll::TCalculoFolha calculo;
      calculo.Empresas = "1";
      calculo.CodigoPerCalculo = periodo;
      calculo.ExecutarCalculo(Conexao());
    }
  }
  static TnValor Data(const char* iso) { return TnValor(*TnData::LerISO(iso)); }
  static TnValor Decimal(const char* texto) { return TnValor(TnDecimal::DeTexto(texto)); }
  // The raise's type-5 period of a competence.
  int Complementar(const char* competencia) {
    return std::stoi(Linhas(std::string("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 "
                                        "AND CODIGOTIPOCALC = 5 AND COMPET = '") +
                            competencia + "'"));
  }
  // The readjusted raise's first run; its March and April differences periods.
  struct TnMesesDissidio {
    int marco = 0, abril = 0;
  };
  TnMesesDissidio RodarReajustado(TnruvDPCalculoDissidio& tela) {
    Reajustar();
    EXPECT_EQ(Rodar(tela), "");
    return {Complementar("2025-03-01"), Complementar("2025-04-01")};
  }
  // A contract's items of a period among the codes named: "code,value;".
  std::string Itens(int periodo, int contrato, const char* codigos = "1, 70, 71, 100, 5020, 5030") {
    return Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                  std::to_string(periodo) + " AND CODIGOFUNCCONTR = " + std::to_string(contrato) +
                  " AND CODIGOEVENTO IN (" + codigos + ") ORDER BY CODIGOEVENTO");
  }
  std::string Agrupadores() {
    return Linhas("SELECT CODIGOEMPRESA, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, "
                  "DATAPGTODIRET, TIPOINTEGRACAO, TIPODCTOCOMPL, TIPOAPURACAOANTERIOR, SEQ, TIPOREGRATRIBCOMPL "
                  "FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 ORDER BY CODIGOEMPRESA, CODIGOPERCALCULO");
  }
};

// The first run lays out company 1's grouping period (its next free code)
// with its other information, and under it a complementary period for
// March and April complementing their monthly periods (1 and 2); a second
// run keeps them all, clearing the complementary periods.
TEST_P(CalculoDissidioTeste, PeriodoAgrupadorEComplementares) {
  const int codigo = std::stoi(Linhas("SELECT MAX(CODIGOPERCALCULO) + 1 FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1"));
  const std::string g = std::to_string(codigo);
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela), "");
  EXPECT_EQ(Agrupadores(), "1,9,15/05/2025,01/05/2025,31/05/2025,31/05/2025,31/05/2025,3,3,3,0,1;"
                           "1,5,01/03/2025,01/03/2025,31/03/2025,31/05/2025,31/05/2025,3,3,3,0,1;"
                           "1,5,01/04/2025,01/04/2025,30/04/2025,31/05/2025,31/05/2025,3,3,3,0,1;");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, CODIGOPERCALCULOAGRUPADOR, CODIGOEMPRESAAGRUPADOR, CODIGOPERCALCCOMPL, "
                   "CODIGOEMPRESACOMPL, POSSUIPARCELAMENTO FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND "
                   "CODIGOTIPOCALC = 5 ORDER BY COMPET"),
            std::to_string(codigo + 1) + "," + g + ",1,1,1,0;" + std::to_string(codigo + 2) + "," + g + ",1,2,1,0;");
  EXPECT_EQ(Linhas("SELECT O.PERIODOINICIAL, O.PERIODOFINAL, O.DATAHOMOLG, O.OBSERVACAO FROM PERIODOCALCULOOUTINF O "
                   "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = O.CODIGOEMPRESA AND P.CODIGOPERCALCULO = "
                   "O.CODIGOPERCALCULO WHERE P.CODIGOSINDDISSIDIOEMP = 1"),
            "01/03/2025,01/04/2025,15/05/2025,Convenção coletiva de trabalho 2025/2026;");
  const std::string agrupador = std::string(kMsgPeriodoAgrupador) + g;
  const auto codigoMais = [&](int n) { return std::to_string(codigo + n); };
  // The calculation's lines: the scratch period of a month before its
  // differences period, listed as cleared and again as calculated; April's
  // monthly period of the demo is not calculated, which the engine tells.
  const auto calculo = [&](int folhaMarco, int folhaAbril) {
    std::string linhas;
    for (const auto& [periodo, mes] : std::initializer_list<std::pair<int, const char*>>{
             {folhaMarco, "03/2025"}, {1, "03/2025"}, {folhaAbril, "04/2025"}, {2, "04/2025"}})
      linhas += std::string("  [ok] ") + kMsgCalculadoPeriodo + codigoMais(periodo) + " - " + mes + "\n";
    std::string avisos;
    for (const char* contrato : {"1", "2", "3", "52", "53"})
      avisos += std::string("  [aviso] Empresa 1 / Contrato ") + contrato + ": Contrato " + contrato +
                " sem cálculo no período 2 que o complementar complementa: as diferenças são o mês inteiro\n";
    return std::string("[ok] ") + kMsgCalculadoPeriodos + "\n" + linhas + linhas + avisos;
  };
  EXPECT_EQ(tela.Mensagens().EmTexto(),
            std::string("[ok] ") + kMsgCriadoPeriodoAgrupador + "\n  [info] " + agrupador + "\n[ok] " +
                kMsgCriadoPeriodoAgrupador + "\n  [info] " + agrupador + "\n[ok] " +
                kMsgCriadoPeriodosComplementares + "\n  [info] " + kMsgPeriodoFolhaDissidioCriado + codigoMais(3) +
                "\n  [info] " + kMsgPeriodoFolhaDissidioCriado + codigoMais(4) + "\n  [info] " + agrupador + "\n" +
                calculo(3, 4));
  // The scratch periods are gone; the next run lays them out again (the
  // advancing candidate passed over the months' existing periods).
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND CODIGOTIPOCALC = 6"), "0;");
  ASSERT_EQ(Rodar(tela), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1"), "3;");
  EXPECT_EQ(tela.Mensagens().EmTexto(),
            std::string("[ok] ") + kMsgExcluidoDadosComplementares + "\n  [info] " + kMsgPeriodoCompl +
                codigoMais(1) + "\n  [info] " + kMsgPeriodoCompl + codigoMais(2) + "\n  [info] " +
                kMsgPeriodoFolhaDissidioCriado + codigoMais(5) + "\n  [info] " + kMsgPeriodoFolhaDissidioCriado +
                codigoMais(6) + "\n  [info] " + agrupador + "\n" + calculo(5, 6));
}

// A month without its monthly period stops the run naming it; no
// complementary period of the step is left.
TEST_P(CalculoDissidioTeste, CompetenciaSemPeriodoMensal) {
  ExecutarSQLDireto("UPDATE PERIODOCALCULO SET COMPET = '2024-04-01' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2");
  auto& tela = Tela();
  EXPECT_EQ(Rodar(tela), "Competência: 01/04/2025 - Período de cálculo não encontrado.");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND CODIGOTIPOCALC = 5"), "0;");
}

// A debt of an earlier run still open and without protocol lets the run
// go on; one settled, or filed under a protocol, stops it before any
// period is touched.
TEST_P(CalculoDissidioTeste, DebitoBaixadoImpedeORecalculo) {
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela), "");
  const int marco = std::stoi(Linhas("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND "
                                     "CODIGOTIPOCALC = 5 AND COMPET = '2025-03-01'"));
  struct Caso {
    int situacao;
    TnValor protocolo;
    const char* erro;
  };
  const Caso casos[] = {{1, TnValor(), ""}, {2, TnValor(), kMsgRecibosBaixadosDissidio}, {1, TnValor(7), kMsgRecibosBaixadosDissidio}};
  for (const Caso& c : casos) {
    Esvaziar({"DEBITOFOLHA"});
    Semear("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", 990001}, {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1},
                           {"CODIGOPERCALCULO", marco}, {"SITUACAODEBITO", c.situacao}, {"CODIGOPROTOCOLO", c.protocolo}});
    EXPECT_EQ(Rodar(tela), c.erro) << c.situacao;
  }
}

// A selected company the raise does not reach is listed, its code padded to
// four digits, and passed over.
TEST_P(CalculoDissidioTeste, EmpresaNaoVinculadaListada) {
  Semear("EMPRESA", {{"CODIGOEMPRESA", 7}, {"NOMEEMPRESA", "Empresa Sete"}});
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela, "1;7"), "");
  const std::string texto = tela.Mensagens().EmTexto();
  EXPECT_EQ(texto.substr(0, texto.find('\n', texto.find("0007")) + 1),
            std::string("[aviso] ") + kMsgEmpresasNaoVinculadasDissidio + "\n  [aviso] 0007 - Empresa Sete\n");
  EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOEMPRESA FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1"), "1;");
  EXPECT_NE(Erro([&] { tela.DefinirParametro("pCodigoEmpresa", "1;x"); tela.Processar(); }), "");
}

// Ana's differences (items 1, 70, 71, 100, 5020, 5030). March: salary
// 180,00 (3.180,00 - 3.000,00); INSS 275,01 - 253,41 = 21,60 (2025 table,
// 12 % bracket); FGTS 8 % = 14,40; no IRRF; net 158,40. April: her
// gratification is 10 % of the salary (the demo's formula), so it follows
// the raise: 318,00 - 300,00 = 18,00; INSS 313,17 - 289,41 = 23,76 on
// 3.498,00 against 3.300,00; FGTS 15,84; net 174,24.
constexpr const char* kAnaMarco = "1,180.00;70,21.60;5020,158.40;5030,14.40;";
constexpr const char* kAnaAbril = "1,180.00;70,23.76;100,18.00;5020,174.24;5030,15.84;";

// The worked run: each month's differences period holds the raise's
// differences of the month, following the salary in force in each month
// (Bruno: 2.200,00 x 6 % in March, 2.420,00 x 6 % in April); the scratch
// periods are gone at the end. A second run creates no period and
// calculates the same figures again.
TEST_P(CalculoDissidioTeste, CalculoComSalariosReajustados) {
  auto& tela = Tela();
  const auto [marco, abril] = RodarReajustado(tela);
  for (int rodada = 0; rodada < 2; ++rodada) {
    SCOPED_TRACE(rodada);
    EXPECT_EQ(Itens(marco, 1), kAnaMarco);
    EXPECT_EQ(Itens(abril, 1), kAnaAbril);
    EXPECT_EQ(Itens(marco, 2, "1"), "1,132.00;");
    EXPECT_EQ(Itens(abril, 2, "1"), "1,145.20;");
    EXPECT_EQ(Linhas("SELECT CODIGOTIPOCALC, COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 GROUP BY "
                     "CODIGOTIPOCALC ORDER BY 1"),
              "5,2;9,1;");
    EXPECT_EQ(tela.Mensagens().TemErro(), false) << tela.Mensagens().EmTexto();
    if (rodada == 0) ASSERT_EQ(Rodar(tela), "");
  }
}

// A period the engine refuses is an error line under the calculation's
// heading, which takes the error icon; the next period is still calculated.
TEST_P(CalculoDissidioTeste, PeriodoComFalhaNaoImpedeOsSeguintes) {
  auto& tela = Tela();
  const auto [marco, abril] = RodarReajustado(tela);
  ExecutarSQLDireto("UPDATE PERIODOCALCULO SET CODIGOPERCALCCOMPL = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                    std::to_string(marco));
  ExecutarSQLDireto("DELETE FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = " + std::to_string(abril));
  ASSERT_EQ(Rodar(tela), "");
  const std::string texto = tela.Mensagens().EmTexto();
  EXPECT_NE(texto.find(std::string("[erro] ") + kMsgCalculadoPeriodos), std::string::npos) << texto;
  EXPECT_NE(texto.find("[erro] Empresa 1: Período de cálculo " + std::to_string(marco) +
                       ": informe o período de cálculo mensal que ele complementa"),
            std::string::npos)
      << texto;
  EXPECT_EQ(Itens(abril, 1), kAnaAbril);
}

// With the company calculating its employer contributions for eSocial no
// scratch period is laid out; given a period and the separate-competence
// switch, only that period is calculated and nothing is laid out.
TEST_P(CalculoDissidioTeste, CompetenciaSeparada) {
  ModosHost(Contexto()).opcoes.usarCalculoPatronaleSocial = true;
  ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET COMPETCALCPATRONAL = '2025-01-01' WHERE CODIGOEMPRESA = 1");
  auto& tela = Tela();
  const auto [marco, abril] = RodarReajustado(tela);
  EXPECT_EQ(tela.Mensagens().EmTexto().find(kMsgCriadoPeriodosFolhaDissidio), std::string::npos);
  ExecutarSQLDireto("DELETE FROM CALCULOEVENTO WHERE CODIGOPERCALCULO IN (" + std::to_string(marco) + ", " +
                    std::to_string(abril) + ")");
  tela.DefinirParametro("pCodigoPerCalculo", std::to_string(abril));
  tela.DefinirParametro("pCalcularCompetSeparada", "1");
  ASSERT_EQ(Rodar(tela), "");
  EXPECT_EQ(Itens(marco, 1), "");
  EXPECT_EQ(Itens(abril, 1), kAnaAbril);
  EXPECT_EQ(tela.Mensagens().EmTexto().find(kMsgExcluidoDadosComplementares), std::string::npos);
}

// The GPS debts of the raise's periods are listed in a question: "Não"
// cancels the run with nothing written; "Sim" clears them. Another
// agreement's debt is neither listed nor cleared.
TEST_P(CalculoDissidioTeste, PerguntaDebitosGPS) {
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela), "");
  const int marco = Complementar("2025-03-01");
  const auto debito = [&](int chave, int periodo) {
    Semear("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOPERCALCULO", periodo}, {"SEQ", chave},
                              {"CODIGOESTAB", 1}, {"CHAVEDEBITOGPS", chave}, {"COMPROCESSO", "1"}});
    Semear("DEBITOGPS", {{"CHAVEDEBITOGPS", chave}, {"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"TIPOGPS", 9},
                         {"SITUACAODEBITO", 1}, {"DATALCTOCTR", Data("2025-03-01")}, {"DATAFINAL", Data("2025-03-31")},
                         {"CHAVEORIGEM", "RUV-GPS(EMP)" + std::to_string(chave)}});
  };
  debito(7001, marco);
  debito(7002, 1);
  const std::string periodos = Linhas("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 ORDER BY 1");
  auto& roteiro = Responder({"Não"});
  EXPECT_EQ(Rodar(tela), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, std::string(kMsgPerguntaDebitoGPS) +
                                              " Código Empresa: 1, Débito de GPS: 7001\r\n\r\n" +
                                              kMsgRealizarLimpezaImposto);
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
  EXPECT_EQ(tela.Mensagens().EmTexto(), "");
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOGPS FROM DEBITOGPS WHERE CHAVEDEBITOGPS > 7000 ORDER BY 1"), "7001;7002;");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 ORDER BY 1"), periodos);
  Responder({"Sim"});
  ASSERT_EQ(Rodar(tela), "");
  EXPECT_NE(tela.Mensagens().EmTexto().find(kMsgDebitosEmpresa), std::string::npos) << tela.Mensagens().EmTexto();
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOGPS FROM DEBITOGPS WHERE CHAVEDEBITOGPS > 7000 ORDER BY 1"), "7002;")
      << tela.Mensagens().EmTexto();
}

// The raise's complementary termination of a selected contract goes
// through the termination module before the periods are calculated; one
// dated in a closed month stops the run before any period is laid out,
// the refusal its only line; one the module refuses to delete is an error
// line under the deletion's heading, kept, and the periods are calculated.
TEST_P(CalculoDissidioTeste, RescisoesComplementaresDoDissidio) {
  struct Caso {
    const char* fechado;
    int causa;
    const char* restantes;
    const char* recusa;  // the guard's, that stops the run
    const char* erro;    // the module's, under the deletion's heading
  };
  const Caso casos[] = {
      {"1", 2, "1;", "A competência 02/2025 da empresa 1 está fechada no período de cálculo 90.", ""},
      {"0", 2, "0;", "", ""},
      {"0", 0, "1;", "", "Causa de demissão 0 não cadastrada."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.fechado) + "/" + std::to_string(c.causa));
    Esvaziar({"RESCISAO"});
    ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 90");
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 90}, {"CODIGOTIPOCALC", 1},
                              {"COMPET", Data("2025-02-01")}, {"DATAINICIALFOLHA", Data("2025-02-01")},
                              {"DATAFINALFOLHA", Data("2025-02-28")}, {"DATAPGTO", Data("2025-03-05")},
                              {"DATAPGTODIRET", Data("2025-03-05")}, {"FECHADO", c.fechado}});
    Semear("RESCISAO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"COMPLEMENTAR", 2}, {"TIPORESCISAO", 5},
                        {"CODIGOCAUSA", c.causa}, {"AVISOPREVIO", 2}, {"DATARESC", Data("2025-02-20")},
                        {"DATAPGTORESC", Data("2025-02-25")}, {"CODIGOSINDDISSIDIOEMP", 1}});
    auto& tela = Tela();
    ASSERT_EQ(Rodar(tela), "") << tela.Mensagens().EmTexto();
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOSINDDISSIDIOEMP = 1"), c.restantes);
    const std::string texto = tela.Mensagens().EmTexto();
    if (*c.recusa) {
      EXPECT_EQ(texto, std::string("[erro] ") + c.recusa + "\n");
      EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1"), "0;");
      continue;
    }
    const std::string erro = *c.erro ? std::string("  [erro] ") + c.erro + "\n" : std::string();
    EXPECT_NE(texto.find(std::string("[ok] ") + kMsgExcluindoRescisoes + "\n" + erro + "[ok] " + kMsgCalculadoPeriodos),
              std::string::npos)
        << texto;
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1"), "3;");
  }
}

// Two linked companies: each lays out its own grouping, differences and
// scratch periods (company 2 calculates its employer contributions for
// eSocial: no scratch period of its own), and each company's scratch
// periods are removed at the end; a settled debt of the first company
// stops the next run as one of the last would.
TEST_P(CalculoDissidioTeste, DuasEmpresasVinculadas) {
  ModosHost(Contexto()).opcoes.usarCalculoPatronaleSocial = true;
  Semear("EMPRESA", {{"CODIGOEMPRESA", 2}, {"NOMEEMPRESA", "Empresa Dois"}});
  Semear("CFGEMPRESARUV", {{"CODIGOEMPRESA", 2}, {"COMPETCALCPATRONAL", Data("2025-01-01")}});
  Semear("SINDDISSIDIOEMPRESA", {{"CODIGOEMPRESA", 2}, {"CODIGOSINDDISSIDIOEMP", 1}});
  for (const auto& [codigo, mes, fim] : {std::tuple{1, "2025-03-01", "2025-03-31"}, {2, "2025-04-01", "2025-04-30"}})
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 2}, {"CODIGOPERCALCULO", codigo}, {"CODIGOTIPOCALC", 1},
                              {"COMPET", Data(mes)}, {"DATAINICIALFOLHA", Data(mes)}, {"DATAFINALFOLHA", Data(fim)},
                              {"DATAPGTO", Data("2025-05-05")}, {"DATAPGTODIRET", Data("2025-05-05")}});
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela), "");
  const std::string porEmpresa =
      "SELECT CODIGOEMPRESA, CODIGOTIPOCALC, COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 GROUP BY "
      "CODIGOEMPRESA, CODIGOTIPOCALC ORDER BY 1, 2";
  EXPECT_EQ(Linhas(porEmpresa), "1,5,2;1,9,1;2,5,2;2,9,1;");
  const std::string texto = tela.Mensagens().EmTexto();
  std::size_t folhas = 0;
  for (auto p = texto.find(kMsgPeriodoFolhaDissidioCriado); p != std::string::npos;
       p = texto.find(kMsgPeriodoFolhaDissidioCriado, p + 1))
    ++folhas;
  EXPECT_EQ(folhas, 2u) << texto;
  EXPECT_EQ(Linhas("SELECT P.CODIGOEMPRESA, P.CODIGOPERCALCULOAGRUPADOR - G.CODIGOPERCALCULO FROM PERIODOCALCULO P JOIN "
                   "PERIODOCALCULO G ON G.CODIGOEMPRESA = P.CODIGOEMPRESA AND G.CODIGOSINDDISSIDIOEMP = 1 AND "
                   "G.CODIGOTIPOCALC = 9 WHERE P.CODIGOSINDDISSIDIOEMP = 1 AND P.CODIGOTIPOCALC = 5 ORDER BY 1, 2"),
            "1,0;1,0;2,0;2,0;");
  Semear("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", 990002}, {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1},
                         {"CODIGOPERCALCULO", Complementar("2025-03-01")}, {"SITUACAODEBITO", 2}});
  EXPECT_EQ(Rodar(tela), kMsgRecibosBaixadosDissidio);
}

TAVIREL_NOS_DOIS_MOTORES(CalculoDissidioTeste);

}  // namespace
}  // namespace nruvDPCalculoDissidio_U_test
}  // namespace corvane
