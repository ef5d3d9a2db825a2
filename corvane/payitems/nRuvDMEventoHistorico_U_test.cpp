#include "nRuvDMEventoHistorico_U.h"

#include <gtest/gtest.h>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nIncidenciasESocial_U.h"

namespace corvane {
namespace nRuvDMEventoHistorico_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

// The demo's pay item 100 starts with its single 01/01/1900 version; the
// demo company is on a layout that reports PIS/PASEP.
class EventoHistoricoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    SelecionarDemo();
  }
  TnRuvDMEventoHistorico& Historico() { return Abrir<TnRuvDMEventoHistorico>(kClasseEventoHistorico); }
  // A version of item 100 as a person types it.
  static TnParesCampo Versao(const char* inicio, const char* cp = "11", const char* pis = "00",
                             const char* natureza = "1000") {
    return {{"CODIGOEVENTO", "100"},   {"DATAINICIAL", inicio},   {"CODIGOEVENTOESOCIAL", natureza},
            {"INCIDESOCIALCONTRSIND", "0"}, {"INCIDESOCIALCP", cp}, {"INCIDESOCIALFGTS", "11"},
            {"CODINCPISPASEP", pis},   {"INCIDESOCIALIRRF", "11"}};
  }
  std::string Incluir(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro([&] { IncluirRegistro(dm, campos); });
  }
  std::string Versoes() {
    return Linhas("SELECT DATAINICIAL, SEQUENCIA, DESCREVENTO, TIPOEVENTO, INCIDESOCIALCP, CODINCPISPASEP, "
                  "EVENTOMOTIVOALTERACAO, ALTERACAOESOCIAL, TETOREMUN FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 100 "
                  "ORDER BY DATAINICIAL, SEQUENCIA");
  }
  std::string Evento100() {
    return Linhas("SELECT CODIGOEVENTOESOCIAL, INCIDESOCIALCP, CODINCPISPASEP, DESCREVENTO FROM EVENTO "
                  "WHERE CODIGOEVENTO = 100");
  }
};

// Each row a person adds starts after the item's latest version and becomes
// what the pay item carries, its PIS/PASEP code "00" included.
TEST_P(EventoHistoricoTeste, NovaVersaoDaPessoaDepoisDaUltimaECopiadaParaOEvento) {
  ExecutarSQLDireto("UPDATE EVENTO SET CODINCPISPASEP = '11' WHERE CODIGOEVENTO = 100");
  auto& dm = Historico();
  struct Caso {
    const char* inicio;
    const char* cp;
    const char* pis;
    const char* erro;
    const char* evento;  // EVENTO 100 afterwards
  };
  for (const Caso& c : {Caso{"01/01/1900", "11", "00", kMsgDataInicialNaoPosterior, ",11,11,Gratificação;"},
                        Caso{"01/03/2025", "12", "00", "", "1000,12,00,Gratificação;"},
                        Caso{"01/02/2025", "13", "11", kMsgDataInicialNaoPosterior, "1000,12,00,Gratificação;"},
                        Caso{"01/03/2025", "13", "11", kMsgDataInicialNaoPosterior, "1000,12,00,Gratificação;"},
                        Caso{"01/04/2025", "14", "12", "", "1000,14,12,Gratificação;"}}) {
    EXPECT_EQ(Incluir(dm, Versao(c.inicio, c.cp, c.pis)), c.erro) << c.inicio;
    EXPECT_EQ(Evento100(), c.evento) << c.inicio;
  }
  // Sequence, description and kind follow the item; a person's row is a
  // legal change reported as an inclusion, below the ceiling.
  EXPECT_EQ(Versoes(),
            "01/01/1900,1,Gratificação,1,11,00,1,0,0;"
            "01/03/2025,2,Gratificação,1,12,00,3,1,0;"
            "01/04/2025,3,Gratificação,1,14,12,3,1,0;");
}

