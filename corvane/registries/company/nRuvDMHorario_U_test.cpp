#include "nRuvDMHorario_U.h"

#include <gtest/gtest.h>

#include "nAcoesMenuTeste_U.h"
#include "nHorariosTeste_U.h"
#include "nRuvDMHorarioDetalhe_U.h"
#include "nRuvDMHorarioEmpresa_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace corvane {
namespace nRuvDMHorario_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

class RuvDMHorarioTeste : public teste::TnTesteHorarios {
 protected:
  TnRuvDMHorario& Horarios() { return Abrir<TnRuvDMHorario>("TnRuvDMHorario"); }
};

TEST_P(RuvDMHorarioTeste, NovoHorarioNormalComPadroes) {
  TnRuvDMHorario& dm = Horarios();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("CODIGOHORARIO").ComoInteger(), 1);
  EXPECT_EQ(ds.FieldByName("TIPOHORARIO").ComoInteger(), 1);
  EXPECT_EQ(ds.FieldByName("PERMITEFLEX").ComoString(), "0");
  EXPECT_EQ(ds.FieldByName("TIPOINTERVAL").ComoInteger(), 1);
  EXPECT_EQ(ds.FieldByName("INTRAJORNADA").ComoString(), "0");
  EXPECT_TRUE(dm.DetalheVisivel(dm.InfoDetalhes().front()));
  EXPECT_FALSE(dm.EstadoCampo("HORASINTRAJORDIURNA").enabled);
  DigitarCampo(dm, "INTRAJORNADA", "1");
  EXPECT_TRUE(dm.EstadoCampo("HORASINTRAJORDIURNA").enabled);
  EXPECT_TRUE(dm.EstadoCampo("HORASINTRAJORNOTURNA").enabled);
  dm.Cancelar();
}

// A day that is not a working one loses its break hours and its intervals page.
TEST_P(RuvDMHorarioTeste, FolgaPerdeIntraJornadaEIntervalos) {
  TnRuvDMHorario& dm = Horarios();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"DATAINICIAL", "01/01/2024"},
                           {"DESCRHORARIO", "Com intervalo"},
                           {"INTRAJORNADA", "1"},
                           {"HORASINTRAJORDIURNA", "60"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT INTRAJORNADA, HORASINTRAJORDIURNA, HORASINTRAJORNOTURNA FROM HORARIO"), "1,60,0;");
  AlterarRegistro(dm, {{"CODIGOHORARIO", "1"}}, {{"TIPOHORARIO", "2"}});
  EXPECT_EQ(Linhas("SELECT TIPOHORARIO, INTRAJORNADA, HORASINTRAJORDIURNA, HORASINTRAJORNOTURNA FROM HORARIO"),
            "2,0,0,0;");
  EXPECT_FALSE(dm.DetalheVisivel(dm.InfoDetalhes().front()));
  EXPECT_FALSE(dm.EstadoCampo("INTRAJORNADA").enabled);
}

TEST_P(RuvDMHorarioTeste, IntraJornadaPedeHorasEDesaconselhaIntervalos) {
  TnRuvDMHorario& dm = Horarios();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"DATAINICIAL", "01/01/2024"}, {"DESCRHORARIO", "Sem horas"}, {"INTRAJORNADA", "1"}});
            }),
            kMsgIntraJornadaSemHoras);
  // With intervals stored: a warning only, the row is saved.
  NovoHorario(5);
  NovoIntervalo(5, 1, 480, 720);
  NovoIntervalo(5, 2, 780, 1020);
  dm.Refresh();
  TnInterlocutorRoteiro& roteiro = Responder({"OK"});
  EXPECT_EQ(Erro(dm, [&] {
              AlterarRegistro(dm, {{"CODIGOHORARIO", "5"}}, {{"INTRAJORNADA", "1"}, {"HORASINTRAJORNOTURNA", "30"}});
            }),
            "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgIntraJornadaComIntervalos);
  EXPECT_EQ(Linhas("SELECT INTRAJORNADA, HORASINTRAJORNOTURNA FROM HORARIO WHERE CODIGOHORARIO = 5"), "1,30;");
}

TEST_P(RuvDMHorarioTeste, HorariosFixosNaoSaoExcluidos) {
  for (int codigo : {996, 997, 998, 999, 1000}) NovoHorario(codigo, 2);
  TnRuvDMHorario& dm = Horarios();
  for (const char* codigo : {"997", "998", "999"})
    EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, {{"CODIGOHORARIO", codigo}}); }),
              std::string("CODIGOHORARIO: ") + kMsgHorariosFixos)
        << codigo;
  // They can still be edited.
  AlterarRegistro(dm, {{"CODIGOHORARIO", "998"}}, {{"DESCRHORARIO", "Feriado nacional"}});
  for (const char* codigo : {"996", "1000"}) ExcluirRegistro(dm, {{"CODIGOHORARIO", codigo}});
  EXPECT_EQ(Linhas("SELECT CODIGOHORARIO, DESCRHORARIO FROM HORARIO ORDER BY 1"),
            "997,Horário 997;998,Feriado nacional;999,Horário 999;");
}

