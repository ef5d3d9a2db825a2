#include "nRuvDMEventoVariavel_U.h"

#include <gtest/gtest.h>

#include <functional>

#include "nReferenciaHorasTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasEventoVariavel_U.h"

namespace corvane {
namespace nRuvDMEventoVariavel_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

// Demo period 1 is March 2025 (paid 04/04/2025), period 2 April 2025 (paid
// 07/05/2025); Ana is contract 1, Bruno 2.
class EventoVariavelTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    SelecionarDemo();
    Esvaziar({"EVENTOVARIAVEL"});
    // The demo's 13th-salary periods of 2026 are calculated too: entering in
    // March would ask about them (PeriodoPosteriorJaCalculadoPergunta).
    ExecutarSQLDireto("DELETE FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO <> 1");
    // 4999: the last user item, entered by value.
    Semear("EVENTO", {{"CODIGOEVENTO", 4999}, {"DESCREVENTO", "Último"}, {"CODIGOPROCED", 3},
                      {"REFEREVENTO", 2}, {"CODIGOESTRUT", "01.03"}});
  }
  TnDMClientDataSet& Modulo() { return Abrir("TnRuvDMEventoVariavel"); }
  void Fechar() { InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMEventoVariavel"); }
  static std::string Texto(TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? "(vazio)" : f.ComoString();
  }
  void Item(const char* estrutura, int proced = 3) {
    ExecutarSQLDireto("UPDATE EVENTO SET CODIGOESTRUT = :S, CODIGOPROCED = :P WHERE CODIGOEVENTO = 4999",
                      {{"S", estrutura}, {"P", proced}});
  }
  void OutraEmpresa(int codigo, int tipo) {
    Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", codigo}, {"NOMEOUTEMP", "Tomador"}, {"TIPOOUTEMP", tipo}});
    Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", codigo}, {"TIPOOUTEMP", tipo}});
  }
  void Guardado(int periodo, int seq, int contrato, int evento, TnDecimal referencia, TnDecimal valor,
                const std::map<std::string, TnValor>& mais = {}) {
    std::map<std::string, TnValor> linha{{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"SEQ", seq},
                                         {"CODIGOFUNCCONTR", contrato}, {"CODIGOEVENTO", evento},
                                         {"REFEREVENTO", referencia}, {"VALOREVENTO", valor}, {"ORIGEMDADO", 2}};
    for (const auto& [c, v] : mais) linha[c] = v;
    Semear("EVENTOVARIAVEL", linha);
  }
  // Ana's entry of item 4999, value as given.
  std::string Incluir(const TnParesCampo& mais, const char* valor = "10") {
    auto& dm = Modulo();
    TnParesCampo campos{{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "4999"}};
    campos.insert(campos.end(), mais.begin(), mais.end());
    campos.push_back({"VALOREVENTO", valor});
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  std::int64_t Quantos() { return PegarQtdRegistro("EVENTOVARIAVEL", "*"); }
};

// From 5000 up the items are the system's: cleared and refused as typed,
// except while importing (5020 is the delivered net pay).
TEST_P(EventoVariavelTeste, EventoInternoSoNaImportacao) {
  const std::string interno = "CODIGOEVENTO: " + MensagemEventoInterno();
  ASSERT_EQ(interno, "CODIGOEVENTO: Os Eventos acima de 5000 não podem ser incluídos! São internos do Sistema.");
  struct Caso {
    const char* codigo;
    bool importacao;
    std::string erro;
    const char* fica;
  };
  for (const Caso& c : {Caso{"5000", false, interno, "(vazio)"}, Caso{"5020", false, interno, "(vazio)"},
                        Caso{"4999", false, "", "4999"}, Caso{"5020", true, "", "5020"}}) {
    auto& dm = Modulo();
    dm.SetImportacao(c.importacao);
    dm.nClientDataSet().Append();
    EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOEVENTO", c.codigo); }), c.erro) << c.codigo << c.importacao;
    EXPECT_EQ(Texto(dm, "CODIGOEVENTO"), c.fica) << c.codigo << c.importacao;
    dm.Cancelar();
    Fechar();
  }
}

TEST_P(EventoVariavelTeste, GravaLancamentoDigitadoNoPeriodoSelecionado) {
  EXPECT_EQ(Incluir({}, "150,00"), "");
  ASSERT_EQ(Quantos(), 1);
  EXPECT_EQ(PegarValorCampo("EVENTOVARIAVEL", "CODIGOPERCALCULO").ComoInteger(), 1);
  EXPECT_EQ(PegarValorCampo("EVENTOVARIAVEL", "ORIGEMDADO").ComoInteger(), 2);
  EXPECT_EQ(PegarValorCampo("EVENTOVARIAVEL", "BUSCARULTVALORCALC").ComoString(), "0");
  EXPECT_EQ(PegarValorCampo("EVENTOVARIAVEL", "VALOREVENTO").ComoDecimal(), TnDecimal(150));
  EXPECT_TRUE(PegarValorCampo("EVENTOVARIAVEL", "REFEREVENTO").ComoDecimal().EhZero());
}

// The checks of the save, each with the case that passes beside it.
TEST_P(EventoVariavelTeste, PassosDoSalvar) {
  OutraEmpresa(5, 2);
  OutraEmpresa(6, 1);  // works
  Semear("CENTROCUSTO", {{"CODIGOEMPRESA", 1}, {"CODIGOCENTROCUSTO", std::int64_t{70}}, {"TIPOCENTROCUSTO", 1}});
  Semear("CENTROCUSTO", {{"CODIGOEMPRESA", 1}, {"CODIGOCENTROCUSTO", std::int64_t{71}}, {"TIPOCENTROCUSTO", 2}});
  const std::string credito = std::string("CODIGOEVENTO: ") + kMsgEmprestimoCredito;
  const std::string obra = std::string("CODIGOOUTEMP: ") + kMsgOutraEmpresaObraSemLocacao;
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    TnParesCampo campos;
    const char* valor;
    std::string erro;
  };
  const auto nada = [] {};
  const auto chaves = [&](const char* rateio, const char* gerencial) {
    return [&, rateio, gerencial] {
      Contexto().SetarValorExternalVar("gUtilRateio", rateio);
      Contexto().SetarValorExternalVar("gRateioGerencial", gerencial);
    };
  };
  const auto credor = [&] {
    Semear("TIPOVALE", {{"CODIGOTIPOVALE", 40}, {"DESCRTIPOVALE", "Consignado"}, {"TPDESC", 1}, {"CODIGOEVENTO", 4999},
                        {"DESCONTARESCISAO", 1}, {"POSSUIIRRF", "0"}});
    Semear("VALE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAVALE", fw::teste::Data("10/01/2025")}, {"SEQ", 1},
                    {"CODIGOTIPOVALE", 40}, {"COMPETINICIAL", fw::teste::Data("01/02/2025")}});
    Semear("VALEPARCELA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAVALE", fw::teste::Data("10/01/2025")},
                           {"SEQ", 1}, {"COMPET", fw::teste::Data("01/03/2025")}, {"TIPODESCONTO", 1},
                           {"VALORPARCELA", TnDecimal(100)}});
  };
  const auto locado = [&] {
    Semear("FUNCOUTRAEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", fw::teste::Data("20/03/2025")},
                            {"DATAFINAL", fw::teste::Data("30/06/2025")}, {"CODIGOOUTEMP", 6}});
  };
  const std::vector<Caso> casos = {
      {"rateado sem valor", nada, {{"CODIGOOUTEMP", "5"}}, "0",
       std::string("VALOREVENTO: ") + kMsgRateadoValorZero},
      {"sem rateio, valor 0", nada, {}, "0", ""},
      {"procedimento 69 sem plano", [&] { Item("01.03", 69); }, {}, "10",
       std::string("CODIGOFUNCCONTR: ") + kMsgSemPrevidenciaPrivada},
      {"previdência privada", [&] { Item("97.10.10"); }, {}, "10",
       std::string("CODIGOEVENTO: ") + kMsgPrevidenciaNaRotinaPropria},
      {"consignado sem crédito", [&] { Item("97.05.04"); }, {}, "10", credito},
      {"consignado com crédito", [&] { Item("97.05.04"); credor(); }, {}, "10", ""},
      {"centro sintético, gerencial", chaves("0", "1"), {{"CODIGOCENTROCUSTO", "70"}}, "10",
       std::string("CODIGOCENTROCUSTO: ") + kMsgCentroCustoAnalitico},
      {"centro sintético, sem gerencial", chaves("0", "0"), {{"CODIGOCENTROCUSTO", "70"}}, "10", ""},
      {"centro sem outra empresa", chaves("1", "1"), {{"CODIGOCENTROCUSTO", "71"}}, "10",
       std::string("CODIGOOUTEMP: ") + kMsgCentroCustoEOutraEmpresa},
      {"obra sem locação", nada, {{"CODIGOOUTEMP", "6"}}, "10", obra},
      {"obra locada na competência", locado, {{"CODIGOOUTEMP", "6"}}, "10", ""},
      {"outra empresa de outro tipo", nada, {{"CODIGOOUTEMP", "5"}}, "10", ""},
  };
  for (const Caso& c : casos) {
    Esvaziar({"EVENTOVARIAVEL", "VALEPARCELA", "VALE", "TIPOVALE", "FUNCOUTRAEMP", "FUNCPREVPRIVADA"});
    Item("01.03");
    chaves("0", "0")();
    c.preparar();
    EXPECT_EQ(Incluir(c.campos, c.valor), c.erro) << c.nome;
    Fechar();
  }
}

