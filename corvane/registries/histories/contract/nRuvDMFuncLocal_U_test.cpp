#include "nRuvDMFuncLocal_U.h"
#include "nFilialTeste_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/testsupport/nExportacaoVexTeste_U.h"

namespace corvane {
namespace nRuvDMFuncLocal_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
namespace {

TEST(TiposAdmissaoTeste, ValoresAceitos) {
  for (const char* t : {"10", "20", "25", "35", "70"}) EXPECT_TRUE(TipoAdmCagedValido(t)) << t;
  for (const char* t : {"", "30", "7"}) EXPECT_FALSE(TipoAdmCagedValido(t)) << t;
  for (int t : {1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13}) EXPECT_TRUE(TipoAdmRaisValido(t)) << t;
  for (int t : {0, 6, 8, 14}) EXPECT_FALSE(TipoAdmRaisValido(t)) << t;
}

// Ana (contract 1) admitted on 01/02/2024. Establishment 2 is a second one
// of the demo company, with its first registration card 500.
class RuvDMFuncLocalTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCLOCAL", "TRANSFFUNCSAIDA"});
    fw::teste::IncluirFilialDemo(Conexao());
  }
  TnRuvDMFuncLocal& Locais() { return Abrir<TnRuvDMFuncLocal>("TnRuvDMFuncLocal"); }
  static TnParesCampo Linha(const char* data, const char* estab, const char* organ = "1") {
    return {{"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", data}, {"CODIGOESTAB", estab}, {"CLASSIFORGAN", organ},
            {"CODIGOMOTIVO", "1"}};
  }
  std::string Gravar(TnParesCampo campos) {
    auto& dm = Locais();
    return Erro(dm, [&] { Digitar(dm, campos); dm.Gravar(); });
  }
  // Ana's allocations to taker 10, each "'start', 'end'".
  void AlocarAna(std::initializer_list<const char*> periodos) {
    for (const char* periodo : periodos)
      Conexao().Executar(std::string("INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, "
                                     "CODIGOOUTEMP, CODIGOMOTIVO, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES "
                                     "(1, 1, ") + periodo + ", 10, 1, 2, 0, '2025-04-01 08:00:00')");
  }
  std::string Primeira() {
    TnParesCampo campos = Linha("01/02/2024", "1");
    campos.push_back({"TIPOADMRAIS", "1"});
    return Gravar(campos);
  }
};

TEST_P(RuvDMFuncLocalTeste, PrimeiraLinhaDeFilial) {
  TnParesCampo campos = Linha("01/02/2024", "1");
  campos.insert(campos.end(), {{"TIPOADMRAIS", "1"}, {"TIPOTRANSF", "2"}});
  EXPECT_EQ(Gravar(campos), kMsgPrimeiroDeFilial);
  EXPECT_EQ(Primeira(), "");
  EXPECT_EQ(Linhas("SELECT TIPOTRANSF, TIPOADMRAIS, TIPOADMCAGED, INDICATADM, TIPOADM FROM FUNCLOCAL"),
            "1,1,10,1,1;");
}

TEST_P(RuvDMFuncLocalTeste, DataDeAdmissaoAceitaDiaAnteriorRecusado) {
  TnParesCampo campos = Linha("31/01/2024", "1");
  campos.push_back({"TIPOADMRAIS", "1"});
  EXPECT_EQ(Gravar(campos), std::string("DATATRANSF: ") + kMsgDataInicialAntesAdmissao);
  EXPECT_EQ(Primeira(), "");
}

