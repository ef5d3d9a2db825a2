/*
 * Exercises the screen of a raise's complementary terminations against a seeded demo database. The
 * fixture seeds a payment period and one sequence-2 termination; tests then change rows by direct
 * SQL, open the module and compare what it lists, stores, offers as actions or answers as error
 * text. Opening goes through a helper that closes the earlier instance first, so direct changes
 * have to come before it. The last test builds its own data through the normal termination, the
 * payroll calculation and the raise's effectuation, then repeats the effectuation by three routes.
 */
#include "nRuvDMRescisaoComplDissidio_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDPCalcDissidioEfetivacao_U.h"
#include "nruvDPCalculoDissidio_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/terminations/nCalculoRescisao_U.h"
#include "corvane/terminations/nFormMovimentoRescisao_U.h"
#include "corvane/terminations/nRescisaoDemoTeste_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"

namespace corvane {
namespace nRuvDMRescisaoComplDissidio_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Takes a date written year-month-day, such as 2025-05-30. The parse result is dereferenced
// unchecked, so pass valid literals only.
TnValor Dia(const char* iso) { return TnValor(*TnData::LerISO(iso)); }

// The demo's raise 1 (competences 03/2025 to 04/2025) with a payment period
// (type 7) of company 1 paid on 30/05/2025, and the raise's complementary
// termination (sequence 2, type 5, paid on 30/05/2025) of Daniel (contract
// 51), a copy of his normal termination of 28/02/2025.
class RescisaoComplDissidioTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base set-up ends only that function, so this one has to return by
    // itself before it touches the database.
    if (IsSkipped()) return;
    SelecionarDemo();
    // The period belongs to raise 1 and is paid on 30/05/2025, which makes May 2025 the month a
    // type-5 row must be paid in. Tests that need no period delete it by its code 9101.
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 9101}, {"CODIGOTIPOCALC", 7},
                              {"COMPET", Dia("2025-05-01")}, {"DATAINICIALFOLHA", Dia("2025-05-01")},
                              {"DATAFINALFOLHA", Dia("2025-05-31")}, {"DATAPGTO", Dia("2025-05-30")},
                              {"DATAPGTODIRET", Dia("2025-05-30")}, {"CODIGOSINDDISSIDIOEMP", 1}});
    Complementar(2, 5, TnValor(1), "2025-05-30");
  }
  // Copies the contract's sequence-1 termination and replaces five columns; the others, the notice
  // date among them, keep the source's values. The source row must therefore still exist. An empty
  // TnValor as the raise gives a complementary row that belongs to no raise.
  void Complementar(int sequencia, int tipo, const TnValor& dissidio, const char* pagamento,
                    const char* data = "2025-02-28") {
    teste::CopiarLinha(Conexao(), "RESCISAO", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1",
                       {{"COMPLEMENTAR", TnValor(sequencia)}, {"TIPORESCISAO", TnValor(tipo)},
                        {"CODIGOSINDDISSIDIOEMP", dissidio}, {"DATARESC", Dia(data)},
                        {"DATAPGTORESC", Dia(pagamento)}});
  }
  // Opens the module afresh, so that it reads rows changed by SQL since the last opening. A
  // reference from an earlier call is no longer valid after this one.
  TnRuvDMRescisaoComplDissidio& Modulo() {
    // Open modules are looked up without the leading T of the class name:
    // TnRuvDMRescisaoComplDissidio is found as nRuvDMRescisaoComplDissidio.
    if (TnDM* aberto = FindGlobalDataModule(std::string(kClasseRescisaoComplDissidio).substr(1))) InstanciasDM(Contexto()).DestruirDM(aberto);
    return Abrir<TnRuvDMRescisaoComplDissidio>(kClasseRescisaoComplDissidio);
  }
  // The sequence-2 row changed by the values typed, then saved.
  std::string Alterar(TnRuvDMRescisaoComplDissidio& dm, const TnParesCampo& campos) {
    // The result is the error text of the edit or of the save, and empty when both went through,
    // so a test can compare it with the expected message directly.
    TnClientDataSet& ds = dm.nClientDataSet();
    // The text returned for a missing row equals no expected result, so a wrong set-up fails the
    // test instead of editing whatever row is current.
    if (!ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR", {TnValor(1), TnValor(51), TnValor(2)}))
      return "linha não encontrada";
    return Erro(dm, [&] {
      ds.Edit();
      for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
      dm.Gravar();
    });
  }
  // Action names are "act" plus the constant. The desktop button becomes actCalcDissidioEfetivacao
  // and the row's own action actnActCalcDissidioEfetivacao, two different actions. The result is
  // null when the module has no such action, which the tests use to prove absence.
  static TnAction* Acao(TnDMClientDataSet& dm, const std::string& nome) {
    return dm.ActionsDataSet().FindAction("act" + nome);
  }
};

