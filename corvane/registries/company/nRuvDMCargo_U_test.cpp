#include "nRuvDMCargo_U.h"

#include <gtest/gtest.h>

#include "nAcoesMenuTeste_U.h"
#include "platform/payroll/rules/nAlteracaoSefip_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "nCargosContratosTeste_U.h"

namespace corvane {
namespace nRuvDMCargo_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;
namespace {

class RuvDMCargoTeste : public teste::TnTesteCargosContratos {
 protected:
  void SetUp() override {
    TnTesteCargosContratos::SetUp();
    if (IsSkipped()) return;
    Semear("CBO", {{"CBO", "411005"}, {"DESCRCBO", "Auxiliar de escritório"}});
    NovoCargo(1, "12345");
    NovoCargo(2, nullptr);
  }
  TnRuvDMCargo& Cargo() { return Abrir<TnRuvDMCargo>("TnRuvDMCargo"); }
  void MudarCBO94(int cargo, const char* cbo94) {
    TnRuvDMCargo& dm = Cargo();
    auto& ds = dm.nClientDataSet();
    ASSERT_TRUE(ds.Locate("CODIGOCARGO", TnValores{TnValor(cargo)}));
    ds.Edit();
    ds.FieldByName("CBO94").DefinirValor(std::string(cbo94));
    ds.Post();
    dm.Gravar();
  }
  std::string Alteracoes() {
    return Linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAALTER, CODIGOALTERSEFIP, CONTEUDOANTERIOR, ORIGEMDADO "
                  "FROM ALTERACAOSEFIP ORDER BY CODIGOFUNCCONTR");
  }
};

TEST_P(RuvDMCargoTeste, NovoCBO94RegistraUmaAlteracao427PorContratoComOCargoEmVigor) {
  ContratoComCargo(1, 1, "01/01/2024");
  ContratoComCargo(2, 1, "01/01/2023");
  HistoricoCargo(2, 2, "01/01/2024");  // its job now is another one
  ContratoComCargo(3, 1, "01/06/2024");
  const std::string mes = DataAlteracaoSefip().ParaTextoBR();
  const std::string esperado = "1,1," + mes + ",427,,1;1,3," + mes + ",427,,1;";

  MudarCBO94(1, "54321");
  EXPECT_EQ(Alteracoes(), esperado);
  // The same month again: the rows already there are kept, the title is saved.
  MudarCBO94(1, "99999");
  EXPECT_EQ(Alteracoes(), esperado);
  EXPECT_EQ(Linhas("SELECT CBO94 FROM CARGO WHERE CODIGOCARGO = 1"), "99999;");
  // From empty to a value records nothing.
  HistoricoCargo(1, 2, "01/02/2024");
  MudarCBO94(2, "22222");
  EXPECT_EQ(Alteracoes(), esperado);
}

TEST_P(RuvDMCargoTeste, OutraFalhaDaAlteracaoSefipDesfazOSalvamento) {
  ContratoComCargo(1, 1, "01/01/2024");
  Conexao().Executar("DROP TABLE ALTERACAOSEFIP");
  TnRuvDMCargo& dm = Cargo();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOCARGO", TnValores{TnValor(1)}));
  ds.Edit();
  ds.FieldByName("CBO94").DefinirValor(std::string("54321"));
  ds.Post();
  EXPECT_THROW(dm.Gravar(), EnBancoDados);
  EXPECT_EQ(Linhas("SELECT CBO94 FROM CARGO WHERE CODIGOCARGO = 1"), "12345;");
  EXPECT_EQ(ds.ChangeCount(), 1);
  EXPECT_FALSE(Conexao().InTransaction(1));
}

TEST_P(RuvDMCargoTeste, InserirAlteracaoSefipIgnoraSoAChaveRepetida) {
  const TnData mes = DataAlteracaoSefip();
  EXPECT_EQ(mes, TnData::Hoje().InicioDoMes());
  EXPECT_TRUE(InserirAlteracaoSefip(1, 7, mes, kAlteracaoSefipNome, std::string(60, 'x')));
  EXPECT_FALSE(InserirAlteracaoSefip(1, 7, mes, kAlteracaoSefipNome, "outro"));
  EXPECT_EQ(Linhas("SELECT CONTEUDOANTERIOR FROM ALTERACAOSEFIP"), std::string(50, 'x') + ";");
  // A code outside the column's range is no duplicate: it is raised.
  EXPECT_THROW(InserirAlteracaoSefip(1, 7, mes, 70000, ""), EnBancoDados);
}

TEST_P(RuvDMCargoTeste, SelecaoDoCargoSoDoTipo4Ou0) {
  Semear("SELECAO", {{"CODIGOSELECAO", 1}, {"DESCRSELECAO", "Cargos"}, {"TIPOSELECAO", 4}});
  Semear("SELECAO", {{"CODIGOSELECAO", 2}, {"DESCRSELECAO", "Eventos"}, {"TIPOSELECAO", 1}});
  Semear("SELECAO", {{"CODIGOSELECAO", 3}, {"DESCRSELECAO", "Geral"}, {"TIPOSELECAO", 0}});
  struct Caso {
    int selecao;
    bool aceita;
  };
  const Caso casos[] = {{1, true}, {2, false}, {3, true}, {9, false}};
  TnRuvDMCargo& dm = Cargo();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOCARGO", TnValores{TnValor(2)}));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.selecao);
    ds.Edit();
    ds.FieldByName("CODIGOSELECAO").DefinirValor(c.selecao);
    try {
      ds.Post();
      EXPECT_TRUE(c.aceita);
    } catch (const EnField& e) {
      EXPECT_FALSE(c.aceita);
      EXPECT_EQ(e.NomeCampo(), "CODIGOSELECAO");
      EXPECT_STREQ(e.what(), kMsgTipoSelecaoInvalido);
      ds.Cancel();
    }
  }
  std::string filtro;
  dm.DepoisCriarFiltro(ds.FieldByName("CODIGOSELECAO"), filtro);
  EXPECT_EQ(filtro, " TipoSelecao = 4");
  filtro = "DESCRSELECAO = 'x'";
  dm.DepoisCriarFiltro(ds.FieldByName("CODIGOSELECAO"), filtro);
  EXPECT_EQ(filtro, "DESCRSELECAO = 'x' and TipoSelecao = 4");
}

