#include "nRuvDMFeriasEvDcto_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nRuvDMFeriasEvDcto_U_test {

using namespace fw;
using namespace fw::teste;
using namespace payroll;
namespace {

TEST(FeriasEvDctoMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  ConferirAcoes({
      {"TnRuvDMFeriasEvDcto", "02 Funcionários\\050 Férias", "Integração Férias / Cálculo", 70, true, ""},
      {"TnRuvDCFeriasEvDcto", "01 Cadastros\\00 Consultas\\02 Funcionários\\050 Férias",
       "Eventos já Descontados ref. Férias no Cálculo", 70, false, ""},
  });
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  nFindClass("TnRuvDMFeriasEvDcto")->GerarPrincAction(lista, {}, {kModuloFolha});
  ASSERT_NE(lista.FindAction("actTnRuvDMFeriasEvDcto"), nullptr);
  EXPECT_EQ(lista.FindAction("actTnRuvDMFeriasEvDcto")->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoFerias");
}

// The demo company's period 1 and Ana's receipt from 01/07/2025 (period
// 01/02/2024), whose vacation pay item 150 the period deducted.
class FeriasEvDctoTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FERIASEVDCTO"});
  }
  TnRuvDMFeriasEvDcto& Modulo() { return Abrir<TnRuvDMFeriasEvDcto>(kClasseFeriasEvDcto); }
  static TnParesCampo Linha(const TnParesCampo& mudancas = {}) {
    TnParesCampo r = {{"CODIGOEMPRESA", "1"},        {"CODIGOPERCALCULO", "1"},
                      {"CODIGOFUNCCONTR", "1"},      {"DATAINICIAL", "01/02/2024"},
                      {"DATAINICIALFERIAS", "01/07/2025"}, {"CODIGOEVENTO", "150"},
                      {"VALOREVENTO", "250,00"}};
    for (const auto& [campo, valor] : mudancas) {
      bool achou = false;
      for (auto& [c, v] : r)
        if (c == campo) v = valor, achou = true;
      if (!achou) r.emplace_back(campo, valor);
    }
    return r;
  }
};

// The checks in their order, the first failure winning; none writes a row.
TEST_P(FeriasEvDctoTeste, ChecagensNaOrdem) {
  struct Caso {
    TnParesCampo mudancas;
    const char* erro;
  };
  const Caso casos[] = {
      {{{"CODIGOEMPRESA", "0"}}, "CODIGOEMPRESA: Código da Empresa inválido!"},
      {{{"CODIGOEVENTO", "0"}, {"CODIGOFUNCCONTR", "0"}}, "CODIGOEVENTO: Código do Evento Inválido!"},
      {{{"CODIGOFUNCCONTR", "0"}, {"CODIGOPERCALCULO", "0"}}, "CODIGOFUNCCONTR: Código de Contrato Inválido!"},
      {{{"CODIGOPERCALCULO", "0"}, {"DATAINICIAL", ""}}, "CODIGOPERCALCULO: Código do Período de Cálculo Inválido!"},
      {{{"DATAINICIAL", ""}, {"DATAINICIALFERIAS", ""}}, "DATAINICIAL: Data Inicial não pode ser vazia!"},
      {{{"DATAINICIALFERIAS", ""}}, "DATAINICIALFERIAS: Data Inicial das Férias não pode ser vazia!"},
  };
  auto& dm = Modulo();
  for (const Caso& c : casos) {
    EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, Linha(c.mudancas)); }), c.erro);
    dm.Cancelar();
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FERIASEVDCTO"), "0;");
}

// A typed row: origin 2, zero base and reference, the main receipt; the
// defaults of a new row alone leave nothing to save.
TEST_P(FeriasEvDctoTeste, LinhaDigitadaComOsPadroes) {
  auto& dm = Modulo();
  dm.nClientDataSet().Append();
  EXPECT_FALSE(dm.nClientDataSet().HouveAlteracoes());
  EXPECT_EQ(dm.nClientDataSet().FieldByName("ORIGEMDADO").ComoInteger(), 2);
  dm.Cancelar();
  EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, Linha()); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, CODIGOEVENTO, SEQRECIBOFERIAS, SEQ, BASEEVENTO, REFEREVENTO, "
                   "VALOREVENTO, ORIGEMDADO FROM FERIASEVDCTO"),
            "1,150,1,1,0.000000000,0.00,250.00,2;");
}

// The pay-item lookup offers the company's pay items; other lookups keep
// their filter.
TEST_P(FeriasEvDctoTeste, FiltroDoEventoPelaEmpresa) {
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 151}, {"DATAINICIAL", Data("01/01/2025")}, {"STATUS", 2}});
  auto& dm = Modulo();
  dm.nClientDataSet().Append();
  dm.nClientDataSet().FieldByName("CODIGOEMPRESA").DefinirValor(1);
  std::string filtro = "DESCREVENTO <> ''";
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGOEVENTO"), filtro);
  EXPECT_EQ(filtro, TnEventoEmpresa(1).PegarFiltro("DESCREVENTO <> ''"));
  EXPECT_NE(filtro, "DESCREVENTO <> ''");
  std::string outro = "X = 1";
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("DATAINICIALFERIAS"), outro);
  EXPECT_EQ(outro, "X = 1");
  dm.Cancelar();
}

// In the cloud the reference and the base follow the pay item's use of the
// reference, formatted by the web client.
TEST_P(FeriasEvDctoTeste, ExpressoesDaNuvem) {
  ModosHost(Contexto()).cloud = true;
  auto& dm = Modulo();
  EXPECT_EQ(dm.GetDefinicao("REFEREVENTO").Expressao(TnSlotExpressao::Valor),
            "IF(EXTERNO(\"VERIFICACAMPOREFERENCIA\",[CODIGOEVENTO]),REFEREVENTO,0)");
  EXPECT_EQ(dm.GetDefinicao("BASEEVENTO").Expressao(TnSlotExpressao::Valor),
            "IF(EXTERNO(\"VERIFICACAMPOREFERENCIA\",[CODIGOEVENTO]),BASEEVENTO,0)");
  EXPECT_EQ(dm.GetDefinicao("REFEREVENTO").DisplayFormat(), "");
  EXPECT_EQ(dm.GetDefinicao("BASEEVENTO").DisplayFormat(), "");
}

// The lookup lists the rows with the worker's name and the pay item's description.
TEST_P(FeriasEvDctoTeste, ConsultaComNomeEDescricao) {
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] { IncluirRegistro(dm, Linha()); }), "");
  auto& consulta = Abrir("TnRuvDCFeriasEvDcto");
  EXPECT_EQ(consulta.ChavePrimaria(),
            "CODIGOEMPRESA;CODIGOPERCALCULO;NOMEFUNC;DATAINICIAL;DATAINICIALFERIAS;CODIGOEVENTO;CODIGOPROFTIPOAULA");
  ASSERT_EQ(consulta.nClientDataSet().RecordCount(), 1);
  EXPECT_FALSE(consulta.nClientDataSet().FieldByName("NOMEFUNC").ComoString().empty());
  EXPECT_FALSE(consulta.nClientDataSet().FieldByName("DESCREVENTO").ComoString().empty());
}

TAVIREL_NOS_DOIS_MOTORES(FeriasEvDctoTeste);

}  // namespace
}  // namespace nRuvDMFeriasEvDcto_U_test
}  // namespace corvane
