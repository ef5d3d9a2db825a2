#include "nRuvDMProvisaoFeriasEmDias_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "nRuvDMFuncRateioCompet_U.h"
#include "nRuvDMProvisao13_U.h"
#include "nRuvDPAreaTrabalhoProvisao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMProvisaoFeriasEmDias_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// Two provision rows of Ana's running period (02 and 03/2025) and one
// apportionment row of March, on the demo company.
class ProvisaoFeriasEmDiasTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"PROVISAOFERIASEMDIASRATEIO", "PROVISAOFERIASEMDIAS"});
    for (const char* compet : {"01/02/2025", "01/03/2025"})
      Semear("PROVISAOFERIASEMDIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOFUNCCONTR", 1},
                                      {"DATAINICIAL", fw::teste::Data("01/02/2025")}, {"COMPET", fw::teste::Data(compet)}});
    Semear("PROVISAOFERIASEMDIASRATEIO",
           {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", fw::teste::Data("01/02/2025")},
            {"COMPET", fw::teste::Data("01/03/2025")}, {"SEQ", 1}, {"ORIGEMDADO", 1}, {"CODIGOUSUARIO", 7},
            {"DATAHORALCTO", TnDataHora::DeComponentes(2025, 4, 1, 8, 0, 0)},
            {"PROVISAOMESREMUNERACAO", fw::teste::Dec("250")}, {"PROVISAOMESTERCOFERIAS", fw::teste::Dec("83.33")},
            {"PROVISAOMESINSS", fw::teste::Dec("0")}, {"PROVISAOMESFGTS", fw::teste::Dec("0")}, {"PROVISAOMESPIS", fw::teste::Dec("0")},
            {"PAGOREMUNERACAO", fw::teste::Dec("0")}, {"PAGOTERCOFERIAS", fw::teste::Dec("0")}, {"PAGOINSS", fw::teste::Dec("0")},
            {"PAGOFGTS", fw::teste::Dec("0")}, {"PAGOPIS", fw::teste::Dec("0")}, {"AJUSTEREMUNERACAO", fw::teste::Dec("0")},
            {"AJUSTETERCOFERIAS", fw::teste::Dec("0")}, {"AJUSTEINSS", fw::teste::Dec("0")}, {"AJUSTEFGTS", fw::teste::Dec("0")},
            {"AJUSTEPIS", fw::teste::Dec("0")}, {"DIFERENCAPAGAMENTOREMUNERACAO", fw::teste::Dec("0")},
            {"DIFERENCAPAGAMENTOTERCOFERIAS", fw::teste::Dec("0")}, {"DIFERENCAPAGAMENTOINSS", fw::teste::Dec("0")},
            {"DIFERENCAPAGAMENTOFGTS", fw::teste::Dec("0")}, {"DIFERENCAPAGAMENTOPIS", fw::teste::Dec("0")}});
    Chaves("0", "0");
  }
  void Chaves(const char* utilRateio, const char* rateioGerencial) {
    Contexto().SetarValorExternalVar("gUtilRateio", utilRateio);
    Contexto().SetarValorExternalVar("gRateioGerencial", rateioGerencial);
  }
  int Linhas(TnDMClientDataSet& dm) { return dm.nClientDataSet().RecordCount(); }
  using TnTesteModulo::Linhas;
};

TEST_P(ProvisaoFeriasEmDiasTeste, ClassesNoMenu) {
  SelecionarDemo();
  struct Caso {
    const char* classe;
    const char* caption;
    int ordem;
    int tipo;
    const char* chave;
  };
  const Caso casos[] = {
      {"TnRuvDMProvisaoFeriasEmDias", "Provisão Férias em Dias", 2, 1,
       "CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR;DATAINICIAL;COMPET"},
      {"TnRuvDCProvisaoFeriasEmDias", "Consulta Férias em Dias", 3, 2,
       "CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR;DATAINICIAL;COMPET"},
      {"TnRuvDMProvisaoFeriasEmDiasRateio", "Provisão Férias em Dias Rateio", 4, 1,
       "CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR;DATAINICIAL;COMPET;SEQ"},
      {"TnRuvDCProvisaoFeriasEmDiasRateio", "Consulta Férias em Dias Rateio", 5, 2,
       "CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR;DATAINICIAL;COMPET;SEQ"}};
  for (const Caso& c : casos) {
    auto& dm = Abrir(c.classe);
    const TnFatosClasse* fatos = dm.FatosClasse();
    ASSERT_NE(fatos, nullptr) << c.classe;
    EXPECT_EQ(std::string(fatos->categoria.caminho), "00 Áreas de Trabalho\\08 Provisões") << c.classe;
    EXPECT_EQ(fatos->caption, c.caption) << c.classe;
    EXPECT_EQ(fatos->ordem, c.ordem) << c.classe;
    EXPECT_EQ(dm.PegarTipoObjeto(), c.tipo) << c.classe;
    EXPECT_EQ(dm.ChavePrimaria(), c.chave) << c.classe;
  }
  TnActionList& acoes = MontarActionsDoContexto(Contexto());
  for (const char* classe : {"TnRuvDMProvisaoFeriasEmDias", "TnRuvDMProvisaoFeriasEmDiasRateio",
                             "TnRuvDPCalculoProvisaoFeriasEmDias"}) {
    const TnAction* acao = acoes.FindAction(NomeActionDaClasse(classe));
    ASSERT_NE(acao, nullptr) << classe;
    EXPECT_EQ(acao->ClassAreaTrabalho(), kClasseAreaTrabalhoProvisao) << classe;
  }
  const TnAction* rateio = acoes.FindAction("actTnRuvDMProvisaoFeriasEmDiasRateio");
  EXPECT_FALSE(rateio->CriarMenu());
  EXPECT_EQ(rateio->HashDireito(), GetHashComp("actTnRuvDMProvisaoFeriasEmDias"));
  const TnAction* area = acoes.FindAction("actTnRuvDPAreaTrabalhoProvisao");
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->Caption(), "Provisões");
  EXPECT_EQ(area->DireitoPadrao(), "56");
}

