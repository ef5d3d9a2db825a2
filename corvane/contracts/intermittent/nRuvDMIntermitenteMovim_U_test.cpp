#include "nRuvDMIntermitenteMovim_U.h"

#include <gtest/gtest.h>

#include <string>

#include "corvane/contracts/partialtermination/nRuvDMResilicaoMovim_U.h"
#include "nJanelaMovimentoIntermitente_U.h"
#include "nRuvDMReciboIntermitente_U.h"
#include "nruvOCalculoIntermitente_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRuvOMascEvento_U.h"

namespace corvane {
namespace nRuvDMIntermitenteMovim_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

// Íris's receipt of 03/2025 at the demo school (company 20, contract 2002,
// convocation 1), and pay items of the procedures and reference kinds the
// entry fields follow.
class IntermitenteMovimTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Selecionar(20, 201, "01/01/2025", "31/12/2025");
    Esvaziar({"INTERMITENTEMOVIM"});
    struct Evento {
      int codigo, proced, tipo;
      const char* estrutura;
    };
    for (const Evento& e : {Evento{4941, 20, 2, "01.01.01.01"}, Evento{4942, 36, 4, "01.01.01.02"},
                            Evento{4943, 5, 2, "01.01.01.03"}, Evento{4944, 5, 1, "01.01.01.04"},
                            Evento{4945, 3, 2, "01.01.01.05"}})
      Semear("EVENTO", {{"CODIGOEVENTO", e.codigo}, {"DESCREVENTO", "Evento " + std::to_string(e.codigo)},
                        {"CODIGOPROCED", e.proced}, {"REFEREVENTO", e.tipo}, {"CODIGOESTRUT", e.estrutura},
                        {"TIPOEVENTO", 1}, {"GRAVAREVENTO", std::string("1")}});
  }
  void Chave(std::string_view nome, std::string_view valor) { Contexto().SetarValorExternalVar(nome, valor); }
  TnRuvDMIntermitenteMovim& Movimento() { return Abrir<TnRuvDMIntermitenteMovim>("TnRuvDMIntermitenteMovim"); }
  static TnParesCampo Linha(const char* evento, const char* tipoAula = "", const char* competencia = "01/03/2025") {
    TnParesCampo c{{"CODIGOEMPRESA", "20"}, {"CODIGOFUNCCONTR", "2002"}, {"CODIGOCONVOCACAO", "1"},
                   {"COMPET", competencia}, {"CODIGOEVENTO", evento}, {"VALOREVENTO", "10,00"}};
    if (*tipoAula) c.push_back({"CODIGOPROFTIPOAULA", tipoAula});
    return c;
  }
  // A teacher contract of Íris for class type 1 from the date (to the end).
  void ContratoProfessor(const char* inicio, const char* fim = nullptr) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2002}, {"CODIGOPROFTIPOAULA", 1},
                                     {"DATAINICIAL", Data(inicio)}, {"STATUS", 1}};
    if (fim) c["DATAFINAL"] = Data(fim);
    Semear("FUNCCONTRATOPROF", c);
  }
};

// Procedure 20 opens both fields; kind 4 with procedure 36 the reference;
// kind 2 with procedure 5 the value; kind 1 the reference.
TEST_P(IntermitenteMovimTeste, ReferenciaOuValorPeloEvento) {
  struct Caso {
    const char* evento;
    bool referencia, valor;
  };
  const Caso casos[] = {{"4941", true, true}, {"4942", true, false}, {"4943", false, true}, {"4944", true, false}};
  auto& dm = Movimento();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.evento);
    dm.nClientDataSet().Append();
    DigitarCampo(dm, "CODIGOEVENTO", c.evento);
    EXPECT_EQ(dm.EstadoCampo("REFEREVENTO").enabled, c.referencia);
    EXPECT_EQ(dm.EstadoCampo("VALOREVENTO").enabled, c.valor);
    // Entering a closed reference moves the grid to the value, a closed
    // value to the reference.
    dm.EntrarCampo("REFEREVENTO");
    EXPECT_EQ(dm.CampoFoco(), c.referencia ? "REFEREVENTO" : "VALOREVENTO");
    dm.EntrarCampo("VALOREVENTO");
    EXPECT_EQ(dm.CampoFoco(), c.valor ? "VALOREVENTO" : "REFEREVENTO");
    dm.Cancelar();
  }
}

