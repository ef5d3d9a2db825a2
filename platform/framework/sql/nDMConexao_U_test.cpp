#include "nDMConexao_U.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "nErroBanco_U.h"
#include "nSQLNomeado_U.h"

namespace fw {
namespace {

using teste::TnTesteBanco;

class ConexaoTeste : public TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar(
        "CREATE TABLE CLIENTE (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), SALDO NUMERIC(18,2), "
        "TAXA NUMERIC(9,3), ATIVO CHAR(1), NASCIMENTO DATE, ALTERADO TIMESTAMP, PEQUENO SMALLINT, GRANDE BIGINT, "
        "OBS " + std::string(TipoCon() == teste::kPostgreSQL ? "TEXT" : "BLOB SUB_TYPE TEXT") + ", FOTO " +
        (TipoCon() == teste::kPostgreSQL ? "BYTEA" : "BLOB SUB_TYPE BINARY") + ", FATOR DOUBLE PRECISION)");
  }

  std::int64_t Inserir(int codigo, const std::string& nome) {
    return Conexao().Executar("INSERT INTO CLIENTE (CODIGO, NOME) VALUES (:CODIGO, :NOME)",
                              {{"CODIGO", codigo}, {"NOME", nome}});
  }

  // What a second, independent connection sees.
  std::int64_t QuantosVistosDeFora() {
    auto outra = OutraConexao();
    return outra->Abrir("SELECT COUNT(*) FROM CLIENTE")->Valor(0, 0).ComoInt64();
  }

  TnValor Coluna(const std::string& coluna, int codigo = 1) {
    auto ds = Conexao().Abrir("SELECT " + coluna + " FROM CLIENTE WHERE CODIGO = :C", {{"C", codigo}});
    EXPECT_EQ(ds->RecordCount(), 1);
    return ds->IsEmpty() ? TnValor() : ds->Valor(0, 0);
  }

  void Gravar(const std::string& coluna, const TnValor& valor) {
    ASSERT_EQ(Conexao().Executar("UPDATE CLIENTE SET " + coluna + " = :V WHERE CODIGO = 1", {{"V", valor}}), 1);
  }
};

TEST_P(ConexaoTeste, DecimaisVoltamExatosNaEscalaDaColuna) {
  Inserir(1, "x");
  struct Caso {
    const char* coluna;
    const char* valor;
    int escala;
  };
  for (const Caso& c : {Caso{"SALDO", "12345678901234.56", 2}, Caso{"SALDO", "-0.01", 2},
                        Caso{"TAXA", "0.005", 3}, Caso{"TAXA", "-123456.789", 3}, Caso{"SALDO", "0", 2}}) {
    SCOPED_TRACE(std::string(c.coluna) + " " + c.valor);
    Gravar(c.coluna, TnDecimal::DeTexto(c.valor));
    const TnValor lido = Coluna(c.coluna);
    ASSERT_EQ(lido.Tipo(), TnTipoCampo::FMTBCD);
    EXPECT_EQ(lido.ComoDecimal().ParaTexto(), TnDecimal::DeTexto(c.valor).Arredondar(c.escala).ParaTexto());
    EXPECT_EQ(lido.ComoDecimal().Escala(), c.escala);
  }
  auto ds = Conexao().Abrir("SELECT SALDO, TAXA FROM CLIENTE");
  EXPECT_EQ(ds->FieldByName("SALDO").Tipo(), (TnDefTipo{TnTipoCampo::FMTBCD, 0, 18, 2}));
  EXPECT_EQ(ds->FieldByName("TAXA").Tipo().escala, 3);
}

TEST_P(ConexaoTeste, DecimalComoParametroDeExpressao) {
  Inserir(1, "x");
  Gravar("SALDO", TnDecimal::DeTexto("10.25"));
  auto ds = Conexao().Abrir("SELECT SALDO * :F FROM CLIENTE WHERE SALDO > :MINIMO",
                            {{"F", TnDecimal::DeTexto("1.5")}, {"MINIMO", TnDecimal::DeTexto("10.2")}});
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->Valor(0, 0).ComoDecimal(), TnDecimal::DeTexto("15.375"));
}

TEST_P(ConexaoTeste, TextosComAcentosVoltamIguais) {
  const std::string acentos = "Ação Émile Ñandú ç";
  Inserir(1, acentos);
  EXPECT_EQ(Coluna("NOME").ComoString(), acentos);
  Gravar("OBS", acentos + "\nsegunda linha");
  EXPECT_EQ(Coluna("OBS").ComoString(), acentos + "\nsegunda linha");
  EXPECT_EQ(Conexao().Abrir("SELECT CODIGO FROM CLIENTE WHERE NOME = :N", {{"N", acentos}})->RecordCount(), 1);
  EXPECT_EQ(Conexao().Abrir("SELECT UPPER(NOME) FROM CLIENTE")->Valor(0, 0).ComoString(), "AÇÃO ÉMILE ÑANDÚ Ç");
}

