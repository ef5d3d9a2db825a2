#include "nRuvDMHorarioDetalhe_U.h"

#include <gtest/gtest.h>

#include "nHorariosTeste_U.h"
#include "nRuvDMHorario_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"

namespace corvane {
namespace nRuvDMHorarioDetalhe_U_test {

using namespace fw;
namespace {

constexpr int H(int hora, int minuto = 0) { return hora * 60 + minuto; }

TEST(IntervaloHorario, MinutosContadosCruzandoAMeiaNoite) {
  EXPECT_EQ(MinutosDoIntervalo(H(22), H(6)), 480);
  EXPECT_EQ(MinutosDoIntervalo(H(8), H(12)), 240);
  EXPECT_EQ(MinutosDoIntervalo(H(23, 30), H(0, 15)), 45);
  EXPECT_EQ(MinutosDoIntervalo(H(8), H(8)), 0);
}

// Night intervals are laid past midnight on a two-day line before they are compared.
TEST(IntervaloHorario, EncontroDeIntervalosComTurnosNoturnos) {
  struct Caso {
    int entradaA, saidaA, entradaB, saidaB;
    bool encontram;
  };
  const Caso casos[] = {
      {H(8), H(12), H(12), H(17), true},           // the bounds touch
      {H(8), H(12), H(13), H(17), false},
      {H(8), H(12), H(9), H(10), true},            // one inside the other
      {H(22), H(6), H(5), H(7), true},             // the night shift's morning
      {H(22), H(6), H(23), H(1), true},            // two night shifts
      {H(22), H(6), H(20), H(23), true},           // its evening
      {H(22), H(2), H(3), H(6), false},
      {H(18), H(22), H(22, 30), H(5), false},
      {H(0, 30), H(5), H(22), H(1), true},         // the other's night reaches it
      {H(22), H(6), H(6), H(14), true},            // touching at 06:00
      {H(22), H(6), H(7), H(21), false},
      {H(23), H(1), H(1, 30), H(22, 30), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.entradaA) + "-" + std::to_string(c.saidaA) + " x " + std::to_string(c.entradaB) +
                 "-" + std::to_string(c.saidaB));
    EXPECT_EQ(IntervalosSeEncontram(c.entradaA, c.saidaA, c.entradaB, c.saidaB), c.encontram);
    EXPECT_EQ(IntervalosSeEncontram(c.entradaB, c.saidaB, c.entradaA, c.saidaA), c.encontram);
  }
}

class RuvDMHorarioDetalheTeste : public teste::TnTesteHorarios {
 protected:
  // The intervals page of timetable 1.
  TnDMClientDataSet& Intervalos() {
    auto& horarios = Abrir<TnRuvDMHorario>("TnRuvDMHorario");
    TnDMClientDataSet& intervalos = horarios.CriarDetalhe("TnRuvDMHorarioDetalhe");
    EXPECT_TRUE(horarios.nClientDataSet().Locate("CODIGOHORARIO", {std::int16_t(1)}));
    return intervalos;
  }
  static std::string Novo(TnDMClientDataSet& dm, int entrada, int saida) {
    return Erro(dm, [&] {
      Digitar(dm, {{"DATAINICIAL", "01/01/2024"},
                   {"HORAENTRADA", std::to_string(entrada)},
                   {"HORASAIDA", std::to_string(saida)}});
      dm.Gravar();
    });
  }
};

TEST_P(RuvDMHorarioDetalheTeste, IntervalosQueSeEncontramSaoRecusados) {
  NovoHorario(1);
  NovoHorario(2);
  NovoIntervalo(2, 1, H(5), H(7));  // another timetable's interval is no obstacle
  TnDMClientDataSet& dm = Intervalos();
  const std::string invadem = std::string("HORASAIDA: ") + kMsgIntervalosInvadem;
  EXPECT_EQ(Novo(dm, H(22), H(6)), "");
  EXPECT_EQ(Linhas("SELECT SEQ, NUMEROHORAS FROM HORARIODETALHE WHERE CODIGOHORARIO = 1"), "1,480;");
  EXPECT_EQ(Novo(dm, H(5), H(7)), invadem);
  EXPECT_EQ(Novo(dm, H(23), H(1)), invadem);
  EXPECT_EQ(Novo(dm, H(6), H(14)), invadem);
  EXPECT_EQ(Novo(dm, H(8), H(12)), "");
  EXPECT_EQ(Novo(dm, H(12), H(17)), invadem);
  EXPECT_EQ(Novo(dm, H(13), H(17)), "");
  EXPECT_EQ(Linhas("SELECT SEQ, HORAENTRADA, HORASAIDA, NUMEROHORAS FROM HORARIODETALHE WHERE CODIGOHORARIO = 1 "
                   "ORDER BY SEQ"),
            "1,1320,360,480;2,480,720,240;3,780,1020,240;");
  // An interval changed is not compared with itself, only with the others.
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOHORARIO", "1"}, {"SEQ", "2"}}, {{"HORASAIDA", "700"}}); }), "");
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOHORARIO", "1"}, {"SEQ", "2"}}, {{"HORASAIDA", "800"}}); }),
            invadem);
  EXPECT_EQ(Linhas("SELECT NUMEROHORAS FROM HORARIODETALHE WHERE CODIGOHORARIO = 1 AND SEQ = 2"), "220;");
}

TEST_P(RuvDMHorarioDetalheTeste, AvisoDeIntraJornadaECloud) {
  NovoHorario(1, 1, "1");
  NovoIntervalo(1, 1, H(8), H(12));
  TnDMClientDataSet& dm = Intervalos();
  TnInterlocutorRoteiro& roteiro = Responder({"OK"});
  EXPECT_EQ(Novo(dm, H(13), H(17)), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgIntraJornadaComIntervalos);

  // In the cloud, a timetable that is not a working day takes no interval.
  ExecutarSQLDireto("UPDATE HORARIO SET TIPOHORARIO = 2, INTRAJORNADA = '0'");
  Responder();
  dm.SetCloud(true);
  EXPECT_EQ(Novo(dm, H(18), H(19)), kMsgIntervaloHorarioNaoNormal);
  dm.SetCloud(false);
  Responder({"OK"});  // the page's master still has its break
  EXPECT_EQ(Novo(dm, H(18), H(19)), "");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMHorarioDetalheTeste);

}  // namespace
}  // namespace nRuvDMHorarioDetalhe_U_test
}  // namespace corvane
