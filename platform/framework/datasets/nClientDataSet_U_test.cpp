/*
 * Exercises the client dataset through its public calls: cursor moves, edits, posting, filters,
 * bookmarks, calculated fields and loading from a source. Tests on the shared fixture start from
 * the same three rows, codes 1 to 3, of which row 2 has no name and a zero value; the others build
 * small datasets of their own. A typical test changes the dataset through Edit or Append,
 * DefinirValor and Post, then reads the outcome back through the field values, the cursor position
 * or the Codigos() list of the codes in view. Event handlers write into local logs or counters, so
 * the tests check when things happen as well as the final rows.
 */
#include "nClientDataSet_U.h"

#include <gtest/gtest.h>

#include "platform/framework/interface/nErrosCampos_U.h"
#include "platform/framework/expressions/nFiltroDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/testsupport/nDataSetReciboTeste_U.h"

namespace fw {
namespace nClientDataSet_U_test {
namespace {

class ClientDataSetTeste : public teste::TnTesteDataSetRecibo {};

TEST_F(ClientDataSetTeste, CursorPercorreAsLinhas) {
  std::string visto;
  // The field is asked for as "nome" here and as "NOME" further down, so the lookup by name has to
  // ignore case.
  for (ds.First(); !ds.Eof(); ds.Next()) visto += std::to_string(ds.RecNo()) + ":" + ds.FieldByName("nome").ComoString() + ";";
  EXPECT_EQ(visto, "1:Salário;2:;3:Horas extras;");
  EXPECT_EQ(ds.RecordCount(), 3);
  ds.Last();
  EXPECT_EQ(ds.Valor(0), TnValor(3));
  ds.SetRecNo(2);
  EXPECT_TRUE(ds.FieldByName("NOME").EhNulo());
  // With three rows 4 is just past the end; an out-of-range record number raises instead of being
  // clamped to the last row.
  EXPECT_THROW(ds.SetRecNo(4), EDatabaseError);
  EXPECT_EQ(ds.FieldByName("VALOR").DisplayText(), "0,00");
  ds.First();
  // The point in the pattern stands for the decimal separator and is shown as a comma, so 1518
  // becomes "1518,00"; Text() follows the same format.
  ds.FieldByName("VALOR").DisplayFormat = "#0.00";
  EXPECT_EQ(ds.FieldByName("VALOR").DisplayText(), "1518,00");
  EXPECT_EQ(ds.FieldByName("VALOR").Text(), "1518,00");
  EXPECT_EQ(ds.NomeState(), "dsBrowse");
}

// A staging dataset emptied and filled again row by row, without a look at
// it in between, holds each appended row once.
TEST(ClientDataSetVista, LinhaAnexadaDepoisDeEsvaziarApareceUmaVez) {
  TnClientDataSet ds;
  ds.AdicionarCampo("CHAVE", {TnTipoCampo::Integer});
  ds.CreateDataSet();
  // The second round starts with the two rows the first one left, so a row that survived
  // EmptyDataSet or entered the view twice would make the count larger than 2.
  for (int rodada = 0; rodada < 2; ++rodada) {
    ds.EmptyDataSet();
    for (int k = 1; k <= 2; ++k) {
      ds.Append();
      ds.FieldByName("CHAVE").DefinirValor(k);
      ds.Post();
    }
    // An ASSERT rather than an EXPECT, because the row checks below mean nothing when the count is
    // wrong.
    ASSERT_EQ(ds.RecordCount(), 2) << "rodada " << rodada;
    ds.First();
    EXPECT_EQ(ds.Valor(0), TnValor(1));
    ds.Next();
    EXPECT_EQ(ds.Valor(0), TnValor(2));
  }
}

TEST_F(ClientDataSetTeste, ErrosDeMontagemEDeCursor) {
  EXPECT_THROW(ds.AdicionarLinha({1}), EDatabaseError);                              // wrong width
  EXPECT_THROW(ds.AdicionarCampo("EXTRA", {TnTipoCampo::Integer}), EDatabaseError);  // rows exist
  EXPECT_THROW(ds.FieldByName("CODIGO").DefinirValor(5), EDatabaseError);           // not editing
  // The remaining cases need a dataset without rows, since ds refuses new fields once it holds
  // some.
  TnClientDataSet vazio;
  vazio.AdicionarCampo("A", {TnTipoCampo::Integer});
  EXPECT_THROW(vazio.AdicionarCampo("a", {TnTipoCampo::Integer}), EDatabaseError);  // duplicate
  EXPECT_THROW(vazio.FieldByName("A").Valor(), EDatabaseError);                      // closed
  vazio.CreateDataSet();
  EXPECT_TRUE(vazio.IsEmpty());
  EXPECT_TRUE(vazio.Eof());
  EXPECT_EQ(vazio.RecNo(), 0);
  EXPECT_THROW(vazio.FieldByName("A").Valor(), EDatabaseError);  // no current row
  ds.Last();
  // Next() on the last row raises the Eof flag but leaves the cursor there, so RecNo() stays 3
  // instead of going to 4.
  ds.Next();
  EXPECT_TRUE(ds.Eof());
  EXPECT_EQ(ds.RecNo(), 3);
}

TEST_F(ClientDataSetTeste, SubstituirConteudoMantemOsCamposIguais) {
  // Callers keep pointers to fields, so content with the same field list must reuse the field
  // objects. The pointer taken here is compared after the swap.
  TnField* nome = &ds.FieldByName("NOME");
  TnClientDataSet novo;
  novo.AdicionarCampo("CODIGO", {TnTipoCampo::Integer});
  novo.AdicionarCampo("NOME", {TnTipoCampo::String, 40});
  novo.AdicionarCampo("VALOR", {TnTipoCampo::FMTBCD, 0, 18, 2});
  novo.AdicionarCampo("DATA", {TnTipoCampo::Date});
  novo.AdicionarLinha({9, "nove", TnValor(), TnValor()});
  // Leaves row 1 first, so that the RecNo() of 1 below shows the cursor was really moved back to
  // the start.
  ds.Next();
  ds.SubstituirConteudo(std::move(novo));
  EXPECT_EQ(&ds.FieldByName("NOME"), nome);
  EXPECT_EQ(ds.RecNo(), 1);
  EXPECT_EQ(nome->ComoString(), "nove");

  // A different field list replaces the fields: NOME is gone, and the pointer in nome is not read
  // again from here on.
  TnClientDataSet outro;
  outro.AdicionarCampo("X", {TnTipoCampo::Date});
  ds.SubstituirConteudo(std::move(outro));
  EXPECT_EQ(ds.FieldCount(), 1);
  EXPECT_EQ(ds.FindField("NOME"), nullptr);
  EXPECT_TRUE(ds.IsEmpty());
}

// The order of the events of one edit, insert, post, cancel and delete, with
// a base handler attached before a derived one.
TEST_F(ClientDataSetTeste, EventosNaOrdemComABasePrimeiro) {
  std::vector<std::string> log;
  // The returned handler outlives this call, so it copies the event name and holds only the log by
  // reference.
  auto anotar = [&log](std::string nome) { return [&log, nome](TnClientDataSet&) { log.push_back(nome); }; };
  ds.BeforeEdit += anotar("BeforeEdit");
  ds.AfterEdit += anotar("AfterEdit");
  ds.BeforeInsert += anotar("BeforeInsert");
  ds.OnNewRecord += anotar("OnNewRecord.base");
  ds.OnNewRecord += anotar("OnNewRecord.derivado");
  ds.AfterInsert += anotar("AfterInsert");
  ds.BeforePost += anotar("BeforePost");
  ds.AfterPost += anotar("AfterPost");
  ds.BeforeCancel += anotar("BeforeCancel");
  ds.AfterCancel += anotar("AfterCancel");
  ds.BeforeDelete += anotar("BeforeDelete");
  ds.AfterDelete += anotar("AfterDelete");
  TnField& nome = ds.FieldByName("NOME");
  // Logs the field's own value, which shows that validation already reads the new text, before
  // OnChange runs.
  nome.OnValidate += [&log](TnField& f) { log.push_back("OnValidate:" + f.ComoString()); };
  nome.OnChange += [&log](TnField&) { log.push_back("OnChange"); };

  ds.Edit();
  nome.DefinirValor("Salário base");
  ds.Post();
  ds.Append();
  // Logs nothing, because the field handlers were attached to NOME alone.
  ds.FieldByName("CODIGO").DefinirValor(4);
  // Leaving the insert by Cancel takes the new row away without post events, so the Delete() after
  // it acts on an existing row.
  ds.Cancel();
  ds.Delete();
  // The new-record handlers run between BeforeInsert and AfterInsert, which lets them fill in the
  // row before AfterInsert sees it.
  EXPECT_EQ(log, (std::vector<std::string>{"BeforeEdit", "AfterEdit", "OnValidate:Salário base", "OnChange",
                                           "BeforePost", "AfterPost", "BeforeInsert", "OnNewRecord.base",
                                           "OnNewRecord.derivado", "AfterInsert", "BeforeCancel", "AfterCancel",
                                           "BeforeDelete", "AfterDelete"}));
}

// Required and constraint errors name the field and keep the row in edit,
// so that the person corrects it.
TEST_F(ClientDataSetTeste, ObrigatorioERestricaoMantemARowEmEdicao) {
  struct Caso {
    std::string campo;
    TnValor valor;
    std::string mensagem;
  };
  ds.FieldByName("NOME").Required = true;
  ds.FieldByName("NOME").DisplayLabel = "Descrição";
  ds.FieldByName("CODIGO").CustomConstraint = "x >= 1 and x <= 9999";
  ds.FieldByName("CODIGO").ConstraintErrorMessage = "Código tabela INSS inválido!";
  // Empty text counts as missing just as null does. The codes 10000 and 0 lie one step outside
  // each end of the range 1 to 9999.
  for (const Caso& c : std::vector<Caso>{{"NOME", TnValor(), "O campo Descrição é obrigatório"},
                                         {"NOME", "", "O campo Descrição é obrigatório"},
                                         {"CODIGO", 10000, "Código tabela INSS inválido!"},
                                         {"CODIGO", 0, "Código tabela INSS inválido!"}}) {
    ds.First();
    ds.Edit();
    ds.FieldByName(c.campo).DefinirValor(c.valor);
    try {
      ds.Post();
      // Reached only when Post() accepts the bad value; without it such a case would pass
      // unnoticed.
      ADD_FAILURE() << c.campo << " aceito";
    } catch (const EnField& e) {
      EXPECT_EQ(e.NomeCampo(), c.campo);
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
    EXPECT_EQ(ds.State(), TnDataSetState::dsEdit);
    // The refused row is still in edit, so it is cancelled to give the next case an unchanged row
    // in browse state. That is also why no change is counted at the end.
    ds.Cancel();
  }
  EXPECT_EQ(ds.ChangeCount(), 0);
}

// A save refused on several fields names them all, in the fields' order; the
// first is the EnField whoever reports one field only reports.
TEST_F(ClientDataSetTeste, ObrigatorioERestricaoDeVariosCamposVemJuntos) {
  ds.FieldByName("NOME").Required = true;
  ds.FieldByName("NOME").DisplayLabel = "Descrição";
  ds.FieldByName("CODIGO").CustomConstraint = "x >= 1 and x <= 9999";
  ds.FieldByName("CODIGO").ConstraintErrorMessage = "Código tabela INSS inválido!";
  ds.First();
  ds.Edit();
  // Both fields are made invalid before one Post(), which has to gather the two errors instead of
  // stopping at the first.
  ds.FieldByName("CODIGO").DefinirValor(0);
  ds.FieldByName("NOME").Clear();
  try {
    ds.Post();
    ADD_FAILURE() << "aceito";
  } catch (const EnCampos& e) {
    EXPECT_EQ(e.NomeCampo(), "CODIGO");
    EXPECT_EQ(std::string(e.what()), "Código tabela INSS inválido!");
    // Stops the test when the list is shorter, as the lines below index into it.
    ASSERT_EQ(e.Erros().size(), 2u);
    EXPECT_EQ(e.Erros()[0].campo, "CODIGO");
    EXPECT_EQ(e.Erros()[1].campo, "NOME");
    EXPECT_EQ(e.Erros()[1].mensagem, "O campo Descrição é obrigatório");
  }
  EXPECT_EQ(ds.State(), TnDataSetState::dsEdit);
  ds.Cancel();
}

TEST_F(ClientDataSetTeste, PostErrorPodeDesistirEmSilencioOuTentarDeNovo) {
  ds.FieldByName("NOME").Required = true;
  int chamadas = 0;
  // The first call repairs the name and answers daRetry, so Post() runs again and succeeds. The
  // second repairs nothing and answers daAbort, which reaches the caller as EAbort instead of the
  // original field error.
  ds.PostError += [&](TnClientDataSet& d, const std::exception&, TnDataAction& acao) {
    if (++chamadas == 1) {
      d.FieldByName("NOME").DefinirValor("corrigido");
      acao = TnDataAction::daRetry;
    } else {
      acao = TnDataAction::daAbort;
    }
  };
  // Row 2 has no name, so posting it fails the required check even though nothing was typed.
  ds.SetRecNo(2);
  ds.Edit();
  ds.Post();  // the handler fixes it and retries
  EXPECT_EQ(ds.FieldByName("NOME").ComoString(), "corrigido");
  ds.Edit();
  ds.FieldByName("NOME").Clear();
  EXPECT_THROW(ds.Post(), EAbort);
}

TEST_F(ClientDataSetTeste, SemLogAsAlteracoesVaoDiretoParaAsLinhas) {
  ds.SetnLogChanges(false);
  ds.Edit();
  ds.FieldByName("NOME").DefinirValor("x");
  ds.Post();
  ds.Append();
  ds.FieldByName("CODIGO").DefinirValor(9);
  ds.Post();
  // The cursor is still on the row just appended, so this removes code 9 and the list returns to
  // 1, 2 and 3. With the log off, neither the edit, the insert nor the delete counts as a change.
  ds.Delete();
  EXPECT_EQ(ds.ChangeCount(), 0);
  EXPECT_EQ(Codigos(), "1;2;3;");
}

TEST_F(ClientDataSetTeste, InsertEntraAntesDoAtualEAppendNoFim) {
  ds.SetRecNo(2);
  // The cursor is on code 2 at position 2. The new row takes that position and pushes code 2 to
  // position 3, hence RecNo() 2 after the post.
  ds.Insert();
  ds.FieldByName("CODIGO").DefinirValor(10);
  ds.Post();
  EXPECT_EQ(ds.RecNo(), 2);
  // Append ignores the cursor, which is at position 2, and puts code 11 after code 3.
  ds.Append();
  ds.FieldByName("CODIGO").DefinirValor(11);
  ds.Post();
  EXPECT_EQ(Codigos(), "1;10;2;3;11;");
}

TEST_F(ClientDataSetTeste, FiltrosDeTextoEDeEvento) {
  struct Caso {
    std::string filtro;
    std::string esperado;
  };
  ds.SetFiltered(true);
  // Row 2 fails the first case because its value is 0. NOT covers the whole IN test and leaves
  // just code 2; in the fourth case row 1 enters by its code and row 3 by its date. An empty
  // filter lets the rows through even while filtering is on.
  for (const Caso& c : std::vector<Caso>{{"CODIGO < 3 and VALOR > 0", "1;"},
                                         {"NOME IS NULL", "2;"},
                                         {"NOT CODIGO IN (1 , 3)", "2;"},
                                         {"CODIGO = 1 or DATA >= '01/02/2025'", "1;3;"},
                                         {"", "1;2;3;"}}) {
    ds.SetFilter(c.filtro);
    EXPECT_EQ(Codigos(), c.esperado) << c.filtro;
  }
  EXPECT_THROW(ds.SetFilter("CODIGO = (1"), EnFiltro);
  ds.OnFilterRecord += [](TnClientDataSet& d, bool& aceita) { aceita = d.FieldByName("CODIGO").ComoInteger() != 2; };
  // The view is built again when filtering is switched, so going off and on applies the handler
  // just attached.
  ds.SetFiltered(false);
  ds.SetFiltered(true);
  EXPECT_EQ(Codigos(), "1;3;");
  // A row edited out of the filter leaves the view.
  ds.SetFilter("VALOR > 100");
  ds.First();
  ds.Edit();
  // Row 1 goes from 1518 to 50 and fails VALOR > 100, although the event handler still accepts
  // code 1: a row must pass both filters to be shown.
  ds.FieldByName("VALOR").DefinirValor(50);
  ds.Post();
  EXPECT_EQ(Codigos(), "3;");
  ds.SetFiltered(false);
  // Row 1 returns once filtering is off, so the edit had hidden it, not deleted it.
  EXPECT_EQ(Codigos(), "1;2;3;");
}

// The module's condition holds whatever the person's filter does; a row
// edited out of it leaves the view, and a malformed one changes nothing.
// A filter that lands on another record is a scroll (what the form shows
// beside the row follows it); one that keeps the record is none.
TEST_F(ClientDataSetTeste, FiltroQueMudaORegistroRola) {
  int rolagens = 0;
  ds.AfterScroll += [&](TnClientDataSet&) { ++rolagens; };
  ds.First();
  ds.SetFilter("NOME = 'Horas extras'");
  ds.SetFiltered(true);
  // Going to the first row and setting a filter text while filtering is off add no scroll; the one
  // counted comes from switching the filter on, which moves the cursor from code 1 to code 3.
  EXPECT_EQ(rolagens, 1);
  EXPECT_EQ(ds.FieldByName("NOME").ComoString(), "Horas extras");
  ds.SetFilter("NOME = 'Horas extras' OR NOME IS NULL");
  EXPECT_EQ(rolagens, 2);  // the row without a name comes first
  ds.SetFilter("NOME = 'Horas extras'");
  EXPECT_EQ(rolagens, 3);
  ds.SetFilter("NOME = 'Horas extras'");
  EXPECT_EQ(rolagens, 3);  // the first row shown is the same record
  // Without the filter the cursor goes to the first row rather than staying on code 3, and that is
  // the fourth scroll.
  ds.SetFiltered(false);
  EXPECT_EQ(rolagens, 4);
  EXPECT_EQ(ds.FieldByName("NOME").ComoString(), "Salário");
}

TEST_F(ClientDataSetTeste, FiltroDoModuloValeComOuSemOFiltroDaPessoa) {
  // Takes effect at once, without SetFiltered(true), which governs the person's filter.
  ds.SetFiltroModulo("VALOR > 0");
  EXPECT_EQ(Codigos(), "1;3;");
  ds.SetFilter("CODIGO >= 2");
  ds.SetFiltered(true);
  // The person's filter keeps codes 2 and 3 and the module's keeps 1 and 3, so both together leave
  // 3.
  EXPECT_EQ(Codigos(), "3;");
  ds.SetFilter("");
  ds.SetFiltered(false);
  EXPECT_EQ(Codigos(), "1;3;");
  // The text is checked before it replaces the old one, so after the error the former condition
  // and view still stand.
  EXPECT_THROW(ds.SetFiltroModulo("VALOR > (1"), EnFiltro);
  EXPECT_EQ(ds.FiltroModulo(), "VALOR > 0");
  EXPECT_EQ(Codigos(), "1;3;");
  ds.First();
  ds.Edit();
  // Zero no longer meets VALOR > 0, so row 1 drops out of the view when posted and returns once
  // the condition is cleared.
  ds.FieldByName("VALOR").DefinirValor(0);
  ds.Post();
  EXPECT_EQ(Codigos(), "3;");
  ds.SetFiltroModulo("");
  EXPECT_EQ(Codigos(), "1;2;3;");
}

TEST_F(ClientDataSetTeste, BookmarksSobrevivemAReordenacao) {
  ds.SetRecNo(3);
  const TnBookmark b = ds.GetBookmark();
  ds.SetIndexFieldNames("NOME");
  // Moves the cursor away after the reordering, so that reaching code 3 is the bookmark's doing.
  ds.First();
  ds.GotoBookmark(b);
  EXPECT_EQ(ds.FieldByName("CODIGO").ComoInteger(), 3);
  // The bookmark names the row, not a position: once its row is deleted it is invalid and raises
  // rather than landing on a neighbour.
  ds.Delete();
  EXPECT_FALSE(ds.BookmarkValid(b));
  EXPECT_THROW(ds.GotoBookmark(b), EDatabaseError);
}

TEST_F(ClientDataSetTeste, CamposCalculadosEDeBusca) {
  // Declared before calc, which keeps a pointer to it, so it is destroyed after calc.
  TnClientDataSet nomes;
  nomes.AdicionarCampo("COD", {TnTipoCampo::Integer});
  nomes.AdicionarCampo("DESCR", {TnTipoCampo::String, 20});
  nomes.AdicionarLinha({1, "um"});
  nomes.AdicionarLinha({3, "três"});
  nomes.Open();

  TnClientDataSet calc;
  calc.AdicionarCampo("CODIGO", {TnTipoCampo::Integer});
  calc.AdicionarCampo("VALOR", {TnTipoCampo::FMTBCD, 0, 18, 2});
  calc.AdicionarCampo("DOBRO", {TnTipoCampo::FMTBCD, 0, 18, 2}, TnFieldKind::fkCalculated);
  TnField& descr = calc.AdicionarCampo("DESCR", {TnTipoCampo::String, 20}, TnFieldKind::fkLookup);
  // The lookup takes CODIGO of the current row, searches it in COD and returns that row's DESCR: 1
  // gives "um", 3 gives "três", and 2 has no match, so the field is null.
  descr.LookupDataSet = &nomes;
  descr.KeyFields = "CODIGO";
  descr.LookupKeyFields = "COD";
  descr.LookupResultField = "DESCR";
  int calculos = 0;
  calc.OnCalcFields += [&calculos](TnClientDataSet& d) {
    ++calculos;
    d.FieldByName("DOBRO").DefinirValor(d.FieldByName("VALOR").ComoDecimal() * TnDecimal::DeTexto("2"));
  };
  // A row is given values for its data fields only; DOBRO and DESCR are computed and take none.
  calc.AdicionarLinha({1, TnDecimal::DeTexto("10.50")});
  calc.AdicionarLinha({2, TnDecimal::DeTexto("1")});
  calc.Open();
  EXPECT_EQ(calculos, 2);  // once per row, not per read
  EXPECT_EQ(calc.FieldByName("DOBRO").ComoDecimal(), TnDecimal::DeTexto("21"));
  EXPECT_EQ(calc.FieldByName("DESCR").ComoString(), "um");
  calc.Next();
  EXPECT_TRUE(calc.FieldByName("DESCR").EhNulo());
  calc.Edit();
  calc.FieldByName("CODIGO").DefinirValor(3);
  EXPECT_EQ(calc.FieldByName("DESCR").ComoString(), "três");  // recalculated as it is typed
  calc.Post();
  EXPECT_EQ(calc.FieldByName("DESCR").ComoString(), "três");
  EXPECT_THROW(calc.FieldByName("DOBRO").DefinirValor(1), EDatabaseError);  // only while calculating
}

// An internally calculated field is kept with the row being edited: a
// person types it on an inserted row and the calculation of the typed row
// leaves it; outside an edit it is still refused.
TEST(ClientDataSetCalculados, CalculoInternoDigitadoNaEdicao) {
  TnClientDataSet ds;
  ds.AdicionarCampo("CODIGO", {TnTipoCampo::Integer});
  ds.AdicionarCampo("NOTA", {TnTipoCampo::FMTBCD, 0, 18, 2}, TnFieldKind::fkInternalCalc);
  // Does nothing on purpose: with a handler attached a calculation takes place, and it must not
  // wipe the typed NOTA.
  ds.OnCalcFields += [](TnClientDataSet&) {};
  ds.CreateDataSet();
  EXPECT_THROW(ds.FieldByName("NOTA").DefinirValor(1), EDatabaseError);
  ds.Append();
  ds.FieldByName("NOTA").DefinirValor(TnDecimal::DeTexto("7.50"));
  // Written after NOTA so that this change recalculates the row while the typed 7.50 is already in
  // it.
  ds.FieldByName("CODIGO").DefinirValor(1);
  EXPECT_EQ(ds.FieldByName("NOTA").ComoDecimal(), TnDecimal::DeTexto("7.5"));
  ds.Post();
  EXPECT_THROW(ds.FieldByName("NOTA").DefinirValor(2), EDatabaseError);
}

// A source held in memory whose linhas the test alters between loads, as if the table had changed
// outside the dataset.
class FonteTeste : public ITnFonteDataSet {
 public:
  void Carregar(TnClientDataSet& destino) override {
    ++cargas;
    // A refresh loads again into a dataset that may still have its fields, and adding them twice
    // would raise a duplicate error.
    if (destino.FieldCount() == 0) {
      // Marks CODIGO as the key, by which a refresh can find the former row again.
      destino.AdicionarCampo("CODIGO", {TnTipoCampo::Integer}).ProviderFlags.inKey = true;
      destino.AdicionarCampo("NOME", {TnTipoCampo::String, 10});
    }
    for (const auto& [codigo, nome] : linhas) destino.AdicionarLinha({codigo, nome});
  }
  // Searches by the code of the dataset's current row and returns its values in field order, or
  // nothing when the source no longer has that code.
  std::optional<TnValores> RecarregarRegistro(const TnClientDataSet& ds) override {
    const int codigo = ds.FieldByName("CODIGO").ComoInteger();
    for (const auto& [c, nome] : linhas)
      if (c == codigo) return TnValores{c, nome};
    return std::nullopt;
  }
  std::vector<std::pair<int, std::string>> linhas{{1, "a"}, {2, "b"}};
  int cargas = 0;
};

TEST(ClientDataSetFonte, AbreAtualizaERecarregaORegistro) {
  FonteTeste fonte;
  TnClientDataSet ds;
  std::vector<std::string> log;
  ds.BeforeOpen += [&](TnClientDataSet&) { log.push_back("BeforeOpen"); };
  ds.AfterOpen += [&](TnClientDataSet&) { log.push_back("AfterOpen"); };
  ds.BeforeRefresh += [&](TnClientDataSet&) { log.push_back("BeforeRefresh"); };
  ds.AfterRefresh += [&](TnClientDataSet&) { log.push_back("AfterRefresh"); };
  ds.DefinirFonte(&fonte);
  ds.Open();
  ds.Next();
  // Code 2 moves from position 2 to position 3, so a cursor restored by position would land on "a"
  // instead of "B2".
  fonte.linhas = {{0, "z"}, {1, "a"}, {2, "B2"}};
  ds.Refresh();
  EXPECT_EQ(ds.FieldByName("NOME").ComoString(), "B2");  // back on the same key
  EXPECT_EQ(ds.RecordCount(), 3);
  // Changes the source behind the dataset; RefreshRecord() then fetches the current row alone, and
  // the log below shows no refresh events for it.
  fonte.linhas[2].second = "B3";
  ds.RefreshRecord();
  EXPECT_EQ(ds.FieldByName("NOME").ComoString(), "B3");
  EXPECT_EQ(log, (std::vector<std::string>{"BeforeOpen", "AfterOpen", "BeforeRefresh", "AfterRefresh"}));
  ds.Edit();
  ds.FieldByName("NOME").DefinirValor("x");
  ds.Post();
  EXPECT_THROW(ds.Refresh(), EDatabaseError);  // pending changes are never thrown away
  ds.Close();
  EXPECT_FALSE(ds.Active());
}

}  // namespace
}  // namespace nClientDataSet_U_test
}  // namespace fw
