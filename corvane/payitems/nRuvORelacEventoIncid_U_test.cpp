#include "nRuvORelacEventoIncid_U.h"

#include <gtest/gtest.h>

#include "nRuvDMEvento_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvORelacEventoIncid_U_test {

using namespace fw;
namespace {

class RelacEventoIncidTeste : public fw::teste::TnTesteModulo {
 protected:
  // "CP/FGTS/IRRF/PIS" suggested for a new pay item typed with these fields.
  std::string Sugestoes(const TnParesCampo& campos) {
    auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
    const TnRuvORelacEventoIncid& incid = dm.EventoIncid();
    const std::string r = incid.PegarSugestao("INCIDESOCIALCP") + "/" + incid.PegarSugestao("INCIDESOCIALFGTS") + "/" +
                          incid.PegarSugestao("INCIDESOCIALIRRF") + "/" + incid.PegarSugestao("CODINCPISPASEP");
    dm.Cancelar();
    return r;
  }
};

TEST_P(RelacEventoIncidTeste, SugestaoPorChave) {
  struct Caso {
    TnParesCampo campos;
    const char* sugestoes;
  };
  const Caso casos[] = {
      {{{"CODIGOPROCED", "3"}}, "0/0/0/00"},
      {{{"CODIGOPROCED", "3"}, {"INSSMENSAL", "1"}, {"FGTSMENSAL", "1"}, {"IRRFMENSAL", "1"}, {"PISMENSAL", "1"}},
       "11/11/11/11"},
      {{{"CODIGOPROCED", "3"}, {"INSSMENSAL", "-1"}, {"FGTSMENSAL", "-1"}, {"IRRFMENSAL", "-1"}}, "11/11/11/00"},
      {{{"CODIGOPROCED", "3"}, {"INSS13", "1"}, {"FGTSMENSAL", "1"}, {"FGTS13", "1"}, {"IRRF13", "1"}, {"PIS13", "1"}},
       "12/12/12/12"},
      {{{"CODIGOPROCED", "3"}, {"INSSFERIAS", "1"}, {"FGTSFERIAS", "1"}, {"IRRFFERIAS", "1"}, {"PISFERIAS", "1"}},
       "11/11/13/11"},
      {{{"CODIGOPROCED", "3"}, {"INSSMENSALEMP", "1"}}, "13/0/0/00"},
      {{{"CODIGOPROCED", "3"}, {"INSS13EMP", "1"}}, "14/0/0/00"},
      {{{"CODIGOPROCED", "3"}, {"IRRFLUCRO", "1"}}, "0/0/14/00"},
      {{{"CODIGOPROCED", "49"}, {"FGTSMENSAL", "1"}}, "0/21/0/00"},
      {{{"CODIGOPROCED", "3"}, {"CAMPORESCISAO", "29"}, {"FGTSMENSAL", "1"}}, "0/21/0/00"},
      {{{"CODIGOPROCED", "27"}}, "31/0/41/00"},
      {{{"CODIGOPROCED", "29"}}, "32/0/42/00"},
      {{{"CODIGOPROCED", "28"}}, "0/0/31/00"},
      {{{"CODIGOPROCED", "30"}}, "0/0/32/00"},
      {{{"CODIGOPROCED", "55"}}, "0/0/51/00"},
      {{{"CODIGOPROCED", "43"}}, "51/0/0/00"},
      {{{"CODIGOPROCED", "45"}, {"FGTSMENSAL", "1"}, {"FGTS13", "1"}}, "12/12/0/00"},
      {{{"CODIGOPROCED", "52"}}, "0/0/9/00"},
      {{{"CODIGOPROCED", "3"}, {"TIPOEVENTO", "4"}}, "0/0/9/00"},
      {{{"CODIGOPROCED", "3"}, {"INSSMENSAL", "1"}, {"GRAVAREVENTO", "0"}}, "0/0/9/00"},
      {{{"CODIGOPROCED", "3"}, {"IRRFMENSAL", "1"}, {"EVENTOFORMARBASES", "1"}}, "0/0/9/00"},
  };
  for (const Caso& c : casos) {
    std::string nome;
    for (const auto& [campo, texto] : c.campos) nome += campo + "=" + texto + " ";
    EXPECT_EQ(Sugestoes(c.campos), c.sugestoes) << nome;
  }
}

// The standard set's delivered incidences follow the same rules, but PIS:
// the set leaves it "00", for the employers that pay no PIS on the payroll.
TEST_P(RelacEventoIncidTeste, EventosPadraoConferemComASugestao) {
  auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
  TnClientDataSet& ds = dm.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next())
    for (const char* campo : {"INCIDESOCIALCP", "INCIDESOCIALFGTS", "INCIDESOCIALIRRF"})
      EXPECT_EQ(dm.EventoIncid().PegarSugestao(campo), ds.FieldByName(campo).ComoString())
          << ds.FieldByName("CODIGOEVENTO").ComoInteger() << " " << campo;
}

TEST_P(RelacEventoIncidTeste, DivergentesSeparadosPorVirgula) {
  auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
  dm.nClientDataSet().Append();
  for (const auto& [campo, texto] : TnParesCampo{{"CODIGOPROCED", "3"}, {"INSSMENSAL", "1"}, {"IRRFMENSAL", "1"}})
    DigitarCampo(dm, campo, texto);
  // Each switch typed sets the incidences it suggests.
  EXPECT_EQ(dm.EventoIncid().GetListaCamposDivergentes(), "");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("INCIDESOCIALCP").ComoString(), "11");
  DigitarCampo(dm, "INCIDESOCIALCP", "13");
  DigitarCampo(dm, "INCIDESOCIALIRRF", "12");
  EXPECT_EQ(dm.EventoIncid().GetListaCamposDivergentes(), "INCIDESOCIALCP, INCIDESOCIALIRRF");
  EXPECT_EQ(dm.EventoIncid().PegarSugestao("DESCREVENTO"), "");
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(RelacEventoIncidTeste);

}  // namespace
}  // namespace nRuvORelacEventoIncid_U_test
}  // namespace corvane
