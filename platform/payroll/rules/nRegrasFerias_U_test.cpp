#include "nRegrasFerias_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "nRuvUtilFeriasDataLimite_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll {
namespace nRegrasFerias_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData D(const char* br) { return *TnData::LerBR(br); }
TnDecimal Dec(const char* texto) { return TnDecimal::DeTexto(texto); }

// Company 1, entitlement table 1 of art. 130. Contract 10: type 1, admitted
// 01/02/2024, no periods yet. 11: type 2 (by day), union 5 whose agreement
// counts calendar months with 20 days a twelfth from 2025. 12: with a period
// to 31/01/2025 and a military-service leave in the next one.
class RegrasFeriasBanco : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"FUNCCONTRATO", "TIPOCONTRATO", "DIREITOFERIAS", "DIRFERIASDET", "AFASTAMENTO", "SITUACAO",
                  "FUNCSINDICATO", "SINDCONVENCAO", "PERIODOAQUIS"});
    Linha("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 1}, {"CODIGODIRFERIAS", 1}, {"PROPORCCALCULOFERIASDIA", "0"}});
    Linha("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 2}, {"CODIGODIRFERIAS", 1}, {"PROPORCCALCULOFERIASDIA", "1"}});
    Linha("DIREITOFERIAS", {{"CODIGODIRFERIAS", 1}, {"AVODIASFERIAS", Dec("2.5")}, {"MAXDIASDIREITO", 30}});
    for (auto [faltas, dias] : {std::pair{5, 30}, {14, 24}, {23, 18}, {32, 12}})
      Linha("DIRFERIASDET", {{"CODIGODIRFERIAS", 1}, {"DIASFALTAS", faltas}, {"DIASDIREITO", dias}});
    for (auto [contrato, tipo] : {std::pair{10, 1}, {11, 1}, {12, 1}, {13, 2}})
      Linha("FUNCCONTRATO", {{"CODIGOEMPRESA", 1},
                             {"CODIGOFUNCCONTR", contrato},
                             {"CODIGOTIPOCONTR", tipo},
                             {"DATAADM", D("01/02/2024")}});
    Linha("FUNCSINDICATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 11}, {"DATAINICIAL", D("01/02/2024")},
                            {"CODIGOSIND", 5}});
    Linha("FUNCSINDICATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 13}, {"DATAINICIAL", D("01/02/2024")},
                            {"CODIGOSIND", 5}});
    Linha("SINDCONVENCAO", {{"CODIGOSIND", 5}, {"DATAINICIAL", D("01/01/2025")}, {"CONTRPERAQUIS", 2},
                            {"DIASAVOFERIAS", 20}});
    Linha("SITUACAO", {{"CODIGOSIT", 5}, {"TIPOSIT", "05"}, {"PERDEFERIAS", 3}});
    Linha("SITUACAO", {{"CODIGOSIT", 99}, {"TIPOSIT", "99"}, {"PERDEFERIAS", 4}});
    Linha("PERIODOAQUIS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 12}, {"DATAINICIAL", D("01/02/2024")},
                           {"DATAFINAL", D("31/01/2025")}, {"SITPERIODO", 2}});
    Afastamento(12, "01/03/2025", 5, "20/03/2025");  // 20 days added to the period
  }
  void Linha(const char* tabela, const std::map<std::string, TnValor>& valores) {
    fw::teste::InserirLinhaMinima(Conexao(), tabela, valores);
  }
  void Afastamento(int contrato, const char* inicio, int situacao, const char* fim) {
    Linha("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAAFAST", D(inicio)},
                          {"SEQ", 1}, {"CODIGOSIT", situacao}, {"DATATERMINO", D(fim)},
                          {"ENVIARDATATERMINOESOCIAL", "1"}, {"PERDEFERIAS", "1"}});
  }
};