TEST_P(ConexaoTeste, TiposVoltamComoForamGravados) {
  Inserir(1, "x");
  const TnDataHora momento = TnDataHora::DeComponentes(2024, 2, 29, 13, 14, 15, 123);
  const TnBlob binario{std::string("\0\xff\x01z", 4)};
  struct Caso {
    const char* coluna;
    TnValor valor;
    TnTipoCampo tipo;
  };
  for (const Caso& c : {Caso{"ATIVO", "1", TnTipoCampo::String}, Caso{"NASCIMENTO", TnData::DeAnoMesDia(1899, 12, 30), TnTipoCampo::Date},
                        Caso{"NASCIMENTO", TnData::DeAnoMesDia(2024, 2, 29), TnTipoCampo::Date},
                        Caso{"ALTERADO", momento, TnTipoCampo::TimeStamp},
                        Caso{"ALTERADO", TnDataHora::DeComponentes(2024, 1, 2, 3, 4, 5), TnTipoCampo::TimeStamp},
                        Caso{"PEQUENO", std::int16_t{-32768}, TnTipoCampo::SmallInt},
                        Caso{"GRANDE", std::int64_t{9007199254740993}, TnTipoCampo::LargeInt},
                        Caso{"FOTO", binario, TnTipoCampo::Blob}, Caso{"FATOR", 0.1, TnTipoCampo::Float}}) {
    SCOPED_TRACE(c.coluna);
    Gravar(c.coluna, c.valor);
    const TnValor lido = Coluna(c.coluna);
    EXPECT_EQ(lido, c.valor);
    if (c.tipo != TnTipoCampo::String) {
      EXPECT_EQ(lido.Tipo(), c.tipo);
    }
    Gravar(c.coluna, TnValor());
    EXPECT_TRUE(Coluna(c.coluna).EhNulo());
  }
  // A prepared statement with a blob is used again, each time committed.
  for (const char* bytes : {"primeiro", "segundo, mais longo", ""}) {
    Gravar("FOTO", TnBlob{bytes});
    EXPECT_EQ(Coluna("FOTO"), TnValor(TnBlob{bytes}));
  }
}

TEST_P(ConexaoTeste, ComentariosComDoisPontosEBooleanos) {
  Inserir(1, "x");
  EXPECT_EQ(Conexao().Abrir("SELECT NOME FROM CLIENTE -- às 10:30\n WHERE CODIGO = :C /* :C */", {{"C", 1}})->RecordCount(), 1);
  Conexao().Executar("CREATE TABLE MARCA (M BOOLEAN)");
  for (const TnValor& v : {TnValor(true), TnValor("0"), TnValor()}) Conexao().Executar("INSERT INTO MARCA VALUES (:M)", {{"M", v}});
  auto ds = Conexao().Abrir("SELECT M FROM MARCA");
  ASSERT_EQ(ds->RecordCount(), 3);
  EXPECT_EQ(ds->Fields(0).Tipo().tipo, TnTipoCampo::Boolean);
  EXPECT_EQ(ds->Valor(0, 0), TnValor(true));
  EXPECT_EQ(ds->Valor(1, 0), TnValor(false));
  EXPECT_TRUE(ds->Valor(2, 0).EhNulo());
}

TEST_P(ConexaoTeste, ValorForaDaFaixaFalhaEmVezDeSerCortado) {
  Inserir(1, "x");
  struct Caso {
    const char* coluna;
    TnValor valor;
  };
  for (const Caso& c : {Caso{"PEQUENO", 70000}, Caso{"PEQUENO", "70000"}, Caso{"PEQUENO", 1e6},
                        Caso{"CODIGO", std::int64_t{5000000000}}, Caso{"TAXA", TnDecimal::DeTexto("3000000.5")},
                        Caso{"TAXA", std::int64_t{3000000}}}) {  // NUMERIC(9,3): beyond both engines' range
    SCOPED_TRACE(c.coluna);
    EXPECT_THROW(Conexao().Executar(std::string("UPDATE CLIENTE SET ") + c.coluna + " = :V", {{"V", c.valor}}),
                 EnBancoDados);
  }
  EXPECT_EQ(Coluna("CODIGO"), TnValor(1));
  EXPECT_TRUE(Coluna("PEQUENO").EhNulo());
  EXPECT_TRUE(Coluna("TAXA").EhNulo());
  // In range, the same kinds are taken.
  Gravar("PEQUENO", "-12");
  EXPECT_EQ(Coluna("PEQUENO"), TnValor(std::int16_t{-12}));
  Gravar("TAXA", 5);
  EXPECT_EQ(Coluna("TAXA"), TnValor(TnDecimal::DeTexto("5.000")));
  Gravar("TAXA", 2.5);
  EXPECT_EQ(Coluna("TAXA"), TnValor(TnDecimal::DeTexto("2.5")));
}