// In the same establishment a row is an organisational move that continues
// the registration data; in another a branch transfer with its exit codes.
TEST_P(RuvDMFuncLocalTeste, TipoDaTransferenciaPeloAnterior) {
  ASSERT_EQ(Primeira(), "");
  Semear("ORGANOGRAMA", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CLASSIFORGAN", "2"}, {"DESCRORGAN", "Vendas"}});
  TnParesCampo mesma = Linha("01/03/2025", "1", "2");
  mesma.push_back({"TIPOTRANSF", "1"});
  EXPECT_EQ(Gravar(mesma), kMsgDeveSerOrganograma);
  EXPECT_EQ(Gravar(Linha("01/03/2025", "1", "2")), "");
  EXPECT_EQ(Linhas("SELECT TIPOTRANSF, TIPOADMRAIS, TIPOADMCAGED FROM FUNCLOCAL WHERE DATATRANSF = '2025-03-01'"),
            "2,1,10;");
  TnParesCampo outra = Linha("01/04/2025", "2");
  outra.push_back({"TIPOTRANSF", "2"});
  EXPECT_EQ(Gravar(outra), kMsgDeveSerFilial);
  EXPECT_EQ(Gravar(Linha("01/04/2025", "2")), "");
  EXPECT_EQ(Linhas("SELECT TIPOTRANSF, TIPOADMRAIS, TIPOADMCAGED, TIPOAFASTRAIS, TIPOAFASTCAGED, TIPOAFASTSEFIP "
                   "FROM FUNCLOCAL WHERE DATATRANSF = '2025-04-01'"),
            "1,4,70,31,80,N3;");
}

// The admission kinds are typed on a contract's first row only: later rows
// take them from the row before or from the transfer, shown locked.
TEST_P(RuvDMFuncLocalTeste, TiposDeAdmissaoSoNaPrimeiraLinha) {
  ASSERT_EQ(Primeira(), "");
  for (const char* campo : {"TIPOADMRAIS", "TIPOADMCAGED"}) {
    TnParesCampo campos = Linha("01/04/2025", "2");
    campos.push_back({campo, campo == std::string("TIPOADMRAIS") ? "2" : "20"});
    const std::string rotulo = campo == std::string("TIPOADMRAIS") ? "Admissão na Rais" : "Admissão no Caged";
    EXPECT_EQ(Gravar(campos), std::string(campo) + ": O campo " + rotulo + " não pode ser alterado");
  }
  auto& dm = Locais();
  auto& ds = dm.nClientDataSet();
  dm.Cancelar();
  ds.Refresh();
  ASSERT_TRUE(ds.Locate("DATATRANSF", {TnValor(fw::teste::Data("01/02/2024"))}));
  EXPECT_TRUE(dm.CampoEditavel("TIPOADMRAIS"));
  ASSERT_EQ(Gravar(Linha("01/04/2025", "2")), "");
  ds.Refresh();
  ASSERT_TRUE(ds.Locate("DATATRANSF", {TnValor(fw::teste::Data("01/04/2025"))}));
  EXPECT_FALSE(dm.CampoEditavel("TIPOADMRAIS"));
  EXPECT_FALSE(dm.CampoEditavel("TIPOADMCAGED"));
}

// A branch transfer (CAGED 70) records the exit from the establishment in
// force the day before; saved again it is replaced; an organisational move
// has none.
TEST_P(RuvDMFuncLocalTeste, SaidaDaFilialDeixada) {
  ASSERT_EQ(Primeira(), "");
  ASSERT_EQ(Gravar(Linha("01/04/2025", "2")), "");
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, TIPOAFASTSEFIP, DATATRANSF FROM TRANSFFUNCSAIDA"), "1,N1,01/04/2025;");
  auto& dm = Locais();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("DATATRANSF", {TnValor(fw::teste::Data("01/04/2025"))}));
  EXPECT_EQ(Erro(dm, [&] { ds.Edit(); DigitarCampo(dm, "LIVROREG", "3"); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, TIPOAFASTSEFIP FROM TRANSFFUNCSAIDA"), "1,N1;");
  ASSERT_TRUE(ds.Locate("DATATRANSF", {TnValor(fw::teste::Data("01/04/2025"))}));
  EXPECT_EQ(Erro(dm, [&] { ds.Edit(); DigitarCampo(dm, "TIPOTRANSF", "2"); dm.Gravar(); }),
            kMsgDeveSerFilial);
  Conexao().Executar("UPDATE FUNCLOCAL SET TIPOTRANSF = 2 WHERE DATATRANSF = '2025-04-01'");
  auto& outro = Locais();
  auto& ods = outro.nClientDataSet();
  ods.Refresh();
  ASSERT_TRUE(ods.Locate("DATATRANSF", {TnValor(fw::teste::Data("01/04/2025"))}));
  outro.SetImportacao(true);
  EXPECT_EQ(Erro(outro, [&] { ods.Edit(); DigitarCampo(outro, "LIVROREG", "4"); outro.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TRANSFFUNCSAIDA"), "0;");
}

TEST_P(RuvDMFuncLocalTeste, FichaDeRegistroPorFilial) {
  Conexao().Executar("UPDATE CFGEMPRESARUV SET REGISTROINFORMAT = '1'");
  Semear("CFGESTABRUV", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"FICHAREG", 500}});
  ASSERT_EQ(Primeira(), "");
  Conexao().Executar("UPDATE FUNCLOCAL SET FICHAREG = 41 WHERE CODIGOFUNCCONTR = 1");
  // Bruno is the first in establishment 2: its first number.
  auto& dm = Locais();
  TnParesCampo bruno = {{"CODIGOFUNCCONTR", "2"}, {"DATATRANSF", "01/04/2025"}, {"CODIGOESTAB", "2"},
                        {"CLASSIFORGAN", "1"}, {"CODIGOMOTIVO", "1"}, {"TIPOADMRAIS", "2"}, {"TIPOTRANSF", "1"}};
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, bruno); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT FICHAREG FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 2"), "500;");
  // Ana moves there too: the highest plus one.
  EXPECT_EQ(Gravar(Linha("01/05/2025", "2")), "");
  EXPECT_EQ(Linhas("SELECT FICHAREG FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1 ORDER BY DATATRANSF"), "41;501;");
}

// Importing, only the card numbering runs: no active-contract check, no
// transfer-type check, no regional-minimum update.
TEST_P(RuvDMFuncLocalTeste, ImportacaoSoNumeraFicha) {
  Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = '2025-03-31', SIGLAESTADOMINREG = 'SP', CODIGOCATEG = 1 "
                     "WHERE CODIGOFUNCCONTR = 1");
  TnParesCampo campos = Linha("01/02/2024", "1");
  campos.insert(campos.end(), {{"TIPOADMRAIS", "1"}, {"TIPOTRANSF", "1"}});
  ASSERT_EQ(Gravar(campos), "");
  EXPECT_EQ(Linhas("SELECT SIGLAESTADOMINREG, CODIGOCATEG FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 1"), ",;");
  EXPECT_EQ(Gravar(Linha("01/04/2025", "2")), std::string("DATATRANSF: ") + kMsgDepoisDaRescisao);
  Conexao().Executar("UPDATE FUNCCONTRATO SET SIGLAESTADOMINREG = 'SP', CODIGOCATEG = 1 WHERE CODIGOFUNCCONTR = 1");
  auto& dm = Locais();
  dm.SetImportacao(true);
  TnParesCampo importada = Linha("01/04/2025", "1", "1");
  importada.push_back({"TIPOTRANSF", "1"});
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, importada); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT SIGLAESTADOMINREG, CODIGOCATEG FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 1"), "SP,1;");
}

// A fixed-term contract of 45 + 45 days from 01/02/2024 ends on 30/04/2024:
// a transfer after that is refused on its date.
TEST_P(RuvDMFuncLocalTeste, TransferenciaDepoisDoTerminoDoPrazoDeterminado) {
  ASSERT_EQ(Primeira(), "");
  Conexao().Executar("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2, DIACONTREXP = 45, DIAPRORROGCONTREXP = 45 "
                    "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  EXPECT_EQ(Gravar(Linha("01/05/2024", "2")),
            "DATATRANSF: Data Inicial posterior ao término do contrato por prazo determinado (30/04/2024)!");
  EXPECT_EQ(Gravar(Linha("30/04/2024", "2")), "");
}

// The contract's regional minimum changes with the saved row or not at all.
TEST_P(RuvDMFuncLocalTeste, MinimoRegionalSoComALinhaGravada) {
  Conexao().Executar("UPDATE FUNCCONTRATO SET SIGLAESTADOMINREG = 'SP', CODIGOCATEG = 1 WHERE CODIGOFUNCCONTR = 1");
  TnParesCampo campos = Linha("01/02/2024", "1");
  campos.insert(campos.end(), {{"TIPOADMRAIS", "1"}, {"TIPOTRANSF", "2"}});
  EXPECT_EQ(Gravar(campos), kMsgPrimeiroDeFilial);
  EXPECT_EQ(Linhas("SELECT SIGLAESTADOMINREG, CODIGOCATEG FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 1"), "SP,1;");
}

// The contract's regional-minimum category follows the person's choice when
// the establishment in force changes; other saves leave it.
TEST_P(RuvDMFuncLocalTeste, CategoriaDoMinimoRegionalEscolhida) {
  Semear("CATEGMINREG", {{"SIGLAESTADO", TnValor(std::string("SP"))}, {"CODIGOCATEG", 1}, {"DESCRCATEG", TnValor(std::string("Doméstico"))}});
  Semear("CATEGMINREG", {{"SIGLAESTADO", TnValor(std::string("SP"))}, {"CODIGOCATEG", 2}, {"DESCRCATEG", TnValor(std::string("Comércio"))}});
  Conexao().Executar("UPDATE FUNCCONTRATO SET SIGLAESTADOMINREG = 'SP', CODIGOCATEG = 1 WHERE CODIGOFUNCCONTR = 1");
  auto minimo = [&] { return Linhas("SELECT SIGLAESTADOMINREG, CODIGOCATEG FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 1"); };
  auto comCategoria = [](TnParesCampo campos, const char* categoria) {
    campos.push_back({kCampoCategoriaMinReg, categoria});
    return campos;
  };
  TnParesCampo primeira = Linha("01/02/2024", "1");
  primeira.push_back({"TIPOADMRAIS", "1"});
  ASSERT_EQ(Gravar(comCategoria(primeira, "2")), "");
  EXPECT_EQ(minimo(), "SP,2;");
  // An organisational move and an edit of the latest row keep it.
  ASSERT_EQ(Gravar(Linha("01/03/2025", "1", "2")), "");
  EXPECT_EQ(minimo(), "SP,2;");
  auto& dm = Locais();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("DATATRANSF", {TnValor(fw::teste::Data("01/03/2025"))}));
  EXPECT_EQ(Erro(dm, [&] { ds.Edit(); DigitarCampo(dm, "LIVROREG", "3"); dm.Gravar(); }), "");
  EXPECT_EQ(minimo(), "SP,2;");
  // A category of no state's list is refused; a branch transfer takes the
  // one chosen, or none.
  EXPECT_EQ(Gravar(comCategoria(Linha("01/04/2025", "2"), "9")),
            std::string(kCampoCategoriaMinReg) + ": " + kMsgCategoriaMinRegInvalida);
  EXPECT_EQ(minimo(), "SP,2;");
  ASSERT_EQ(Gravar(comCategoria(Linha("01/04/2025", "2"), "1")), "");
  EXPECT_EQ(minimo(), "SP,1;");
  // Deleting it puts establishment 1 back in force: the category is cleared.
  auto& outro = Locais();
  auto& ods = outro.nClientDataSet();
  ods.Refresh();
  ASSERT_TRUE(ods.Locate("DATATRANSF", {TnValor(fw::teste::Data("01/04/2025"))}));
  ASSERT_EQ(Erro(outro, [&] { ods.Delete(); outro.Gravar(); }), "");
  EXPECT_EQ(minimo(), "SP,;");
}