// A company's timetable in use by an active worker's scale cannot be inactivated.
TEST_P(RuvDMHorarioTeste, HorarioDaEmpresaEmUsoNaoEInativado) {
  InstalarCamadaESocialReal(Contexto());
  // On the simplified layout: no S-1050 is recorded.
  Semear("ESOCIALCFG", {{"CODIGOEMPRESA", 1},
                        {"DATAINICIAL", fw::teste::Data("01/01/2020")},
                        {"TIPOAMBIENTE", 2},
                        {"BLOQUEIOESOCIAL", 1},
                        {"TIPOINSC", 1},
                        {"INSCRFEDERAL", "12.345.678/0001-95"},
                        {"VERSAOLEIAUTEESOCIAL", "12"}});
  NovoHorario(1);
  NovoHorario(2);
  NovaEscala(1);
  Semear("ESCALADETALHE", {{"CODIGOESCALA", 1}, {"DATA", fw::teste::Data("01/01/2001")}, {"CODIGOHORARIO", 1}});
  Esvaziar({"FUNCCONTRATO"});
  Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}});
  Semear("FUNCESCALA", {{"CODIGOEMPRESA", 1},
                        {"CODIGOFUNCCONTR", 1},
                        {"DATAINICIAL", fw::teste::Data("01/01/2024")},
                        {"CODIGOESCALA", 1}});
  auto& dm = Abrir<TnRuvDMHorarioEmpresa>("TnRuvDMHorarioEmpresa");
  struct Caso {
    const char* horario;
    const char* status;
    const char* erro;
  };
  const Caso casos[] = {
      {"1", "2", "STATUS: Existem funcionários ativos com este horário nas escalas. Não será possível inativá-lo."},
      {"1", "1", ""},
      {"2", "2", ""},  // no scale day assigns it
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.horario) + "/" + c.status);
    Esvaziar({"HORARIOEMPRESA"});
    dm.Refresh();
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOHORARIO", c.horario}, {"DATAINICIAL", "01/01/2024"}, {"STATUS", c.status}});
                dm.Gravar();
              }),
              c.erro);
  }
  try {
    dm.actGerarTransacaoeSocial();
    ADD_FAILURE() << "the action recorded on the simplified layout";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), kMsgEventoS1050Desligado);
  }
}

TEST_P(RuvDMHorarioTeste, AcoesNoMenuEConsultas) {
  const std::vector<TnAcaoEsperada> acoes = {
      {"TnRuvDMHorario", "01 Cadastros\\050 Horários", "Horários", 10, true, ""},
      {"TnRuvDMHorarioDetalhe", "01 Cadastros\\050 Horários", "Detalhe do Horário", 0, true, "actTnRuvDMHorario"},
      {"TnRuvDCHorarioDetalhe", "01 Cadastros\\00 Consultas\\050 Horários", "Detalhe do Horário", 0, false, ""},
      {"TnRuvDMHorarioEmpresa", "01 Cadastros\\130 Específicos Empresa", "Horários por Empresa", 70, true, ""},
  };
  TnActionList lista, semFolha;
  ConferirAcoes(acoes, lista, semFolha);
  if (HasFatalFailure()) return;
  EXPECT_EQ(semFolha.Count(), 0u);
  EXPECT_EQ(lista.FindAction("actTnRuvDMHorarioDetalhe")->HashDireito(), GetHashComp("actTnRuvDMHorario"));
  // The timetable lookup other registries name opens by name.
  ASSERT_NE(nFindClass("TnRuvDCHorario"), nullptr);
  EXPECT_EQ(nFindClass("TnRuvDCHorario")->PegarTipoObjeto(), TnMetaClasse::kTipoObjetoConsulta);
  NovoHorario(1);
  NovoIntervalo(1, 1, 480, 720);
  auto& consulta = Abrir<TnRuvDCHorarioDetalhe>("TnRuvDCHorarioDetalhe");
  EXPECT_EQ(consulta.nClientDataSet().FieldCount(), 5);
  EXPECT_EQ(consulta.nClientDataSet().IndexNames(), (std::vector<std::string>{"Nome"}));
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMHorarioTeste);

}  // namespace
}  // namespace nRuvDMHorario_U_test
}  // namespace corvane
