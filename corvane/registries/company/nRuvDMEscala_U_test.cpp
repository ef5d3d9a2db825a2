#include "nRuvDMEscala_U.h"

#include <gtest/gtest.h>

#include "nAcoesMenuTeste_U.h"
#include "nHorariosTeste_U.h"
#include "nRuvDMEscalaDetalhe_U.h"
#include "nRuvDMEscalaEmpresa_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {
namespace nRuvDMEscala_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

class RuvDMEscalaTeste : public teste::TnTesteHorarios {
 protected:
  TnRuvDMEscala& Escalas() { return Abrir<TnRuvDMEscala>("TnRuvDMEscala"); }
  TnValor CargaDiariaGravada(int escala) {
    return PegarValorCampo("ESCALA", "CARGAHORDIARIA", "CODIGOESCALA = :E", {{"E", escala}});
  }
};

TEST(CargaHorariaEscala, DiariaArredondadaEExataETextoEmHoras) {
  struct Caso {
    std::int64_t mensal;
    std::int64_t diaria;
    double exata;
  };
  const Caso casos[] = {{13200, 440, 440.0}, {13215, 440, 440.5}, {13245, 442, 441.5}, {10800, 360, 360.0}, {0, 0, 0.0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensal);
    EXPECT_EQ(CargaDiariaArredondada(c.mensal), c.diaria);
    EXPECT_DOUBLE_EQ(CargaDiariaExata(c.mensal), c.exata);
  }
  EXPECT_EQ(TextoMinutosEmHoras(440, false), "007:20");
  EXPECT_EQ(TextoMinutosEmHoras(440, true), "007,33");
  EXPECT_EQ(TextoMinutosEmHoras(360, true), "006,00");
  EXPECT_EQ(TextoMinutosEmHoras(13200, false), "220:00");
  EXPECT_EQ(TextoMinutosEmHoras(60005, false), "1000:05");
  EXPECT_EQ(NomeDiaSemana(fw::teste::Data("01/01/2001")), "segunda-feira");
  EXPECT_EQ(NomeDiaSemana(fw::teste::Data("07/01/2001")), "domingo");
}

// Night and day scales alike: the weekly load is a fifth, the daily one a
// thirtieth, shown rounded to the minute and stored unrounded with the row.
TEST_P(RuvDMEscalaTeste, CargasSemanalEDiariaSeguemAMensal) {
  struct Caso {
    const char* turno;
    const char* mensal;
    std::int64_t semanal;
    const char* diariaMostrada;
    std::optional<double> diariaGravada;  // nullopt: nothing stored
  };
  const Caso casos[] = {
      {"2", "13200", 2640, "007:20", 440.0},
      {"3", "13215", 2643, "007:20", 440.5},  // 440.5 rounds to the even 440
      {"3", "10800", 2160, "006:00", 360.0},
      {"1", "0", 0, "0", std::nullopt},
  };
  TnRuvDMEscala& dm = Escalas();
  int codigo = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensal);
    ++codigo;
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"DESCRESCALA", "Escala"}, {"TURNO", c.turno}, {"CARGAHORMENSAL", c.mensal}});
                dm.Gravar();
              }),
              "");
    const TnClientDataSet& ds = dm.nClientDataSet();
    EXPECT_EQ(ds.FieldByName("CODIGOESCALA").ComoInteger(), codigo);
    EXPECT_EQ(ds.FieldByName("CARGAHORSEMANAL").ComoInt64(), c.semanal);
    EXPECT_EQ(ds.FieldByName("CARGAHORDIARIA").ComoString(), c.diariaMostrada);
    const TnValor gravada = CargaDiariaGravada(codigo);
    if (c.diariaGravada)
      EXPECT_DOUBLE_EQ(gravada.ComoDouble(), *c.diariaGravada);
    else
      EXPECT_TRUE(gravada.EhNulo());
  }
  // The weekly load is never typed.
  EXPECT_NE(Erro(dm, [&] { Digitar(dm, {{"DESCRESCALA", "Escala"}, {"TURNO", "1"}, {"CARGAHORSEMANAL", "10"}}); }), "");
}