TEST_P(RegrasFeriasBanco, RegraDosAvosPeloSindicatoEPeloTipo) {
  struct Caso {
    int contrato;
    const char* data;
    int contrPerAquis, diasAvo;
    bool porDia;
  };
  const Caso casos[] = {
      {10, "01/06/2025", 1, 15, false},  // no union: by the period's months, 15 days
      {11, "01/06/2024", 1, 15, false},  // the union's agreement starts in 2025
      {11, "01/06/2025", 2, 20, false},
      {13, "01/06/2025", 2, 20, true},   // the type counts by day
  };
  for (const Caso& c : casos) {
    const TnRegraAvos r = PegarRegraAvos(1, c.contrato, D(c.data));
    EXPECT_EQ(r.contrPerAquis, c.contrPerAquis) << c.contrato << " " << c.data;
    EXPECT_EQ(r.diasAvoFerias, c.diasAvo) << c.contrato << " " << c.data;
    EXPECT_EQ(r.proporcionalDia, c.porDia) << c.contrato << " " << c.data;
  }
}

// Art. 130 with 140: 30/12 a twelfth; the absences of the period lower the
// right by the table; the balance takes the days paid and sold off.
TEST_P(RegrasFeriasBanco, DiasDoPeriodoAberto) {
  Afastamento(10, "10/06/2024", 99, "15/06/2024");  // 6 absences in the first period
  struct Caso {
    int contrato;
    const char *inicio, *fim, *pagos, *abono;
    int avos;
    const char *direito, *saldo;
    int faltas;
  };
  const Caso casos[] = {
      {10, "01/02/2024", "31/01/2025", "0", "0", 12, "24.00", "24.00", 6},
      {10, "01/02/2025", "31/01/2026", "10", "5", 12, "30.00", "15.00", 0},
      {10, "01/02/2025", "31/08/2025", "0", "0", 7, "17.50", "17.50", 0},  // 7 x 30 x 2,5 / 30
      // Calendar months of 20 days: February to August whole, 01-19/09 not a twelfth.
      {11, "01/02/2025", "19/09/2025", "0", "0", 7, "17.50", "17.50", 0},
      {11, "01/02/2025", "20/09/2025", "0", "0", 8, "20.00", "20.00", 0},
      // By day: 212 days of 01/02 to 31/08/2025 are 6,97 twelfths.
      {13, "01/02/2025", "31/08/2025", "0", "0", 212, "17.42", "17.42", 0},
      {10, "01/02/2025", "31/01/2025", "4", "0", 0, "0.00", "-4.00", 0},  // nothing counted
  };
  for (const Caso& c : casos) {
    const TnDiasPeriodoAquis r =
        CalcularDiasPeriodoAquisAberto(1, c.contrato, D(c.inicio), D(c.fim), Dec(c.pagos), Dec(c.abono), false);
    const std::string caso = std::to_string(c.contrato) + " " + c.inicio + "-" + c.fim;
    EXPECT_EQ(r.avos, c.avos) << caso;
    EXPECT_EQ(r.diasDireito, Dec(c.direito)) << caso;
    EXPECT_EQ(r.diasSaldo, Dec(c.saldo)) << caso;
    EXPECT_EQ(r.afastamento.faltas, c.faltas) << caso;
  }
}

// Counted up to today when asked: a period that ends in the future has
// earned only the twelfths up to now.
TEST_P(RegrasFeriasBanco, PeriodoAbertoContaAteHoje) {
  const TnData hoje = TnData::Hoje();
  const TnData inicio = hoje.SomarMeses(-3).SomarDias(1);
  const TnDiasPeriodoAquis r = CalcularDiasPeriodoAquisAberto(1, 10, inicio, inicio.SomarMeses(12).SomarDias(-1),
                                                              TnDecimal(), TnDecimal(), true);
  EXPECT_EQ(r.avos, 3);
  EXPECT_EQ(r.diasDireito, Dec("7.50"));
}

// The next period of a contract: from the day after its latest period or its
// admission, lengthened by the leaves that add to it.
TEST_P(RegrasFeriasBanco, ProximoPeriodoDoContrato) {
  struct Caso {
    int contrato;
    const char* inicio;  // "" : proposed
    const char *esperadoInicio, *fim, *limite;
  };
  const Caso casos[] = {
      {10, "", "01/02/2024", "31/01/2025", "02/01/2026"},
      {12, "", "01/02/2025", "20/02/2026", "22/01/2027"},  // 31/01/2026 + 20 days of leave
      {12, "01/03/2026", "01/03/2026", "28/02/2027", "31/01/2028"},
  };
  for (const Caso& c : casos) {
    TnRuvUtilFeriasDataLimite calc;
    calc.CodigoEmpresa = 1;
    calc.CodigoFuncContr = c.contrato;
    calc.ProximoPeriodo = true;
    if (*c.inicio) calc.DataInicio = D(c.inicio);
    calc.CalcularDatasPeriodoAquisitivo();
    EXPECT_EQ(calc.DataInicialPeriodo().ParaTextoBR(), c.esperadoInicio) << c.contrato;
    EXPECT_EQ(calc.DataFinalPeriodo().ParaTextoBR(), c.fim) << c.contrato;
    EXPECT_EQ(calc.DataLimite().ParaTextoBR(), c.limite) << c.contrato;
  }
}

