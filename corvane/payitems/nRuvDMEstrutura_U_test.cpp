#include "nRuvDMEstrutura_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "nRuvDCEventoMenor1000_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMEstrutura_U_test {

using namespace fw;
namespace {

class EstruturaTeste : public fw::teste::TnTesteModulo {
 protected:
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
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESTRUTURA WHERE CODIGOESTRUT = '03.05.01'"), "0;");
  auto& importada = NovaEstruturaImportada();
  importada.Gravar();
  EXPECT_EQ(Linhas("SELECT TIPOCONTA, DESCRESTRUT FROM ESTRUTURA WHERE CODIGOESTRUT = '03.05.01'"),
            "2,Estrutura de teste;");
}

TEST_P(EstruturaTeste, ExcluirERecusadoTambemNaImportacao) {
  const std::string antes = Linhas("SELECT CODIGOESTRUT FROM ESTRUTURA ORDER BY 1");
  for (const bool importando : {false, true}) {
    auto& dm = Abrir("TnRuvDMEstrutura");
    dm.SetImportacao(importando);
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
  EXPECT_FALSE(dm.EstadoCampo("DESCRESTRUT").enabled);
}

TEST_P(EstruturaTeste, ConsultaDeEventosListaAte4999) {
  ExecutarSQLDireto("UPDATE EVENTO SET CODIGOEVENTO = 4999 WHERE CODIGOEVENTO = 75");
  ExecutarSQLDireto("UPDATE EVENTO SET CODIGOEVENTO = 5000 WHERE CODIGOEVENTO = 5020");
  auto& menores = Abrir("TnRuvDCEventoMenor1000");
  EXPECT_TRUE(menores.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(std::int16_t{4999})}));
  EXPECT_FALSE(menores.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(std::int16_t{5000})}));
  auto& todos = Abrir("TnRuvDCEvento");
  EXPECT_TRUE(todos.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(std::int16_t{5000})}));
  EXPECT_EQ(todos.PegarTipoObjeto(), 2);
}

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
  for (const char* twin : {"TnRuvDCEvento", "TnRuvDCEstrutura"}) {
    const TnMetaClasse* meta = nFindClass(twin);
    ASSERT_NE(meta, nullptr) << twin;
    EXPECT_EQ(meta->PegarTipoObjeto(), 2) << twin;
  }
}

TAVIREL_NOS_DOIS_MOTORES(EstruturaTeste);

// The structure catalogue as `db init` delivers it, and what `db upgrade`
// adds to an older database.
class EstruturasEntreguesTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    fw::teste::TnTesteBanco::SetUp();
    if (!IsSkipped()) CriarOuAtualizarEsquema(Conexao());
  }
  std::string Estrutura(const std::string& codigo) {
    return Linhas("SELECT TIPOCONTA, DESCRESTRUT FROM ESTRUTURA WHERE CODIGOESTRUT = '" + codigo + "'");
  }
};

TEST_P(EstruturasEntreguesTeste, CodigosQueAsRegrasUsamComSeusGrupos) {
  struct Caso {
    const char* codigo;
    const char* linha;  // TIPOCONTA,DESCRESTRUT
  };
  for (const Caso& c : {Caso{"01", "1,Folha Mensal;"}, Caso{"02", "1,Afastamento;"}, Caso{"03", "1,Férias;"},
                        Caso{"04", "1,13º Salário;"}, Caso{"05", "1,Rescisões;"}, Caso{"06", "1,Resilição;"},
                        Caso{"01.01.06.02", "2,Distribuição de Lucros;"},
                        Caso{"01.01.06.06", "2,Valores Pagos ao Titular ou Sócio de ME ou EPP;"},
                        Caso{"03.07.01.03", "2,Antecipação de Férias - Troco de Férias;"},
                        Caso{"03.08.05", "2,Provisão Desc. Diversos Recibo de Férias;"},
                        Caso{"97.05.03", "2,Empréstimo Crédito do Trabalhador;"}, Caso{"04.01", "1,13º Salário Adiantamento;"},
                        Caso{"98.01.04", "2,FGTS 13º Salário;"}, Caso{"98.01.03", "2,Base FGTS Mensal (03);"}}) {
    EXPECT_EQ(Estrutura(c.codigo), c.linha) << c.codigo;
  }
  for (const char* analitica : {"01.01.16.05", "97.05.04", "01.02.05", "98.03.02", "97.10.05", "97.10.20",
                                "99.02.01.02.025", "99.02.01.03.005", "07.01.01", "07.02.01", "05.20.11.10",
                                "03.07.01.01", "98.06.03", "98.01.19"}) {
    EXPECT_EQ(Linhas("SELECT TIPOCONTA FROM ESTRUTURA WHERE CODIGOESTRUT = '" + std::string(analitica) + "'"), "2;")
        << analitica;
  }
}