// The raise's calculation branch, its key and selection; the web client's
// menu lists it among the employees' registries.
TEST_P(RescisaoComplDissidioTeste, FatosDaClasse) {
  auto& dm = dynamic_cast<TnRuvDMRescisaoComplDissidio&>(
      ConferirFatos({kClasseRescisaoComplDissidio, "00 Áreas de Trabalho\\01 Dissídio\\02 Cálculo do Dissídio",
                     "Cadastro de Rescisão Complementar do Dissídio", 130, TnDireitoClasse::Proprio}));
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa");
  EXPECT_TRUE(dm.GetDefinicao("CODIGOSINDDISSIDIOEMP").Required());
  EXPECT_TRUE(dm.FEhComplDissidio);
  const TnMetaClasse* meta = nFindClass(kClasseRescisaoComplDissidio);
  ASSERT_NE(meta, nullptr);
  for (const bool web : {false, true}) {
    SCOPED_TRACE(web);
    // The same class is asked twice for its menu action: the web flag changes category and
    // caption, while name and order 130 stay the same.
    ModosHost(Contexto()).web = web;
    TnActionList lista;
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    const TnAction* a = lista.FindAction(std::string("act") + kClasseRescisaoComplDissidio);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), web ? "02 Funcionários\\010 Cadastros" : "00 Áreas de Trabalho\\01 Dissídio\\02 Cálculo do Dissídio");
    EXPECT_EQ(a->Caption(), web ? "Rescisão Complementar Dissidio" : "Cadastro de Rescisão Complementar do Dissídio");
    EXPECT_EQ(a->Ordem(), 130);
  }
  // The flag was left on by the loop's second round and is switched back to the desktop here.
  ModosHost(Contexto()).web = false;
}

// Only the raise's complementary terminations are listed, of every date.
TEST_P(RescisaoComplDissidioTeste, ListaSoAsRescisoesComplementaresDoDissidio) {
  // Each row tests one condition of the list. Sequence 1 now carries raise 1 and must be left out
  // for its sequence alone; sequence 3 has no raise; sequence 4 lies in late 2026 and must still
  // appear. That leaves 51/2 and 51/4.
  ExecutarSQLDireto("UPDATE RESCISAO SET CODIGOSINDDISSIDIOEMP = 1 WHERE COMPLEMENTAR = 1 AND CODIGOFUNCCONTR = 51");
  Complementar(3, 3, TnValor(), "2025-05-30");
  Complementar(4, 5, TnValor(1), "2026-12-30", "2026-11-10");
  auto& dm = Modulo();
  std::string linhas;
  TnClientDataSet& ds = dm.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next())
    linhas += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + "/" + ds.FieldByName("COMPLEMENTAR").ComoString() + ";";
  EXPECT_EQ(linhas, "51/2;51/4;");
}