// The answer means the same to every caller: stop for "Não" to "Continuar ?",
// import for "Sim" to the import question.
TEST_P(RegrasFeriasBanco, QuestoesDoReciboEDaProgramacao) {
  struct Caso {
    TnQuestaoFerias tipo;
    const char* resposta;
    bool verdadeiro;
    const char* inicio;
  };
  const Caso casos[] = {
      {TnQuestaoFerias::DiasAcimaDoDireito, "Não", true, "Recibo Férias: Dias de Férias maior que Dias de Direito!"},
      {TnQuestaoFerias::DiasAcimaDoDireito, "Sim", false, "Recibo Férias: Dias de Férias maior"},
      {TnQuestaoFerias::PeriodoNaoVencido, "Não", true, "Recibo Férias: Férias não Vencidas!\r\nContinuar ?"},
      {TnQuestaoFerias::InicioNaSexta, "Sim", false, "Recibo Férias: Data do Início das Férias é Sexta-Feira !"},
      {TnQuestaoFerias::MenosDeDezDias, "Não", true, "Recibo Férias: Atenção, Dias de Férias menor que 10 !"},
      {TnQuestaoFerias::ImportarProgramacao, "Sim", true, "Recibo Férias: Existe Programação de Férias pendente"},
      {TnQuestaoFerias::ImportarProgramacao, "Não", false, "Recibo Férias: Existe Programação"},
  };
  for (const Caso& c : casos) {
    TnEscopoRoteiro roteiro(Contexto(), {c.resposta});
    EXPECT_EQ(QuestionarUsuarioReciboProgramacaoFerias(c.tipo), c.verdadeiro) << c.inicio << " " << c.resposta;
    ASSERT_EQ(roteiro->Perguntas().size(), 1u);
    EXPECT_EQ(roteiro->Perguntas()[0].texto.rfind(c.inicio, 0), 0u) << roteiro->Perguntas()[0].texto;
  }
}

// Before the period ends, or more days than the twelfths give, only with the right.
TEST_P(RegrasFeriasBanco, FeriasAntesDoPeriodoVencidoPedemODireito) {
  struct Caso {
    const char *fim, *inicio, *dias, *direito;
    bool precisa;
  };
  const Caso casos[] = {
      {"31/01/2025", "01/02/2025", "30", "30", false},
      {"31/01/2025", "31/01/2025", "30", "30", true},   // the period's last day is still in it
      {"31/01/2025", "10/03/2025", "20", "17.50", true},  // more days than earned
      {"31/01/2025", "10/03/2025", "17.5", "17.50", false},
  };
  std::string direito;
  VerificadorDireitos(Contexto()).pegarDireito = [&](std::string_view nome) {
    return nome == kDireitoFeriasPeriodoNaoVencido ? direito : std::string();
  };
  for (const Caso& c : casos) {
    const TnRuvUtilFeriasPeriodoAquisitivo ferias{D(c.fim), D(c.inicio), Dec(c.dias), Dec(c.direito)};
    EXPECT_EQ(ferias.AntesDoPeriodoVencido(), c.precisa) << c.inicio << " " << c.dias;
    direito = "";
    if (c.precisa)
      EXPECT_THROW(ferias.ObterDireitoInserirFeriasAntesPeriodoVencido(), EnRegraFolha) << c.inicio;
    else
      EXPECT_NO_THROW(ferias.ObterDireitoInserirFeriasAntesPeriodoVencido()) << c.inicio;
    direito = kDireitoConcedido;
    EXPECT_NO_THROW(ferias.ObterDireitoInserirFeriasAntesPeriodoVencido()) << c.inicio;
  }
  VerificadorDireitos(Contexto()).pegarDireito = {};
}