// Ana's 600 + 2400 overtime minutes stand in March, whose limit for her
// full month is 3120 minutes (52 hours).
TEST_P(EventoVariavelTeste, HoraExtraContaSoOQueOLancamentoMuda) {
  Guardado(1, 1, 1, 10, TnDecimal(600), TnDecimal());
  Guardado(1, 2, 1, 10, TnDecimal(2400), TnDecimal());
  auto& dm = Modulo();
  // 10 to 12 hours (typed as the clerk counts them, kept in minutes): 120
  // minutes more, 3120 in all, within the limit.
  Responder({});
  ASSERT_TRUE(dm.nClientDataSet().Locate("SEQ", {TnValor(1)}));
  EXPECT_EQ(Erro(dm, [&] {
              DigitarCampo(dm, "REFEREVENTO", "12:00");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(PegarValorCampo("EVENTOVARIAVEL", "REFEREVENTO", "SEQ = 1").ComoDecimal(), TnDecimal(720));
  // A new one of 12 hours (the same item: included anyway): 720 more, past
  // it; declined, nothing is saved.
  ExecutarSQLDireto("UPDATE EVENTOVARIAVEL SET REFEREVENTO = 600 WHERE SEQ = 1");
  auto& roteiro = Responder({"Sim", "Não"});
  auto& outro = Modulo();
  EXPECT_EQ(Erro(outro, [&] { Digitar(outro, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "10"}, {"REFEREVENTO", "12"}}); }),
            kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 2u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaLancamentoIgual);
  EXPECT_NE(roteiro.Perguntas()[1].texto.find("52:00"), std::string::npos) << roteiro.Perguntas()[1].texto;
  EXPECT_EQ(Quantos(), 2);
}

// An hours item's reference, kept in minutes, reads as time in the form, the
// grid and the command line, and is typed as hh:mm or hours with decimals;
// a text that is no time is refused on the field, the minutes kept.
TEST_P(EventoVariavelTeste, ReferenciaDoEventoDeHorasEmHoras) {
  Guardado(1, 1, 1, 10, TnDecimal(630), TnDecimal());
  auto& dm = Modulo();
  ASSERT_TRUE(dm.nClientDataSet().Locate("SEQ", {TnValor(1)}));
  Responder({});
  teste::ConferirReferenciaEmHoras(dm, 0);
  dm.Cancelar();
}

// Same period, contract, item and, where the new one names them, cost
// centre, other company and class type; asked on every face.
TEST_P(EventoVariavelTeste, LancamentoIgualPergunta) {
  Guardado(1, 1, 1, 4999, TnDecimal(), TnDecimal(10), {{"CODIGOCENTROCUSTO", std::int64_t{7}}});
  Guardado(2, 1, 2, 4999, TnDecimal(), TnDecimal(10));
  struct Caso {
    TnParesCampo campos;
    std::vector<std::string> respostas;
    std::string erro;
    std::int64_t linhas;
  };
  const Caso casos[] = {
      {{{"CODIGOFUNCCONTR", "1"}}, {"Não"}, kMsgInclusaoCancelada, 2},
      {{{"CODIGOFUNCCONTR", "1"}, {"CODIGOCENTROCUSTO", "7"}}, {"Sim"}, "", 3},
      {{{"CODIGOFUNCCONTR", "1"}, {"CODIGOCENTROCUSTO", "8"}}, {}, "", 4},  // another cost centre
      {{{"CODIGOFUNCCONTR", "2"}}, {}, "", 5},                              // Bruno's is in April
  };
  for (const Caso& c : casos) {
    auto& roteiro = Responder(c.respostas);
    auto& dm = Modulo();
    TnParesCampo campos = c.campos;
    campos.insert(campos.end(), {{"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "5"}});
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, campos);
                dm.Gravar();
              }),
              c.erro);
    EXPECT_EQ(roteiro.Perguntas().size(), c.respostas.size());
    if (!c.respostas.empty()) {
      EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaLancamentoIgual);
    }
    EXPECT_EQ(Quantos(), c.linhas);
    Fechar();
  }
}

