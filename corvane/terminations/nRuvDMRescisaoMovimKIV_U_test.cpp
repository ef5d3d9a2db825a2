/*
 * Checks the portal's termination entry and the movement lookup at three levels: the actions their
 * classes generate, the reading of the text alone, and the rows that reach RESCISAOMOVIM. The
 * stored-row tests share a fixture that selects the demo data, empties the movements and seeds two
 * pay items, so sequences start at 1 in every test. Its helpers return strings, Incluir the error
 * (empty when saved) and Gravadas the stored rows, which lets one comparison cover a whole result.
 * These tests are parameterised and are instantiated by the macro at the end.
 */
#include "nRuvDMRescisaoMovimKIV_U.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "nRuvDCRescisaoMovim_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMRescisaoMovimKIV_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The twins of the movements: both on the termination's right (they show
// and take every worker's termination pay).
TEST(RescisaoMovimGemeos, AcoesNoDireitoDaRescisao) {
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
    int tipo;
  };
  for (const Caso& c : {Caso{"TnRuvDCRescisaoMovim", "01 Cadastros\\00 Consultas\\980 Cadastro",
                             "Movimento da Rescisão", 2},
                        Caso{"TnRuvDMRescisaoMovimKIV", "02 Funcionários\\060 Rescisões", "Movimento Rescisão KIV", 1}}) {
    SCOPED_TRACE(c.classe);
    const TnMetaClasse* meta = nFindClass(c.classe);
    ASSERT_NE(meta, nullptr);
    // One list is generated with the payroll module and one with the fiscal module only; the
    // action must be in the first and missing from the second, which ties it to payroll.
    TnActionList lista, semFolha;
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
    const TnAction* a = lista.FindAction(std::string("act") + c.classe);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_FALSE(a->SemMenu());
    EXPECT_TRUE(a->ControlaDireito());
    // Comparing the hash with that of the termination's action proves the shared right; a class
    // checked on a right of its own would give the hash of its own action name.
    EXPECT_EQ(a->HashDireito(), GetHashComp("actTnRuvDMRescisao"));
    EXPECT_EQ(meta->PegarTipoObjeto(), c.tipo);
    EXPECT_EQ(semFolha.FindAction(std::string("act") + c.classe), nullptr);
  }
}

// The portal's text, the comma as the decimal separator, two decimals.
TEST(RescisaoMovimKIV, LerValor) {
  struct Caso {
    const char* texto;
    std::optional<std::string> valor;
  };
  // A nullopt marks a text that must be refused. "1,2,3" is there because surplus commas, unlike
  // surplus dots, are not dropped, and " 7,1 " because surrounding spaces are.
  const std::vector<Caso> casos{{"1.234.56", "1234.56"}, {"12.5", "12.50"},   {"1.234,56", "1234.56"},
                                {"1234,567", "1234.57"}, {"100", "100.00"},   {" 7,1 ", "7.10"},
                                {"", std::nullopt},      {"abc", std::nullopt}, {"1,2,3", std::nullopt}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const std::optional<TnDecimal> v = LerValorKIV(c.texto);
    // Compared as text so that the number of decimals is checked too: "100" has to come out as
    // "100.00", not merely equal a hundred.
    EXPECT_EQ(v ? std::optional<std::string>(v->ParaTexto()) : std::nullopt, c.valor);
  }
}

// Daniel's termination (contract 51, sequence 1) with 4990 an item by
// amount and 4991 one by hours.
class RescisaoMovimKIVTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base set-up only returns from that function, so without this test the
    // seeding below would still run.
    if (IsSkipped()) return;
    SelecionarDemo();
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    // The hour cases are worked out under this setting: 8.30 means 8 hours and 30 minutes, 8 × 60
    // + 30 = 510.
    Contexto().SetarValorExternalVar("gHoraCent", "0");
    Esvaziar({"RESCISAOMOVIM"});
    // The second number of each pair is the item's reference type, which decides whether the
    // reference or the amount opens: 2 for the item by amount, 1 for the item by hours.
    for (const auto& [codigo, tipo] : {std::pair{4990, 2}, std::pair{4991, 1}})
      Semear("EVENTO", {{"CODIGOEVENTO", codigo}, {"DESCREVENTO", "Item"}, {"CODIGOPROCED", 2},
                        {"REFEREVENTO", tipo}, {"CODIGOESTRUT", std::string("01.03")}});
  }
  TnDMClientDataSet& Modulo() { return Abrir("TnRuvDMRescisaoMovimKIV"); }
  std::string Incluir(const char* evento, const char* texto) {
    TnDMClientDataSet& dm = Modulo();
    // Typing and saving both run inside Erro, so a refusal at either moment comes back as text.
    return Erro(dm, [&] {
      Digitar(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}, {"CODIGOEVENTO", evento},
                   {"ReferValor", texto}});
      dm.Gravar();
    });
  }
  std::string Gravadas() {
    // Columns are joined by commas and each row ends in a semicolon: "4990,1,0.00,12.50,2;" is
    // item, sequence, reference, amount and origin, the last being the 2 that the module fills by
    // itself.
    return Linhas("SELECT CODIGOEVENTO, SEQ, REFEREVENTO, VALOREVENTO, ORIGEMDADO FROM RESCISAOMOVIM ORDER BY SEQ");
  }
};

