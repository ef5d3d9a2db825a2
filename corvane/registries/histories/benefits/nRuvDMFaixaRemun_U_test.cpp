#include "nRuvDMFaixaRemun_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nSingletonCursorEvento_U.h"

namespace corvane {
namespace nRuvDMFaixaRemun_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

// Carla (contract 3) was admitted on 17/03/2025. The demo's pay items: 10
// overtime (kind 1, "01.01.02.01"), 40 holidays ("01.01.14.01"), 31 13th
// salary ("04.02.01"), 60 absences (kind 3), 100 a bonus of structure "01.03".
class RuvDMFaixaRemunTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FAIXAREMUN"});
  }
  struct Faixa {
    const char* inicial = "03/2025";
    const char* final = "";
    const char* evento = "10";
    const char* valor = "3.500,00";
    int contrato = 3;
  };
  std::string Gravar(TnDMClientDataSet& dm, const Faixa& f) {
    return Erro(dm, [&] {
      Digitar(dm, {{"CODIGOFUNCCONTR", std::to_string(f.contrato)},
                   {"COMPETINICIAL", f.inicial},
                   {"COMPETFINAL", f.final},
                   {"CODIGOEVENTO", f.evento},
                   {"AVALIAR", "1"},
                   {"VALORFAIXA", f.valor}});
      dm.Gravar();
    });
  }
  // A pay item written by statement after the cursor was read, as an
  // import would, behind the modules' back.
  void GravarEventoPorFora(int codigo, int tipo, const char* estrutura) {
    Semear("EVENTO", {{"CODIGOEVENTO", codigo},
                      {"DESCREVENTO", "Importado"},
                      {"TIPOEVENTO", tipo},
                      {"CODIGOESTRUT", estrutura},
                      {"DATAINICIAL", fw::teste::Data("01/01/2025")}});
  }
};

TEST_P(RuvDMFaixaRemunTeste, ChecagensDaFaixa) {
  const std::string eventoInvalido = std::string("CODIGOEVENTO: ") + kMsgEventoInvalidoAjuste;
  struct Caso {
    const char* nome;
    Faixa faixa;
    std::string erro;
  };
  const Caso casos[] = {
      {"admission month, mid-month admission", {}, ""},
      {"month before the admission", {.inicial = "02/2025"}, std::string("COMPETINICIAL: ") + kMsgCompetInicialAntesAdmissao},
      {"final equal to initial", {.inicial = "04/2025", .final = "04/2025"}, ""},
      {"final before initial", {.inicial = "06/2025", .final = "05/2025"}, std::string("COMPETFINAL: ") + kMsgCompetFinalFaixa},
      {"value zero", {.inicial = "07/2025", .valor = "0,00"}, std::string("VALORFAIXA: ") + kMsgValorFaixa},
      {"deduction item", {.inicial = "07/2025", .evento = "60"}, eventoInvalido},
      {"structure 01.03", {.inicial = "07/2025", .evento = "100"}, eventoInvalido},
      {"holidays 01.01.14", {.inicial = "07/2025", .evento = "40"}, eventoInvalido},
      {"13th salary 04", {.inicial = "07/2025", .evento = "31"}, eventoInvalido},
      {"no such pay item", {.inicial = "07/2025", .evento = "999"}, eventoInvalido},
      {"another contract, its own admission", {.inicial = "02/2024", .contrato = 1}, ""},
  };
  auto& dm = Abrir("TnRuvDMFaixaRemun");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Gravar(dm, c.faixa), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, COMPETINICIAL, COMPETFINAL, CODIGOEVENTO, AVALIAR, VALORFAIXA, "
                   "ORIGEMDADO, CODIGOUSUARIO FROM FAIXAREMUN ORDER BY CODIGOFUNCCONTR, COMPETINICIAL"),
            "1,01/02/2024,,10,1,3500.00,2,1;3,01/03/2025,,10,1,3500.00,2,1;3,01/04/2025,01/04/2025,10,1,3500.00,2,1;");
}