// The category control is a lookup into the regional-minimum categories,
// which describes and accepts only those of the contract's state.
TEST_P(RuvDMFuncLocalTeste, CategoriaEhLookupDoEstadoDoContrato) {
  Semear("CATEGMINREG", {{"SIGLAESTADO", TnValor(std::string("SP"))}, {"CODIGOCATEG", 1}, {"DESCRCATEG", TnValor(std::string("Doméstico"))}});
  Semear("CATEGMINREG", {{"SIGLAESTADO", TnValor(std::string("RS"))}, {"CODIGOCATEG", 3}, {"DESCRCATEG", TnValor(std::string("Rural"))}});
  Conexao().Executar("UPDATE FUNCCONTRATO SET SIGLAESTADOMINREG = 'SP', CODIGOCATEG = NULL WHERE CODIGOFUNCCONTR = 1");
  auto& dm = Locais();
  EXPECT_TRUE(dm.LookupDisponivel(kCampoCategoriaMinReg));
  const TnFieldDefinicao& def = dm.GetDefinicao(kCampoCategoriaMinReg);
  EXPECT_EQ(def.LinkLookupCadastro(), "TnRuvDMCategMinReg");
  EXPECT_EQ(def.LinkLookupDataSetNome(), "TnRuvDCCategMinReg");
  TnParesCampo primeira = Linha("01/02/2024", "1");
  primeira.push_back({"TIPOADMRAIS", "1"});
  auto comCategoria = [&](const char* categoria) {
    TnParesCampo campos = primeira;
    campos.push_back({kCampoCategoriaMinReg, categoria});
    return campos;
  };
  auto& ds = dm.nClientDataSet();
  ds.Append();
  for (const auto& [campo, texto] : comCategoria("1")) DigitarCampo(dm, campo, texto);
  const TnValores descricao = dm.EdFindValueDataSetLookup(kCampoCategoriaMinReg);
  ASSERT_EQ(descricao.size(), 1u);
  EXPECT_EQ(descricao.front().ComoString(), "Doméstico");
  dm.Cancelar();
  for (const char* outra : {"3", "2"})  // another state's, none's
    EXPECT_EQ(Gravar(comCategoria(outra)), std::string(kCampoCategoriaMinReg) + ": " + kMsgCategoriaMinRegInvalida)
        << outra;
  ASSERT_EQ(Gravar(comCategoria("1")), "");
  EXPECT_EQ(Linhas("SELECT SIGLAESTADOMINREG, CODIGOCATEG FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 1"), "SP,1;");
}