// The stored daily load changes with the row in the same save: a changed
// monthly load never leaves the old daily one behind, and a save undone
// undoes both.
TEST_P(RuvDMEscalaTeste, CargaDiariaGravadaNaMesmaTransacaoDaLinha) {
  NovaEscala(1, 13200);
  TnRuvDMEscala& dm = Escalas();
  AlterarRegistro(dm, {{"CODIGOESCALA", "1"}}, {{"CARGAHORMENSAL", "10800"}});
  EXPECT_DOUBLE_EQ(CargaDiariaGravada(1).ComoDouble(), 360.0);
  EXPECT_EQ(Linhas("SELECT CARGAHORMENSAL, CARGAHORSEMANAL FROM ESCALA"), "10800,2160;");

  TnDMConexao& con = Conexao();
  con.StartTransaction();
  AlterarRegistro(dm, {{"CODIGOESCALA", "1"}}, {{"CARGAHORMENSAL", "13215"}});
  EXPECT_DOUBLE_EQ(CargaDiariaGravada(1).ComoDouble(), 440.5);
  con.RollBack();
  dm.Refresh();
  EXPECT_DOUBLE_EQ(CargaDiariaGravada(1).ComoDouble(), 360.0);
  EXPECT_EQ(Linhas("SELECT CARGAHORMENSAL FROM ESCALA"), "10800;");

  // Imported rows keep what they bring.
  dm.SetImportacao(true);
  AlterarRegistro(dm, {{"CODIGOESCALA", "1"}}, {{"CARGAHORMENSAL", "13200"}});
  EXPECT_DOUBLE_EQ(CargaDiariaGravada(1).ComoDouble(), 360.0);
}

TEST_P(RuvDMEscalaTeste, NovaEscalaComSeusPadroesEMarcas) {
  TnRuvDMEscala& dm = Escalas();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("TABELAFERIADO").ComoInteger(), 2);
  EXPECT_EQ(ds.FieldByName("REGIMEREVEZPPP").ComoString(), "NA");
  EXPECT_EQ(ds.FieldByName("HORARIOVARIAVEL").ComoString(), "0");
  EXPECT_EQ(ds.FieldByName("ORIGEMDADO").ComoInteger(), 2);
  EXPECT_FALSE(ds.FieldByName("DATAHORALCTO").EhNulo());
  // The holiday table is the scale's own only when told.
  EXPECT_FALSE(dm.EstadoCampo("CODIGOTABFERIADO").enabled);
  DigitarCampo(dm, "TABELAFERIADO", "1");
  EXPECT_TRUE(dm.EstadoCampo("CODIGOTABFERIADO").enabled);
  EXPECT_FALSE(dm.EstadoCampo("CARGAHORSEMANAL").enabled);
  EXPECT_FALSE(dm.EstadoCampo("CARGAHORDIARIA").enabled);
  dm.Cancelar();
  // Only selections of the scales' kind are offered.
  std::string filtro = "DESCRSELECAO = 'x'";
  dm.DepoisCriarFiltro(ds.FieldByName("CODIGOSELECAO"), filtro);
  EXPECT_EQ(filtro, "TIPOSELECAO = 7");
}

TEST_P(RuvDMEscalaTeste, HorasCentesimaisNaCargaDiariaENaConfiguracao) {
  NovaEscala(1, 13200);
  Contexto().SetarValorExternalVar("gHoraCent", "1");
  TnRuvDMEscala& dm = Escalas();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CARGAHORDIARIA").ComoString(), "007,33");
  EXPECT_EQ(dm.PegarJsonConfigExtra(), R"({"HoraCent":"1"})");
  Contexto().SetarValorExternalVar("gHoraCent", "0");
  EXPECT_EQ(dm.PegarJsonConfigExtra(), R"({"HoraCent":"0"})");
}