// The checks of a type-5 row as a table of cases: the payment date within
// the payment period's month, the dismissal up to the raise's last
// competence (skipped without one), an empty notice date taking the
// dismissal's.
TEST_P(RescisaoComplDissidioTeste, ChecagensDaRescisaoDoDissidio) {
  // One case sets the raise's last competence and the stored dismissal, types a payment date and
  // names the error expected, empty for an accepted row. The answers reply to questions asked on
  // the way.
  struct Caso {
    const char* nome;
    const char* competFim;  // the zero date: none
    const char* dataResc;
    const char* pagamento;  // typed
    const char* erro;
    std::vector<std::string> respostas = {};
  };
  // An error reads as field name, colon and message. The payment check reports on DATAPGTORESC,
  // but the dismissal check reports on COMPLEMENTAR, not on the dismissal date. Both strings must
  // outlive the table, which keeps pointers into them.
  const std::string pagamento = std::string("DATAPGTORESC: ") + kMsgPagamentoForaCompetenciaDissidio;
  const std::string abrangencia = std::string("COMPLEMENTAR: ") + kMsgRescisaoForaAbrangenciaDissidio;
  // With the period paid in May 2025, 31/05 passes while 30/04 and 01/06 are refused. With the
  // last competence 04/2025, stored as its first day, a dismissal on 30/04 still passes, so the
  // whole month counts; 02/05 is refused.
  const Caso casos[] = {
      // A Saturday: the termination's own question is confirmed.
      {"último dia do mês do pagamento", "2025-04-01", "2025-02-28", "31/05/2025", "", {"Sim"}},
      {"primeiro dia do mês seguinte", "2025-04-01", "2025-02-28", "01/06/2025", pagamento.c_str()},
      {"mês anterior ao do pagamento", "2025-04-01", "2025-02-28", "30/04/2025", pagamento.c_str()},
      {"rescisão no mês da competência final", "2025-04-01", "2025-04-30", "30/05/2025", ""},
      {"rescisão no mês seguinte", "2025-04-01", "2025-05-02", "30/05/2025", abrangencia.c_str()},
      {"dissídio sem competência final", "1899-12-30", "2025-05-02", "30/05/2025", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ExecutarSQLDireto(std::string("UPDATE SINDDISSIDIO SET COMPETFIM = '") + c.competFim +
                      "' WHERE CODIGOSINDDISSIDIO = 1");
    // The stored payment date is 29/05/2025, which no case types, so the typed date is a real
    // change each time. The notice date is filled too, keeping its own rule out of these cases.
    ExecutarSQLDireto(std::string("UPDATE RESCISAO SET DATARESC = '") + c.dataResc + "', DATAAVPREVIO = '" +
                      c.dataResc + "', DATAPGTORESC = '2025-05-29' WHERE COMPLEMENTAR = 2 AND CODIGOFUNCCONTR = 51");
    auto& dm = Modulo();
    Responder(c.respostas);
    EXPECT_EQ(Alterar(dm, {{"DATAPGTORESC", c.pagamento}}), c.erro);
  }
  // Without a payment period every type-5 row is refused.
  ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 9101");
  // The last case accepted and stored this same payment date, and its raise has no last
  // competence. The deleted period is thus the one difference that turns the result into the
  // payment error.
  EXPECT_EQ(Alterar(Modulo(), {{"DATAPGTORESC", "30/05/2025"}}), pagamento);
}

// The edit only moves the payment from 30/05 to 29/05/2025, inside the allowed month. Saving it
// must also fill the emptied notice date with the dismissal's, 28/02/2025, read back from the
// table and not from the screen.
TEST_P(RescisaoComplDissidioTeste, AvisoPrevioVazioTomaADataDaRescisao) {
  ExecutarSQLDireto("UPDATE RESCISAO SET DATAAVPREVIO = NULL WHERE COMPLEMENTAR = 2 AND CODIGOFUNCCONTR = 51");
  auto& dm = Modulo();
  EXPECT_EQ(Alterar(dm, {{"DATAPGTORESC", "29/05/2025"}}), "");
  EXPECT_EQ(Linhas("SELECT DATAAVPREVIO, DATAPGTORESC FROM RESCISAO WHERE CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 2"),
            "28/02/2025,29/05/2025;");
}

// Changing the sequence always makes the row the raise's type 5.
TEST_P(RescisaoComplDissidioTeste, SequenciaAlteradaFazTipo5) {
  auto& dm = Modulo();
  TnClientDataSet& ds = dm.nClientDataSet();
  Responder({"Não", "Não", "Não"});
  ds.Append();
  ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(TnValor(51));
  // The type is set to 3 before the sequence, so reading 5 afterwards shows that the change of
  // sequence overwrote a value already there.
  ds.FieldByName("TIPORESCISAO").DefinirValor(TnValor(3));
  ds.FieldByName("COMPLEMENTAR").DefinirValor(TnValor(3));
  EXPECT_EQ(ds.FieldByName("TIPORESCISAO").ComoInteger(), 5);
  // The appended row is dropped unsaved; only the effect of the field change matters here.
  dm.Cancelar();
}

// The termination's calculation gives way to the raise's effectuation (F6
// on the desktop); the cloud's toolbar shows the row's own movement and
// effectuation, and no movement button of the termination's.
TEST_P(RescisaoComplDissidioTeste, AcoesDoDesktopEDaNuvem) {
  {
    // The inner block ends this reference's life before the second opening below destroys the
    // module behind it.
    auto& dm = Modulo();
    TnAction* calcular = Acao(dm, kActCalcularRescisao);
    ASSERT_NE(calcular, nullptr);
    // On the desktop the termination's calculation stays in the action list, disabled and hidden,
    // so it has to be found and its state checked; a null result would be wrong here.
    EXPECT_FALSE(calcular->Enabled());
    EXPECT_FALSE(calcular->Visible());
    TnAction* f6 = Acao(dm, kBotaoCalcDissidioEfetivacao);
    ASSERT_NE(f6, nullptr);
    EXPECT_EQ(f6->Caption(), kCaptionBotaoCalcDissidioEfetivacao);
    EXPECT_EQ(f6->ShortCut(), "F6");
    EXPECT_EQ(f6->ImageIndex(), 224);
    EXPECT_NE(Acao(dm, kActMovimentoRescisao), nullptr);
    EXPECT_EQ(Acao(dm, kActMovimComplDissidio), nullptr);
  }
  // The mode is set before the module is opened again, so the cloud checks run on an instance
  // created in that mode.
  ModosHost(Contexto()).cloud = true;
  auto& dm = Modulo();
  // In the cloud these two are absent from the list altogether, not merely hidden, and the row's
  // own two actions take their place.
  EXPECT_EQ(Acao(dm, kActMovimentoRescisao), nullptr);
  EXPECT_EQ(Acao(dm, kBotaoCalcDissidioEfetivacao), nullptr);
  TnAction* movimento = Acao(dm, kActMovimComplDissidio);
  ASSERT_NE(movimento, nullptr);
  EXPECT_EQ(movimento->Caption(), "Movimento");
  EXPECT_EQ(movimento->Hint(), "Movimento Rescisão");
  TnAction* efetivacao = Acao(dm, kActCalcDissidioEfetivacao);
  ASSERT_NE(efetivacao, nullptr);
  EXPECT_EQ(efetivacao->Caption(), "Dissídio Efetivação");
  EXPECT_EQ(efetivacao->Hint(), "Cálculo Dissídio Efetivação");
  EXPECT_FALSE(efetivacao->ControlaDireito());
  ModosHost(Contexto()).cloud = false;
}

// As a page of the calculation wizard it shows the wizard's raise only.
TEST_P(RescisaoComplDissidioTeste, PaginaDoAssistenteFiltraODissidio) {
  // A second row, of raise 2, gives the filter something to leave out; before the page is shown
  // both rows are listed.
  Complementar(3, 5, TnValor(2), "2025-05-30");
  // A minimal wizard that only holds values: registering the next and save steps does nothing.
  // GetValor dereferences its lookup unchecked, so ask TemValor before reading a key.
  struct TnControle : report::IWizardControl {
    report::TnValoresWizard valores;
    void SetValor(std::string_view c, std::string v) override { valores.insert_or_assign(std::string(c), std::move(v)); }
    const std::string& GetValor(std::string_view c) const override { return valores.find(c)->second; }
    bool TemValor(std::string_view c) const override { return valores.find(c) != valores.end(); }
    const report::TnValoresWizard& GetParams() const override { return valores; }
    void RegistrarProximo(report::IWizardItem&, std::function<void()>) override {}
    void RegistrarGravacao(report::IWizardItem&, std::function<void()>) override {}
  } controle;
  auto& dm = Modulo();
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 2);
  // The same module is shown three times, so each showing must replace the filter of the one
  // before. A code that is no number, "x", lists nothing and leaves the raise at 0.
  for (const auto& [codigo, linhas] : std::vector<std::pair<const char*, int>>{{"1", 1}, {"2", 1}, {"x", 0}}) {
    SCOPED_TRACE(codigo);
    controle.valores["CODIGOSINDDISSIDIO"] = codigo;
    dm.SetControl(&controle);
    dm.Show();
    EXPECT_EQ(dm.nClientDataSet().RecordCount(), linhas);
    // The comparison comes first because std::stoi would throw on "x".
    EXPECT_EQ(dm.CodigoSindiDissidio(), std::string(codigo) == "x" ? 0 : std::stoi(codigo));
  }
}

