#include "nCamadaESocialReal_U.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nDMClientDataSeteSocial_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {
namespace nCamadaESocialReal_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

const TnRegistroDeclaracoes kTabelasTeste("platform/bookkeeping", "tests/camadareal.tbl", R"(
TABLE TSTE1CARGO
  CODIGOEMPRESA SMALLINT NOT NULL
  SEQ INTEGER NOT NULL
  CODIGOCARGO INTEGER NOT NULL
  DESCRCARGO VARCHAR(40)
  TIPOALTERACAOESOCIAL SMALLINT
  KEY CODIGOEMPRESA, SEQ
)");

// A job-title registry whose rows are the S-1030 table event (its key is a
// sequence; the event's key, the title's code, is a plain field), with the
// rectification guard before each row as the registries call it.
class TstDMCargoESocial : public TnDMClientDataSeteSocial {
 public:
  std::string TabelaPrincipal() const override { return "TSTE1CARGO"; }
  std::string TextoSQL() const override {
    return "SELECT T.* FROM TSTE1CARGO T ORDER BY T.CODIGOEMPRESA, T.CODIGOCARGO";
  }
  void AfterConstruction() override {
    TnDMClientDataSeteSocial::AfterConstruction();
    nProvider().BeforeUpdateRecord += [this](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta,
                                             TnUpdateKind kind, bool&) {
      TAlteracaoRetificacao::ValidarAlteracaoRetificacaoESocial(nClientDataSet(), delta, "TSTE1CARGO", kind);
    };
  }
};

class CamadaESocialRealTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"TSTE1CARGO", "ESOCIALCFG", "ESOCIALTRANSACAO", "ESOCIALDADOS", "ESOCIALXML"});
    Conexao().Executar(SQLCriarSequence(*TnDicionario::Instancia()->Sequence("GEN_CODIGOESOCIALTRANSACAO"), TipoCon()));
    Contexto().DefinirUsuario(5, "teste");
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, VERSAOLEIAUTEESOCIAL) "
        "VALUES (1, :D, 2, 'S-1.2')",
        {{"D", TnData::DeAnoMesDia(2020, 1, 1)}});
    eSocialRuv(Contexto()).RelacionarTabelaEvento("TSTE1CARGO", "S-1030");
    InstalarCamadaESocialReal(Contexto());
    dmDono = std::make_unique<TstDMCargoESocial>();
    dmDono->AfterConstruction();
  }
  void TearDown() override {
    dmDono.reset();
    TnTesteBanco::TearDown();
  }
  void Novo(int empresa, int cargo, const char* nome) {
    auto& ds = dmDono->nClientDataSet();
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(empresa);
    ds.FieldByName("SEQ").DefinirValor(cargo);
    ds.FieldByName("CODIGOCARGO").DefinirValor(cargo);
    ds.FieldByName("DESCRCARGO").DefinirValor(std::string(nome));
    ds.Post();
  }
  std::unique_ptr<TstDMCargoESocial> dmDono;
};

TEST_P(CamadaESocialRealTeste, LinhaGravadaRegistraUmaTransacaoDoEventoDaTabela) {
  auto& dm = *dmDono;
  Novo(1, 7, "Analista");
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, ESCRITURACAO, CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, "
                   "TIPOAMBIENTE, VERSAOLEIAUTEESOCIAL, ORIGEMDADO FROM ESOCIALTRANSACAO"),
            "1,1,5,1,S-1030,1,0,2,11,1;");
  EXPECT_EQ(Linhas("SELECT T.DATA FROM ESOCIALTRANSACAO T"), TnValor(TnData::Hoje()).ComoString() + ";");
  EXPECT_EQ(Linhas("SELECT D.TABELA, D.CAMPO, D.VALOR FROM ESOCIALDADOS D JOIN ESOCIALTRANSACAO T "
                   "ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO"),
            "TSTE1CARGO,CODIGOCARGO,7;");

  // A change and a deletion: one more transaction each, with their operations.
  auto& ds = dm.nClientDataSet();
  ds.First();
  ds.Edit();
  ds.FieldByName("DESCRCARGO").DefinirValor(std::string("Analista Sênior"));
  ds.Post();
  dm.Gravar();
  ds.First();
  ds.Delete();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT OPERACAO FROM ESOCIALTRANSACAO ORDER BY CODIGOESOCIALTRANSACAO"), "1;2;3;");
}

