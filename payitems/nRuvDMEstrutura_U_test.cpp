/*
 * Tests the structure module, the pay-item lookup limited by code, and the menu actions of both.
 * The EstruturaTeste cases open modules on a test database and compare its rows before and after a
 * refused or accepted operation. The catalogue test needs no module open: it starts the package,
 * finds the classes by name and checks the actions they generate.
 */
#include "nRuvDMEstrutura_U.h"

#include <gtest/gtest.h>

#include "nRuvDCEventoMenor1000_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {

using namespace fw;
namespace {

class EstruturaTeste : public teste::TnTesteModulo {
 protected:
  // Leaves the new row appended but unsaved, so the test decides when to call Gravar. Import mode
  // is switched on before the append, so the row is an imported one from its start.
  TnDMClientDataSet& NovaEstruturaImportada() {
    auto& dm = Abrir("TnRuvDMEstrutura");
    dm.SetImportacao(true);
    TnClientDataSet& ds = dm.nClientDataSet();
    ds.Append();
    ds.FieldByName("CODIGOESTRUT").DefinirValor(std::string("03.05.01"));
    ds.FieldByName("TIPOCONTA").DefinirValor(std::int16_t{2});
    ds.FieldByName("DESCRESTRUT").DefinirValor(std::string("Estrutura de teste"));
    return dm;
  }
};

TEST_P(EstruturaTeste, IncluirAMaoERecusadoPelaImportacaoEAceito) {
  auto& digitada = Abrir("TnRuvDMEstrutura");
  EXPECT_EQ(Erro(digitada, [&] {
              Digitar(digitada, {{"CODIGOESTRUT", "03.05.01"}, {"TIPOCONTA", "2"}, {"DESCRESTRUT", "Digitada"}});
            }),
            kMsgIncluirEstrutura);
  // The refused row must have left nothing behind; the import below uses the same code and would
  // otherwise meet it.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESTRUTURA WHERE CODIGOESTRUT = '03.05.01'"), "0;");
  auto& importada = NovaEstruturaImportada();
  importada.Gravar();
  EXPECT_EQ(Linhas("SELECT TIPOCONTA, DESCRESTRUT FROM ESTRUTURA WHERE CODIGOESTRUT = '03.05.01'"),
            "2,Estrutura de teste;");
}

TEST_P(EstruturaTeste, ExcluirERecusadoTambemNaImportacao) {
  const std::string antes = Linhas("SELECT CODIGOESTRUT FROM ESTRUTURA ORDER BY 1");
  // The module is opened again for each mode, so the refused delete of the first round cannot
  // affect the second.
  for (const bool importando : {false, true}) {
    auto& dm = Abrir("TnRuvDMEstrutura");
    dm.SetImportacao(importando);
    // Delete acts on the current row, so the test stops here if the structure is not found.
    ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOESTRUT", {TnValor(std::string("99.01.01"))}));
    EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Delete(); }), kMsgExcluirEstrutura) << importando;
    EXPECT_EQ(Linhas("SELECT CODIGOESTRUT FROM ESTRUTURA ORDER BY 1"), antes) << importando;
  }
}

TEST_P(EstruturaTeste, SoOCodigoFicaHabilitado) {
  auto& dm = Abrir("TnRuvDMEstrutura");
  for (const char* campo : {"TIPOCONTA", "DESCRESTRUT", "CODIGOEVENTOESOCIAL"})
    EXPECT_FALSE(dm.EstadoCampo(campo).enabled) << campo;
  EXPECT_TRUE(dm.EstadoCampo("CODIGOESTRUT").enabled);
  // A new row is typed, and refused on saving.
  dm.nClientDataSet().Append();
  EXPECT_TRUE(dm.EstadoCampo("DESCRESTRUT").enabled);
  dm.Cancelar();
  // Cancelling leaves the appended row, and the description is locked again as on a stored row.
  EXPECT_FALSE(dm.EstadoCampo("DESCRESTRUT").enabled);
}

TEST_P(EstruturaTeste, ConsultaDeEventosListaAte4999) {
  // Two existing items are moved to either side of the limit, 4999 just inside and 5000 just
  // outside, so an off-by-one in the filter shows.
  ExecutarSQLDireto("UPDATE EVENTO SET CODIGOEVENTO = 4999 WHERE CODIGOEVENTO = 75");
  ExecutarSQLDireto("UPDATE EVENTO SET CODIGOEVENTO = 5000 WHERE CODIGOEVENTO = 5020");
  auto& menores = Abrir("TnRuvDCEventoMenor1000");
  EXPECT_TRUE(menores.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(std::int16_t{4999})}));
  EXPECT_FALSE(menores.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(std::int16_t{5000})}));
  auto& todos = Abrir("TnRuvDCEvento");
  // The unrestricted lookup still finds 5000, which proves the row exists and that the filter is
  // what hid it above.
  EXPECT_TRUE(todos.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(std::int16_t{5000})}));
  EXPECT_EQ(todos.PegarTipoObjeto(), 2);
}

// One row per class with what its action must show; menu is compared with both CriarMenu and
// CriarHTTP.
struct TnActionEsperada {
  const char* classe;
  const char* categoria;
  const char* caption;
  int ordem;
  bool controlaDireito, menu, separador;
  const char* atalho;
};

TEST(CatalogoEventosMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  const TnActionEsperada esperadas[] = {
      {"TnRuvDMEvento", "01 Cadastros\\030 Eventos", "Eventos", 10, true, true, false, "Ctrl+Shift+E"},
      {"TnRuvDMEstrutura", "01 Cadastros\\030 Eventos", "Estruturas", 30, true, true, true, ""},
      {"TnRuvDCEventoMenor1000", "01 Cadastros\\00 Consultas\\030 Eventos", "Evento menor 1000", 10, false, false,
       false, ""},
  };
  TnActionList lista;
  for (const TnActionEsperada& e : esperadas) {
    SCOPED_TRACE(e.classe);
    const TnMetaClasse* meta = nFindClass(e.classe);
    ASSERT_NE(meta, nullptr);
    // The action is created in the list under "act" plus the class name, which is how it is looked
    // up next.
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    const TnAction* a = lista.FindAction(std::string("act") + e.classe);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), e.categoria);
    EXPECT_EQ(a->Caption(), e.caption);
    EXPECT_EQ(a->Ordem(), e.ordem);
    EXPECT_EQ(a->ControlaDireito(), e.controlaDireito);
    EXPECT_EQ(a->CriarMenu(), e.menu);
    EXPECT_EQ(a->CriarHTTP(), e.menu);
    EXPECT_EQ(a->Separador(), e.separador);
    EXPECT_EQ(a->ShortCut(), e.atalho);
  }
  // The plain lookups are checked for their object type alone, the same value 2 that the limited
  // test reads from an open module.
  for (const char* twin : {"TnRuvDCEvento", "TnRuvDCEstrutura"}) {
    const TnMetaClasse* meta = nFindClass(twin);
    ASSERT_NE(meta, nullptr) << twin;
    EXPECT_EQ(meta->PegarTipoObjeto(), 2) << twin;
  }
}

TAVIREL_NOS_DOIS_MOTORES(EstruturaTeste);

}  // namespace
}  // namespace corvane