// The first day is typed; each later one follows the last stored day and
// cannot be changed; days from 2003 on are confirmed.
TEST_P(RuvDMEscalaTeste, DiasDaEscalaSeguemOUltimoGravado) {
  NovoHorario(1);
  NovaEscala(1);
  TnRuvDMEscala& escalas = Escalas();
  TnDMClientDataSet& dias = escalas.CriarDetalhe("TnRuvDMEscalaDetalhe");
  ASSERT_TRUE(escalas.nClientDataSet().Locate("CODIGOESCALA", {std::int16_t(1)}));
  TnClientDataSet& ds = dias.nClientDataSet();

  Responder();  // no question before 2003
  EXPECT_EQ(Erro(dias, [&] {
              Digitar(dias, {{"DATA", "01/01/2001"}, {"CODIGOHORARIO", "1"}});
              dias.Gravar();
            }),
            "");
  EXPECT_EQ(ds.FieldByName("DIASEMANA").ComoString(), "segunda-feira");
  ds.Append();
  EXPECT_EQ(ds.FieldByName("DATA").ComoData(), fw::teste::Data("02/01/2001"));
  EXPECT_FALSE(dias.CampoEditavel("DATA"));
  EXPECT_NE(Erro([&] { DigitarCampo(dias, "DATA", "05/01/2001"); }), "");
  DigitarCampo(dias, "CODIGOHORARIO", "1");
  ds.Post();
  // Still only in the grid: the next one is proposed after the stored day again.
  ds.Append();
  EXPECT_EQ(ds.FieldByName("DATA").ComoData(), fw::teste::Data("02/01/2001"));
  dias.Cancelar();

  // A day from 2003 on asks; "Não" cancels it silently.
  Esvaziar({"ESCALADETALHE"});
  dias.Refresh();
  Responder({"Não"});
  EXPECT_EQ(Erro(dias, [&] { Digitar(dias, {{"DATA", "01/01/2003"}, {"CODIGOHORARIO", "1"}}); }),
            TnTesteModulo::kCancelado);
  TnInterlocutorRoteiro& roteiro = Responder({"Sim"});
  EXPECT_EQ(Erro(dias, [&] {
              Digitar(dias, {{"DATA", "01/01/2003"}, {"CODIGOHORARIO", "1"}});
              dias.Gravar();
            }),
            "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgEscalaDatasAnteriores2003);
  EXPECT_EQ(Linhas("SELECT CODIGOESCALA, DATA FROM ESCALADETALHE"), "1,01/01/2003;");
}

// Rows typed before any is stored: the proposal is today.
TEST_P(RuvDMEscalaTeste, DiaPropostoHojeSemDiasGravados) {
  NovoHorario(1);
  NovaEscala(1);
  TnRuvDMEscala& escalas = Escalas();
  TnDMClientDataSet& dias = escalas.CriarDetalhe("TnRuvDMEscalaDetalhe");
  ASSERT_TRUE(escalas.nClientDataSet().Locate("CODIGOESCALA", {std::int16_t(1)}));
  Responder();
  Digitar(dias, {{"DATA", "01/01/2001"}, {"CODIGOHORARIO", "1"}});
  TnClientDataSet& ds = dias.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("DATA").ComoData(), TnData::Hoje());
  dias.Cancelar();
}