// Bruno (contract 2) dismissed on 15/04/2025 with his raise row (6 % from
// 01/03/2025): the effectuation gives him the raise's termination of
// sequence 2. On this screen F6 effectuates that one row again, closing a
// changed movement does too, and the termination's calculation of such a
// row runs (only the re-save before it is left out).
TEST_P(RescisaoComplDissidioTeste, EfetivacaoDaLinha) {
  // Removes the fixture's own termination and period, and the leaves of contract 2, so the rows
  // examined below come from the steps of this test.
  ExecutarSQLDireto("DELETE FROM RESCISAO WHERE CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 2");
  ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 9101");
  ExecutarSQLDireto("DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");
  auto& normal = Abrir("TnRuvDMRescisao");
  Responder({"Não Alterar - A Data Está Correta"});
  // The chain starts with an ordinary termination of sequence 1, saved through its own module; the
  // payroll calculation after it fills that same sequence.
  ASSERT_EQ(Erro(normal,
                 [&] {
                   Digitar(normal, {{"CODIGOFUNCCONTR", "2"}, {"COMPLEMENTAR", "1"}, {"CODIGOCAUSA", "2"},
                                    {"AVISOPREVIO", "2"}, {"DATAAVPREVIO", "15/04/2025"}, {"DATARESC", "15/04/2025"}});
                   normal.Gravar();
                 }),
            "");
  payroll::TCalculoFolha calculo;
  calculo.CodigoTipoCalc = static_cast<int>(payroll::TnTipoCalculoFolha::tcRescisao);
  calculo.Empresas = "1";
  calculo.Contratos = "2";
  calculo.Complementar = 1;
  calculo.ExecutarCalculo(Conexao());
  // The new salary is the old one plus 6 %: 2420.00 x 1.06 = 2565.20. The row starts on
  // 01/05/2025, after the dismissal, but takes effect on 01/03/2025, before it.
  Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Dia("2025-05-01")}, {"SEQ", 1},
                         {"CODIGOMOTIVO", 3}, {"TIPOSALARIO", 1}, {"VALORSAL", TnValor(TnDecimal::DeTexto("2565.20"))},
                         {"PERCAUMENTO", TnValor(TnDecimal::DeTexto("6"))}, {"DATAEFEITO", Dia("2025-03-01")},
                         {"CODIGOSINDDISSIDIOEMP", 1}});
  // The raise is calculated first and effectuated second, both for raise 1; the sequence-2 item is
  // looked for only after both have run.
  auto& rascunho = Abrir<TnruvDPCalculoDissidio>(kClasseCalculoDissidio);
  rascunho.DefinirParametro("pCodigoSindDissidio", "1");
  ASSERT_EQ(Erro([&] { rascunho.Processar(); }), "");
  auto& efetivacao = Abrir<TnRuvDPCalcDissidioEfetivacao>(kClasseCalcDissidioEfetivacao);
  efetivacao.DefinirParametro("pCodigoSindDissidio", "1");
  efetivacao.DefinirParametro("pTipoIntegracao", "3");
  ASSERT_EQ(Erro([&] { efetivacao.Processar(); }), "");
  // The count must be exactly 1: 0 would mean that a route paid nothing, 2 that it added an item
  // beside the earlier one.
  const char* kItens = "SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND "
                       "COMPLEMENTAR = 2 AND CODIGOEVENTO = 180";
  ASSERT_EQ(Linhas(kItens), "1;");
  // Emptying the items before each route keeps a count of 1 from being a leftover of the previous
  // one.
  const auto limpar = [&] { ExecutarSQLDireto("DELETE FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 2 AND COMPLEMENTAR = 2"); };

  auto& dm = Modulo();
  TnClientDataSet& ds = dm.nClientDataSet();
  // The routes work on the dataset's current row, so the cursor is put back on contract 2,
  // sequence 2, before each.
  const auto naLinha = [&] {
    return ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR", {TnValor(1), TnValor(2), TnValor(2)});
  };
  ASSERT_TRUE(naLinha());
  limpar();
  ASSERT_EQ(Erro([&] { Acao(dm, kBotaoCalcDissidioEfetivacao)->Execute(); }), "");
  EXPECT_EQ(Linhas(kItens), "1;") << "F6";

  limpar();
  ASSERT_TRUE(naLinha());
  // Sets the change flag by hand in place of typing in the movement form, since it is a changed
  // movement that closing effectuates.
  dm.FAlterouMovim = true;
  ASSERT_EQ(Erro([&] { dm.FormMovimento().FinalizarFormTool(); }), "");
  EXPECT_EQ(Linhas(kItens), "1;") << "movimento";

  limpar();
  ASSERT_TRUE(naLinha());
  // Read before the calculation and compared after it: the item must come back while the row's
  // DIASSALDOSALARIO stays as it was.
  const std::string diasSaldo =
      Linhas("SELECT DIASSALDOSALARIO FROM RESCISAO WHERE CODIGOFUNCCONTR = 2 AND COMPLEMENTAR = 2");
  ASSERT_EQ(Erro([&] { dm.Calculo().actMCalcularRescisao(nullptr, false); }), "");
  EXPECT_EQ(Linhas(kItens), "1;") << "cálculo";
  EXPECT_EQ(Linhas("SELECT DIASSALDOSALARIO FROM RESCISAO WHERE CODIGOFUNCCONTR = 2 AND COMPLEMENTAR = 2"), diasSaldo);
}

// TEST_P bodies run only for an instantiated fixture, which is left to this macro; a new fixture
// needs its own line.
TAVIREL_NOS_DOIS_MOTORES(RescisaoComplDissidioTeste);

}  // namespace
}  // namespace nRuvDMRescisaoComplDissidio_U_test
}  // namespace corvane