TEST_P(EventoVariavelTeste, BuscarUltimoValorSoNosComplementares) {
  for (const auto& [tipo, visivel] : {std::pair{1, false}, std::pair{7, true}, std::pair{9, true}}) {
    ExecutarSQLDireto("UPDATE PERIODOCALCULO SET CODIGOTIPOCALC = :T WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1",
                      {{"T", tipo}});
    auto& dm = Modulo();
    EXPECT_EQ(dm.EstadoCampo("BUSCARULTVALORCALC").visible, visivel) << tipo;
    Fechar();
  }
}

// Profit sharing paid in 2025: periods of type 12 paid in February, May and
// July besides the demo's March (paid 04/04) and April (paid 07/05).
TEST_P(EventoVariavelTeste, LimiteLegalDaParticipacaoNosLucros) {
  Semear("EVENTO", {{"CODIGOEVENTO", 4996}, {"DESCREVENTO", "PLR"}, {"CODIGOPROCED", 3}, {"REFEREVENTO", 2},
                    {"CODIGOESTRUT", "01.01.12.03"}});
  for (const auto& [codigo, pagamento] : {std::pair{20, "10/02/2025"}, std::pair{21, "20/07/2025"},
                                          std::pair{22, "15/01/2026"}})
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", codigo}, {"CODIGOTIPOCALC", 12},
                              {"COMPET", fw::teste::Data(pagamento).InicioDoMes()},
                              {"DATAINICIALFOLHA", fw::teste::Data(pagamento).InicioDoMes()},
                              {"DATAFINALFOLHA", fw::teste::Data(pagamento).FimDoMes()},
                              {"DATAPGTO", fw::teste::Data(pagamento)}, {"DATAPGTODIRET", fw::teste::Data(pagamento)}});
  const std::string doisNoAno =
      "CODIGOEVENTO: A participação nos lucros ou resultados só pode ser paga duas vezes no mesmo ano civil (Lei "
      "10.101/2000, art. 3º, § 2º). O funcionário já a recebe em 2025 nos períodos 20, 21.";
  const std::string trimestre =
      "CODIGOEVENTO: A participação nos lucros ou resultados não pode ser paga em periodicidade inferior a um "
      "trimestre civil (Lei 10.101/2000, art. 3º, § 2º). O funcionário já a recebe no período 2, pago em 07/05/2025.";
  struct Caso {
    std::vector<int> pagos;  // periods where Ana has profit sharing
    const char* estrutura;
    std::string erro;
  };
  const Caso casos[] = {
      {{}, "01.01.12.03", ""},
      {{1}, "01.01.12.03", ""},          // the period itself: one payment
      {{21}, "01.01.12.03", ""},         // another quarter
      {{22, 3}, "01.01.12.03", ""},      // 2026
      {{2}, "01.01.12.03", trimestre},   // April 4 and May 7: the second quarter
      {{20, 21}, "01.01.12.03", doisNoAno},
      {{20, 21}, "01.01.12", doisNoAno},
      {{20, 21}, "01.01.13", ""},        // not profit sharing
  };
  for (const Caso& c : casos) {
    Esvaziar({"EVENTOVARIAVEL"});
    int seq = 0;
    for (int p : c.pagos) Guardado(p, ++seq, 1, 4996, TnDecimal(), TnDecimal(500));
    EXPECT_EQ(Erro([&] { ValidarEventosVariaveisPLR(c.estrutura, 1, 1, 1); }), c.erro) << c.estrutura;
  }
  // Through the grid, on the item's field.
  Esvaziar({"EVENTOVARIAVEL"});
  Guardado(2, 1, 1, 4996, TnDecimal(), TnDecimal(500));
  auto& dm = Modulo();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "4996"}, {"VALOREVENTO", "9"}}); }),
            trimestre);
}