// The selection's bounds take both ends; the selection refuses them the
// wrong way round.
TEST_P(ProvisaoFeriasEmDiasTeste, CompetenciasEntreOsLimites) {
  struct Caso {
    const char* de;
    const char* ate;
    int linhas;
  };
  for (const Caso& c : {Caso{"01/02/2025", "31/03/2025", 2}, Caso{"01/03/2025", "31/03/2025", 1},
                        Caso{"01/04/2025", "31/12/2025", 0}}) {
    Selecionar(fw::teste::kEmpresaDemo, fw::teste::kPeriodoDemo, c.de, c.ate);
    auto& dm = Abrir("TnRuvDMProvisaoFeriasEmDias");
    EXPECT_EQ(Linhas(dm), c.linhas) << c.de << " a " << c.ate;
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMProvisaoFeriasEmDias");
  }
  EXPECT_NE(Erro([&] { Selecionar(fw::teste::kEmpresaDemo, fw::teste::kPeriodoDemo, "01/04/2025", "01/02/2025"); }), "");
}

// One row caption for the balance table; the other amounts' columns blank;
// the worker's admission and situation beside the contract; the button.
TEST_P(ProvisaoFeriasEmDiasTeste, TelaSaldosERotulos) {
  SelecionarDemo();
  auto& dm = Abrir("TnRuvDMProvisaoFeriasEmDias");
  struct Caso {
    const char* campo;
    const char* rotulo;
  };
  for (const Caso& c : {Caso{"SALDOANTERIORREMUNERACAO", "Saldo Anterior"}, Caso{"PAGOREMUNERACAO", "Pago"},
                        Caso{"TRANSFERENCIAFILIALREMUNERACAO", "Transferência Filial"},
                        Caso{"SALDOFINALREMUNERACAO", "Saldo Final"}, Caso{"SALDOFINALPIS", " "},
                        Caso{"PROVISAOMESTERCOFERIAS", " "}})
    EXPECT_EQ(dm.nClientDataSet().FieldByName(c.campo).DisplayLabel, c.rotulo) << c.campo;
  EXPECT_EQ(dm.GetDefinicao("SALDOFINALINSS").PosicaoGrade().coluna, "INSS Empresa");
  EXPECT_EQ(dm.GetDefinicao("SALDOFINALINSS").PosicaoGrade().linha, "Saldo Final");
  EXPECT_EQ(dm.GetDefinicao("AVOS").NomePage(), kPaginaDiasRemuneracao);
  EXPECT_EQ(dm.GetDefinicao("BASEFGTS").NomePage(), kPaginaBaseTributavel);
  EXPECT_EQ(dm.GetDefinicao("BASEINSSEMPRESADEDPROC").NomePage(), kPaginaProcessoJudicial);
  EXPECT_EQ(TextoStatus(dm, kLabelDataAdm).texto, "[Adm: 01/02/2024] ");
  EXPECT_EQ(TextoStatus(dm, kLabelSitFunc).texto, "Normal");
  const TnAction* botao = dm.ActionsDataSet().FindAction(std::string("act") + kNomeCalcularFeriasEmDias);
  ASSERT_NE(botao, nullptr);
  EXPECT_EQ(botao->ShortCut(), "F9");
}

