#include "nRuvDMEventoHomolognet_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMEventoHomolognet_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class EventoHomolognetTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"EVENTOHOMOLOGNET"});
  }
  void Evento(int codigo, const char* descricao, const char* preenchimento) {
    Semear("EVENTOHOMOLOGNET", {{"CODIGOEVENTOHOMOLOGNET", std::int16_t(codigo)},
                                {"DESCREVENTOHOMOLOGNET", descricao},
                                {"PREENCHIMENTOCAMPOS", preenchimento}});
  }
  // Types a new event and saves it: "" when saved, else the refusal.
  std::string Incluir(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
};

TEST_P(EventoHomolognetTeste, ClassesNoMenuComTipoEChave) {
  const struct {
    const char* classe;
    const char* categoria;
    int ordem;
    TnDireitoClasse direito;
    int tipo;
  } casos[] = {
      {"TnRuvDMEventoHomolognet", "01 Cadastros\\030 Eventos", 40, TnDireitoClasse::Proprio, 1},
      {"TnRuvDCEventoHomolognet", "01 Cadastros\\00 Consultas\\030 Eventos", 0, TnDireitoClasse::NaoControlado, 2},
  };
  for (const auto& c : casos)
    ConferirFatos({c.classe, c.categoria, "Evento Homolognet", c.ordem, c.direito, c.tipo, "CODIGOEVENTOHOMOLOGNET"});
}

// The reserved codes at their edges: up to 100 the system's, 101 to 110
// ours, from 111 on the users'.
TEST_P(EventoHomolognetTeste, CodigosReservadosSaoRecusados) {
  const struct {
    const char* codigo;
    const char* erro;
  } casos[] = {
      {"1", kMsgHomolognetReservadoSistema},   {"100", kMsgHomolognetReservadoSistema},
      {"101", kMsgHomolognetReservadoTavirel}, {"110", kMsgHomolognetReservadoTavirel},
      {"111", nullptr},                        {"32000", nullptr},
  };
  auto& dm = Abrir("TnRuvDMEventoHomolognet");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    const std::string erro =
        Incluir(dm, {{"CODIGOEVENTOHOMOLOGNET", c.codigo}, {"DESCREVENTOHOMOLOGNET", "Aviso"}, {"PREENCHIMENTOCAMPOS", "1"}});
    EXPECT_EQ(erro, c.erro ? std::string("CODIGOEVENTOHOMOLOGNET: ") + c.erro : "");
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTOHOMOLOGNET FROM EVENTOHOMOLOGNET ORDER BY 1"), "111;32000;");
}

TEST_P(EventoHomolognetTeste, MensagensComoOSistemaAsDiz) {
  EXPECT_EQ(std::string(kMsgHomolognetReservadoSistema),
            "Eventos com código inferior ou igual a 100 estão reservados para o homolognet");
  EXPECT_EQ(std::string(kMsgHomolognetReservadoTavirel),
            "Eventos com código entra 101 e 110 estão reservados pelo tavirel para o homolognet");
  EXPECT_EQ(ProblemaCodigoEventoHomolognet(0), kMsgHomolognetReservadoSistema);
  EXPECT_EQ(ProblemaCodigoEventoHomolognet(-5), kMsgHomolognetReservadoSistema);
  EXPECT_EQ(ProblemaCodigoEventoHomolognet(111), "");
}

// A reserved row that already exists cannot be changed through the module,
// not even its description; a users' row can.
TEST_P(EventoHomolognetTeste, LinhaReservadaNaoMudaPeloModulo) {
  Evento(50, "Saldo de salário", "1");
  Evento(105, "Férias", "1;2");
  Evento(120, "Comissões", "1");
  auto& dm = Abrir("TnRuvDMEventoHomolognet");
  auto& ds = dm.nClientDataSet();
  const struct {
    int codigo;
    const char* erro;
  } casos[] = {{50, kMsgHomolognetReservadoSistema}, {105, kMsgHomolognetReservadoTavirel}, {120, nullptr}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    ASSERT_TRUE(ds.Locate("CODIGOEVENTOHOMOLOGNET", {TnValor(c.codigo)}));
    const std::string erro = Erro(dm, [&] {
      ds.Edit();
      ds.FieldByName("DESCREVENTOHOMOLOGNET").DefinirValor(std::string("Alterado"));
      ds.Post();
      dm.Gravar();
    });
    EXPECT_EQ(erro, c.erro ? std::string("CODIGOEVENTOHOMOLOGNET: ") + c.erro : "");
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTOHOMOLOGNET, DESCREVENTOHOMOLOGNET FROM EVENTOHOMOLOGNET ORDER BY 1"),
            "50,Saldo de salário;105,Férias;120,Alterado;");
}