// The allocation must overlap March 2025; the credit needs an instalment of
// a payroll-loan type in March.
TEST_P(EventoVariavelTeste, LocacaoECreditoNaCompetenciaDoPeriodo) {
  Esvaziar({"FUNCOUTRAEMP"});
  struct Locacao {
    const char *de, *ate;
    int outra;
    bool existe;
  };
  for (const Locacao& l : {Locacao{"01/01/2025", "28/02/2025", 6, false}, Locacao{"31/03/2025", "30/04/2025", 6, true},
                           Locacao{"01/01/2025", "31/12/2025", 5, false}, Locacao{"01/04/2025", "30/04/2025", 6, false}}) {
    Esvaziar({"FUNCOUTRAEMP"});
    Semear("FUNCOUTRAEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", fw::teste::Data(l.de)},
                            {"DATAFINAL", fw::teste::Data(l.ate)}, {"CODIGOOUTEMP", l.outra}});
    EXPECT_EQ(ExisteHistoricoRateiroNoPeriodo(1, 1, 1, 6), l.existe) << l.de << " " << l.outra;
  }
  EXPECT_FALSE(ExisteHistoricoRateiroNoPeriodo(1, 99, 1, 6));
  struct Credito {
    int tpDesc, eConsignado;
    const char* compet;
    bool existe;
  };
  for (const Credito& c : {Credito{1, 0, "01/03/2025", true}, Credito{0, 1, "01/03/2025", true},
                           Credito{0, 0, "01/03/2025", false}, Credito{1, 0, "01/04/2025", false}}) {
    Esvaziar({"VALEPARCELA", "VALE", "TIPOVALE"});
    Semear("TIPOVALE", {{"CODIGOTIPOVALE", 40}, {"DESCRTIPOVALE", "Vale"}, {"TPDESC", c.tpDesc}, {"CODIGOEVENTO", 4999},
                        {"DESCONTARESCISAO", 1}, {"POSSUIIRRF", "0"}});
    Semear("VALE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAVALE", fw::teste::Data("10/01/2025")}, {"SEQ", 1},
                    {"CODIGOTIPOVALE", 40}, {"COMPETINICIAL", fw::teste::Data("01/02/2025")},
                    {"EHECONSIGNADO", c.eConsignado}});
    Semear("VALEPARCELA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAVALE", fw::teste::Data("10/01/2025")},
                           {"SEQ", 1}, {"COMPET", fw::teste::Data(c.compet)}, {"TIPODESCONTO", 1},
                           {"VALORPARCELA", TnDecimal(100)}});
    EXPECT_EQ(ExisteCreditoTrabalhadorFuncContrato(1, 1, 1), c.existe) << c.tpDesc << c.eConsignado << c.compet;
    EXPECT_FALSE(ExisteCreditoTrabalhadorFuncContrato(1, 2, 1));
  }
}

