#include "nRuvDMEventoProcesso_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/frame/nSingleton_U.h"
#include "nRuvNotificarDetalheSingleton_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMEventoProcesso_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

constexpr const char* kIncidencias[] = {"INCIDMENSAL", "INCID13", "INCIDFERIAS", "INCIDLUCRO"};

class EventoProcessoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    Esvaziar({"EVENTOPROCESSODET", "EVENTOPROCESSO"});
    // Processes of the demo company by subject: 1 tax, 2 FGTS only, 7 tax and FGTS.
    for (const auto& [processo, materia] : std::vector<std::pair<int, int>>{{41, 1}, {42, 2}, {47, 7}})
      Semear("PROCESSOJUDADM", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                {"CODIGOPROCESSOJUDADM", TnValor(std::int32_t{processo})},
                                {"NUMEROPROC", TnValor("0000" + std::to_string(processo))},
                                {"DESCRICAOJUDADM", TnValor(std::string("Processo ") + std::to_string(processo))},
                                {"MATPROC", TnValor(std::int16_t(materia))}});
    SelecionarDemo();
  }
  void Leiaute(const char* versao) {
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = :V WHERE CODIGOEMPRESA = 1",
                      {{"V", TnValor(std::string(versao))}});
    eSocialRuv(Contexto()).AtualizarEmpresas(kAmbienteTodos, 1, 1);
  }
  // A master row of the kind being inserted, and its detail open under it.
  TnDMClientDataSet& MestreInserindo(TnDMClientDataSet& mestre, const char* tipo) {
    mestre.nClientDataSet().Append();
    DigitarCampo(mestre, "TIPOINCIDENCIA", tipo);
    return mestre.CriarDetalhe(kClasseEventoProcessoDet);
  }
  static std::string Caption(TnDMClientDataSet& dm, const char* campo) {
    return dm.nClientDataSet().FieldByName(campo).DisplayLabel;
  }
  static std::size_t Codigos(TnDMClientDataSet& dm) {
    return dm.GetDefinicao("INCIDESOCIAL").NomesValores().Itens().size();
  }
};

// The detail's columns as the master's kind decides them.
TEST_P(EventoProcessoTeste, ColunasDoDetalhePeloTipoDoMestre) {
  struct Caso {
    const char* tipo;
    const char* caption;
    std::size_t codigos;
    bool incidencias, codigo;
  };
  const Caso casos[] = {
      {"1", "Contribuição Previdenciária Suspensa", 8, true, true},
      {"2", "Contribuição Previdenciária Suspensa", 8, true, true},
      {"3", "FGTS Suspensa", 3, true, true},
      {"4", "Imposto de Renda Suspensa", 31, true, true},
      {"5", "PIS Suspenso", 2, true, true},
      {"6", "Contribuição Sindical Suspensa", 1, false, true},
      {"7", "Nenhuma Incidência a Configurar", 1, false, false},  // the list stays as it was
  };
  auto& mestre = Abrir("TnRuvDMEventoProcesso");
  auto& detalhe = MestreInserindo(mestre, "6");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    DigitarCampo(mestre, "TIPOINCIDENCIA", c.tipo);
    EXPECT_EQ(Caption(detalhe, "INCIDESOCIAL"), c.caption);
    EXPECT_EQ(Codigos(detalhe), c.codigos);
    EXPECT_EQ(detalhe.EstadoCampo("INCIDESOCIAL").enabled, c.codigo);
    for (const char* incidencia : kIncidencias)
      EXPECT_EQ(detalhe.EstadoCampo(incidencia).enabled, c.incidencias) << incidencia;
  }
  const TnNomesValores irrf = IncidenciaSuspensaDoTipo(4).valores
                                  ? TnNomesValores::Ler(*IncidenciaSuspensaDoTipo(4).valores)
                                  : TnNomesValores();
  EXPECT_EQ(irrf.LegendaDoValor("9011"), "9011 - Remuneração mensal");
  EXPECT_EQ(irrf.LegendaDoValor("9067"), "9067 - Plano privado coletivo de assistência à saúde");
  mestre.Cancelar();
}

