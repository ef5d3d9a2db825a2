#include "nDMConexao_U.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/framework/testsupport/nTabelaClienteTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "nErroBanco_U.h"

namespace fw {
namespace nDMConexao_U_test {
namespace {

class ConexaoTeste : public teste::TnTesteTabelaCliente {
 protected:
  // What a second, independent connection sees.
  std::int64_t QuantosVistosDeFora() {
    auto outra = OutraConexao();
    return outra->Abrir("SELECT COUNT(*) FROM CLIENTE")->Valor(0, 0).ComoInt64();
  }
};

TEST_P(ConexaoTeste, ComandoQueFalhaNomeiaOComandoSemMostrarValores) {
  try {
    Conexao().Executar("INSERT INTO TABELA_QUE_NAO_EXISTE (SENHA) VALUES (:SENHA)", {{"SENHA", "segredo-123"}});
    FAIL() << "sem erro";
  } catch (const EnBancoDados& e) {
    const std::string msg = e.what();
    EXPECT_NE(msg.find("INSERT INTO TABELA_QUE_NAO_EXISTE"), std::string::npos) << msg;
    EXPECT_EQ(msg.find("segredo-123"), std::string::npos) << msg;
    EXPECT_FALSE(e.MensagemBanco().empty());
  }
}

TEST_P(ConexaoTeste, ChaveDuplicadaEhReconhecidaNosDoisMotores) {
  Inserir(1, "x");
  try {
    Inserir(1, "y");
    FAIL() << "sem erro";
  } catch (const EnBancoDados& e) {
    EXPECT_EQ(ErroBanco(e), ebChaveDuplicada) << e.what();
    if (TipoCon() == teste::kPostgreSQL)
      EXPECT_EQ(e.SQLState(), "23505");
    else
      EXPECT_EQ(e.Codigo(), 335544665);
  }
}

TEST_P(ConexaoTeste, ForaDaTransacaoCadaComandoEhEfetivado) {
  EXPECT_EQ(Inserir(1, "x"), 1);
  EXPECT_FALSE(Conexao().InTransaction());
  EXPECT_EQ(QuantosVistosDeFora(), 1);
}

TEST_P(ConexaoTeste, CommitInternoNaoEfetivaSoOExterno) {
  Conexao().StartTransaction();
  Inserir(1, "externo");
  Conexao().StartTransaction();
  Inserir(2, "interno");
  Conexao().Commit();
  EXPECT_TRUE(Conexao().InTransaction());
  EXPECT_EQ(QuantosVistosDeFora(), 0);
  Conexao().Commit();
  EXPECT_FALSE(Conexao().InTransaction());
  EXPECT_EQ(QuantosVistosDeFora(), 2);
}

TEST_P(ConexaoTeste, RollBackInternoDesfazTudoEOCommitExternoFalha) {
  Conexao().StartTransaction();
  Inserir(1, "externo");
  Conexao().StartTransaction();
  Inserir(2, "interno");
  Conexao().RollBack();
  EXPECT_TRUE(Conexao().InTransaction());
  // Nothing may run, or be half-saved, until the outer level is closed.
  EXPECT_THROW(Inserir(3, "depois"), EnTransacaoDesfeita);
  EXPECT_THROW(Conexao().Commit(), EnTransacaoDesfeita);
  EXPECT_NO_THROW(Conexao().RollBack());
  EXPECT_FALSE(Conexao().InTransaction());
  EXPECT_EQ(QuantosVistosDeFora(), 0);
  EXPECT_EQ(Conexao().Abrir("SELECT * FROM CLIENTE")->RecordCount(), 0);
  // The connection works again afterwards.
  Conexao().StartTransaction();
  Inserir(4, "novo");
  Conexao().Commit();
  EXPECT_EQ(QuantosVistosDeFora(), 1);
}

TEST_P(ConexaoTeste, ComandoQueFalhaNaTransacaoNaoAEstraga) {
  Conexao().StartTransaction();
  Inserir(1, "x");
  EXPECT_THROW(Inserir(1, "repetido"), EnBancoDados);
  Inserir(2, "proximo codigo");  // the system's code-taken retry
  Conexao().Commit();
  EXPECT_EQ(QuantosVistosDeFora(), 2);
}

TEST_P(ConexaoTeste, CommitAllEfetivaEContinuaNoMesmoNivel) {
  Conexao().StartTransaction();
  Conexao().StartTransaction();
  Inserir(1, "x");
  Conexao().CommitAll();
  EXPECT_EQ(QuantosVistosDeFora(), 1);
  EXPECT_EQ(Conexao().NivelTransacao(), 2);
  Inserir(2, "y");
  Conexao().RollBack();
  Conexao().RollBack();
  EXPECT_EQ(QuantosVistosDeFora(), 1);
}

// What waits for the commit runs once the transaction is over: its own
// statements are on their own (PostgreSQL would refuse their savepoints
// inside no transaction), and a rollback drops it.
TEST_P(ConexaoTeste, OQueEsperaOCommitRodaForaDaTransacao) {
  int nivelVisto = -1;
  Conexao().StartTransaction();
  Inserir(1, "x");
  Conexao().AoConfirmar([&] {
    nivelVisto = Conexao().NivelTransacao();
    Inserir(2, "depois");
  });
  Conexao().Commit();
  EXPECT_EQ(nivelVisto, 0);
  EXPECT_EQ(QuantosVistosDeFora(), 2);

  bool rodou = false;
  Conexao().StartTransaction();
  Conexao().AoConfirmar([&] { rodou = true; });
  Conexao().RollBack();
  EXPECT_FALSE(rodou);

  // CommitAll keeps its level: what waited runs in the transaction begun again.
  Conexao().StartTransaction();
  Conexao().AoConfirmar([&] { Inserir(3, "no novo nível"); });
  Conexao().CommitAll();
  EXPECT_EQ(Conexao().NivelTransacao(), 1);
  Conexao().RollBack();
  EXPECT_EQ(QuantosVistosDeFora(), 2);
}

TEST_P(ConexaoTeste, SomenteATransacaoUm) {
  EXPECT_THROW(Conexao().StartTransaction(2), std::invalid_argument);
  EXPECT_THROW(Conexao().Commit(), std::logic_error);
  EXPECT_NO_THROW(Conexao().RollBack());
}

TEST_P(ConexaoTeste, LeituraSomenteVeOQueFoiEfetivadoEAceitaSoConsultas) {
  Conexao().StartTransaction();
  Inserir(1, "x");
  EXPECT_EQ(Conexao().AbrirRO("SELECT COUNT(*) FROM CLIENTE")->Valor(0, 0).ComoInt64(), 0);
  Conexao().Commit();
  EXPECT_EQ(Conexao().AbrirRO("SELECT COUNT(*) FROM CLIENTE")->Valor(0, 0).ComoInt64(), 1);
  EXPECT_THROW(Conexao().AbrirRO("DELETE FROM CLIENTE"), EnBancoDados);
  EXPECT_EQ(Conexao().Abrir("SELECT COUNT(*) FROM CLIENTE")->Valor(0, 0).ComoInt64(), 1);
}

// What the new connection writes is committed at once, while this one's
// transaction is open; this one's rollback does not touch it.
TEST_P(ConexaoTeste, NovaConexaoTemTransacaoPropria) {
  Conexao().StartTransaction();
  Inserir(1, "na transação");
  auto nova = Conexao().NovaConexao();
  EXPECT_EQ(nova->PegarTipoCon(), TipoCon());
  nova->Executar("INSERT INTO CLIENTE (CODIGO, NOME) VALUES (2, 'de fora')");
  EXPECT_EQ(QuantosVistosDeFora(), 1);
  Conexao().RollBack();
  EXPECT_EQ(Conexao().Abrir("SELECT CODIGO FROM CLIENTE")->Valor(0, 0).ComoInteger(), 2);
}

TEST_P(ConexaoTeste, DDLDepoisDeConsultasPreparadas) {
  Inserir(1, "x");
  Conexao().Abrir("SELECT * FROM CLIENTE");
  EXPECT_GT(Conexao().TamanhoCacheSQL(), 0u);
  Conexao().Executar("ALTER TABLE CLIENTE ADD EXTRA INTEGER");
  EXPECT_EQ(Conexao().Abrir("SELECT * FROM CLIENTE")->FindField("EXTRA") != nullptr, true);
  Conexao().Executar("DROP TABLE CLIENTE");
  EXPECT_THROW(Conexao().Abrir("SELECT * FROM CLIENTE"), EnBancoDados);
}

TEST_P(ConexaoTeste, BancoExisteECriarDeNovoFalha) {
  EXPECT_TRUE(TnDMConexao::BancoExiste(Banco()));
  EXPECT_THROW(TnDMConexao::CriarBanco(Banco()), EnBancoDados);
}

TAVIREL_NOS_DOIS_MOTORES(ConexaoTeste);

TEST(ConexaoSemBanco, CaminhoQueNaoAbreDaMensagemClara) {
  const std::string caminho = (std::filesystem::temp_directory_path() / "tavirel-nao-existe" / "x.fdb").string();
  EXPECT_FALSE(TnDMConexao::BancoExiste(caminho));
  try {
    TnDMConexao::Conectar(caminho);
    FAIL() << "sem erro";
  } catch (const EnBancoDados& e) {
    EXPECT_NE(std::string(e.what()).find(caminho), std::string::npos) << e.what();
    EXPECT_EQ(ErroBanco(e), ebConexao) << e.what();
  }
}

TEST(ConexaoSemBanco, ServidorQueRecusaNaoMostraASenha) {
  // Nothing listens on port 1.
  const std::string banco = "postgresql://usuario:senhaSecreta@127.0.0.1:1/base";
  try {
    TnDMConexao::Conectar(banco);
    FAIL() << "sem erro";
  } catch (const EnBancoDados& e) {
    const std::string msg = e.what();
    EXPECT_NE(msg.find("postgresql://usuario:***@127.0.0.1:1/base"), std::string::npos) << msg;
    EXPECT_EQ(msg.find("senhaSecreta"), std::string::npos) << msg;
    EXPECT_EQ(ErroBanco(e), ebConexao) << msg;
  }
}

TEST(ConexaoSemBanco, CriarBancoFirebirdCriaAPastaEUmBancoVazio) {
  const auto pasta = std::filesystem::path(teste::BancoFirebirdTemporario()).parent_path() / "sub pasta" / "novo's";
  const std::string caminho = (pasta / "banco.fdb").string();
  TnDMConexao::CriarBanco(caminho);
  EXPECT_TRUE(TnDMConexao::BancoExiste(caminho));
  auto c = TnDMConexao::Conectar(caminho);
  EXPECT_EQ(c->PegarTipoCon(), 0);
  EXPECT_EQ(c->Abrir("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0")->Valor(0, 0).ComoInt64(), 0);
}

}  // namespace
}  // namespace nDMConexao_U_test
}  // namespace fw