// An import skips the lookup's check, not the pay item's: the cursor decides,
// and a pay item written after it was read is judged by what it is.
TEST_P(RuvDMFaixaRemunTeste, ImportacaoJulgaOEventoPeloCursor) {
  auto& dm = Abrir("TnRuvDMFaixaRemun");
  dm.SetImportacao(true);
  ASSERT_TRUE(TnSingletonCursorEvento::Buscar(10).has_value());
  GravarEventoPorFora(910, 1, "01.01.30.01");
  GravarEventoPorFora(911, 3, "02.01.30.01");
  struct Caso {
    const char* evento;
    std::string erro;
  };
  const std::string eventoInvalido = std::string("CODIGOEVENTO: ") + kMsgEventoInvalidoAjuste;
  const Caso casos[] = {{"60", eventoInvalido}, {"999", eventoInvalido}, {"911", eventoInvalido}, {"910", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.evento);
    EXPECT_EQ(Gravar(dm, {.evento = c.evento}), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO FROM FAIXAREMUN"), "910;");
}

// The lookup offers only the items an adjustment may use, also under a
// filter of its own.
TEST_P(RuvDMFaixaRemunTeste, LookupOfereceSoEventosDeAjuste) {
  auto& dm = Abrir("TnRuvDMFaixaRemun");
  EXPECT_EQ(dm.FiltroLookup("CODIGOEVENTO"), kFiltroEventoAjuste);
  EXPECT_EQ(dm.FiltroLookup("CODIGOFUNCCONTR"), "");
  std::string filtro = "CODIGOEVENTO < 200";
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGOEVENTO"), filtro);
  EXPECT_EQ(filtro, std::string("CODIGOEVENTO < 200 AND ") + kFiltroEventoAjuste);

  auto& eventos = Abrir("TnRuvDCEvento");
  eventos.nClientDataSet().SetFilter(filtro);
  eventos.nClientDataSet().SetFiltered(true);
  std::string oferecidos;
  for (eventos.nClientDataSet().First(); !eventos.nClientDataSet().Eof(); eventos.nClientDataSet().Next())
    oferecidos += eventos.nClientDataSet().FieldByName("CODIGOEVENTO").ComoString() + ";";
  EXPECT_EQ(oferecidos, "1;10;11;12;13;35;");
  for (int tipo = 1; tipo <= 7; ++tipo)
    EXPECT_EQ(EhEventoAjusteValido(tipo, "01.01.02.01"), tipo == 1 || tipo == 2) << tipo;
  for (const char* estrutura : {"01.01.16.01", "01.01.14.02", "01.03", "03.01", "04.02", "05.02", "06", "96.01", "97.02"})
    EXPECT_FALSE(EhEventoAjusteValido(1, estrutura)) << estrutura;
  EXPECT_TRUE(EhEventoAjusteValido(2, "02.01.01.01"));
}

TEST_P(RuvDMFaixaRemunTeste, MenuEChave) {
  TnActionList lista;
  for (const char* classe : {"TnRuvDMFaixaRemun", "TnRuvDCFaixaRemun"})
    nFindClass(classe)->GerarPrincAction(lista, {}, ModulosRodando());
  const TnAction* faixas = lista.FindAction("actTnRuvDMFaixaRemun");
  ASSERT_NE(faixas, nullptr);
  EXPECT_EQ(faixas->Categoria(), "02 Funcionários\\030 Históricos\\165 Faixa de Remuneração");
  EXPECT_EQ(faixas->Caption(), "Faixas");
  EXPECT_EQ(faixas->Ordem(), 10);
  EXPECT_TRUE(faixas->CriarMenu());
  EXPECT_TRUE(faixas->ControlaDireito());
  const TnAction* consulta = lista.FindAction("actTnRuvDCFaixaRemun");
  ASSERT_NE(consulta, nullptr);
  EXPECT_EQ(consulta->Categoria(), "01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos\\160 Salário\\");
  EXPECT_FALSE(consulta->CriarMenu());
  EXPECT_FALSE(consulta->ControlaDireito());
  auto& dm = Abrir("TnRuvDMFaixaRemun");
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPETINICIAL");
  EXPECT_EQ(dm.PegarTipoObjeto(), 1);
  EXPECT_EQ(Abrir("TnRuvDCFaixaRemun").PegarTipoObjeto(), 2);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFaixaRemunTeste);

}  // namespace
}  // namespace nRuvDMFaixaRemun_U_test
}  // namespace corvane