TEST_P(EventoHistoricoTeste, SemEventoRecusaNaInclusaoEExclusaoDesligada) {
  auto& dm = Historico();
  TnParesCampo semEvento = Versao("01/03/2025");
  semEvento.erase(semEvento.begin());
  EXPECT_EQ(Incluir(dm, semEvento), kMsgCodigoEventoVazio);
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_TRUE(dm.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_EQ(Erro([&] { ExcluirRegistro(dm, {{"CODIGOEVENTO", "100"}, {"DATAINICIAL", "01/01/1900"}, {"SEQUENCIA", "1"}}); }),
            "A ação Excluir está desabilitada em Evento - Histórico");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 100"), "1;");
}

// 15 and 16 only on a nature that admits them; any other incidence reads
// no nature at all.
TEST_P(EventoHistoricoTeste, IncidenciasCP15e16SoComNaturezaQueAsAdmite) {
  ExecutarSQLDireto("UPDATE ESOCIALEVENTO SET CODINCCP = '0' WHERE CODIGOEVENTOESOCIAL = 1000");
  ExecutarSQLDireto("UPDATE ESOCIALEVENTO SET CODINCCP = '1' WHERE CODIGOEVENTOESOCIAL = 1002");
  auto& dm = Historico();
  const std::string recusa = std::string("INCIDESOCIALCP: ") + payroll::kMsgIncidenciaCP15e16;
  struct Caso {
    const char* inicio;
    const char* cp;
    const char* natureza;
    std::string erro;
  };
  for (const Caso& c : {Caso{"01/02/2025", "15", "1000", recusa}, Caso{"01/02/2025", "16", "1003", recusa},
                        Caso{"01/02/2025", "14", "1000", ""}, Caso{"01/03/2025", "15", "1002", ""}})
    EXPECT_EQ(Incluir(dm, Versao(c.inicio, c.cp, "00", c.natureza)), c.erro) << c.cp << " " << c.natureza;
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 100"), "3;");
}

// The copy is part of the version's write: when the pay item refuses it,
// the version is not written either.
TEST_P(EventoHistoricoTeste, CopiaQueFalhaDesfazAVersao) {
  const std::string antes = Evento100();
  ExecutarSQLDireto("ALTER TABLE EVENTO ADD CONSTRAINT CKTESTEHISTORICO CHECK (INCIDESOCIALCP <> 13)");
  auto& dm = Historico();
  EXPECT_NE(Incluir(dm, Versao("01/03/2025", "13")).find("UPDATE EVENTO"), std::string::npos);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 100"), "1;");
  EXPECT_EQ(Evento100(), antes);
  ExecutarSQLDireto("ALTER TABLE EVENTO DROP CONSTRAINT CKTESTEHISTORICO");
  EXPECT_EQ(Incluir(dm, Versao("01/03/2025", "13")), "");
  EXPECT_EQ(Evento100(), "1000,13,00,Gratificação;");
}

// A correction is a revision reported as a rectification; only the latest
// version speaks for the pay item, and only its eSocial data are open.
TEST_P(EventoHistoricoTeste, CorrecaoDaUltimaVersaoCopiaADeOutraNao) {
  auto& dm = Historico();
  ASSERT_EQ(Incluir(dm, Versao("01/03/2025", "12")), "");
  const TnParesCampo primeira{{"CODIGOEVENTO", "100"}, {"DATAINICIAL", "01/01/1900"}, {"SEQUENCIA", "1"}};
  const TnParesCampo ultima{{"CODIGOEVENTO", "100"}, {"DATAINICIAL", "01/03/2025"}, {"SEQUENCIA", "2"}};
  EXPECT_EQ(Erro([&] { AlterarRegistro(dm, primeira, {{"DESCREVENTO", "Gratificação antiga"}}); }), "");
  EXPECT_EQ(Evento100(), "1000,12,00,Gratificação;");
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), primeira));
  EXPECT_FALSE(dm.CampoEditavel("INCIDESOCIALCP"));
  EXPECT_EQ(Erro([&] { AlterarRegistro(dm, primeira, {{"INCIDESOCIALCP", "14"}}); }),
            "INCIDESOCIALCP: O campo Incidência Tributária Previdência Social não pode ser alterado");
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), ultima));
  EXPECT_TRUE(dm.CampoEditavel("INCIDESOCIALCP"));
  EXPECT_EQ(Erro([&] { AlterarRegistro(dm, ultima, {{"INCIDESOCIALCP", "14"}, {"CODINCPISPASEP", "11"}}); }), "");
  EXPECT_EQ(Evento100(), "1000,14,11,Gratificação;");
  EXPECT_EQ(Versoes(),
            "01/01/1900,1,Gratificação antiga,1,11,00,2,4,0;"
            "01/03/2025,2,Gratificação,1,14,11,2,4,0;");
}

