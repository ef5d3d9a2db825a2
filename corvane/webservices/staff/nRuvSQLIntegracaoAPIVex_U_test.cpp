/*
 * Runs the four selection statements against the demo data, then the panel condition and send
 * screen built on them, and last the checks that decide whether a saved record matters to the
 * platform. The database tests first change source or tracking rows and then compare the whole
 * list a statement returns, so an extra row fails as surely as a missing one. Linhas turns each
 * row into one string for that comparison, and Admissoes and Afastamentos fill in the condition
 * before calling it. The plain TEST cases at the end work on datasets in memory and need no
 * connection.
 */
#include "nRuvSQLIntegracaoAPIVex_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/webservices/staff/nRuvDPEnvioAPIVexPirlDorma_U.h"
#include "corvane/webservices/staff/nRuvDPIntegracaoApiVex_U.h"
#include "corvane/webservices/staff/nRuvFiltrosIntegracaoApiVex_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {
namespace nRuvSQLIntegracaoAPIVex_U_test {

using namespace fw;
using Tabela = TnTabelasAlteradasQueDevemAtualizarVex;

namespace {

// Ana Souza: company 1, contract 1, admitted 2024-02-01, a leave on
// 2025-05-12 (sequence 1); the demo's tracking row 5001 holds her admission.
class SelecoesVexTeste : public fw::teste::TnTesteModulo {
 protected:
  // "contract/status/name" of the statement's rows of company 1.
  std::vector<std::string> Linhas(const std::string& sql) {
    // The kind closes each string after the name, so Ana's tracked admission reads "1/1/Ana
    // Souza/Admissão".
    std::vector<std::string> r;
    auto ds = Conexao().Abrir(sql);
    for (; !ds->Eof(); ds->Next()) {
      // Other companies are dropped here and not in the SQL, because the inactivation statements
      // have no place for a condition.
      if (ds->FieldByName("CODIGOEMPRESA").ComoInteger() != 1) continue;
      // The texts are trimmed so that padding in a character column cannot make the comparison
      // fail.
      r.push_back(ds->FieldByName("CODIGOFUNCCONTR").ComoString() + "/" + ds->FieldByName("STATUS").ComoString() + "/" +
                  std::string(ApararEspacos(ds->FieldByName("NOMEFUNC").ComoString())) + "/" +
                  std::string(ApararEspacos(ds->FieldByName("TIPOINTEGRACAO").ComoString())));
    }
    return r;
  }
  // The default condition names only the contract; a contract 1 of another company would pass it
  // and is dropped by Linhas.
  std::vector<std::string> Admissoes(const char* condicao = "FC.CODIGOFUNCCONTR = 1") {
    return Linhas(TrocarCondicaoVex(TnRuvSQLIntegracaoAPIVex::GetSQLAdmissao(), condicao));
  }
  std::vector<std::string> Afastamentos() {
    // The date is needed beside the contract: another leave of contract 1 would otherwise add a
    // row to the exact lists expected below.
    return Linhas(TrocarCondicaoVex(TnRuvSQLIntegracaoAPIVex::GetSQLAfastamento(),
                                    "FC.CODIGOFUNCCONTR = 1 AND A.DATAAFAST = DATE '2025-05-12'"));
  }
  // Only the presence of the date matters to the selections; the tests never compare its value.
  void Demitir() { Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = DATE '2026-06-30' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"); }
};

TEST_P(SelecoesVexTeste, TheAdmissionSelectionKeepsActiveContractsUnderTheirCurrentEstablishment) {
  // STATUS 1 shows that tracking row 5001 joined on company, establishment and contract.
  EXPECT_EQ(Admissoes(), (std::vector<std::string>{"1/1/Ana Souza/Admissão"}));
  // Moved to another establishment: no tracking row under the current one.
  Conexao().Executar("UPDATE ADMISSAOINTEGRACAOVEX SET CODIGOESTAB = 2 WHERE CODIGOVEX = 5001");
  // Only the tracking row was changed, which leaves its establishment 2 against the contract's
  // current one. The contract itself is still listed, now with STATUS 0.
  EXPECT_EQ(Admissoes(), (std::vector<std::string>{"1/0/Ana Souza/Admissão"}));
  // The statement is opened directly because Linhas does not return DATAENVIO. A null there
  // confirms that no column of the old tracking row leaks into the result.
  auto ds = Conexao().Abrir(TrocarCondicaoVex(TnRuvSQLIntegracaoAPIVex::GetSQLAdmissao(), "FC.CODIGOFUNCCONTR = 1"));
  EXPECT_TRUE(ds->FieldByName("DATAENVIO").EhNulo());
  Demitir();
  EXPECT_TRUE(Admissoes().empty());
}

TEST_P(SelecoesVexTeste, ATerminatedContractsLeavesShowOnlyForSituationType07) {
  // No tracking row exists for this leave, hence STATUS 0 while the contract is still active.
  EXPECT_EQ(Afastamentos(), (std::vector<std::string>{"1/0/Ana Souza/Afastamento"}));
  Demitir();
  // The type is set to '01' first, so the outcome does not rest on what the demo data holds for
  // situation 8. The same leave then disappears and returns through the type alone.
  Conexao().Executar("UPDATE SITUACAO SET TIPOSIT = '01' WHERE CODIGOSIT = 8");
  EXPECT_TRUE(Afastamentos().empty());
  Conexao().Executar("UPDATE SITUACAO SET TIPOSIT = '07' WHERE CODIGOSIT = 8");
  EXPECT_EQ(Afastamentos(), (std::vector<std::string>{"1/0/Ana Souza/Afastamento"}));
}

TEST_P(SelecoesVexTeste, ADeletedRecordsTrackingRowIsListedOnceUntilInactivated) {
  // Contract 9901 stands for a deleted one: a tracking row is inserted with no source record
  // behind it.
  Conexao().Executar(
      "INSERT INTO ADMISSAOINTEGRACAOVEX (CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, CODIGOVEX, ATIVO, DATAADM, CPFFUNC) "
      "VALUES (1, 1, 9901, 6001, 1, DATE '2020-01-01', '1')");
  const std::string sql = TnRuvSQLIntegracaoAPIVex::GetSQLAdmissaoExclusao();
  // The exact list also shows that the joins do not multiply the row and that no other tracking
  // row of company 1 counts as orphaned.
  EXPECT_EQ(Linhas(sql), (std::vector<std::string>{"9901/2/REGISTRO SERÁ INATIVADO/Admissão"}));
  // ATIVO = 0 is the state a tracking row has after an inactivation, so a later run does not pick
  // it up again.
  Conexao().Executar("UPDATE ADMISSAOINTEGRACAOVEX SET ATIVO = 0 WHERE CODIGOVEX = 6001");
  EXPECT_TRUE(Linhas(sql).empty());
  // A deleted leave of a contract whose latest location keeps the row's establishment.
  Conexao().Executar(
      "INSERT INTO AFASTAMENTOINTEGRACAOVEX (CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOVEX, "
      "ATIVO) VALUES (1, 1, 1, DATE '2020-02-02', 1, 7001, 1)");
  // Contract 1 still exists, and only the leave of 2020-02-02 is absent from the source. The row
  // is therefore listed for the leave and not for the contract.
  EXPECT_EQ(Linhas(TnRuvSQLIntegracaoAPIVex::GetSQLAfastamentoExclusao()),
            (std::vector<std::string>{"1/2/REGISTRO SERÁ INATIVADO/Afastamento"}));
  // With establishment 2 on the tracking row and 1 as the contract's latest location, the row
  // leaves the list although it is still active.
  Conexao().Executar("UPDATE AFASTAMENTOINTEGRACAOVEX SET CODIGOESTAB = 2 WHERE CODIGOVEX = 7001");
  EXPECT_TRUE(Linhas(TnRuvSQLIntegracaoAPIVex::GetSQLAfastamentoExclusao()).empty());
}

// The condition text is checked first and then run inside the admission statement, so both its
// form and its effect are covered.
TEST_P(SelecoesVexTeste, ThePanelConditionIsTheDateIntervalAloneWithoutLists) {
  auto& dp = Abrir<TnRuvDPIntegracaoApiVex>("TnRuvDPIntegracaoApiVex");
  dp.SetControlValues("pDataInicial", "01/01/2024");
  dp.SetControlValues("pDataFinal", "31/12/2024");
  auto montar = TnRuvMontarSQLIntegracaoApiVex::New();
  montar->SetPowerParam(&dp);
  const std::string soData = montar->CondicaoPainel("FC.DATAADM");
  // The expected text comes from the same helper and connection type as the real one, so the
  // comparison holds whatever date syntax the database takes.
  EXPECT_EQ(soData, FiltroEntre("FC.DATAADM", TnValor(TnData::DeAnoMesDia(2024, 1, 1)),
                                TnValor(TnData::DeAnoMesDia(2024, 12, 31)), false, TnTipoCampo::Date, TipoCon()));
  EXPECT_EQ(Linhas(montar->GetSQLIntegracaoAdmissaoApiVex()).size(), 2u);  // Ana and Bruno, admitted in 2024
  dp.SetControlValues("pCodigoFuncContr", "2");
  // A filled list is appended after the date interval with AND and does not replace it; the count
  // below falls from two rows to one.
  EXPECT_EQ(montar->CondicaoPainel("FC.DATAADM"), soData + " AND " + FilterInterval("FC.CODIGOFUNCCONTR", "2", false));
  EXPECT_EQ(Linhas(montar->GetSQLIntegracaoAdmissaoApiVex()).size(), 1u);
}

TEST_P(SelecoesVexTeste, TheSendScreenListsAdmissionsBeforeLeavesAndTheRowsToInactivate) {
  // Clearing the send date makes Ana's admission pending again. Her tracking row stays, so the
  // screen must show STATUS 1 and not 0.
  Conexao().Executar("UPDATE ADMISSAOINTEGRACAOVEX SET DATAENVIO = NULL WHERE CODIGOVEX = 5001");
  Conexao().Executar(
      "INSERT INTO ADMISSAOINTEGRACAOVEX (CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, CODIGOVEX, ATIVO, DATAADM, CPFFUNC) "
      "VALUES (1, 1, 9901, 6001, 1, DATE '2020-01-01', '1')");
  auto& dp = Abrir<TnRuvDPIntegracaoApiVex>("TnRuvDPIntegracaoApiVex");
  // F8 before a run sends nothing and lists nothing.
  dp.Enviar();
  EXPECT_TRUE(dp.AvisosEnvio().Vazio());
  // The interval covers the admission of 2024-02-01 and the leave of 2025-05-12, but not the
  // 2020-01-01 carried by tracking row 6001. That row must be listed all the same.
  dp.SetControlValues("pDataInicial", "01/01/2024");
  dp.SetControlValues("pDataFinal", "31/12/2025");
  dp.SetControlValues("pCodigoFuncContr", "1;9901");
  dp.SetControlValues("pCadastros", "1;2");
  ASSERT_TRUE(dp.Processar());
  std::vector<std::string> linhas;
  auto& g = dp.Grade();
  for (g.First(); !g.Eof(); g.Next())
    linhas.push_back(std::string(ApararEspacos(g.FieldByName("TIPOINTEGRACAO").ComoString())) + "/" +
                     g.FieldByName("CODIGOFUNCCONTR").ComoString() + "/" + g.FieldByName("STATUS").ComoString());
  // This has to be an ASSERT, since the fixed indexes below would read past the end of a shorter
  // list.
  ASSERT_GE(linhas.size(), 3u);
  EXPECT_EQ(linhas[0], "Admissão/1/1");
  EXPECT_EQ(linhas[1], "Admissão/9901/2");  // to inactivate, whatever the panel says
  // The number of leaves is left open; what counts is that no admission follows the first leave.
  for (std::size_t i = 2; i < linhas.size(); ++i) EXPECT_EQ(linhas[i], "Afastamento/1/0");
  // An unknown kind is accepted by the control and raises its error only when the send starts, so
  // only Enviar stands inside Erro.
  dp.SetControlValues("pCadastros", "3");
  EXPECT_NE(Erro([&] { dp.Enviar(); }).find(kMsgCadastroNaoEncontrado), std::string::npos);
}

TEST_P(SelecoesVexTeste, TheClientsCompanyListsComeFromTheEstablishments) {
  Esvaziar({"CONTROLEACESSOAPIVEX"});
  // This registration number belongs to an establishment of company 1, which is where the expected
  // list "1" comes from.
  Conexao().Executar("INSERT INTO CONTROLEACESSOAPIVEX (INSCFEDERALCLIENTE, SITUACAO) VALUES ('12.345.678/0001-95', 1)");
  Conexao().Executar("INSERT INTO CONTROLEACESSOAPIVEX (INSCFEDERALCLIENTE, SITUACAO) VALUES ('00.000.000/0000-00', 1)");
  auto ds = Conexao().Abrir(SQLClientesApiVex(TipoCon()), {{"SITUACAO", 1}});
  ASSERT_EQ(ds->RecordCount(), 1);  // a client without an establishment has no company
  EXPECT_EQ(std::string(ApararEspacos(ds->FieldByName("CODIGOEMPRESA").ComoString())), "1");
  // With no client left in situation 1 the same query returns no row, so the parameter does
  // filter.
  Conexao().Executar("UPDATE CONTROLEACESSOAPIVEX SET SITUACAO = 2");
  EXPECT_EQ(Conexao().Abrir(SQLClientesApiVex(TipoCon()), {{"SITUACAO", 1}})->RecordCount(), 0);
}

TEST(EnvioAPIVexTeste, OneExportRunPerChangeOfTheCompanyList) {
  TnClientDataSet clientes;
  clientes.AdicionarCampo("CODIGOEMPRESA", {TnTipoCampo::String, 100});
  clientes.AdicionarCampo("INSCFEDERALCLIENTE", {TnTipoCampo::String, 18});
  clientes.CreateDataSet();
  // Row 2 repeats the list of row 1 and must not start a run; row 3 changes it and must. Three
  // rows therefore give two runs, "1;2" and "3". The second column is only filler.
  for (const char* lista : {"1;2", "1;2", "3"}) clientes.AdicionarLinha({std::string(lista), std::string("x")});
  std::vector<std::string> execucoes;
  ExportarPorListaEmpresasVex(clientes, [&](const std::string& e) { execucoes.push_back(e); });
  EXPECT_EQ(execucoes, (std::vector<std::string>{"1;2", "3"}));
}

// The saved record of a registry, as its dataset holds it after an edit.
struct TnRegistroSalvo {
  TnClientDataSet ds;
  // The row is added and the cursor put on it, because the checks read the current record.
  TnRegistroSalvo(const std::vector<std::pair<const char*, TnDefTipo>>& campos, const TnValores& valores) {
    for (const auto& [nome, tipo] : campos) ds.AdicionarCampo(nome, tipo);
    ds.CreateDataSet();
    ds.AdicionarLinha(valores);
    ds.First();
  }
  // Going through Edit and Post keeps the field's former value beside the new one, and the change
  // checks and the deletion filter depend on that pair.
  void Mudar(const char* campo, const TnValor& valor) {
    ds.Edit();
    ds.FieldByName(campo).DefinirValor(valor);
    ds.Post();
  }
};

TEST(ValidacaoVexTeste, TheChangeChecksLookAtTheFieldsThePlatformHolds) {
  const std::vector<std::pair<const char*, TnDefTipo>> campos = {
      {"CODIGOEMPRESA", {TnTipoCampo::Integer}}, {"CODIGOFUNCCONTR", {TnTipoCampo::Integer}},
      {"DATAAFAST", {TnTipoCampo::Date}},       {"SEQ", {TnTipoCampo::Integer}},
      {"DATATERMINO", {TnTipoCampo::Date}},     {"CODIGOSIT", {TnTipoCampo::Integer}},
      {"OBSERV", {TnTipoCampo::String, 100}}};
  // The values follow the order of the fields above: a leave from 2025-05-12 to 2025-05-14 in
  // situation 8.
  const TnValores valores = {1, 1, TnData::DeAnoMesDia(2025, 5, 12), 1, TnData::DeAnoMesDia(2025, 5, 14), 8,
                             std::string("Casamento")};
  struct Caso {
    const char* campo;
    TnValor valor;
    bool alterou;
  };
  // The remark is not sent to the platform, so changing it must not count; the end date and the
  // situation must.
  for (const Caso& c : {Caso{"OBSERV", std::string("Outra"), false},
                        Caso{"DATATERMINO", TnData::DeAnoMesDia(2025, 5, 15), true},
                        Caso{"CODIGOSIT", 10, true}}) {
    SCOPED_TRACE(c.campo);
    // Each case gets a fresh record, so a change made by one cannot make the next look altered.
    TnRegistroSalvo r(campos, valores);
    r.Mudar(c.campo, c.valor);
    EXPECT_EQ(TnRuvValidacaoAfastamentoApiVex::ValidaAlterouCamposVex(Tabela::dAfastamento, r.ds), c.alterou);
  }
  TnRegistroSalvo cargo({{"CODIGOEMPRESA", {TnTipoCampo::Integer}}, {"CODIGOCARGO", {TnTipoCampo::Integer}}}, {1, 3});
  // The job is a watched field, but a record without an edit has nothing to report.
  EXPECT_FALSE(TnRuvValidacaoAdmissaoApiVex::ValidaAlterouCamposVex(Tabela::dFuncCargo, cargo.ds));
  cargo.Mudar("CODIGOCARGO", 4);
  EXPECT_TRUE(TnRuvValidacaoAdmissaoApiVex::ValidaAlterouCamposVex(Tabela::dFuncCargo, cargo.ds));
  // The edit that matters to admissions means nothing to leaves: each kind has its own set of
  // tables.
  EXPECT_FALSE(TnRuvValidacaoAfastamentoApiVex::ValidaAlterouCamposVex(Tabela::dFuncCargo, cargo.ds));
}

TEST(FiltroDataSetVexTeste, TheSavedRecordsConditionTakesItsValuesOrTheOldOnesWhileDeleting) {
  TnRegistroSalvo contrato({{"CODIGOEMPRESA", {TnTipoCampo::Integer}},
                            {"CODIGOFUNCCONTR", {TnTipoCampo::Integer}},
                            {"DATAADM", {TnTipoCampo::Date}}},
                           {1, 7, TnData::DeAnoMesDia(2024, 2, 1)});
  // From here the record holds 7 as the old contract and 8 as the new one, so the two modes can be
  // told apart.
  contrato.Mudar("CODIGOFUNCCONTR", 8);
  auto filtro = TnRuvFiltroDataSetApiVex::New();
  filtro->SetDataSet(&contrato.ds).SetCadastro(TnCadastrosVex::cAdmissao).SetTabela(Tabela::dFuncContrato);
  // The new contract 8 is used, and the date is written day first: 01/02/2024 is 1 February.
  EXPECT_EQ(filtro->GetFiltroDataSetApiVex(),
            FilterInterval("FC.CODIGOEMPRESA", "1", false) + " AND " + FilterInterval("FC.CODIGOFUNCCONTR", "8", false) +
                " AND " + FilterInterval("FC.DATAADM", "01/02/2024", false, kInclusaoData));
  filtro->SetDeletando(true);
  // While deleting, the condition must find the record as it was stored, hence contract 7.
  EXPECT_NE(filtro->GetFiltroDataSetApiVex().find(FilterInterval("FC.CODIGOFUNCCONTR", "7", false)), std::string::npos);
  filtro->SetTabela(Tabela::dFuncCargo).SetCadastro(TnCadastrosVex::cAfastamento);
  // A job change has no bearing on leaves, and the filter says so with an empty condition, not an
  // error.
  EXPECT_EQ(filtro->GetFiltroDataSetApiVex(), "");
  EXPECT_EQ(TnTabelasAlteradasQueDevemAtualizarVexEnum::NameToEnum("TnRuvDMFuncPessoa"), Tabela::dFuncPessoa);
  // A data module outside the watched tables maps to 255, which callers can test for, and raises
  // nothing.
  EXPECT_EQ(static_cast<int>(TnTabelasAlteradasQueDevemAtualizarVexEnum::NameToEnum("TnRuvDMCargo")), 255);
  EXPECT_EQ(TnCadastrosEnum::GetName(TnCadastrosVex::cAfastamento), "Afastamento");
}

}  // namespace

// TEST_P bodies run only once their suite is instantiated; the plain TEST cases above do not
// depend on this line.
TAVIREL_NOS_DOIS_MOTORES(SelecoesVexTeste);

}  // namespace nRuvSQLIntegracaoAPIVex_U_test
}  // namespace corvane