TEST_P(RuvDMCargoTeste, CargoPublicoMostraAsLeisELimpaSeusCamposAoDeixarDeSer) {
  TnRuvDMCargo& dm = Cargo();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_GT(ds.FieldByName("CODIGOCARGO").ComoInteger(), 2);  // the next free code
  ds.FieldByName("DATAINICIAL").DefinirValor(TnData::DeAnoMesDia(2024, 1, 1));
  ds.FieldByName("DESCRCARGO").DefinirValor(std::string("Procurador"));
  ds.FieldByName("CBO").DefinirValor(std::string("411005"));
  ds.FieldByName("CARGOPUBLICO").DefinirValor(std::string("1"));
  EXPECT_TRUE(dm.LeiVisivel());
  EXPECT_TRUE(dm.EstadoCampo("ACUMULACARGO").enabled);
  ds.FieldByName("ACUMULACARGO").DefinirValor(2);
  ds.FieldByName("CONTAGEMTEMPO").DefinirValor(4);
  ds.FieldByName("DEDICEXC").DefinirValor(std::string("1"));
  ds.FieldByName("CARGOPUBLICO").DefinirValor(std::string("0"));
  EXPECT_FALSE(dm.LeiVisivel());
  EXPECT_FALSE(dm.EstadoCampo("ACUMULACARGO").enabled);
  for (const char* campo : {"ACUMULACARGO", "CONTAGEMTEMPO", "DEDICEXC"}) EXPECT_TRUE(ds.FieldByName(campo).EhNulo()) << campo;
  ds.Post();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT DESCRCARGO, CARGOPUBLICO FROM CARGO WHERE CODIGOCARGO = 3"), "Procurador,0;");
  // The laws are the form's detail, shown for a public position only.
  const TnInfoDetalhe* leis = nullptr;
  for (const auto& d : dm.InfoDetalhes())
    if (d.classe == "TnRuvDMCargoLei") leis = &d;
  ASSERT_NE(leis, nullptr);
  EXPECT_FALSE(dm.DetalheVisivel(*leis));
  ds.Edit();
  ds.FieldByName("CARGOPUBLICO").DefinirValor(std::string("1"));
  EXPECT_TRUE(dm.DetalheVisivel(*leis));
  ds.Cancel();
}