// A new row: both fields 0, the receipt's calculation type and sequence 1,
// saved as typed.
TEST_P(IntermitenteMovimTeste, NovaLinhaDigitada) {
  auto& dm = Movimento();
  EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, Linha("4941")); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOCALC, SEQRECIBOINTERMITENTE, SEQ, REFEREVENTO, BASEEVENTO, VALOREVENTO, "
                   "ORIGEMDADO FROM INTERMITENTEMOVIM"),
            "1,1,1,0.00,0.000000000,10.00,2;");
}

// An hours item's reference is kept in minutes, as the engine reads it with
// the receipt's variable entries: "8:30" eight hours thirty wherever hours
// are counted, "8,30" so too or eight hours and thirty hundredths with
// centesimal hours, shown back as time; an hour past its minutes is
// refused; any other item's reference is the number typed.
TEST_P(IntermitenteMovimTeste, ReferenciaDeHorasEmMinutos) {
  struct Caso {
    const char *evento, *horaCent, *texto;
    std::string resultado;  // the stored reference, or the refusal
    const char* mostrada;
  };
  const std::string invalida = std::string("REFEREVENTO: ") + payroll::kMsgReferenciaHoraInvalida;
  const Caso casos[] = {
      {"4944", "0", "8:30", "510.00", "08:30"}, {"4944", "1", "8:30", "510.00", "08,50"},
      {"4944", "0", "8,30", "510.00", "08:30"}, {"4944", "0", "8.30", "510.00", "08:30"},
      {"4944", "1", "8,30", "498.00", "08,30"}, {"4944", "0", "10", "600.00", "10:00"},
      {"4944", "0", "8:75", invalida + "8:75", ""}, {"4944", "0", "8,75", invalida + "8,75", ""},
      {"4942", "0", "1,5", "1.50", ""},
  };
  auto& dm = Movimento();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.evento) + " " + c.texto + " gHoraCent " + c.horaCent);
    Chave("gHoraCent", c.horaCent);
    Esvaziar({"INTERMITENTEMOVIM"});
    TnParesCampo linha = Linha(c.evento);
    linha.back() = {"REFEREVENTO", c.texto};
    const std::string erro = Erro(dm, [&] { IncluirRegistro(dm, linha); });
    if (!erro.empty()) {
      EXPECT_EQ(erro, c.resultado);
      dm.Cancelar();
      continue;
    }
    EXPECT_EQ(Linhas("SELECT REFEREVENTO FROM INTERMITENTEMOVIM"), c.resultado + ";");
    dm.nClientDataSet().Refresh();
    dm.nClientDataSet().First();
    if (*c.mostrada) EXPECT_EQ(dm.nClientDataSet().FieldByName("REFEREVENTO").DisplayText(), c.mostrada);
  }
}