// The functions the entries' expressions call, on a row held in memory.
TEST_P(EventoHistoricoTeste, FuncoesDasExpressoes) {
  Semear("EVENTOHISTORICO", {{"CODIGOEVENTO", TnValor(std::int16_t{100})},
                             {"DATAINICIAL", TnValor(fw::teste::Data("01/03/2025"))},
                             {"SEQUENCIA", TnValor(std::int16_t{4})},
                             {"DESCREVENTO", TnValor("Gratificação")}});
  Contexto().DefinirUsuario(7, "maria");
  TnLinhaExpressaoValores linha(&Contexto());
  struct Caso {
    const char* expressao;
    const char* valor;
  };
  for (const Caso& c : {Caso{"EXTERNO('BUSCASEQUENCIAHISTORICOEVENTO', [100])", "5"},
                        Caso{"EXTERNO('BUSCASEQUENCIAHISTORICOEVENTO', [4999])", "1"},
                        Caso{"EXTERNO('BUSCASEQUENCIAHISTORICOEVENTO', [''])", ""},
                        Caso{"EXTERNO('PEGARDESCREVENTO', [100])", "Gratificação"},
                        Caso{"EXTERNO('PEGARTIPOEVENTO', [100])", "1"},
                        Caso{"EXTERNO('PEGARTIPOEVENTO', [''])", ""},
                        Caso{"EXTERNO('VALIDAULTIMOEVENTO', [100, '01/03/2025', 'dsBrowse'])", "1"},
                        Caso{"EXTERNO('VALIDAULTIMOEVENTO', [100, '01/01/1900', 'dsEdit'])", "0"},
                        Caso{"EXTERNO('VALIDAULTIMOEVENTO', [100, '01/01/1900', 'dsInsert'])", "1"},
                        Caso{"EXTERNO('VALIDAULTIMOEVENTO', [4999, '01/01/1900', 'dsBrowse'])", "1"},
                        Caso{"EXTERNO('RETORNACODIGOUSUARIO', [])", "7"}})
    EXPECT_EQ(TnExpressaoCompilada(c.expressao).Avaliar(linha).ComoString(), c.valor) << c.expressao;
  const TnDataHora agora = TnExpressaoCompilada("EXTERNOSEMCACHE('RETORNADATAHORALCTO', [])").Avaliar(linha).ComoDataHora();
  EXPECT_EQ(agora.Data(), TnData::Hoje());
}

// A company on a layout without the PIS/PASEP incidence neither sees nor
// gives it: its versions carry "00".
TEST_P(EventoHistoricoTeste, LeiauteSemPisPasepEscondeOCampoEFixa00) {
  {
    auto& atual = Historico();
    EXPECT_TRUE(atual.EstadoCampo("CODINCPISPASEP").visible);
    InstanciasDM(Contexto()).DestruirDM(&atual);
  }
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = 'S_01_02_00' WHERE CODIGOEMPRESA = 1");
  eSocialRuv(Contexto()).Recarregar();
  auto& dm = Historico();
  EXPECT_FALSE(dm.EstadoCampo("CODINCPISPASEP").visible);
  const std::string pisDoEvento = Linhas("SELECT CODINCPISPASEP FROM EVENTO WHERE CODIGOEVENTO = 100");
  TnParesCampo versao = Versao("01/03/2025", "12");
  versao.erase(versao.begin() + 6);  // CODINCPISPASEP
  EXPECT_EQ(Incluir(dm, versao), "");
  EXPECT_EQ(Linhas("SELECT CODINCPISPASEP FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 100 AND SEQUENCIA = 2"), "00;");
  // The catalogue is every company's: the pay item keeps its own code.
  EXPECT_EQ(Linhas("SELECT INCIDESOCIALCP FROM EVENTO WHERE CODIGOEVENTO = 100"), "12;");
  EXPECT_EQ(Linhas("SELECT CODINCPISPASEP FROM EVENTO WHERE CODIGOEVENTO = 100"), pisDoEvento);
  auto& lista = Abrir(kClasseConsultaEventoHistorico);
  EXPECT_FALSE(lista.EstadoCampo("CODINCPISPASEP").visible);
}

TAVIREL_NOS_DOIS_MOTORES(EventoHistoricoTeste);

}  // namespace
}  // namespace nRuvDMEventoHistorico_U_test
}  // namespace corvane