// In the web executable the job titles declare no detail (no form there).
TEST_P(RuvDMCargoTeste, NoExecutavelWebSemDetalhes) {
  ModosHost(Contexto()).httpExe = true;
  EXPECT_TRUE(Cargo().InfoDetalhes().empty());
}

TEST_P(RuvDMCargoTeste, AtividadesSoQuandoAEmpresaAtivaUsaOPPP) {
  EXPECT_FALSE(Cargo().AtividadesVisivel());
  ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, UTILIZAPPP) VALUES (1, :D, '1')",
                    {{"D", TnData::DeAnoMesDia(2020, 1, 1)}});
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMCargo");
  eSocialRuv().Recarregar();
  EXPECT_TRUE(Cargo().AtividadesVisivel());
}

// Every class of the job titles and contract types, and its menu entry.
TEST_P(RuvDMCargoTeste, AcoesDoMenuSoComAFolha) {
  const std::vector<TnAcaoEsperada> acoes = {
      {"TnRuvDMCargo", "01 Cadastros\\015 Cargos", "Cargos", 10, true, ""},
      {"TnRuvDMFuncao", "01 Cadastros\\015 Cargos", "Funções", 20, true, ""},
      {"TnRuvDMCBO", "01 Cadastros\\015 Cargos", "CBO", 30, true, ""},
      {"TnRuvDMCargoLei", "01 Cadastros\\015 Cargos", "Leis", 0, true, "actTnRuvDMCargo"},
      {"TnRuvDMCargoEmpresa", "01 Cadastros\\130 Específicos Empresa", "Cargos por Empresa", 50, true, ""},
      {"TnRuvDMFuncaoEmpresa", "01 Cadastros\\130 Específicos Empresa", "Funções por Empresa", 60, true, ""},
      {"TnRuvDCCargoEmpresa", "01 Cadastros\\00 Consultas", "Cargos por Empresa", 1, false, ""},
      {"TnRuvDMTipoContrato", "01 Cadastros\\070 Cálculo", "Tipos de Contrato", 40, true, ""},
      {"TnRuvDMTipoContratoEmpresa", "01 Cadastros\\130 Específicos Empresa", "Tipo Contratos por Empresa", 120, true, ""},
      {"TnRuvDCTipoContratoEmpresa", "01 Cadastros\\00 Consultas", "Tipo Contratos por Empresa", 1, false, ""},
  };
  TnActionList lista, semFolha;
  ConferirAcoes(acoes, lista, semFolha);
  if (HasFatalFailure()) return;
  EXPECT_EQ(semFolha.Count(), 0u);
  EXPECT_EQ(lista.FindAction("actTnRuvDMCargoLei")->HashDireito(), GetHashComp("actTnRuvDMCargo"));
  // Lookup twins have no menu entry of their own but open by name.
  for (const char* twin : {"TnRuvDCCargo", "TnRuvDCCBO", "TnRuvDCFuncao", "TnRuvDCCargoLei", "TnRuvDCFuncaoEmpresa",
                           "TnRuvDCTipoContrato"}) {
    ASSERT_NE(nFindClass(twin), nullptr) << twin;
    EXPECT_EQ(nFindClass(twin)->PegarTipoObjeto(), TnMetaClasse::kTipoObjetoConsulta) << twin;
  }
  EXPECT_EQ(nFindClass("TnRuvDMCargoEmpresa")->PegarVerificaSelecao(), "CodigoEmpresa");
  EXPECT_EQ(nFindClass("TnRuvDMCargoLei")->PegarVerificaSelecao(), "CODIGOCARGO");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMCargoTeste);

}  // namespace
}  // namespace nRuvDMCargo_U_test
}  // namespace corvane