// Every group of a delivered code is delivered as a group, and no code a pay
// item can take heads another code.
TEST_P(EstruturasEntreguesTeste, CadaCodigoTemSeusGruposSinteticos) {
  std::set<std::string> sinteticas, analiticas;
  for (auto ds = Conexao().Abrir("SELECT CODIGOESTRUT, TIPOCONTA FROM ESTRUTURA"); !ds->Eof(); ds->Next())
    (ds->Valor(1).ComoInteger() == 1 ? sinteticas : analiticas).insert(ds->Valor(0).ComoString());
  EXPECT_GT(analiticas.size(), 150u);
  for (const auto* conjunto : {&sinteticas, &analiticas}) {
    for (const std::string& codigo : *conjunto) {
      for (std::size_t ponto = codigo.find('.'); ponto != std::string::npos; ponto = codigo.find('.', ponto + 1)) {
        const std::string grupo = codigo.substr(0, ponto);
        EXPECT_TRUE(sinteticas.count(grupo)) << grupo << " de " << codigo;
        EXPECT_FALSE(analiticas.count(grupo)) << grupo << " de " << codigo;
      }
    }
  }
}

TEST_P(EstruturasEntreguesTeste, EventosPadraoNasEstruturasQueAsRegrasConhecem) {
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, CODIGOESTRUT FROM EVENTO WHERE CODIGOEVENTO IN (30, 31, 32, 33, 50, 5030, 5031) "
                   "ORDER BY 1"),
            "30,04.01.01;31,04.02.01;32,04.02.02;33,04.01.02;50,05.02.01.01;5030,98.01.02;5031,98.01.04;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTO E WHERE NOT EXISTS (SELECT 1 FROM ESTRUTURA S "
                   "WHERE S.CODIGOESTRUT = E.CODIGOESTRUT AND S.TIPOCONTA = 2)"),
            "0;");
}

TEST_P(EstruturasEntreguesTeste, UpgradeAcrescentaOsCodigosQueOBancoNuncaTeve) {
  // A database of before these codes; one description the user changed, one code the user deleted.
  ExecutarSQLDireto(Conexao(), "DELETE FROM ESTRUTURA WHERE CODIGOESTRUT LIKE '97.10%'");
  ExecutarSQLDireto(Conexao(), "DELETE FROM ENTREGAOFICIAL WHERE TABELA = 'ESTRUTURA' AND VIGENCIA LIKE '97.10%'");
  ExecutarSQLDireto(Conexao(), "UPDATE ESTRUTURA SET DESCRESTRUT = 'Mensal' WHERE CODIGOESTRUT = '01'");
  ExecutarSQLDireto(Conexao(), "DELETE FROM ESTRUTURA WHERE CODIGOESTRUT = '07.02.02'");
  const TnRelatorioEsquema upgrade = CriarOuAtualizarEsquema(Conexao());
  EXPECT_EQ(Linhas("SELECT CODIGOESTRUT FROM ESTRUTURA WHERE CODIGOESTRUT LIKE '97.10%' ORDER BY 1"),
            "97.10;97.10.05;97.10.10;97.10.15;97.10.20;");
  EXPECT_THAT(upgrade.Resumo(), ::testing::HasSubstr("Incluídas em ESTRUTURA: 5 linhas oficiais"));
  EXPECT_EQ(Estrutura("01"), "1,Mensal;");
  EXPECT_EQ(Estrutura("07.02.02"), "");
  EXPECT_EQ(CriarOuAtualizarEsquema(Conexao()).linhasOficiais, 0);
}

TAVIREL_NOS_DOIS_MOTORES(EstruturasEntreguesTeste);

}  // namespace
}  // namespace nRuvDMEstrutura_U_test
}  // namespace corvane