// The first sold day when the abono comes at the end: start + days enjoyed,
// one day on for each date to disregard among them.
TEST_P(RegrasFeriasBanco, DatasADesconsiderarEPrimeiroDiaDoAbono) {
  TnRuvDatasFeriasUtil& util = ControleDatasFeriasUtil();
  EXPECT_EQ(&util, &ControleDatasFeriasUtil());  // one per context
  struct Caso {
    const char* inicio;
    int dias;
    std::vector<TnData> datas;
    const char* abono;
  };
  const Caso casos[] = {
      {"04/08/2025", 20, {}, "24/08/2025"},
      {"04/08/2025", 20, {D("15/08/2025")}, "25/08/2025"},
      {"04/08/2025", 20, {D("15/08/2025"), D("30/08/2025")}, "25/08/2025"},  // the second is after them
      {"01/07/2025", 30, {D("01/07/2025"), D("09/07/2025")}, "02/08/2025"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(util.PegarDataFinalAbono(D(c.inicio), c.dias, c.datas).ParaTextoBR(), c.abono) << c.inicio;
  EXPECT_EQ(util.PegarDiasDesconsiderar({D("15/08/2025"), D("15/08/2025"), D("30/08/2025")}, D("20/08/2025")), 1);
  EXPECT_TRUE(PegarDatasDesconsiderarSindicato(kAbonoNoFim, 1, D("04/08/2025"), 20, 10).empty());
}

TEST_P(RegrasFeriasBanco, DatasGuardadasDoReciboEDaProgramacao) {
  CriarTabelas({"RECIBOFERIASDIASDESCON", "PROGFERIASDIASDESCON"});
  for (const char* dia : {"20/11/2025", "15/11/2025"})
    Linha("RECIBOFERIASDIASDESCON", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIAL", D("01/02/2024")},
                                     {"DATAINICIALFERIAS", D("10/11/2025")}, {"SEQRECIBOFERIAS", 1},
                                     {"DATA", D(dia)}});
  Linha("RECIBOFERIASDIASDESCON", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIAL", D("01/02/2024")},
                                   {"DATAINICIALFERIAS", D("10/11/2025")}, {"SEQRECIBOFERIAS", 2},
                                   {"DATA", D("25/12/2025")}});  // another instalment
  Linha("PROGFERIASDIASDESCON", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIAL", D("01/02/2024")},
                                 {"INICPROGFERIAS", D("10/11/2025")}, {"DATA", D("20/11/2025")},
                                 {"SEQRECIBOFERIAS", 1}});
  const TnRuvDatasFeriasUtil& util = ControleDatasFeriasUtil();
  const auto recibo = util.PegarDatasDesconsiderarRecibo(1, 10, D("01/02/2024"), D("10/11/2025"), 1);
  ASSERT_EQ(recibo.size(), 2u);
  EXPECT_EQ(recibo[0].ParaTextoBR(), "15/11/2025");
  EXPECT_EQ(recibo[1].ParaTextoBR(), "20/11/2025");
  const auto programacao = util.PegarDatasDesconsiderarProgramacao(1, 10, D("01/02/2024"), D("10/11/2025"));
  ASSERT_EQ(programacao.size(), 1u);
  EXPECT_EQ(programacao[0].ParaTextoBR(), "20/11/2025");
}

TEST_P(RegrasFeriasBanco, SalarioContratualEmVigorNaData) {
  CriarTabelas({"FUNCSALARIO"});
  Linha("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIAL", D("01/02/2024")},
                        {"SEQ", 1}, {"VALORSAL", Dec("2000.00")}});
  Linha("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIAL", D("01/03/2025")},
                        {"SEQ", 1}, {"VALORSAL", Dec("2100.00")}});
  Linha("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 10}, {"DATAINICIAL", D("01/03/2025")},
                        {"SEQ", 2}, {"VALORSAL", Dec("2200.00")}});  // a second change that day
  EXPECT_EQ(PegarSalarioContratualFuncionario(1, 10, D("28/02/2025")), Dec("2000.00"));
  EXPECT_EQ(PegarSalarioContratualFuncionario(1, 10, D("01/03/2025")), Dec("2200.00"));
  EXPECT_EQ(PegarSalarioContratualFuncionario(1, 10, D("31/01/2024")), Dec("0.00"));
}

