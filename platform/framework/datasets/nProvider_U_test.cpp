#include "nProvider_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace fw {
namespace nProvider_U_test {
namespace {

// Job titles of a company and a history table a save also writes.
class ProviderTeste : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto(
        "CREATE TABLE CARGOTESTE (CODIGOEMPRESA SMALLINT NOT NULL, CODIGOCARGO INTEGER NOT NULL, "
        "NOMECARGO VARCHAR(40) NOT NULL, SALARIO NUMERIC(18,2), PRIMARY KEY (CODIGOEMPRESA, CODIGOCARGO))");
    ExecutarSQLDireto("CREATE TABLE HISTCARGOTESTE (CODIGOCARGO INTEGER NOT NULL, OPERACAO VARCHAR(10) NOT NULL)");
    ExecutarSQLDireto("INSERT INTO CARGOTESTE VALUES (1, 1, 'Analista', 3000.00)");
    ExecutarSQLDireto("INSERT INTO CARGOTESTE VALUES (1, 2, 'Auxiliar', 1518.00)");
    ds = ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOCARGO, NOMECARGO, SALARIO FROM CARGOTESTE ORDER BY CODIGOCARGO");
    provider.TableName = "CARGOTESTE";
    provider.ChavePrimaria = "CODIGOEMPRESA;CODIGOCARGO";
    ds->DefinirProvedor(&provider);
  }

  void Incluir(int codigo, const std::string& nome) {
    ds->Append();
    ds->FieldByName("CODIGOEMPRESA").DefinirValor(1);
    ds->FieldByName("CODIGOCARGO").DefinirValor(codigo);
    ds->FieldByName("NOMECARGO").DefinirValor(nome);
    ds->Post();
  }
  std::string Nomes() {
    auto r = ExecutarSQL("SELECT NOMECARGO FROM CARGOTESTE ORDER BY CODIGOCARGO");
    std::string s;
    for (; !r->Eof(); r->Next()) s += r->FieldByName("NOMECARGO").ComoString() + ";";
    return s;
  }
  std::int64_t Historicos() { return PegarQtdRegistro("HISTCARGOTESTE", "*"); }

  std::unique_ptr<TnClientDataSet> ds;
  TnDataSetProvider provider;
};

TEST_P(ProviderTeste, GravaInclusaoAlteracaoEExclusaoPelaChave) {
  ds->Locate("CODIGOCARGO", {2});
  ds->Edit();
  ds->FieldByName("NOMECARGO").DefinirValor("Auxiliar administrativo");
  ds->Post();
  ds->First();
  ds->Delete();
  Incluir(3, "Gerente");
  EXPECT_EQ(ds->ApplyUpdates(0), 0);
  EXPECT_EQ(ds->ChangeCount(), 0);
  EXPECT_EQ(Nomes(), "Auxiliar administrativo;Gerente;");
  // The salary was not touched: the update wrote only the name.
  EXPECT_EQ(PegarValorCampo("CARGOTESTE", "SALARIO", "CODIGOCARGO = 2").ComoDecimal(), TnDecimal::DeTexto("1518"));
}

TEST_P(ProviderTeste, ComandosGeradosUsamParametrosEValoresAntigosDaChave) {
  ds->First();
  ds->Edit();
  ds->FieldByName("CODIGOCARGO").DefinirValor(10);  // a key changed: found by its old value
  ds->Post();
  TnDelta delta = ds->Delta();
  const auto c = provider.GerarComando(delta);
  EXPECT_EQ(c.sql, "UPDATE CARGOTESTE SET CODIGOCARGO = :P0 WHERE CODIGOEMPRESA = :P1 AND CODIGOCARGO = :P2");
  EXPECT_EQ(c.parametros.Procurar("P2")->valor, TnValor(1));
  EXPECT_EQ(ds->ApplyUpdates(0), 0);
  EXPECT_TRUE(PegarTemRegistro("CARGOTESTE", "CODIGOCARGO", "CODIGOCARGO = 10"));
}

