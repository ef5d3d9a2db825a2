#include "nRuvDMEventoAntecipFerias_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMEventoAntecipFeriasDetBase_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nRuvDMEventoAntecipFerias_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

constexpr const char* kCategoriaEventos = "01 Cadastros\\030 Eventos";

TEST(EventoAntecipFeriasMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  std::vector<TnAcaoEsperada> esperadas = {
      {"TnRuvDMEventoAntecipFerias", kCategoriaEventos,
       "Relacionar Eventos de Férias X Eventos Antecipação de Férias S-1200 Leiaute 1.0", 60, true, ""},
      {"TnRuvDCEventoAntecipFerias", "01 Cadastros\\00 Consultas\\010 Gerais",
       "Consulta Eventos de Antecipação de Férias - ESocial", 51, false, ""},
  };
  for (const TnTipoEventoAntecipFerias& t : kTiposEventoAntecipFerias)
    esperadas.push_back({t.classe, kCategoriaEventos, "Cadastro Eventos de Antecipação de Férias - ESocial", 52, true,
                         "actTnRuvDMEventoAntecipFerias"});
  ConferirAcoes(esperadas);
  // The base stands for no kind and is not registered.
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  EXPECT_EQ(nFindClass("TnRuvDMEventoAntecipFeriasDetBase"), nullptr);
}

// Relations of three kinds from 01/01/2025 and one of kind 1 from 01/06/2025;
// the advance pay item of structure 03.08.04 (health plan) is 4990.
class EventoAntecipFeriasTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"EVENTOANTECIPFERIAS"});
    Conexao().Executar("UPDATE EVENTO SET CODIGOESTRUT = '99.99' WHERE CODIGOESTRUT LIKE '03.07%' OR CODIGOESTRUT LIKE '03.08%'");
    Semear("EVENTO", {{"CODIGOEVENTO", 4990}, {"DESCREVENTO", "Provisão Plano de Saúde Férias"},
                      {"CODIGOESTRUT", "03.08.04"}});
    auto relacao = [&](int antecip, int evento, const char* data, int tipo) {
      Semear("EVENTOANTECIPFERIAS", {{"CODIGOEVENTOANTECIP", antecip}, {"CODIGOEVENTO", evento},
                                     {"DATAINICIAL", Data(data)}, {"TIPOEVENTO", tipo}});
    };
    relacao(4981, 150, "01/01/2025", 1);
    relacao(4981, 151, "01/06/2025", 1);
    relacao(4986, 163, "01/01/2025", 6);
    relacao(4990, 165, "01/01/2025", 9);
  }
  TnRuvDMEventoAntecipFerias& Mestre() { return Abrir<TnRuvDMEventoAntecipFerias>(kClasseEventoAntecipFerias); }
};

// The list of dates is read only and warns of the automatic routine; each
// tab lists only its own kind, of the date selected.
TEST_P(EventoAntecipFeriasTeste, DatasSoLeituraEAbasPorTipo) {
  auto& dm = Mestre();
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 2);
  for (TnDataSetAction a : {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete,
                            TnDataSetAction::Post})
    EXPECT_FALSE(dm.ActionHabilitada(a)) << NomeDataSetAction(a);
  const TnTextoRotulo aviso = TextoStatus(dm, kNomeAvisoEventoAntecipFerias);
  EXPECT_EQ(aviso.texto, kAvisoEventoAntecipFerias);
  EXPECT_EQ(aviso.cor, TnCorStatus::Vermelho);
  ASSERT_EQ(dm.InfoDetalhes().size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(dm.InfoDetalhes()[i].titulo, kTiposEventoAntecipFerias[i].aba);
    EXPECT_EQ(dm.InfoDetalhes()[i].camposMestre, "DATAINICIAL");
  }
  const struct {
    int tipo;
    int linhas;
  } casos[] = {{1, 1}, {2, 0}, {6, 1}, {9, 1}, {10, 0}};
  for (const auto& c : casos) {
    TnDMClientDataSet* detalhe = dm.Detalhe(c.tipo);
    ASSERT_NE(detalhe, nullptr) << c.tipo;
    EXPECT_EQ(detalhe->nClientDataSet().RecordCount(), c.linhas) << c.tipo;
    for (auto& ds = detalhe->nClientDataSet(); !ds.Eof(); ds.Next())
      EXPECT_EQ(ds.FieldByName("TIPOEVENTO").ComoInteger(), c.tipo);
    EXPECT_FALSE(detalhe->EstadoCampo("DATAINICIAL").visible);
  }
  dm.nClientDataSet().Next();
  EXPECT_EQ(dm.Detalhe(1)->nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(dm.Detalhe(1)->nClientDataSet().FieldByName("CODIGOEVENTO").ComoInteger(), 151);
  EXPECT_EQ(dm.Detalhe(6)->nClientDataSet().RecordCount(), 0);
}

// A new row of tab 9 takes the selected date, the kind and its advance pay
// item; a kind whose advance pay item is missing names its structure; a row
// without the related pay item is dropped silently.
TEST_P(EventoAntecipFeriasTeste, InclusaoNaAba) {
  auto& dm = Mestre();
  ASSERT_EQ(dm.nClientDataSet().FieldByName("DATAINICIAL").ComoData().ParaTextoBR(), "01/01/2025");
  TnDMClientDataSet& plano = *dm.Detalhe(9);
  EXPECT_EQ(Erro(plano,
                 [&] {
                   Digitar(plano, {{"CODIGOEVENTO", "164"}});
                   plano.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTOANTECIP, DATAINICIAL, TIPOEVENTO FROM EVENTOANTECIPFERIAS WHERE "
                   "CODIGOEVENTO = 164"),
            "4990,01/01/2025,9;");

  TnDMClientDataSet& cp = *dm.Detalhe(6);
  const std::string erro = Erro([&] { cp.nClientDataSet().Append(); });
  EXPECT_EQ(erro, std::string(kMsgSemEventoDaEstrutura) + "03.08.01");
  cp.Cancelar();

  EXPECT_EQ(Erro(plano,
                 [&] {
                   Digitar(plano, {});
                   plano.Gravar();
                 }),
            kCancelado);
  EXPECT_EQ(plano.nClientDataSet().State(), TnDataSetState::dsBrowse);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOANTECIPFERIAS"), "5;");
}

TAVIREL_NOS_DOIS_MOTORES(EventoAntecipFeriasTeste);

}  // namespace
}  // namespace nRuvDMEventoAntecipFerias_U_test
}  // namespace corvane
