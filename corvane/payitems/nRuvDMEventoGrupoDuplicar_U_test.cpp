#include "nRuvDMEventoGrupoDuplicar_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMEventoGrupoDuplicar_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class EventoGrupoDuplicarTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"EVENTOGRUPODUPLICARDET", "EVENTOGRUPODUPLICAR"});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    Semear("EVENTOGRUPODUPLICAR", {{"CODIGOEVENTOGRUPO", 1},
                                   {"DESCRGRUPODUP", "Gratificações"},
                                   {"CODIGOUSUARIO", std::int16_t{1}},
                                   {"DATAHORA", TnDataHora(Data("01/01/2020"))}});
  }
  // "" when saved, else the refusal.
  static std::string Gravar(TnDMClientDataSet& dm) {
    return Erro(dm, [&] {
      if (dm.nClientDataSet().EmEdicao()) dm.nClientDataSet().Post();
      dm.Gravar();
    });
  }
};

// Each class where the menu shows it, with its kind and key.
TEST_P(EventoGrupoDuplicarTeste, ClassesNoMenuComTipoEChave) {
  const TnFatosEsperados casos[] = {
      {"TnRuvDMEventoGrupoDuplicar", "01 Cadastros\\030 Eventos", "Grupo de Eventos a Duplicar", 90,
       TnDireitoClasse::Proprio, 1, "CODIGOEVENTOGRUPO"},
      {"TnRuvDMEventoGrupoDuplicarDet", "01 Cadastros", "Eventos do Grupo de Eventos a Duplicar", 9,
       TnDireitoClasse::EmprestadoDe, 1, "CODIGOEVENTOGRUPO;CODIGOEVENTO"},
      {"TnRuvDCEventoGrupoDuplicar", "01 Cadastros\\00 Consultas\\030 Eventos", "Grupo de Eventos a Duplicar", 60,
       TnDireitoClasse::NaoControlado, 2, "CODIGOEVENTOGRUPO"},
      {"TnRuvDCEventoGrupoDuplicarDet", "01 Cadastros\\00 Consultas", "Eventos do Grupo de Eventos a Duplicar", 9,
       TnDireitoClasse::NaoControlado, 2, "CODIGOEVENTOGRUPO;CODIGOEVENTO"},
  };
  for (const auto& c : casos) ConferirFatos(c);
  const TnFatosClasse* grupo = Abrir("TnRuvDMEventoGrupoDuplicar").FatosClasse();
  EXPECT_TRUE(grupo->separador);
  EXPECT_EQ(Abrir("TnRuvDMEventoGrupoDuplicarDet").FatosClasse()->direitoDe, "TnRuvDMEventoGrupoDuplicar");
}

// A new group is numbered and stamped with who saved it and when.
TEST_P(EventoGrupoDuplicarTeste, NovoGrupoNumeradoECarimbado) {
  Contexto().DefinirUsuario(7, "Ana");
  auto& dm = Abrir("TnRuvDMEventoGrupoDuplicar");
  const TnDataHora antes = TnDataHora::Agora();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"DESCRGRUPODUP", "Adicionais"}}); }), "");
  EXPECT_EQ(Gravar(dm), "");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTOGRUPO, DESCRGRUPODUP, CODIGOUSUARIO FROM EVENTOGRUPODUPLICAR ORDER BY 1"),
            "1,Gratificações,1;2,Adicionais,7;");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEVENTOGRUPO", {TnValor(2)}));
  EXPECT_GE(dm.nClientDataSet().FieldByName("DATAHORA").ComoDataHora().Milissegundos() / 1000,
            antes.Milissegundos() / 1000);
}

// A change of the description alone stamps the group again.
TEST_P(EventoGrupoDuplicarTeste, MudarSoADescricaoCarimbaDeNovo) {
  Contexto().DefinirUsuario(9, "Bia");
  auto& dm = Abrir("TnRuvDMEventoGrupoDuplicar");
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOEVENTOGRUPO", {TnValor(1)}));
  ds.Edit();
  ds.FieldByName("DESCRGRUPODUP").DefinirValor(std::string("Gratificações 2025"));
  EXPECT_EQ(Gravar(dm), "");
  EXPECT_EQ(Linhas("SELECT DESCRGRUPODUP, CODIGOUSUARIO FROM EVENTOGRUPODUPLICAR"), "Gratificações 2025,9;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOGRUPODUPLICAR WHERE DATAHORA > CAST('2020-01-02' AS DATE)"), "1;");
}

TEST_P(EventoGrupoDuplicarTeste, GrupoSemDescricaoNaoGrava) {
  auto& dm = Abrir("TnRuvDMEventoGrupoDuplicar");
  const std::string erro = Erro(dm, [&] { Digitar(dm, {}); });
  EXPECT_NE(erro, "");
  EXPECT_EQ(erro.rfind("DESCRGRUPODUP", 0), 0u) << erro;
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOGRUPODUPLICAR"), "1;");
}

