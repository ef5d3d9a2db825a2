#include "nRuvDMCalculoEvento_U.h"

#include <gtest/gtest.h>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCalculoEvento_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The demo's March period, as the engine calculated it: Ana is contract 1.
class CalculoEventoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Contexto().DefinirUsuario(7, "bia");
  }
  TnRuvDMCalculoEvento& AbrirCalculo() { return Abrir<TnRuvDMCalculoEvento>("TnRuvDMCalculoEvento"); }
  static bool Ir(TnDMClientDataSet& dm, int contrato, int evento) {
    return dm.nClientDataSet().Locate("CODIGOFUNCCONTR;CODIGOEVENTO", {TnValor(contrato), TnValor(evento)});
  }
  // Origin, user, base, reference and value of contract 1's row of the item.
  std::string Linha(int evento) {
    return Linhas("SELECT ORIGEMDADO, CODIGOUSUARIO, BASEEVENTO, REFEREVENTO, VALOREVENTO FROM CALCULOEVENTO "
                  "WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = " +
                  std::to_string(evento));
  }
};

TEST_P(CalculoEventoTeste, MostraOPeriodoComoOMotorCalculou) {
  auto& dm = AbrirCalculo();
  const struct {
    int evento;
    const char* valor;
  } casos[] = {{70, "253,41"}, {71, "13,20"}, {1, "3.000,00"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.evento);
    ASSERT_TRUE(Ir(dm, 1, c.evento));
    EXPECT_EQ(dm.nClientDataSet().FieldByName("VALOREVENTO").DisplayText(), c.valor);
    EXPECT_EQ(TextoStatus(dm, kStatusOrigem).texto, kTextoOrigemAutomatico);
  }
  // On its own it lists every contract of the period, so the contract shows.
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR").Visible);
  EXPECT_FALSE(dm.nClientDataSet().FieldByName("ORIGEMDADO").Visible);
}

// A calculated row a person corrects is typed from then on, with who and when.
TEST_P(CalculoEventoTeste, LinhaCalculadaAlteradaFicaDigitada) {
  auto& dm = AbrirCalculo();
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(Ir(dm, 1, 70));
  const TnDataHora antes = TnDataHora::Agora();
  ds.Edit();
  DigitarCampo(dm, "VALOREVENTO", "260,00");
  ds.Post();
  dm.Gravar();
  EXPECT_EQ(Linha(70), "2,7,3000.000000000,8.45,260.00;");
  const TnValor quando = PegarValorCampo(Conexao(), "CALCULOEVENTO", "DATAHORALCTO",
                                         "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 1 AND "
                                         "CODIGOEVENTO = 70");
  ASSERT_FALSE(quando.EhNulo());
  // Stamped as it was saved (to the second: the engines keep fractions apart).
  EXPECT_GE(quando.ComoDataHora().ParaTextoISO().substr(0, 19), antes.ParaTextoISO().substr(0, 19));
  EXPECT_EQ(TextoStatus(dm, kStatusOrigem).texto, kTextoOrigemDigitado);
  // Only the row saved changes: the others stay the engine's.
  EXPECT_EQ(Linha(71), "1,0,2435.200000000,0.00,13.20;");
}

// New rows: typed or imported, empty amounts as zeros, one row per pay item.
TEST_P(CalculoEventoTeste, NovasLinhas) {
  const struct {
    const char* nome;
    bool importando;
    TnParesCampo campos;
    int evento;
    const char* erro;   // "" saved
    const char* linha;  // contract 1's row of the item afterwards
  } casos[] = {
      {"digitada vazia", false, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "10"}}, 10, "",
       "2,7,0.000000000,0.00,0.00;"},
      {"importada", true,
       {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "13"}, {"REFEREVENTO", "5,00"}, {"VALOREVENTO", "28,85"}}, 13, "",
       "3,7,0.000000000,5.00,28.85;"},
      {"item repetido", false, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "70"}, {"VALOREVENTO", "1,00"}}, 70,
       "Já existe um registro com a mesma chave",
       "1,0,3000.000000000,8.45,253.41;"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto& dm = AbrirCalculo();
    dm.SetImportacao(c.importando);
    const std::string erro = Erro(dm, [&] {
      Digitar(dm, c.campos);
      dm.Gravar();
    });
    EXPECT_EQ(erro, c.erro);
    EXPECT_EQ(Linha(c.evento), c.linha);
    dm.SetImportacao(false);
  }
}

TEST_P(CalculoEventoTeste, ItemObrigatorioEChaveFixa) {
  auto& dm = AbrirCalculo();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"VALOREVENTO", "1,00"}}); }),
            "CODIGOEVENTO: O campo Evento é obrigatório");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(Ir(dm, 1, 70));
  ds.Edit();
  EXPECT_EQ(Erro(dm, [&] { DigitarCampo(dm, "CODIGOEVENTO", "10"); ds.Post(); }),
            "CODIGOEVENTO: " + TextoCampoNaoAlteravel(ds.FieldByName("CODIGOEVENTO")));
  EXPECT_EQ(Linha(70), "1,0,3000.000000000,8.45,253.41;");
}

// A recalculation refreshes the record's detail by class name and suffix.
TEST_P(CalculoEventoTeste, AtualizadoPeloNomeDaClasse) {
  auto& dm = CriarDMDe<TnRuvDMCalculoEvento>("TnRuvDMCalculoEvento", nullptr, kSufixoFichaFinanceira);
  EXPECT_FALSE(dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR").Visible);  // the record shows the contract
  ExecutarSQLDireto("UPDATE CALCULOEVENTO SET VALOREVENTO = 300 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 "
                    "AND CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 70");
  EXPECT_EQ(AtualizarDM("TnRuvDMCalculoEvento", kSufixoFichaFinanceira, 1), 1);
  ASSERT_TRUE(Ir(dm, 1, 70));
  EXPECT_EQ(dm.nClientDataSet().FieldByName("VALOREVENTO").DisplayText(), "300,00");
}

// The lookup twin names each pay item and writes nothing.
TEST_P(CalculoEventoTeste, ConsultaNomeiaOsEventos) {
  auto& dc = Abrir("TnRuvDCCalculoEvento");
  ASSERT_TRUE(Ir(dc, 1, 71));
  EXPECT_EQ(dc.nClientDataSet().FieldByName("DESCREVENTO").ComoString(), "IRRF");
  EXPECT_EQ(dc.nClientDataSet().FieldByName("DESCREVENTO").DisplayLabel, kLegendaDescricaoEvento);
  dc.nClientDataSet().SetIndexName(kOrdemNome);
  dc.nClientDataSet().First();
  std::string anterior;
  for (TnClientDataSet& ds = dc.nClientDataSet(); !ds.Eof(); ds.Next()) {
    const std::string descricao = ds.FieldByName("DESCREVENTO").ComoString();
    EXPECT_LE(anterior, descricao);
    anterior = descricao;
  }
  EXPECT_FALSE(dc.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_EQ(TextoOrigemLancamento(kOrigemImportado), kTextoOrigemImportado);
  EXPECT_EQ(TextoOrigemLancamento(4), "");
}

TAVIREL_NOS_DOIS_MOTORES(CalculoEventoTeste);

}  // namespace
}  // namespace nRuvDMCalculoEvento_U_test
}  // namespace corvane