// Under each workplace row the contract's allocations are listed; deleting
// the row takes only those starting on its date, whether their list was
// open or not.
TEST_P(RuvDMFuncLocalTeste, ExclusaoLevaSoOsTomadoresDaLinha) {
  const auto& infos = Locais().InfoDetalhes();
  const auto tomadores = std::find_if(infos.begin(), infos.end(),
                                      [](const TnInfoDetalhe& i) { return i.classe == "TnRuvDMFuncOutraEmp"; });
  ASSERT_NE(tomadores, infos.end());
  Contexto().SetarValorExternalVar("gUtilRateio", "0");
  EXPECT_FALSE(Locais().DetalheVisivel(*tomadores));
  Contexto().SetarValorExternalVar("gUtilRateio", "1");
  EXPECT_TRUE(Locais().DetalheVisivel(*tomadores));
  for (const bool listaAberta : {true, false}) {
    SCOPED_TRACE(listaAberta ? "lista aberta" : "lista fechada");
    Esvaziar({"FUNCLOCAL", "TRANSFFUNCSAIDA", "FUNCOUTRAEMP"});
    ASSERT_EQ(Primeira(), "");
    ASSERT_EQ(Gravar(Linha("01/04/2025", "2")), "");
    AlocarAna({"'2024-02-01', '2025-03-31'", "'2025-04-01', '2100-12-31'"});
    auto& dm = Locais();
    auto& ds = dm.nClientDataSet();
    ds.Refresh();
    ASSERT_TRUE(ds.Locate("DATATRANSF", {TnValor(fw::teste::Data("01/04/2025"))}));
    if (listaAberta) {
      TnDMClientDataSet& tomadores = dm.CriarDetalhe("TnRuvDMFuncOutraEmp");
      EXPECT_EQ(tomadores.nClientDataSet().RecordCount(), 2);
    }
    ASSERT_EQ(Erro(dm, [&] { ds.Delete(); dm.Gravar(); }), "");
    EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 1"), "01/02/2024;");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1"), "1;");
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncOutraEmp");
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncLocal");
  }
}