// April (paid after March) calculated: typing in March asks once per screen.
TEST_P(EventoVariavelTeste, PeriodoPosteriorJaCalculadoPergunta) {
  EXPECT_TRUE(ConfirmarLctoEvVariavelPerCalcSuperior(1, 1));
  Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 2}, {"CODIGOFUNCCONTR", 1}});
  EXPECT_TRUE(ConfirmarLctoEvVariavelPerCalcSuperior(1, 2));
  const std::string pergunta =
      "O período de cálculo 2, com data de pagamento 07/05/2025 posterior à deste período, já foi calculado. Os "
      "lançamentos deste período não entram naquele cálculo. Confirmar o lançamento?";
  struct Caso {
    bool web;
    const char* resposta;
    std::string erro;
    std::int64_t linhas;
  };
  for (const Caso& c : {Caso{false, "Não", kCancelado, 0}, Caso{true, "Não", kMsgCanceladoPeloUsuario, 0},
                        Caso{false, "Sim", "", 2}}) {
    ModosHost(Contexto()).httpExe = c.web;
    auto& roteiro = Responder({c.resposta});
    auto& dm = Modulo();
    // Without the module's cancel: a declined question takes the posted row back itself.
    EXPECT_EQ(Erro([&] {
                Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "5"}});
                dm.Gravar();
                // Yes is kept for the screen.
                Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOEVENTO", "4999"}, {"VALOREVENTO", "5"}});
                dm.Gravar();
              }),
              c.erro)
        << c.resposta << c.web;
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, pergunta);
    EXPECT_EQ(Quantos(), c.linhas);
    EXPECT_EQ(dm.nClientDataSet().ChangeCount(), 0);
    Fechar();
  }
  ModosHost(Contexto()).httpExe = false;
  // Before a delete too: declined, the row stays.
  auto& roteiro = Responder({"Não"});
  auto& dm = Modulo();
  ASSERT_FALSE(dm.nClientDataSet().IsEmpty());
  EXPECT_EQ(Erro([&] { ExcluirRegistroAtual(dm); }), kCancelado);
  EXPECT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(Quantos(), 2);
}

TEST_P(EventoVariavelTeste, ConsultaComNomeEDadosDoEvento) {
  Guardado(1, 1, 1, 4999, TnDecimal(), TnDecimal(10));
  Guardado(2, 1, 2, 4999, TnDecimal(), TnDecimal(10));
  auto& consulta = Abrir("TnRuvDCEventoVariavel");
  ASSERT_EQ(consulta.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(Texto(consulta, "NOMEFUNC"), "Ana Souza");
  EXPECT_EQ(Texto(consulta, "DESCREVENTO"), "Último");
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("INSCRFEDERAL").DisplayLabel, "CNPJ/CNO");
}

TAVIREL_NOS_DOIS_MOTORES(EventoVariavelTeste);

}  // namespace
}  // namespace nRuvDMEventoVariavel_U_test
}  // namespace corvane