// One row per item and class type of the receipt, an empty class type
// matching every one; an edit is not checked. Then the checks in order.
TEST_P(IntermitenteMovimTeste, ChecagensDaGravacao) {
  auto& dm = Movimento();
  ASSERT_EQ(Erro(dm, [&] { IncluirRegistro(dm, Linha("4941", "1")); }), "");
  struct Caso {
    const char* evento;
    const char* tipoAula;
    const char* resultado;
  };
  const Caso casos[] = {
      {"4941", "1", kMsgResilicaoMovimDuplicado},
      {"4941", "", kMsgResilicaoMovimDuplicado},
      {"4941", "2", ""},
      {"4943", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.evento) + "/" + c.tipoAula);
    EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, Linha(c.evento, c.tipoAula)); }), c.resultado);
  }
  EXPECT_EQ(Erro(dm, [&] {
              AlterarRegistro(dm,
                              {{"CODIGOEMPRESA", "20"}, {"CODIGOFUNCCONTR", "2002"}, {"CODIGOCONVOCACAO", "1"},
                               {"COMPET", "01/03/2025"}, {"CODIGOTIPOCALC", "1"}, {"SEQRECIBOINTERMITENTE", "1"},
                               {"CODIGOEVENTO", "4941"}, {"SEQ", "1"}},
                              {{"VALOREVENTO", "20,00"}});
            }),
            "");
  // The receipt's key and the item positive, then the inactive item.
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 20}, {"CODIGOEVENTO", 4945}, {"DATAINICIAL", Data("01/01/2024")},
                       {"STATUS", 2}, {"IDETABRUBREXTERIOR", std::string("N")}});
  const std::pair<TnParesCampo, std::string> erros[] = {
      {{{"CODIGOEMPRESA", "20"}, {"CODIGOFUNCCONTR", "0"}, {"CODIGOCONVOCACAO", "1"}, {"COMPET", "01/03/2025"},
        {"CODIGOEVENTO", "4943"}},
       std::string("CODIGOFUNCCONTR: ") + kMsgIntermitenteContratoInvalido},
      {{{"CODIGOEMPRESA", "20"}, {"CODIGOFUNCCONTR", "2002"}, {"CODIGOCONVOCACAO", "0"}, {"COMPET", "01/03/2025"},
        {"CODIGOEVENTO", "4943"}},
       std::string("CODIGOCONVOCACAO: ") + kMsgIntermitenteConvocacaoInvalida},
      {Linha("4945"), std::string("CODIGOEVENTO: ") + payroll::kMensagemEventoInativo},
  };
  for (const auto& [linha, erro] : erros) EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, linha); }), erro);
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, CODIGOPROFTIPOAULA, VALOREVENTO FROM INTERMITENTEMOVIM ORDER BY 1, 2"),
            "4941,1,20.00;4941,2,10.00;4943,,10.00;");
}

// The class type shows with the teachers' calculation and is required for a
// teacher contract meeting the competence's month, also one starting in the
// month's middle or ending there; without the switch it is neither.
TEST_P(IntermitenteMovimTeste, TipoAulaDoProfessorNoMes) {
  struct Caso {
    const char* chave;
    const char* inicio;
    const char* fim;
    bool visivel, obrigatorio;
  };
  const Caso casos[] = {
      {"1", "10/03/2025", nullptr, true, true},       {"1", "01/01/2025", "15/03/2025", true, true},
      {"1", "01/01/2025", nullptr, true, true},       {"1", "01/04/2025", nullptr, true, false},
      {"1", "01/01/2025", "28/02/2025", true, false}, {"0", "10/03/2025", nullptr, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.chave) + " " + c.inicio);
    Esvaziar({"INTERMITENTEMOVIM", "FUNCCONTRATOPROF"});
    ContratoProfessor(c.inicio, c.fim);
    Chave("gUtilCalcProf", c.chave);
    auto& dm = Movimento();
    EXPECT_EQ(dm.EstadoCampo("CODIGOPROFTIPOAULA").visible, c.visivel);
    const std::string erro = Erro(dm, [&] { IncluirRegistro(dm, Linha("4943")); });
    EXPECT_EQ(erro.rfind("CODIGOPROFTIPOAULA", 0) == 0, c.obrigatorio) << erro;
    EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, Linha("4941", "1")); }), "");
    InstanciasDM(Contexto()).DestruirDM(&dm);
  }
}

// The receipt's movement: a row typed there enters the receipt's next
// calculation once the window closes and the person says "Sim"; later
// periods lock it.
class MovimentoDoReciboTeste : public IntermitenteMovimTeste {
 protected:
  TnRuvDMReciboIntermitente& Recibo() {
    auto& dm = Abrir<TnRuvDMReciboIntermitente>(kClasseReciboIntermitente);
    EXPECT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(2002)}));
    return dm;
  }
  std::string Itens() {
    return Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM INTERMITENTEEVENTO WHERE CODIGOEMPRESA = 20 AND "
                  "CODIGOFUNCCONTR = 2002 AND CODIGOEVENTO IN (240, 4945) ORDER BY 1");
  }
};

