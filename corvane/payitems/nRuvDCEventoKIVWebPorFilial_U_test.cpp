#include "nRuvDCEventoKIVWebPorFilial_U.h"

#include <gtest/gtest.h>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDCEventoKIVWebPorFilial_U_test {

using namespace fw;
namespace {

class EventoKIVWebPorFilialTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    Esvaziar({"EVENTOKIV"});
  }

  void Habilitar(int empresa, int evento, int seq, TnValor estab) {
    Semear("EVENTOKIV", {{"CODIGOEMPRESA", empresa}, {"CODIGOEVENTO", evento}, {"SEQ", seq}, {"CODIGOESTAB", estab}});
  }

  static std::string Mostradas(TnDMClientDataSet& dm) {
    std::string r;
    TnClientDataSet& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      r += ds.FieldByName("CODIGOEMPRESA").ComoString() + "," + ds.FieldByName("CODIGOEVENTO").ComoString() + "," +
           ds.FieldByName("CODIGOESTAB").ComoString() + ";";
    return r;
  }
};

// One row per company and pay item, with the highest branch; only the
// selected company's rows.
TEST_P(EventoKIVWebPorFilialTeste, UmaLinhaPorEventoComAMaiorFilial) {
  Habilitar(1, 10, 1, 1);
  Habilitar(1, 10, 2, 3);
  Habilitar(1, 11, 3, TnValor());
  Habilitar(2, 10, 1, 2);
  SelecionarDemo();
  auto& dm = Abrir("TnRuvDCEventoKIVWebPorFilial");
  EXPECT_EQ(Mostradas(dm), "1,10,3;1,11,;");
  EXPECT_EQ(dm.PegarTipoObjeto(), 2);
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa");
}

// The captions and value lists of the pay item's columns, the orders
// offered and the menu item.
TEST_P(EventoKIVWebPorFilialTeste, ColunasOrdensEMenu) {
  Habilitar(1, 10, 1, 1);
  SelecionarDemo();
  auto& dm = Abrir("TnRuvDCEventoKIVWebPorFilial");
  TnClientDataSet& ds = dm.nClientDataSet();
  struct Caso {
    const char* campo;
    const char* legenda;
  } casos[] = {{"DESCREVENTO", "Descrição"}, {"CODIGOPROCED", "Procedimento"}, {"CODIGOESTRUT", "Estrutura"},
               {"REFEREVENTO", "Referência"}, {"TIPOEVENTO", "Tipo"},             {"CODIGOESTAB", "Filial"}};
  for (const Caso& c : casos) EXPECT_EQ(ds.FieldByName(c.campo).DisplayLabel, c.legenda) << c.campo;
  ASSERT_FALSE(ds.IsEmpty());
  // Item 10 is an overtime item entered in hours (reference 1), an earning (kind 1).
  EXPECT_EQ(dm.GetDefinicao("REFEREVENTO").NomesValores().LegendaDoValor(ds.FieldByName("REFEREVENTO").ComoString()),
            "Hora");
  EXPECT_EQ(dm.GetDefinicao("TIPOEVENTO").NomesValores().LegendaDoValor(ds.FieldByName("TIPOEVENTO").ComoString()),
            "Provento");
  for (const char* ordem : {"Descrição", "Estrutura", "Procedimento"}) {
    ds.SetIndexName(ordem);
    EXPECT_EQ(ds.IndexName(), ordem);
  }
  ASSERT_NE(dm.FatosClasse(), nullptr);
  EXPECT_EQ(dm.FatosClasse()->categoria.caminho, "01 Cadastros\\00 Consultas\\030 Eventos");
  EXPECT_EQ(dm.FatosClasse()->caption, "Evento Por Filial");
}

TAVIREL_NOS_DOIS_MOTORES(EventoKIVWebPorFilialTeste);

}  // namespace
}  // namespace nRuvDCEventoKIVWebPorFilial_U_test
}  // namespace corvane