// From IRRF to FGTS with the detail open: the three FGTS codes, the payroll
// incidences still typed; a code of the other list is refused.
TEST_P(EventoProcessoTeste, DeIRRFParaFGTSComODetalheAberto) {
  auto& mestre = Abrir("TnRuvDMEventoProcesso");
  auto& detalhe = MestreInserindo(mestre, "4");
  EXPECT_EQ(Codigos(detalhe), 31u);
  DigitarCampo(mestre, "TIPOINCIDENCIA", "3");
  EXPECT_EQ(Caption(detalhe, "INCIDESOCIAL"), "FGTS Suspensa");
  EXPECT_EQ(detalhe.GetDefinicao("INCIDESOCIAL").NomesValores().Escrever(),
            "91 - Incidência suspensa em decorrência de decisão judicial - FGTS mensal=91\n"
            "92 - Incidência suspensa em decorrência de decisão judicial - FGTS 13º salário=92\n"
            "93 - Incidência suspensa em decorrência de decisão judicial - FGTS Aviso Prévio Indenizado=93");
  for (const char* incidencia : kIncidencias) EXPECT_TRUE(detalhe.EstadoCampo(incidencia).enabled) << incidencia;
  mestre.Cancelar();
}

// In the web executable the code column keeps one caption; its codes still
// follow the master's kind.
TEST_P(EventoProcessoTeste, NoExecutavelWebUmaLegendaSo) {
  ModosHost(Contexto()).httpExe = true;
  auto& mestre = Abrir("TnRuvDMEventoProcesso");
  auto& detalhe = MestreInserindo(mestre, "3");
  EXPECT_EQ(Caption(detalhe, "INCIDESOCIAL"), kCaptionIncidenciaWeb);
  EXPECT_EQ(Codigos(detalhe), 3u);
  DigitarCampo(mestre, "TIPOINCIDENCIA", "5");
  EXPECT_EQ(Caption(detalhe, "INCIDESOCIAL"), kCaptionIncidenciaWeb);
  EXPECT_EQ(Codigos(detalhe), 2u);
  mestre.Cancelar();
  ModosHost(Contexto()).httpExe = false;
}