TEST_P(RegrasFeriasBanco, AvisoDeDebitosBaixadosSoQuandoHa) {
  TnEscopoRoteiro roteiro(Contexto());
  NotificarDebitoBaixado({.removidos = 2, .baixados = 0});
  EXPECT_TRUE(roteiro->Mensagens().empty());
  NotificarDebitoBaixado({.removidos = 0, .baixados = 1});
  ASSERT_EQ(roteiro->Mensagens().size(), 1u);
  EXPECT_NE(roteiro->Mensagens()[0].texto.find("não será recalculada"), std::string::npos);
}

// A receipt that pays the one third apart carries its movements; paying it
// with the receipt, or without days, removes them.
TEST_P(RegrasFeriasBanco, MovimentosDoUmTercoEmSeparado) {
  CriarTabelas({"EVENTO", "FERIASMOVIM"});
  Linha("EVENTO", {{"CODIGOEVENTO", 150}, {"CODIGOESTRUT", std::string(kEstruturaUmTercoFerias)}});
  Linha("EVENTO", {{"CODIGOEVENTO", 151}, {"CODIGOESTRUT", std::string(kEstruturaUmTercoAbono)}});
  TnRuvUtilFeriasUmTerco r{.empresa = 1, .contrato = 10, .seqRecibo = 1, .pagaUmTerco = "0",
                           .diasFerias = Dec("20"), .diasAbono = Dec("10"),
                           .inicioPeriodo = D("01/02/2024"), .inicioFerias = D("04/08/2025")};
  auto movimentos = [&] {
    return Linhas("SELECT CODIGOEVENTO, REFEREVENTO FROM FERIASMOVIM ORDER BY CODIGOEVENTO");
  };
  EXPECT_TRUE(r.PagaFerias());
  EXPECT_TRUE(r.PagaAbono());
  r.GravarMovimentos();
  EXPECT_EQ(movimentos(), "150,20.00;151,10.00;");
  r.diasFerias = Dec("30");
  r.diasAbono = Dec("0");
  r.GravarMovimentos();  // merged on its key; the sold days' one goes
  EXPECT_EQ(movimentos(), "150,30.00;");
  r.pagaUmTerco = "1";
  EXPECT_FALSE(r.PagaFerias());
  r.GravarMovimentos();
  EXPECT_EQ(movimentos(), "");
  r.pagaUmTerco = "0";
  r.GravarMovimentos();
  r.ExcluirMovimentos();
  EXPECT_EQ(movimentos(), "");
}

// Both emergency measures' windows, each day of their edges.
TEST(RegrasFerias, JanelasDoUmTercoEmSeparado) {
  struct Caso {
    const char* inicio;
    bool dentro;
  };
  for (const Caso& c : {Caso{"21/03/2020", false}, Caso{"22/03/2020", true}, Caso{"19/07/2020", true},
                        Caso{"20/07/2020", false}, Caso{"26/04/2021", false}, Caso{"27/04/2021", true},
                        Caso{"24/08/2021", true}, Caso{"25/08/2021", false}, Caso{"01/07/2025", false}})
    EXPECT_EQ(InicioFeriasEmJanelaUmTercoEmSeparado(D(c.inicio)), c.dentro) << c.inicio;
  ASSERT_EQ(JanelasUmTercoEmSeparado().size(), 2u);
  EXPECT_STREQ(JanelasUmTercoEmSeparado()[0].norma, "MP 927/2020");
  EXPECT_STREQ(JanelasUmTercoEmSeparado()[1].norma, "MP 1.046/2021");
}

// A count by months is the twelfths themselves; a count by day is its days
// over a twelfth's days (365 / 12), so a whole year is 12 twelfths.
TEST(RegrasFerias, AvosDaContagemPorMesesOuPorDias) {
  EXPECT_EQ(AvosFeriasDaContagem(12, false), TnDecimal(12));
  EXPECT_EQ(AvosFeriasDaContagem(365, true).Arredondar(2), TnDecimal::DeTexto("12.00"));
}

TAVIREL_NOS_DOIS_MOTORES(RegrasFeriasBanco);

}  // namespace
}  // namespace nRegrasFerias_U_test
}  // namespace payroll