// The apportionment is a detail only while the company apportions; its
// columns follow the switches; a changed row is stamped and typed.
TEST_P(ProvisaoFeriasEmDiasTeste, RateioPelasChaves) {
  SelecionarDemo();
  EXPECT_TRUE(Abrir("TnRuvDMProvisaoFeriasEmDias").InfoDetalhes().empty());
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMProvisaoFeriasEmDias");
  Chaves("1", "0");
  auto& dm = Abrir("TnRuvDMProvisaoFeriasEmDias");
  ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
  EXPECT_EQ(dm.InfoDetalhes()[0].classe, kClasseProvisaoFeriasEmDiasRateio);
  auto& rateio = Abrir("TnRuvDMProvisaoFeriasEmDiasRateio");
  EXPECT_TRUE(rateio.EstadoCampo("CODIGOOUTEMPEMP").visible);
  EXPECT_FALSE(rateio.EstadoCampo("CODIGOCENTROCUSTO").visible);
  rateio.nClientDataSet().Edit();
  DigitarCampo(rateio, "AJUSTEREMUNERACAO", "10,00");
  rateio.Gravar();
  EXPECT_EQ(Linhas("SELECT AJUSTEREMUNERACAO, ORIGEMDADO FROM PROVISAOFERIASEMDIASRATEIO"), "10.00,2;");
  EXPECT_NE(Linhas("SELECT DATAHORALCTO FROM PROVISAOFERIASEMDIASRATEIO"), "01/04/2025 08:00:00;");
}

// The work area's menu; an item whose class this installation lacks answers
// as any unknown class and the detail shown stays.
TEST_P(ProvisaoFeriasEmDiasTeste, AreaDeTrabalho) {
  SelecionarDemo();
  auto& area = Abrir<TnRuvDPAreaTrabalhoProvisao>("TnRuvDPAreaTrabalhoProvisao");
  EXPECT_EQ(area.GetTituloArea(), "Provisões");
  EXPECT_EQ(area.GetMenuColor(), 52 << 16 | 93 << 8 | 220);
  EXPECT_EQ(area.Menu().EmTexto(),
            "Cálculo\n"
            "  Provisão Férias -> TnRuvDPCalculoProvisaoFeriasEmDias\n"
            "  Provisão 13o Salário -> TnruvDPCalculoProv13\n"
            "Consultas\n"
            "  Provisão Férias -> TnRuvDMProvisaoFeriasEmDias\n"
            "  Provisão 13o Salário -> TnRuvDMProvisao13\n"
            "  Consulta Contabilização -> TnRuvDPConsultaContabil\n"
            "Contabilização\n"
            "  Integração Contábil -> TnRuvDPContabilizacao\n"
            "Relatórios\n"
            "  Provisões\n"
            "    Provisão Férias -> nRuvRRProvisaoFeriasEmDiasGraf\n"
            "    Provisão Férias Rateio -> nRuvRRProvisaoFeriasEmDiasRateio\n"
            "    Provisão 13o Salário -> nRuvRRProvisao13Graf\n"
            "    Provisão 13o Salário Rateio -> nRuvRRProvisao13Rat\n"
            "  Contabilização\n"
            "    Relatório Contábil -> nruvRRContab\n");
  TnDM& ferias = area.AbrirItem({"Consultas", "Provisão Férias"});
  EXPECT_EQ(ferias.NomeClasse(), "TnRuvDMProvisaoFeriasEmDias");
  EXPECT_THROW(area.AbrirItem({"Contabilização", "Integração Contábil"}), ERegistroClasse);
  EXPECT_EQ(area.Detalhe(), &ferias);
}

// Each contract once with its latest master; the instalment apportionment
// cannot be changed from its screen.
TEST_P(ProvisaoFeriasEmDiasTeste, RateioPorCompetenciaEParcelas) {
  SelecionarDemo();
  Esvaziar({"FUNCRATEIO", "FUNCRATEIOMESTRE"});
  for (auto [contrato, compet] : {std::pair{1, "01/01/2023"}, std::pair{1, "01/06/2024"}, std::pair{2, "01/06/2024"}})
    Semear("FUNCRATEIOMESTRE",
           {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"COMPETINICIAL", fw::teste::Data(compet)}});
  auto& compet = Abrir("TnRuvDMFuncRateioCompet");
  EXPECT_EQ(Linhas(compet), 2);
  for (compet.nClientDataSet().First(); !compet.nClientDataSet().Eof(); compet.nClientDataSet().Next())
    EXPECT_EQ(compet.nClientDataSet().FieldByName("COMPETINICIAL").ComoData(), fw::teste::Data("01/06/2024"));
  ASSERT_EQ(compet.InfoDetalhes().size(), 1u);
  EXPECT_EQ(compet.InfoDetalhes()[0].nome, "_Aux");
  EXPECT_EQ(compet.FatosClasse()->caption, "Rateios por Competência");
  EXPECT_EQ(compet.FatosClasse()->ordem, 15);

  auto& parcelas = Abrir("TnRuvDMParcelaRateio");
  for (TnDataSetAction acao : {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete})
    EXPECT_FALSE(parcelas.ActionHabilitada(acao));
}

TAVIREL_NOS_DOIS_MOTORES(ProvisaoFeriasEmDiasTeste);

}  // namespace
}  // namespace nRuvDMProvisaoFeriasEmDias_U_test
}  // namespace corvane