// The row's own allocation goes with it also when the open list of takers
// does not show it (the web grid's search or filter hides it).
TEST_P(RuvDMFuncLocalTeste, ExclusaoLevaOTomadorQueAListaNaoMostra) {
  Contexto().SetarValorExternalVar("gUtilRateio", "1");
  Esvaziar({"FUNCOUTRAEMP"});
  ASSERT_EQ(Primeira(), "");
  ASSERT_EQ(Gravar(Linha("01/04/2025", "2")), "");
  AlocarAna({"'2024-02-01', '2025-03-31'", "'2025-04-01', '2025-04-30'"});
  auto& dm = Locais();
  auto& ds = dm.nClientDataSet();
  ds.Refresh();
  ASSERT_TRUE(ds.Locate("DATATRANSF", {TnValor(fw::teste::Data("01/04/2025"))}));
  TnClientDataSet& tomadores = dm.CriarDetalhe("TnRuvDMFuncOutraEmp").nClientDataSet();
  tomadores.SetFilter("CODIGOMOTIVO = 2");
  tomadores.SetFiltered(true);
  EXPECT_EQ(tomadores.RecordCount(), 0);
  ASSERT_EQ(Erro(dm, [&] { ds.Delete(); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 1"), "01/02/2024;");
}

// A contract's first row (no row before it) cannot be deleted by a
// person; a later one can.
TEST_P(RuvDMFuncLocalTeste, PrimeiraLinhaNaoSeExcluiPelaTela) {
  ASSERT_EQ(Primeira(), "");
  ASSERT_EQ(Gravar(Linha("01/04/2025", "2")), "");
  auto& dm = Locais();
  auto& ds = dm.nClientDataSet();
  ds.Refresh();
  const TnParesCampo primeira = {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/02/2024"}};
  const TnParesCampo segunda = {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/04/2025"}};
  ASSERT_TRUE(LocalizarPorChave(ds, primeira));
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_THROW(ExcluirRegistro(dm, primeira), EnAcaoDesabilitada);
  ASSERT_TRUE(LocalizarPorChave(ds, segunda));
  EXPECT_TRUE(dm.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, segunda); }), "");
  EXPECT_EQ(Linhas("SELECT DATATRANSF FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1"), "01/02/2024;");
}

// The expression function gives what the screen's fill gives: the previous
// row's data in its establishment, a branch transfer's in another.
TEST_P(RuvDMFuncLocalTeste, ValorDoAnteriorPelaFuncaoDeExpressao) {
  ASSERT_EQ(Primeira(), "");
  Conexao().Executar("UPDATE FUNCLOCAL SET LIVROREG = 3, FICHAREG = 41 WHERE CODIGOFUNCCONTR = 1");
  auto f = FieldExpressionFunctions().PegarFuncao("CONTROLAVALORFUNLOCAL");
  ASSERT_TRUE(f);
  struct Caso {
    const char* data;
    const char* estab;
    const char* etiqueta;
    const char* esperado;
  };
  const Caso casos[] = {
      {"01/03/2025", "1", "FIELD_LIVROREG", "3"},      {"01/03/2025", "1", "FIELD_FICHAREG", "41"},
      {"01/03/2025", "1", "FIELD_TIPOADMRAIS", "1"},   {"01/03/2025", "1", "FIELD_TIPOADMCAGED", "10"},
      {"01/03/2025", "1", "FIELD_TIPOTRANSF", "2"},    {"01/03/2025", "1", "FIELD_INDICATADM", "1"},
      {"01/03/2025", "2", "FIELD_LIVROREG", ""},       {"01/03/2025", "2", "FIELD_TIPOADMRAIS", "4"},
      {"01/03/2025", "2", "FIELD_TIPOADMCAGED", "70"}, {"01/03/2025", "2", "FIELD_TIPOTRANSF", "1"},
      {"01/03/2025", "2", "FIELD_INDICATADM", ""},     {"01/02/2024", "1", "FIELD_TIPOTRANSF", "1"},  // the first
      {"01/03/2025", "1", "FIELD_NAOEXISTE", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.data) + " " + c.estab + " " + c.etiqueta);
    TnLinhaExpressaoValores linha;
    const TnValor v = (*f)({"1", "1", c.data, c.estab, c.etiqueta, "0"}, linha);
    EXPECT_EQ(v.EhNulo() ? std::string() : std::string(ApararEspacos(v.ComoString())), c.esperado);
  }
  TnLinhaExpressaoValores linha;
  EXPECT_TRUE((*f)({"1", "", "01/03/2025", "1", "FIELD_LIVROREG", "0"}, linha).EhNulo());
  auto agora = FieldExpressionFunctions().PegarFuncao("RETORNADATAHORALCTO");
  ASSERT_TRUE(agora);
  const TnDataHora antes = TnDataHora::Agora();
  const TnValor momento = (*agora)({}, linha);
  EXPECT_GE(momento.ComoDataHora(), antes);
  EXPECT_LE(momento.ComoDataHora(), TnDataHora::Agora());
}

TEST_P(RuvDMFuncLocalTeste, ExclusaoUsadaPorPeriodoListaOsPeriodos) {
  ASSERT_EQ(Primeira(), "");
  Conexao().Executar("UPDATE FUNCPERCALCULO SET DATALOCAL = '2024-02-01' WHERE CODIGOFUNCCONTR = 1");
  auto ds0 = Conexao().Abrir("SELECT DISTINCT CODIGOPERCALCULO FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 1 "
                             "ORDER BY 1");
  if (ds0->IsEmpty()) GTEST_SKIP() << "sem períodos calculados";
  std::string esperado;
  for (ds0->First(); !ds0->Eof(); ds0->Next())
    esperado += (esperado.empty() ? "" : ", ") + ds0->Fields(0).ComoString();
  auto& dm = Locais();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("DATATRANSF", {TnValor(fw::teste::Data("01/02/2024"))}));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); dm.Gravar(); }),
            std::string(kMsgPeriodoUtilizando) + "\n" + esperado + "\n" + kMsgExcluirFichaFinanceira);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCLOCAL"), "1;");
}