// Kind 2 asks what the decision covers; another kind empties it.
TEST_P(EventoProcessoTeste, AbrangenciaSoNoTipoINSSEmpresa) {
  auto& mestre = Abrir("TnRuvDMEventoProcesso");
  EXPECT_NE(Erro(mestre,
                 [&] {
                   IncluirRegistro(
                       mestre,
                       {{"TIPOINCIDENCIA", "2"}, {"CODIGOPROCESSOJUDADM", "41"}, {"DATAINICIAL", "01/01/2025"}});
                 })
                .find("ABRANGENCIADECISAO"),
            std::string::npos);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOPROCESSO"), "0;");
  TnClientDataSet& ds = mestre.nClientDataSet();
  ds.Append();
  DigitarCampo(mestre, "TIPOINCIDENCIA", "2");
  EXPECT_TRUE(mestre.EstadoCampo("ABRANGENCIADECISAO").enabled);
  DigitarCampo(mestre, "ABRANGENCIADECISAO", "1;3");
  EXPECT_FALSE(ds.FieldByName("ABRANGENCIADECISAO").EhNulo());
  DigitarCampo(mestre, "TIPOINCIDENCIA", "1");
  EXPECT_TRUE(ds.FieldByName("ABRANGENCIADECISAO").EhNulo());
  EXPECT_FALSE(mestre.EstadoCampo("ABRANGENCIADECISAO").enabled);
  mestre.Cancelar();
  // Every checked scope must be one of the list's.
  EXPECT_EQ(Erro(mestre,
                 [&] {
                   IncluirRegistro(mestre, {{"TIPOINCIDENCIA", "2"},
                                            {"CODIGOPROCESSOJUDADM", "41"},
                                            {"ABRANGENCIADECISAO", "1;9"},
                                            {"DATAINICIAL", "01/01/2025"}});
                 }),
            "ABRANGENCIADECISAO: Valor inválido para ABRANGENCIADECISAO!");
  EXPECT_EQ(Erro(mestre,
                 [&] {
                   IncluirRegistro(mestre, {{"TIPOINCIDENCIA", "2"},
                                            {"CODIGOPROCESSOJUDADM", "41"},
                                            {"ABRANGENCIADECISAO", "1;2"},
                                            {"DATAINICIAL", "01/01/2025"}});
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT TIPOINCIDENCIA, ABRANGENCIADECISAO FROM EVENTOPROCESSO"), "2,1;2;");
}

// On the simplified layout a master row may be told about, and is saved.
TEST_P(EventoProcessoTeste, AvisosDoLeiauteSimplificado) {
  struct Caso {
    const char* leiaute;
    const char* tipo;
    const char* processo;
    const char* aviso;  // empty: none
  };
  const Caso casos[] = {
      {"S-1.3", "7", "41", kMsgEventoProcessoSindical},
      {"S-1.3", "1", "42", kMsgEventoProcessoMateriaTributaria},
      {"S-1.3", "4", "41", ""},
      {"S-1.3", "5", "47", kMsgEventoProcessoMateriaTributaria},
      {"S-1.3", "3", "47", ""},
      {"S-1.3", "3", "42", kMsgEventoProcessoMateriaFGTS},
      {"S-1.2", "4", "42", kMsgEventoProcessoMateriaTributaria},
      {"2.5", "7", "42", ""},  // off the simplified layout: silent
      {"2.5", "1", "42", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.leiaute) + " tipo " + c.tipo + " processo " + c.processo);
    Esvaziar({"EVENTOPROCESSO"});
    Leiaute(c.leiaute);
    auto& roteiro = Responder().ResponderIndice(0);
    auto& mestre = Abrir("TnRuvDMEventoProcesso");
    EXPECT_EQ(Erro(mestre,
                   [&] {
                     IncluirRegistro(mestre, {{"TIPOINCIDENCIA", c.tipo},
                                              {"CODIGOPROCESSOJUDADM", c.processo},
                                              {"DATAINICIAL", "01/01/2025"}});
                   }),
              "");
    if (*c.aviso) {
      ASSERT_EQ(roteiro.Perguntas().size(), 1u);
      EXPECT_EQ(roteiro.Perguntas()[0].texto, c.aviso);
    } else {
      EXPECT_TRUE(roteiro.Perguntas().empty());
    }
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOPROCESSO"), "1;");
    DestruirDMDefinitivo("TnRuvDMEventoProcesso");
  }
}

// Before S-1.3 there is no PIS/PASEP kind: it is neither offered nor taken.
TEST_P(EventoProcessoTeste, TiposDoLeiauteAnteriorSemPIS) {
  Leiaute("S-1.2");
  auto& antigo = Abrir("TnRuvDMEventoProcesso");
  EXPECT_FALSE(antigo.GetDefinicao("TIPOINCIDENCIA").NomesValores().ContemValor("5"));
  EXPECT_EQ(antigo.GetDefinicao("TIPOINCIDENCIA").NomesValores().LegendaDoValor("10"), "Reversão Salarial");
  EXPECT_EQ(Erro(antigo,
                 [&] {
                   IncluirRegistro(
                       antigo,
                       {{"TIPOINCIDENCIA", "5"}, {"CODIGOPROCESSOJUDADM", "41"}, {"DATAINICIAL", "01/01/2025"}});
                 }),
            "TIPOINCIDENCIA: Valor inválido para TIPOINCIDENCIA!");
  DestruirDMDefinitivo("TnRuvDMEventoProcesso");
  Leiaute("S-1.3");
  EXPECT_EQ(Abrir("TnRuvDMEventoProcesso").GetDefinicao("TIPOINCIDENCIA").NomesValores().LegendaDoValor("5"),
            "PIS/PASEP");
}

// An IRRF code other than the health plan's is told to be bound to the
// worker too; both save.
TEST_P(EventoProcessoTeste, CodigosIRRFAvisamDoProcessoDoFuncionario) {
  struct Caso {
    const char* codigo;
    bool aviso;
  };
  const Caso casos[] = {{"9067", false}, {"9011", true}, {"9083", true}};
  auto& mestre = Abrir("TnRuvDMEventoProcesso");
  ASSERT_EQ(Erro(mestre,
                 [&] {
                   IncluirRegistro(
                       mestre,
                       {{"TIPOINCIDENCIA", "4"}, {"CODIGOPROCESSOJUDADM", "41"}, {"DATAINICIAL", "01/01/2025"}});
                 }),
            "");
  auto& detalhe = mestre.CriarDetalhe(kClasseEventoProcessoDet);
  const char* eventos[] = {"100", "31", "30"};
  int i = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    auto& roteiro = Responder({"Ok"});
    EXPECT_EQ(Erro(detalhe,
                   [&] {
                     IncluirRegistro(detalhe, {{"CODIGOEVENTO", eventos[i++]}, {"INCIDESOCIAL", c.codigo}});
                   }),
              "");
    EXPECT_EQ(roteiro.Perguntas().size(), c.aviso ? 1u : 0u);
    if (c.aviso) EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgEventoProcessoIRRFFuncionario);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, INCIDESOCIAL, TIPOINCIDENCIA, CODIGOPROCESSOJUDADM FROM EVENTOPROCESSODET "
                   "ORDER BY INCIDESOCIAL"),
            "31,9011,4,41;100,9067,4,41;30,9083,4,41;");
}