TEST_P(CamadaESocialRealTeste, EmpresaSemConfiguracaoFalhaNomeandoASemNadaGravar) {
  auto& dm = *dmDono;
  Novo(1, 1, "Gerente");
  Novo(9, 1, "Sem configuração");
  try {
    dm.Gravar();
    FAIL() << "sem erro";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("empresa 9"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TSTE1CARGO"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALDADOS"), "0;");
  EXPECT_FALSE(Conexao().InTransaction(1));
}

TEST_P(CamadaESocialRealTeste, GuardaRecusaMudarEventoDeTabelaEnviado) {
  auto& dm = *dmDono;
  Novo(1, 7, "Analista");
  Novo(1, 8, "Auxiliar");
  dm.Gravar();
  // Cargo 7's event went out in a lot and waits for its return.
  ExecutarSQLDireto(
      "UPDATE ESOCIALTRANSACAO SET STATUS = 7 WHERE CODIGOESOCIALTRANSACAO IN (SELECT D.CODIGOESOCIALTRANSACAO "
      "FROM ESOCIALDADOS D WHERE D.CAMPO = 'CODIGOCARGO' AND D.VALOR = '7')");
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOEMPRESA;CODIGOCARGO", TnValores{TnValor(1), TnValor(7)}));
  ds.Edit();
  ds.FieldByName("DESCRCARGO").DefinirValor(std::string("Analista Pleno"));
  ds.Post();
  try {
    dm.Gravar();
    FAIL() << "sem recusa";
  } catch (const EDatabaseError& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("S-1030"), std::string::npos) << m;
    EXPECT_NE(m.find("aguarda o retorno"), std::string::npos) << m;
  }
  EXPECT_EQ(Linhas("SELECT DESCRCARGO FROM TSTE1CARGO WHERE CODIGOCARGO = 7"), "Analista;");
  ds.CancelUpdates();

  // The other title's event was not sent: it changes freely.
  ASSERT_TRUE(ds.Locate("CODIGOEMPRESA;CODIGOCARGO", TnValores{TnValor(1), TnValor(8)}));
  ds.Edit();
  ds.FieldByName("DESCRCARGO").DefinirValor(std::string("Auxiliar II"));
  ds.Post();
  EXPECT_NO_THROW(dm.Gravar());

  // Once processed, the event accepts a change but not a new code.
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 8 WHERE STATUS = 7");
  ASSERT_TRUE(ds.Locate("CODIGOEMPRESA;CODIGOCARGO", TnValores{TnValor(1), TnValor(7)}));
  ds.Edit();
  ds.FieldByName("DESCRCARGO").DefinirValor(std::string("Analista Pleno"));
  ds.Post();
  EXPECT_NO_THROW(dm.Gravar());
  ds.Edit();
  ds.FieldByName("CODIGOCARGO").DefinirValor(70);
  ds.Post();
  EXPECT_THROW(dm.Gravar(), EDatabaseError);
}

TEST_P(CamadaESocialRealTeste, AlteracaoMarcadaComoRetificacaoRetifica) {
  auto& dm = *dmDono;
  auto& ds = dm.nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOEMPRESA").DefinirValor(1);
  ds.FieldByName("SEQ").DefinirValor(1);
  ds.FieldByName("CODIGOCARGO").DefinirValor(1);
  TneSocialUtil::GravarTipoAlteracaoEsocialCadastral("", ds);
  ds.Post();
  dm.Gravar();
  struct Passo {
    int marca;  // -1: the registry's own kind
    const char* tipoGravado;
    const char* operacao;
  };
  const Passo passos[] = {{kTipoAlteracaoRetificacao, "3", "4"}, {-1, "2", "2"},
                          {kTipoAlteracaoRetificacaoCadastral, "4", "4"}};
  for (const auto& p : passos) {
    ds.First();
    ds.Edit();
    ds.FieldByName("DESCRCARGO").DefinirValor(std::string("Cargo ") + p.tipoGravado);
    if (p.marca >= 0) TAlteracaoRetificacao::GravarTipoAlteracao(ds, p.marca);
    TneSocialUtil::GravarTipoAlteracaoEsocialCadastral("", ds);
    ds.Post();
    dm.Gravar();
    EXPECT_EQ(Linhas("SELECT TIPOALTERACAOESOCIAL FROM TSTE1CARGO"), std::string(p.tipoGravado) + ";");
  }
  EXPECT_EQ(Linhas("SELECT OPERACAO FROM ESOCIALTRANSACAO ORDER BY CODIGOESOCIALTRANSACAO"), "1;4;2;4;");
}

TAVIREL_NOS_DOIS_MOTORES(CamadaESocialRealTeste);

}  // namespace
}  // namespace nCamadaESocialReal_U_test
}  // namespace bookkeeping