TEST_P(ProviderTeste, PassosAntesEDepoisGravamNaMesmaTransacao) {
  std::vector<std::string> passos;
  provider.BeforeUpdateRecord += [&](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind kind, bool&) {
    passos.push_back("before:" + std::to_string(static_cast<int>(kind)));
    EXPECT_TRUE(Conexao().InTransaction(1));
    // A writable delta value: the name is written in upper case.
    const int nome = delta.IndiceCampo("NOMECARGO");
    if (kind != TnUpdateKind::ukDelete) delta.SetNewValue(nome, EmMaiusculas(PegarValorDelta(delta, "NOMECARGO").ComoString()));
    ExecutarSQLDireto("INSERT INTO HISTCARGOTESTE VALUES (:C, :O)",
                      {{"C", PegarValorDelta(delta, "CODIGOCARGO")}, {"O", kind == TnUpdateKind::ukInsert ? "I" : "A"}});
  };
  provider.AfterUpdateRecord += [&](TnDataSetProvider&, TnClientDataSet&, TnDelta&, TnUpdateKind) {
    passos.push_back("after");
  };
  Incluir(3, "Gerente");
  EXPECT_EQ(ds->ApplyUpdates(0), 0);
  EXPECT_EQ(passos, (std::vector<std::string>{"before:1", "after"}));
  EXPECT_EQ(Nomes(), "Analista;Auxiliar;GERENTE;");
  EXPECT_EQ(ds->FieldByName("NOMECARGO").ComoString(), "GERENTE");
  EXPECT_EQ(Historicos(), 1);
}

TEST_P(ProviderTeste, AplicadoPulaAEscritaDaLinha) {
  provider.BeforeUpdateRecord += [](TnDataSetProvider&, TnClientDataSet&, TnDelta&, TnUpdateKind, bool& aplicado) {
    aplicado = true;
  };
  Incluir(3, "Gerente");
  EXPECT_EQ(ds->ApplyUpdates(0), 0);
  EXPECT_EQ(ds->ChangeCount(), 0);
  EXPECT_EQ(Nomes(), "Analista;Auxiliar;");
}

// One failing row undoes the rows before it and their side effects, and the
// dataset keeps every change for the person to correct.
TEST_P(ProviderTeste, UmaLinhaQueFalhaDesfazTudo) {
  provider.BeforeUpdateRecord += [](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind, bool&) {
    ExecutarSQLDireto("INSERT INTO HISTCARGOTESTE VALUES (:C, 'I')", {{"C", PegarValorDelta(delta, "CODIGOCARGO")}});
    if (PegarValorDelta(delta, "NOMECARGO").ComoString() == "Recusado")
      throw EnField("NOMECARGO", "Nome de cargo recusado");
  };
  Incluir(3, "Gerente");
  Incluir(4, "Recusado");
  Incluir(5, "Diretor");
  EXPECT_EQ(ds->ApplyUpdates(0), 1);
  EXPECT_EQ(provider.UltimoErro(), "Nome de cargo recusado");
  EXPECT_THROW(provider.RelancarUltimoErro(), EnField);
  EXPECT_EQ(Nomes(), "Analista;Auxiliar;");
  EXPECT_EQ(Historicos(), 0);
  EXPECT_EQ(ds->ChangeCount(), 3);
  EXPECT_FALSE(Conexao().InTransaction(1));
}

TEST_P(ProviderTeste, ChaveDuplicadaDoBancoFalhaALinha) {
  Incluir(2, "Outro auxiliar");  // the key is in use
  EXPECT_EQ(ds->ApplyUpdates(0), 1);
  EXPECT_FALSE(provider.UltimoErro().empty());
  EXPECT_EQ(Nomes(), "Analista;Auxiliar;");
}