// Typed on its own (the command line), a day is dated once its scale is
// typed, by that scale's days only.
TEST_P(RuvDMEscalaTeste, DiaDigitadoForaDaEscalaSegueOsDiasDela) {
  NovoHorario(1);
  NovaEscala(1);
  NovaEscala(2);
  Semear("ESCALADETALHE", {{"CODIGOESCALA", 1}, {"DATA", fw::teste::Data("07/01/2001")}, {"CODIGOHORARIO", 1}});
  auto& dias = Abrir<TnRuvDMEscalaDetalhe>("TnRuvDMEscalaDetalhe");
  Responder();
  EXPECT_EQ(Erro(dias, [&] {
              IncluirRegistro(dias, {{"CODIGOESCALA", "1"}, {"CODIGOHORARIO", "1"}});
            }),
            "");
  EXPECT_EQ(Erro(dias, [&] {
              IncluirRegistro(dias, {{"CODIGOESCALA", "2"}, {"DATA", "02/02/2002"}, {"CODIGOHORARIO", "1"}});
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOESCALA, DATA FROM ESCALADETALHE ORDER BY 1, 2"),
            "1,07/01/2001;1,08/01/2001;2,02/02/2002;");
}

TEST_P(RuvDMEscalaTeste, EscalasDaEmpresaNaConsultaENoCadastro) {
  NovaEscala(1);
  NovaEscala(2);
  EXPECT_EQ(TnEscalaEmpresa().PegarFiltro(""), "");  // no copies: every scale
  auto& copias = Abrir<TnRuvDMEscalaEmpresa>("TnRuvDMEscalaEmpresa");
  EXPECT_EQ(Erro(copias, [&] {
              Digitar(copias, {{"CODIGOESCALA", "2"}});
              copias.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOESCALA FROM ESCALAEMPRESA"), "1,2;");
  EXPECT_EQ(TnEscalaEmpresa().PegarFiltro(""), "CODIGOESCALA IN (2)");
  // The days' scale lookup offers the company's scales only.
  auto& dias = Abrir<TnRuvDMEscalaDetalhe>("TnRuvDMEscalaDetalhe");
  std::string filtro;
  dias.DepoisCriarFiltro(dias.nClientDataSet().FieldByName("CODIGOESCALA"), filtro);
  EXPECT_EQ(filtro, "CODIGOESCALA IN (2)");
  // A company code out of range.
  EXPECT_EQ(Erro(copias, [&] { Digitar(copias, {{"CODIGOEMPRESA", "10000"}, {"CODIGOESCALA", "1"}}); }),
            std::string("CODIGOEMPRESA: ") + kMsgCodigoEmpresaInvalido);
}

TEST_P(RuvDMEscalaTeste, AcoesNoMenuEConsultas) {
  const std::vector<TnAcaoEsperada> acoes = {
      {"TnRuvDMEscala", "01 Cadastros\\050 Horários", "Escalas", 20, true, ""},
      {"TnRuvDCEscala", "01 Cadastros\\00 Consultas\\050 Horários", "Escala de Horário", 20, false, ""},
      {"TnRuvDMEscalaDetalhe", "01 Cadastros\\050 Horários", "Detalhe da Escala de Horários", 0, true, "actTnRuvDMEscala"},
      {"TnRuvDCEscalaDetalhe", "01 Cadastros\\00 Consultas\\050 Horários", "Detalhe da Escala de Horário", 0, false, ""},
      {"TnRuvDMEscalaEmpresa", "01 Cadastros\\130 Específicos Empresa", "Escala de Horário por Empresa", 30, true, ""},
      {"TnRuvDCEscalaEmpresa", "01 Cadastros\\00 Consultas", "Escala de Horário por Empresa", 1, false, ""},
  };
  TnActionList lista, semFolha;
  ConferirAcoes(acoes, lista, semFolha);
  if (HasFatalFailure()) return;
  // The scale lookup exists on every host; the others belong to the payroll.
  ASSERT_EQ(semFolha.Count(), 1u);
  EXPECT_NE(semFolha.FindAction("actTnRuvDCEscala"), nullptr);
  EXPECT_EQ(lista.FindAction("actTnRuvDMEscalaDetalhe")->HashDireito(), GetHashComp("actTnRuvDMEscala"));

  NovaEscala(1);
  auto& consulta = Abrir<TnRuvDCEscala>("TnRuvDCEscala");
  EXPECT_EQ(consulta.PegarTipoObjeto(), 2);
  EXPECT_EQ(consulta.nClientDataSet().IndexNames(), (std::vector<std::string>{"Descrição"}));
  EXPECT_EQ(consulta.nClientDataSet().FieldCount(), 7);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMEscalaTeste);

}  // namespace
}  // namespace nRuvDMEscala_U_test
}  // namespace corvane