TEST_P(MovimentoDoReciboTeste, LinhaDoMovimentoEntraNoRecalculo) {
  auto& recibo = Recibo();
  ASSERT_EQ(Erro([&] { recibo.CalcularIntermitente(); }), "");
  ASSERT_EQ(Itens(), "240,600.00;");
  ASSERT_EQ(Erro([&] { ExecutarAcaoModulo(recibo, kActReciboIntermMovim); }), "");
  ASSERT_TRUE(recibo.JanelaMovimento().Aberta());
  auto& movimento = dynamic_cast<TnRuvDMIntermitenteMovim&>(InstanciasDM(Contexto()).CriarDM("TnRuvDMIntermitenteMovim"));
  InstanciasDM(Contexto()).DestruirDM(&movimento);  // the use just taken
  EXPECT_FALSE(recibo.JanelaMovimento().Travada());
  // The row takes the receipt's key from the window.
  EXPECT_EQ(Erro(movimento, [&] { IncluirRegistro(movimento, {{"CODIGOEVENTO", "4945"}, {"VALOREVENTO", "50,00"}}); }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, COMPET, CODIGOEVENTO FROM INTERMITENTEMOVIM"), "2002,01/03/2025,4945;");
  auto& roteiro = Responder({"Sim"});
  InstanciasDM(Contexto()).DestruirDM(&movimento);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaRecalculoIntermitente);
  EXPECT_EQ(Itens(), "240,600.00;4945,50.00;");
}

// Nothing typed: no question when the window closes.
TEST_P(MovimentoDoReciboTeste, SemAlteracaoNaoPergunta) {
  auto& recibo = Recibo();
  ASSERT_EQ(Erro([&] { recibo.CalcularIntermitente(); }), "");
  ASSERT_EQ(Erro([&] { ExecutarAcaoModulo(recibo, kActReciboIntermMovim); }), "");
  auto& roteiro = Responder({});
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMIntermitenteMovim");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_FALSE(recibo.JanelaMovimento().Aberta());
}

// A later monthly period locks the movement: its actions off, the lock text
// beside the item and a new row refused with the driver's notice.
TEST_P(MovimentoDoReciboTeste, PeriodoSuperiorTravaOMovimento) {
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", 931}, {"CODIGOTIPOCALC", 1},
                            {"COMPET", Data("01/03/2025")}, {"DATAINICIALFOLHA", Data("01/03/2025")},
                            {"DATAFINALFOLHA", Data("31/03/2025")}, {"DATAPGTO", Data("05/04/2025")}});
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", 932}, {"CODIGOTIPOCALC", 1},
                            {"COMPET", Data("01/04/2025")}, {"DATAINICIALFOLHA", Data("01/04/2025")},
                            {"DATAFINALFOLHA", Data("30/04/2025")}, {"DATAPGTO", Data("05/05/2025")}});
  for (int periodo : {931, 932})
    Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", 2002}});
  auto& recibo = Recibo();
  ASSERT_EQ(Erro([&] { ExecutarAcaoModulo(recibo, kActReciboIntermMovim); }), "");
  EXPECT_TRUE(recibo.JanelaMovimento().Travada());
  auto& movimento = dynamic_cast<TnRuvDMIntermitenteMovim&>(InstanciasDM(Contexto()).CriarDM("TnRuvDMIntermitenteMovim"));
  InstanciasDM(Contexto()).DestruirDM(&movimento);
  EXPECT_FALSE(movimento.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_EQ(TextoStatus(movimento, kStatusTravaMovimentoIntermitente).texto, kTravaMovimentoIntermitente);
  EXPECT_EQ(Erro(movimento, [&] { movimento.nClientDataSet().Append(); }), kMsgBloqueioPeriodoIntermitente);
}

TAVIREL_NOS_DOIS_MOTORES(IntermitenteMovimTeste);
TAVIREL_NOS_DOIS_MOTORES(MovimentoDoReciboTeste);

}  // namespace
}  // namespace nRuvDMIntermitenteMovim_U_test
}  // namespace corvane