TEST_P(ProviderTeste, SemLimiteGravaAsBoasEGuardaAsQueFalharam) {
  provider.BeforeUpdateRecord += [](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind, bool&) {
    ExecutarSQLDireto("INSERT INTO HISTCARGOTESTE VALUES (:C, 'I')", {{"C", PegarValorDelta(delta, "CODIGOCARGO")}});
  };
  Incluir(3, "Gerente");
  Incluir(2, "Duplicado");
  Incluir(5, "Diretor");
  EXPECT_EQ(ds->ApplyUpdates(-1), 1);
  EXPECT_EQ(Nomes(), "Analista;Auxiliar;Gerente;Diretor;");
  EXPECT_EQ(Historicos(), 2);  // the failed row's side effect went with it
  EXPECT_EQ(ds->ChangeCount(), 1);
}

TEST_P(ProviderTeste, DentroDeUmaTransacaoExternaAFalhaDesfazAExterna) {
  Conexao().StartTransaction(1);
  ExecutarSQLDireto("INSERT INTO HISTCARGOTESTE VALUES (99, 'X')");
  Incluir(2, "Duplicado");
  EXPECT_EQ(ds->ApplyUpdates(0), 1);
  EXPECT_THROW(Conexao().Commit(1), EnTransacaoDesfeita);
  Conexao().RollBack(1);
  EXPECT_EQ(Historicos(), 0);
}

TEST_P(ProviderTeste, AlteracaoDeLinhaSumidaEhErro) {
  ds->First();
  ds->Edit();
  ds->FieldByName("NOMECARGO").DefinirValor("x");
  ds->Post();
  OutraConexao()->Executar("DELETE FROM CARGOTESTE WHERE CODIGOCARGO = 1");
  EXPECT_EQ(ds->ApplyUpdates(0), 1);
  EXPECT_EQ(provider.UltimoErro(), "Registro não encontrado ou alterado por outro usuário");
}

// What an UPDATE or DELETE matches besides the key, by the provider's mode.
TEST_P(ProviderTeste, ComandosComparamOsValoresLidos) {
  struct Caso {
    TnModoAtualizacao modo;
    bool excluir;
    const char* sql;
  };
  const Caso casos[] = {
      {TnModoAtualizacao::upWhereChanged, false,
       "UPDATE CARGOTESTE SET SALARIO = :P0 WHERE CODIGOEMPRESA = :P1 AND CODIGOCARGO = :P2 AND SALARIO = :P3"},
      {TnModoAtualizacao::upWhereAll, false,
       "UPDATE CARGOTESTE SET SALARIO = :P0 WHERE CODIGOEMPRESA = :P1 AND CODIGOCARGO = :P2 AND NOMECARGO = :P3 "
       "AND SALARIO = :P4"},
      {TnModoAtualizacao::upWhereKeyOnly, false,
       "UPDATE CARGOTESTE SET SALARIO = :P0 WHERE CODIGOEMPRESA = :P1 AND CODIGOCARGO = :P2"},
      {TnModoAtualizacao::upWhereChanged, true,
       "DELETE FROM CARGOTESTE WHERE CODIGOEMPRESA = :P0 AND CODIGOCARGO = :P1 AND NOMECARGO = :P2 AND SALARIO = :P3"},
      {TnModoAtualizacao::upWhereKeyOnly, true, "DELETE FROM CARGOTESTE WHERE CODIGOEMPRESA = :P0 AND CODIGOCARGO = :P1"},
  };
  for (const auto& c : casos) {
    provider.UpdateMode = c.modo;
    ds->First();
    if (c.excluir) {
      ds->Delete();
    } else {
      ds->Edit();
      ds->FieldByName("SALARIO").DefinirValor(TnDecimal(3100));
      ds->Post();
    }
    TnDelta delta = ds->Delta();
    EXPECT_EQ(provider.GerarComando(delta).sql, c.sql);
    ds->CancelUpdates();
  }
  // A field marked inWhere is compared even when unchanged; an old null is IS NULL.
  ds->FieldByName("NOMECARGO").ProviderFlags.inWhere = true;
  ExecutarSQLDireto("UPDATE CARGOTESTE SET SALARIO = NULL WHERE CODIGOCARGO = 1");
  ds = ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOCARGO, NOMECARGO, SALARIO FROM CARGOTESTE ORDER BY CODIGOCARGO");
  ds->DefinirProvedor(&provider);
  ds->FieldByName("NOMECARGO").ProviderFlags.inWhere = true;
  provider.UpdateMode = TnModoAtualizacao::upWhereChanged;
  ds->Edit();
  ds->FieldByName("SALARIO").DefinirValor(TnDecimal(3100));
  ds->Post();
  TnDelta delta = ds->Delta();
  EXPECT_EQ(provider.GerarComando(delta).sql,
            "UPDATE CARGOTESTE SET SALARIO = :P0 WHERE CODIGOEMPRESA = :P1 AND CODIGOCARGO = :P2 AND NOMECARGO = :P3 "
            "AND SALARIO IS NULL");
  EXPECT_EQ(ds->ApplyUpdates(0), 0);
  EXPECT_EQ(PegarValorCampo("CARGOTESTE", "SALARIO", "CODIGOCARGO = 1").ComoDecimal(), TnDecimal(3100));
}