// The text goes to the amount of an item by amount (read with the comma
// as the decimal separator) and to the reference of an item by hours, in
// minutes as the engine prices it.
TEST_P(RescisaoMovimKIVTeste, TextoVaiParaReferenciaOuValor) {
  struct Caso {
    const char* evento;
    const char* texto;
    const char* gravada;
  };
  const std::vector<Caso> casos{{"4990", "1.234.56", "4990,1,0.00,1234.56,2;"},
                                {"4990", "12.5", "4990,1,0.00,12.50,2;"},
                                {"4990", "1.234,56", "4990,1,0.00,1234.56,2;"},
                                {"4990", "1234,567", "4990,1,0.00,1234.57,2;"},
                                {"4991", "8.30", "4991,1,510.00,0.00,2;"},
                                {"4991", "8:30", "4991,1,510.00,0.00,2;"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.evento) + " " + c.texto);
    // Each case needs an empty table: the same item entered twice would be refused as a duplicate,
    // and the expected sequence is 1.
    Esvaziar({"RESCISAOMOVIM"});
    EXPECT_EQ(Incluir(c.evento, c.texto), "");
    EXPECT_EQ(Gravadas(), c.gravada);
    // The instance is destroyed so that the next case opens a new one instead of going on with the
    // row of this one.
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMRescisaoMovimKIV");
  }
  // The two refusals name different fields. The hours item fails on REFEREVENTO, since 75 cannot
  // be minutes, while the amount item fails on the entry the person typed in.
  EXPECT_EQ(Incluir("4991", "8.75"), "REFEREVENTO: Referência inválida para um evento de horas: 8.75");
  EXPECT_EQ(Incluir("4990", "dez"), "ReferValor: Referência/Valor inválido: dez");
}

// A second entry of the item is refused; the stored entry itself, posted
// again, is not its own duplicate.
TEST_P(RescisaoMovimKIVTeste, LancamentoIgualAoGravado) {
  EXPECT_EQ(Incluir("4990", "10"), "");
  EXPECT_EQ(Incluir("4990", "20"), kMsgLancamentoIgualKIV);
  // Another item of the same termination is accepted, which shows that the pay item is part of the
  // comparison.
  EXPECT_EQ(Incluir("4991", "2"), "");
  TnDMClientDataSet& dm = Modulo();
  dm.nClientDataSet().Refresh();
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEVENTO", {4990}));
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "ReferValor", "30");
              dm.Gravar();
            }),
            "");
  // The first row keeps its sequence and takes the new amount, the refused 20 left nothing behind,
  // and 2 hours are stored as 120 minutes. The sequence runs on across items, so 4991 has 2.
  EXPECT_EQ(Gravadas(), "4990,1,0.00,30.00,2;4991,2,120.00,0.00,2;");
}

// The lookup twin lists the movements by the termination's date.
TEST_P(RescisaoMovimKIVTeste, ConsultaPelaDataDaRescisao) {
  EXPECT_EQ(Incluir("4990", "10"), "");
  auto& consulta = Abrir("TnRuvDCRescisaoMovim");
  // The condition is asked for the alias that the SELECT below uses, and the selection's name is
  // also the name of the parameter to bind.
  const std::string condicao =
      consulta.CondicaoSelecao({"DataResc_MAIORIGUAL", "DataResc", ">="}, "T_T").value_or("");
  // The two neighbouring days pin the date with ">=": the movement is listed from the first and no
  // longer from the second, so the termination falls exactly on the first.
  for (const auto& [data, linhas] : {std::pair{"28/02/2025", "4990;"}, std::pair{"01/03/2025", ""}}) {
    SCOPED_TRACE(data);
    auto ds = Conexao().Abrir("SELECT T_T.CODIGOEVENTO FROM RESCISAOMOVIM T_T WHERE " + condicao,
                              {{"DataResc_MAIORIGUAL", Data(data)}});
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) r += ds->FieldByName("CODIGOEVENTO").ComoString() + ";";
    EXPECT_EQ(r, linhas);
  }
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("BUSCARULTVALORCALC").DisplayLabel, "Buscar último Valor Calculado");
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(RescisaoMovimKIVTeste);

}  // namespace nRuvDMRescisaoMovimKIV_U_test
}  // namespace corvane