// The numbering starts above the reserved codes, and the code of a saved
// event is its key for good.
TEST_P(EventoHomolognetTeste, NumeracaoAcimaDosReservadosEChaveFixa) {
  Evento(50, "Saldo de salário", "1");
  auto& dm = Abrir("TnRuvDMEventoHomolognet");
  EXPECT_EQ(Incluir(dm, {{"DESCREVENTOHOMOLOGNET", "Comissões"}, {"PREENCHIMENTOCAMPOS", "1"}}), "");
  EXPECT_EQ(Incluir(dm, {{"DESCREVENTOHOMOLOGNET", "Prêmios"}, {"PREENCHIMENTOCAMPOS", "1"}}), "");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTOHOMOLOGNET FROM EVENTOHOMOLOGNET ORDER BY 1"), "50;111;112;");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEVENTOHOMOLOGNET", {TnValor(111)}));
  EXPECT_NE(Erro(dm, [&] { DigitarCampo(dm, "CODIGOEVENTOHOMOLOGNET", "130"); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTOHOMOLOGNET FROM EVENTOHOMOLOGNET ORDER BY 1"), "50;111;112;");
}

// The marked values of the check list, ';'-joined; anything else is refused
// and nothing is written.
TEST_P(EventoHomolognetTeste, ValoresMarcadosDoPreenchimento) {
  const struct {
    const char* marcados;
    bool aceito;
  } casos[] = {
      {"1", true},      {"4", true},       {"1;3", true},   {"1;2;3;4", true}, {"5", false},
      {"0", false},     {"1;1", false},    {"1;", false},   {";2", false},     {"1,2", false},
      {"Valor", false}, {"1;2;5", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.marcados);
    EXPECT_EQ(PreenchimentoHomolognetValido(c.marcados), c.aceito);
  }
  auto& dm = Abrir("TnRuvDMEventoHomolognet");
  EXPECT_EQ(Incluir(dm, {{"CODIGOEVENTOHOMOLOGNET", "200"}, {"DESCREVENTOHOMOLOGNET", "Prêmios"},
                         {"PREENCHIMENTOCAMPOS", "1;5"}}),
            "PREENCHIMENTOCAMPOS: Valor inválido para PREENCHIMENTOCAMPOS!");
  EXPECT_EQ(Incluir(dm, {{"CODIGOEVENTOHOMOLOGNET", "200"}, {"DESCREVENTOHOMOLOGNET", "Prêmios"},
                         {"PREENCHIMENTOCAMPOS", "2;4"}}),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTOHOMOLOGNET, PREENCHIMENTOCAMPOS FROM EVENTOHOMOLOGNET"), "200,2;4;");
}

// The lookup names the marked values as items.
TEST_P(EventoHomolognetTeste, ConsultaChamaOPreenchimentoDeItensMarcados) {
  Evento(120, "Comissões", "1;2");
  auto& dm = Abrir("TnRuvDCEventoHomolognet");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("PREENCHIMENTOCAMPOS").Rotulo(), "Preenchimento - Itens Marcados");
  EXPECT_EQ(Abrir("TnRuvDMEventoHomolognet").nClientDataSet().FieldByName("PREENCHIMENTOCAMPOS").Rotulo(),
            "Preenchimento");
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(EventoHomolognetTeste);

}  // namespace nRuvDMEventoHomolognet_U_test
}  // namespace corvane