// The group's pay items take the group from the master; the origin of a
// duplicated pay item is never typed, and a pay item that does not exist is
// refused by its lookup.
TEST_P(EventoGrupoDuplicarTeste, EventosDoGrupo) {
  auto& grupos = Abrir("TnRuvDMEventoGrupoDuplicar");
  ASSERT_TRUE(grupos.nClientDataSet().Locate("CODIGOEVENTOGRUPO", {TnValor(1)}));
  auto& eventos = grupos.CriarDetalhe(kClasseEventoGrupoDuplicarDet);
  EXPECT_FALSE(eventos.CampoEditavel("CODIGOEVENTOORIGEM"));
  const struct {
    const char* evento;
    const char* origem;  // nullptr: not typed
    const char* erro;
  } casos[] = {
      {"100", nullptr, ""},
      {"100", "10", "CODIGOEVENTOORIGEM: "},
      {"4321", nullptr, "CODIGOEVENTO: "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.evento);
    TnParesCampo campos{{"CODIGOEVENTO", c.evento}};
    if (c.origem) campos.push_back({"CODIGOEVENTOORIGEM", c.origem});
    const std::string erro = Erro(eventos, [&] {
      Digitar(eventos, campos);
      eventos.Gravar();
    });
    if (*c.erro == '\0')
      EXPECT_EQ(erro, "");
    else
      EXPECT_EQ(erro.rfind(c.erro, 0), 0u) << erro;
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTOGRUPO, CODIGOEVENTO, CODIGOEVENTOORIGEM FROM EVENTOGRUPODUPLICARDET"),
            "1,100,;");
}

// Deleting a group takes its pay items with it, with the screen of its pay
// items open or not (the command line opens none); another group's stay.
TEST_P(EventoGrupoDuplicarTeste, ExcluirGrupoLevaSeusEventos) {
  Esvaziar({"EVENTOGRUPODUPLICARDET", "EVENTOGRUPODUPLICAR"});
  for (int grupo : {1, 2, 3}) {
    Semear("EVENTOGRUPODUPLICAR", {{"CODIGOEVENTOGRUPO", grupo}, {"DESCRGRUPODUP", "Grupo"}});
    Semear("EVENTOGRUPODUPLICARDET", {{"CODIGOEVENTOGRUPO", grupo}, {"CODIGOEVENTO", 1}});
    Semear("EVENTOGRUPODUPLICARDET", {{"CODIGOEVENTOGRUPO", grupo}, {"CODIGOEVENTO", 100}});
  }
  auto& grupos = Abrir("TnRuvDMEventoGrupoDuplicar");
  const struct {
    int grupo;
    bool detalheAberto;
    const char* restam;
  } casos[] = {{2, false, "1,1;1,100;3,1;3,100;"}, {3, true, "1,1;1,100;"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.grupo);
    ASSERT_TRUE(grupos.nClientDataSet().Locate("CODIGOEVENTOGRUPO", {TnValor(c.grupo)}));
    if (c.detalheAberto) grupos.CriarDetalhe(kClasseEventoGrupoDuplicarDet);
    Responder({"Sim"});
    EXPECT_EQ(Erro(grupos, [&] { grupos.ExcluirPerguntando("Grupo de Eventos a Duplicar"); }), "");
    EXPECT_EQ(Linhas("SELECT CODIGOEVENTOGRUPO, CODIGOEVENTO FROM EVENTOGRUPODUPLICARDET ORDER BY 1, 2"), c.restam);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTOGRUPO FROM EVENTOGRUPODUPLICAR"), "1;");
}

// The pay-item lookup of the group's pay items leaves out the company's
// inactive pay items.
TEST_P(EventoGrupoDuplicarTeste, LookupDeEventosSoOsDaEmpresa) {
  Esvaziar({"EVENTOEMP"});
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 100}, {"DATAINICIAL", Data("01/01/2024")}, {"STATUS", 2}});
  auto& grupos = Abrir("TnRuvDMEventoGrupoDuplicar");
  auto& eventos = grupos.CriarDetalhe(kClasseEventoGrupoDuplicarDet);
  EXPECT_EQ(eventos.FiltroLookup("CODIGOEVENTO"), "CODIGOEVENTO NOT IN (100)");
  EXPECT_EQ(eventos.FiltroLookup("CODIGOEVENTOORIGEM"), "");
}

// The lookups list the groups by code and description, and the group's pay
// items by group and pay item.
TEST_P(EventoGrupoDuplicarTeste, ConsultasDosGrupos) {
  Semear("EVENTOGRUPODUPLICARDET", {{"CODIGOEVENTOGRUPO", 1}, {"CODIGOEVENTO", 100}});
  auto& grupos = Abrir("TnRuvDCEventoGrupoDuplicar");
  EXPECT_EQ(grupos.nClientDataSet().FieldCount(), 2);
  EXPECT_EQ(grupos.nClientDataSet().FieldByName("DESCRGRUPODUP").ComoString(), "Gratificações");
  auto& eventos = Abrir("TnRuvDCEventoGrupoDuplicarDet");
  EXPECT_EQ(eventos.nClientDataSet().FieldByName("CODIGOEVENTO").ComoInteger(), 100);
  EXPECT_FALSE(eventos.ActionHabilitada(TnDataSetAction::Insert));
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(EventoGrupoDuplicarTeste);

}  // namespace nRuvDMEventoGrupoDuplicar_U_test
}  // namespace corvane
