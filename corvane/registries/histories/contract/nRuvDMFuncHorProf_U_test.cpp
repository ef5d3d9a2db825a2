#include "nRuvDMFuncHorProf_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncHorProf_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;

TEST(HorarioProfessorTeste, MinutosTextoECodigo) {
  EXPECT_EQ(MinutosHorarioProfessor(1320, 360), 480);  // 22:00 to 06:00
  EXPECT_EQ(MinutosHorarioProfessor(420, 720), 300);
  EXPECT_EQ(MinutosHorarioProfessor(0, 0), 0);
  struct Caso {
    const char* texto;
    std::optional<std::int64_t> saida;
    const char *horaCent, *mostrado, *codigo;
  };
  const Caso casos[] = {
      {"12", 480, "0", "12 - 08:00", "12"},
      {"12", 450, "1", "12 - 07,50", "12"},
      {"12 - 08:00", 600, "0", "12 - 08:00", "12"},  // already shown: kept
      {"7", std::nullopt, "0", "7", "7"},           // no exit: the code alone
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const std::string mostrado = TextoHorarioProfessor(c.texto, c.saida, c.horaCent);
    EXPECT_EQ(mostrado, c.mostrado);
    EXPECT_EQ(CodigoDoTextoHorario(mostrado), c.codigo);
  }
  EXPECT_EQ(CodigoDoTextoHorario("12-08:00"), "12");
}

// Ana's (contract 1) and Bruno's (contract 2) old timetables; the demo's
// timetables 1 (07:00-12:00) and 2 (19:00-22:00), and 3 (22:00-06:00)
// seeded here.
class RuvDMFuncHorProfTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Semear("HORARIOPROF", {{"CODIGOHORPROF", 3}, {"HORAENTRADA", std::int64_t{1320}}, {"HORASAIDA", std::int64_t{360}}});
  }
  void Linha(int contrato, const char* inicio, int dia, int horario) {
    Semear("FUNCHORPROF", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", Data(inicio)},
                           {"DIASEMANA", dia}, {"CODIGOHORPROF", horario}, {"NUMEROHORAS", std::int64_t{300}},
                           {"CODIGOEVENTO", 1}});
  }
  // "contract dd/mm/aaaa day timetable;" of what the class lists from the date.
  std::string Lista(const char* classe, const char* desde) {
    Contexto().SetarValorExternalVar("pDataInicial_MAIORIGUAL", desde);
    Contexto().SetarValorExternalVar("pDataDem_MAIORIGUAL", "");
    auto& dm = Abrir(classe);
    dm.Refresh();
    std::string s;
    auto& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      s += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + " " +
           ds.FieldByName("DATAINICIAL").ComoData().ParaTextoBR() + " " + ds.FieldByName("DIASEMANA").ComoString() +
           " " + ds.FieldByName("CODIGOHORPROF").ComoString() + ";";
    return s;
  }
};

// Choosing the timetable gives its length, across midnight too, and the
// editor's text, shown beside the field; a new row starts on Sunday.
TEST_P(RuvDMFuncHorProfTeste, HorasDoHorario) {
  auto& dm = Abrir<TnRuvDMFuncHorProf>("TnRuvDMFuncHorProf");
  auto& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("DIASEMANA").ComoInteger(), 1);
  struct Caso {
    const char *digitado, *horaCent;
    std::int64_t minutos;
    const char* mostrado;
  };
  const Caso casos[] = {
      {"3", "0", 480, "3 - 06:00"},
      {"1", "0", 300, "1 - 12:00"},
      {"2 - 22:00", "1", 180, "2 - 22,00"},  // typed as it is shown
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitado);
    Contexto().SetarValorExternalVar("gHoraCent", c.horaCent);
    DigitarCampo(dm, "CODIGOHORPROF", c.digitado);
    EXPECT_EQ(ds.FieldByName("NUMEROHORAS").ComoInt64(), c.minutos);
    EXPECT_EQ(dm.TextoHorario(), c.mostrado);
    EXPECT_EQ(TextoStatus(dm, kStatusHorario).texto, c.mostrado);
    EXPECT_EQ(TextoStatus(dm, kStatusHorario).campo, "CODIGOHORPROF");
  }
  dm.Cancelar();
}