TEST_P(EventoProcessoTeste, AcoesESingletonLiberadoAoFecharODetalhe) {
  ConferirFatos({"TnRuvDMEventoProcesso", "10 Configurações\\20 eSocial", "Evento em Processo", 60,
                 TnDireitoClasse::Proprio, kTipoClasseCadastro, "CODIGOEMPRESA;TIPOINCIDENCIA;CODIGOPROCESSOJUDADM"});
  ConferirFatos({"TnRuvDCEventoProcesso", "01 Cadastros\\00 Consultas\\030 Eventos", "Evento em Processo", 10,
                 TnDireitoClasse::NaoControlado, kTipoClasseConsulta});
  ConferirFatos({"TnRuvDCEventoProcessoDet", "01 Cadastros\\00 Consultas\\01 Cadastros\\030 Eventos",
                 "Evento em Processo Detalhe", 10, TnDireitoClasse::NaoControlado, kTipoClasseConsulta});
  auto& mestre = Abrir("TnRuvDMEventoProcesso");
  // Without the duplication process installed the button does nothing.
  TnAction* duplicar = mestre.ActionsDataSet().FindAction(std::string("act") + kBotaoDuplicarEventoProcesso);
  ASSERT_NE(duplicar, nullptr);
  EXPECT_EQ(duplicar->Caption(), kCaptionDuplicarEventoProcesso);
  EXPECT_NO_THROW(duplicar->Execute());
  MestreInserindo(mestre, "3");
  mestre.Cancelar();
  DestruirDMDefinitivo(kClasseEventoProcessoDet);
  EXPECT_FALSE(TnSingleton<TnRuvNotificarDetalheSingleton>::TemInstancia());
}

TAVIREL_NOS_DOIS_MOTORES(EventoProcessoTeste);

}  // namespace
}  // namespace nRuvDMEventoProcesso_U_test
}  // namespace corvane
