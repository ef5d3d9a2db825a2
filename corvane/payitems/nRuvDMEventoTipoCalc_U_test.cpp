#include "nRuvDMEventoTipoCalc_U.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMEventoTipoCalc_U_test {

using namespace fw;
namespace {

constexpr int kEventoRescisao = 300;  // of the termination structure "01.01.16.05"

class EventoTipoCalcTeste : public fw::teste::TnTesteModulo {};

TEST_P(EventoTipoCalcTeste, EstruturaDaRescisaoETiposForaDaConsulta) {
  Semear("EVENTO", {{"CODIGOEVENTO", kEventoRescisao},
                    {"DESCREVENTO", "Multa Rescisória"},
                    {"CODIGOPROCED", 3},
                    {"CODIGOESTRUT", kEstruturaSomenteRescisao},
                    {"REFEREVENTO", 2},
                    {"TIPOEVENTO", 1}});
  auto& dm = Abrir<TnRuvDMEventoTipoCalc>("TnRuvDMEventoTipoCalc");
  struct Caso {
    int evento;
    const char* tipo;
    std::string erro;  // "" accepted
  };
  const std::string rescisao = std::string("CODIGOTIPOCALC: ") + kMsgSomenteTipoCalculoRescisao;
  const std::string invalido = std::string("CODIGOTIPOCALC: ") + kMsgCodigoTipoCalculoInvalido;
  const Caso casos[] = {
      {kEventoRescisao, "60", ""},
      {kEventoRescisao, "1", rescisao},
      {kEventoRescisao, "61", rescisao},
      {100, "8", ""},
      {100, "80", ""},
      {100, "22", invalido},
      {100, "70", invalido},
      {100, "71", invalido},
      {100, "0", invalido},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.evento) + "/" + c.tipo);
    EXPECT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, {{"CODIGOEVENTO", std::to_string(c.evento)}, {"CODIGOTIPOCALC", c.tipo}});
                   }),
              c.erro);
    dm.Cancelar();
  }

  // What the lookup offers: every type but 22, 70 and 71, also under a
  // filter of its own.
  EXPECT_EQ(dm.FiltroLookup("CODIGOTIPOCALC"), kFiltroTiposCalculoExcluidos);
  EXPECT_EQ(dm.FiltroLookup("CODIGOEVENTO"), "");
  auto& consulta = Abrir("TnRuvDCTipoCalculoMenor70");
  TnClientDataSet& tipos = consulta.nClientDataSet();
  std::string filtro = "CODIGOTIPOCALC = 21 OR CODIGOTIPOCALC >= 60";
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGOTIPOCALC"), filtro);
  tipos.SetFilter(filtro);
  tipos.SetFiltered(true);
  std::string oferecidos;
  for (tipos.First(); !tipos.Eof(); tipos.Next()) oferecidos += tipos.FieldByName("CODIGOTIPOCALC").ComoString() + ";";
  EXPECT_EQ(oferecidos, "21;60;61;62;63;80;");
}

TAVIREL_NOS_DOIS_MOTORES(EventoTipoCalcTeste);

}  // namespace
}  // namespace nRuvDMEventoTipoCalc_U_test
}  // namespace corvane