TEST_P(ConexaoTeste, CharFixoPerdeOsEspacosFinais) {
  Conexao().Executar("CREATE TABLE FIXO (C CHAR(5))");
  Conexao().Executar("INSERT INTO FIXO VALUES (:V)", {{"V", "ab"}});
  auto ds = Conexao().Abrir("SELECT C FROM FIXO");
  EXPECT_EQ(ds->Valor(0, 0).ComoString(), "ab");
  EXPECT_EQ(ds->Fields(0).Tipo(), (TnDefTipo{TnTipoCampo::FixedChar, 5}));
}

TEST_P(ConexaoTeste, ParametrosPorNomeSemCaixaRepetidosOuPorPosicao) {
  Inserir(1, "um");
  Inserir(2, "dois");
  auto porNome = Conexao().Abrir("SELECT NOME FROM CLIENTE WHERE CODIGO = :cod OR CODIGO = :COD + 1 ORDER BY CODIGO",
                                 {{"Cod", 1}});
  EXPECT_EQ(porNome->RecordCount(), 2);
  // One value per distinct name, in order of first appearance.
  auto porPosicao = Conexao().Abrir(
      "SELECT NOME FROM CLIENTE WHERE (CODIGO = :A OR CODIGO = :B) AND NOME <> :A2 AND CODIGO <> :B", TnValores{1, 3, "x"});
  ASSERT_EQ(porPosicao->RecordCount(), 1);
  EXPECT_EQ(porPosicao->Valor(0, 0).ComoString(), "um");
  // Text inside quotes is never a parameter; extra names are ignored.
  EXPECT_EQ(Conexao().Abrir("SELECT ':NAO' FROM CLIENTE WHERE CODIGO = :C", {{"C", 1}, {"SOBRA", 9}})->Valor(0, 0),
            TnValor(":NAO"));
}

TEST_P(ConexaoTeste, ParametroFaltandoOuSobrandoNomeiaOQueFalhou) {
  try {
    Conexao().Abrir("SELECT NOME FROM CLIENTE WHERE CODIGO = :CODIGO");
    FAIL() << "sem erro";
  } catch (const EnBancoDados& e) {
    EXPECT_NE(std::string(e.what()).find(":CODIGO"), std::string::npos) << e.what();
    EXPECT_NE(e.Comando().find("SELECT NOME FROM CLIENTE"), std::string::npos);
  }
  EXPECT_THROW(Conexao().Abrir("SELECT NOME FROM CLIENTE WHERE CODIGO = :CODIGO", TnValores{1, 2}), EnBancoDados);
}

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

TEST_P(ConexaoTeste, ComandoRegistradoPorNome) {
  TnSQLNomeado::Instancia().Registrar("ClienteTeste01", "SELECT NOME FROM CLIENTE WHERE CODIGO = :CODIGO");
  Inserir(7, "sete");
  auto ds = Conexao().Abrir("ClienteTeste01", {{"CODIGO", 7}});
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("nome").ComoString(), "sete");
  try {
    Conexao().Abrir("ClienteTeste01");
    FAIL() << "sem erro";
  } catch (const EnBancoDados& e) {
    EXPECT_EQ(e.Comando(), "ClienteTeste01");
  }
  TnSQLNomeado::Instancia().Remover("ClienteTeste01");
}

TEST_P(ConexaoTeste, EscapesSaoTraduzidos) {
  Inserir(1, "b");
  Inserir(2, "a");
  auto ds = Conexao().Abrir("SELECT {LIMIT(1)} {UCASE(NOME)} AS N FROM CLIENTE ORDER BY NOME");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("N").ComoString(), "A");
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

TEST_P(ConexaoTeste, LimiteDeLinhasENomesEmMaiusculas) {
  for (int i = 1; i <= 5; ++i) Inserir(i, "n" + std::to_string(i));
  auto ds = Conexao().Abrir("SELECT codigo, nome AS apelido, nome FROM CLIENTE ORDER BY CODIGO", {}, 3);
  EXPECT_EQ(ds->RecordCount(), 3);
  EXPECT_EQ(ds->Fields(0).Nome(), "CODIGO");
  EXPECT_EQ(ds->Fields(1).Nome(), "APELIDO");
  EXPECT_EQ(ds->Fields(2).Nome(), "NOME");
}

TEST_P(ConexaoTeste, NuloTipadoOndeOMotorNaoDeduzOTipo) {
  Inserir(1, "x");
  TnParametros p;
  p.Nulo("FILTRO", TnTipoCampo::Integer);
  EXPECT_EQ(Conexao().Abrir("SELECT CODIGO FROM CLIENTE WHERE (:FILTRO IS NULL OR CODIGO = :FILTRO)", p)->RecordCount(), 1);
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
}  // namespace fw