// Two sessions read the same row; the second save over a field the first
// changed is refused whole and keeps its changes, instead of silently winning.
TEST_P(ProviderTeste, SegundaGravacaoSobreOMesmoCampoEhRecusada) {
  auto outra = OutraConexao();
  TnDataSetProvider outroProvider;
  outroProvider.TableName = "CARGOTESTE";
  outroProvider.ChavePrimaria = "CODIGOEMPRESA;CODIGOCARGO";
  outroProvider.Conexao = outra.get();
  auto ds2 = outra->Abrir("SELECT CODIGOEMPRESA, CODIGOCARGO, NOMECARGO, SALARIO FROM CARGOTESTE ORDER BY CODIGOCARGO");
  ds2->DefinirProvedor(&outroProvider);
  auto editar = [](TnClientDataSet& d, int codigo, const char* campo, const TnValor& valor) {
    ASSERT_TRUE(d.Locate("CODIGOCARGO", {codigo}));
    d.Edit();
    d.FieldByName(campo).DefinirValor(valor);
    d.Post();
  };

  editar(*ds, 1, "SALARIO", TnDecimal(3100));
  editar(*ds2, 1, "SALARIO", TnDecimal(3200));
  editar(*ds2, 2, "NOMECARGO", "Auxiliar de escritório");  // goes down with the refused row
  EXPECT_EQ(ds->ApplyUpdates(0), 0);
  EXPECT_EQ(ds2->ApplyUpdates(0), 1);
  EXPECT_EQ(outroProvider.UltimoErro(), "Registro não encontrado ou alterado por outro usuário");
  EXPECT_EQ(ds2->ChangeCount(), 2);
  EXPECT_EQ(PegarValorCampo("CARGOTESTE", "SALARIO", "CODIGOCARGO = 1").ComoDecimal(), TnDecimal(3100));
  EXPECT_EQ(Nomes(), "Analista;Auxiliar;");

  // Another field of a row someone changed: nothing of theirs is lost.
  ds2->CancelUpdates();
  editar(*ds2, 1, "NOMECARGO", "Analista sênior");
  EXPECT_EQ(ds2->ApplyUpdates(0), 0);
  EXPECT_EQ(PegarValorCampo("CARGOTESTE", "SALARIO", "CODIGOCARGO = 1").ComoDecimal(), TnDecimal(3100));

  // Deleting a row changed since it was read is refused too.
  ASSERT_TRUE(ds->Locate("CODIGOCARGO", {1}));
  ds->Delete();
  EXPECT_EQ(ds->ApplyUpdates(0), 1);
  EXPECT_EQ(provider.UltimoErro(), "Registro não encontrado ou alterado por outro usuário");
  EXPECT_EQ(Nomes(), "Analista sênior;Auxiliar;");
}

TAVIREL_NOS_DOIS_MOTORES(ProviderTeste);

}  // namespace
}  // namespace nProvider_U_test
}  // namespace fw