TEST_P(RuvDMFuncLocalTeste, DataAnteriorAUltimaRecusadaNaInclusao) {
  ASSERT_EQ(Primeira(), "");
  ASSERT_EQ(Gravar(Linha("01/04/2025", "2")), "");
  auto& dm = Locais();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOFUNCCONTR", "1");
  EXPECT_EQ(Erro(dm, [&] { DigitarCampo(dm, "DATATRANSF", "01/03/2025"); }),
            std::string("DATATRANSF: ") + kMsgDataTransfMenor);
}

// The selection from a date keeps the row in force on it.
TEST_P(RuvDMFuncLocalTeste, SelecaoDesdeUmaDataMantemALinhaEmVigor) {
  ASSERT_EQ(Primeira(), "");
  ASSERT_EQ(Gravar(Linha("01/04/2025", "2")), "");
  auto& dm = Locais();
  const TnNomeSelecao nome{"DataTransf_MAIORIGUAL", "DataTransf", ">="};
  TnParametros p;
  p.Adicionar("DataTransf_MAIORIGUAL", fw::teste::Data("01/03/2025"));
  auto linhas = Conexao().Abrir("SELECT T.DATATRANSF FROM FUNCLOCAL T WHERE " + *dm.CondicaoSelecao(nome, "T") +
                                    " ORDER BY 1",
                                p);
  EXPECT_EQ(linhas->RecordCount(), 2);
}