// The first failing check wins: the pay item before the contract; a weekday
// outside Sunday to Saturday is refused.
TEST_P(RuvDMFuncHorProfTeste, ChecagensDoHorario) {
  auto& dm = Abrir("TnRuvDMFuncHorProf");
  auto& ds = dm.nClientDataSet();
  struct Caso {
    int empresa, evento, contrato, horario, dia;
    bool semData;
    const char* erro;
  };
  const Caso casos[] = {
      {0, 0, 0, 0, 0, true, "Código da Empresa inválido!"},
      {1, 0, 0, 0, 0, true, "Código do Evento Inválido!"},
      {1, 1, 0, 0, 0, true, "Código de Contrato Inválido!"},
      {1, 1, 1, 0, 0, true, "Código do Horário de Professor Inválido!"},
      {1, 1, 1, 1, 0, true, "Data Inicial não pode ser vazia!"},
      {1, 1, 1, 1, 0, false, "Dia da Semana Inválido!"},
      {1, 1, 1, 1, 8, false, "Dia da Semana Inválido!"},
      {1, 1, 1, 1, 7, false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    ds.Append();
    ds.FieldByName("DATAINICIAL").DefinirValor(Data("01/07/2024"));
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(c.empresa);
    ds.FieldByName("CODIGOEVENTO").DefinirValor(c.evento);
    ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(c.contrato);
    ds.FieldByName("CODIGOHORPROF").DefinirValor(c.horario);
    ds.FieldByName("DIASEMANA").DefinirValor(c.dia);
    if (c.semData) ds.FieldByName("DATAINICIAL").DefinirValor(TnValor());
    EXPECT_EQ(Erro(dm, [&] { dm.ValidarDado(); }), c.erro);
    dm.Cancelar();
  }
}

// From 15/03/2025 the timetable lists, per contract, the rows from the first
// of the month of the latest version on or before the date that share a
// timetable with it, and every row from the date on; the lookup twin keeps
// the histories' rule (the version in force and the later rows).
TEST_P(RuvDMFuncHorProfTeste, SelecaoDesdeOPrimeiroDoMesDaVersao) {
  Linha(1, "01/02/2025", 2, 1);
  Linha(1, "05/03/2025", 3, 1);
  Linha(1, "05/03/2025", 4, 2);
  Linha(1, "10/03/2025", 2, 1);
  Linha(1, "10/03/2025", 3, 1);
  Linha(1, "05/04/2025", 2, 2);
  Linha(2, "01/01/2025", 2, 1);
  Linha(2, "20/03/2025", 2, 2);
  EXPECT_EQ(Lista("TnRuvDMFuncHorProf", "15/03/2025"),
            "1 05/03/2025 3 1;1 10/03/2025 2 1;1 10/03/2025 3 1;1 05/04/2025 2 2;"
            "2 01/01/2025 2 1;2 20/03/2025 2 2;");
  EXPECT_EQ(Lista("TnRuvDCFuncHorProf", "15/03/2025"),
            "1 10/03/2025 2 1;1 10/03/2025 3 1;1 05/04/2025 2 2;2 01/01/2025 2 1;2 20/03/2025 2 2;");
  // Before every version: the rows from the date on, all of them.
  EXPECT_EQ(Lista("TnRuvDMFuncHorProf", "01/01/2024"),
            "1 01/02/2025 2 1;1 05/03/2025 3 1;1 05/03/2025 4 2;1 10/03/2025 2 1;1 10/03/2025 3 1;"
            "1 05/04/2025 2 2;2 01/01/2025 2 1;2 20/03/2025 2 2;");
  // From the version of 05/04 on: the rows of March start before its month.
  EXPECT_EQ(Lista("TnRuvDMFuncHorProf", "06/04/2025"), "1 05/04/2025 2 2;2 20/03/2025 2 2;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncHorProfTeste);

}  // namespace
}  // namespace nRuvDMFuncHorProf_U_test
}  // namespace corvane