// The staff-platform exporter hears of each insert, edit and deletion and of
// each save.
TEST_P(RuvDMFuncLocalTeste, ExportadorAcompanhaAsOperacoes) {
  payroll::teste::TnGravarExportacao gravar;
  ASSERT_EQ(Primeira(), "");
  const std::string inclusao = gravar.Passos();
  EXPECT_NE(inclusao.find("op0;"), std::string::npos) << inclusao;
  EXPECT_NE(inclusao.find("apply;"), std::string::npos) << inclusao;
  ASSERT_EQ(Gravar(Linha("01/04/2025", "2")), "");
  auto& dm = Locais();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("DATATRANSF", {TnValor(fw::teste::Data("01/04/2025"))}));
  gravar.Passos();
  ASSERT_EQ(Erro(dm, [&] { ds.Delete(); dm.Gravar(); }), "");
  EXPECT_NE(gravar.Passos().find("op2;"), std::string::npos);
}

// The web client's form learns whether the registration is computerised,
// directly and through the published method.
TEST_P(RuvDMFuncLocalTeste, ConfiguracaoExtraDoFormulario) {
  auto& dm = Locais();
  auto config = MetodoCloud("TnRuvDMFuncLocal", "PegarJsonConfigExtra");
  ASSERT_TRUE(config.has_value());
  for (const char* valor : {"1", "0"}) {
    Contexto().SetarValorExternalVar("gRegistroInformat", valor);
    const std::string esperado = std::string(R"({"gRegistroInformat":")") + valor + "\"}";
    EXPECT_EQ(dm.PegarJsonConfigExtra(), esperado);
    EXPECT_EQ((*config)(dm, "{}"), esperado);
  }
}

// With the eSocial layer recording, a move to another establishment is the
// contract's alteration of the transfer date; a move within one is none.
TEST_P(RuvDMFuncLocalTeste, TransferenciaDeFilialRegistraAlteracaoContratual) {
  ASSERT_EQ(Primeira(), "");
  InstalarCamadaESocialReal(Contexto());
  Semear("ORGANOGRAMA", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CLASSIFORGAN", "2"}, {"DESCRORGAN", "Vendas"}});
  EXPECT_EQ(Gravar(Linha("01/03/2025", "1", "2")), "");
  EXPECT_EQ(Gravar(Linha("01/04/2025", "2")), "");
  EXPECT_EQ(Linhas("SELECT T.OPERACAO, D.DATAINICIAL FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2206 D ON "
                   "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
                   "WHERE T.EVENTO = 'S-2206' AND D.CODIGOFUNCCONTR = 1 AND D.DATAINICIAL >= '2025-03-01'"),
            "2,01/04/2025;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncLocalTeste);

}  // namespace
}  // namespace nRuvDMFuncLocal_U_test
}  // namespace corvane
