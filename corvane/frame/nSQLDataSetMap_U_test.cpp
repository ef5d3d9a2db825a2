#include "nSQLDataSetMap_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/sql/nMergeUpsert_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nSQLDataSetMap_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

const TnRegistroDeclaracoes kTabelasTeste("corvane/frame", "tests/sqldatasetmap.tbl", R"(
TABLE TSTMAPA
  CODIGOEMPRESA SMALLINT NOT NULL
  CODIGO BIGINT NOT NULL
  NOME VARCHAR(40) NOT NULL
  VALOR NUMERIC(18,2)
  DATA DATE
  KEY CODIGOEMPRESA, CODIGO
)");

// Fields named like the statement's parameters; EXTRA has none.
struct TstParMapa {
  TnRefParam CODIGOEMPRESA, CODIGO, NOME, VALOR, DATA, EXTRA;
  static std::vector<TnCampoParam<TstParMapa>> Campos() {
    return {{"CODIGOEMPRESA", &TstParMapa::CODIGOEMPRESA, TnTipoCampo::SmallInt},
            {"codigo", &TstParMapa::CODIGO},
            {"NOME", &TstParMapa::NOME},
            {"VALOR", &TstParMapa::VALOR},
            {"DATA", &TstParMapa::DATA, TnTipoCampo::Date},
            {"EXTRA", &TstParMapa::EXTRA}};
  }
};

// Insert-or-update of TSTMAPA by its key.
class TstSqlMapa : public TnSQLDataSetMap<TstParMapa> {
 public:
  using TnSQLDataSetMap::TnSQLDataSetMap;
  bool recusar = false;

 protected:
  std::string GetSQLMerge() const override { return Texto(0); }
  std::string GetSQLPostgre() const override { return Texto(3); }
  bool Validar(const TstParMapa& p) override {
    VerificarParametrosNulos({p.CODIGOEMPRESA, p.CODIGO, p.NOME});
    return !recusar;
  }

 private:
  static std::string Texto(int tipoCon) {
    return MontarSQLMergeUpsert(MergeUpsertDaTabela(TnDicionario::Instancia()->PegarTabela("TSTMAPA")), tipoCon);
  }
};

// The same with CODIGO numbered from reserved codes.
class TstSqlMapaChave : public TstSqlMapa {
 protected:
  TnParamSQL* ConfigurarCampoAutoNumeracao() override { return &SQLDataSet().ParamByName("CODIGO"); }
};

class SQLDataSetMapTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto(SQLCriarTabela(TnDicionario::Instancia()->PegarTabela("TSTMAPA"), GetParam()));
  }
  static std::string Nome(std::int64_t codigo) {
    return PegarValorCampo("TSTMAPA", "NOME", "CODIGOEMPRESA = 1 AND CODIGO = :C", {codigo}).ComoString();
  }
  static std::int64_t Linhas() { return PegarQtdRegistro("TSTMAPA", "*"); }
};

TEST_P(SQLDataSetMapTeste, InsereEAtualizaPelaChaveComOTextoDoMotor) {
  TstSqlMapa mapa;
  EXPECT_NE(mapa.SQLDataSet().Texto().find(TipoCon() == fw::teste::kPostgreSQL ? "ON CONFLICT" : "MERGE INTO"),
            std::string::npos);

  EXPECT_EQ(mapa.Executar([](TstParMapa& p) {
    p.CODIGOEMPRESA->DefinirValor(1);
    p.CODIGO->DefinirValor(std::int64_t{7});
    p.NOME->DefinirValor("Primeiro");
    p.VALOR->DefinirValor(TnDecimal::DeTexto("1234.56"));
    p.DATA->DefinirValor(TnData::DeAnoMesDia(2025, 3, 31));
  }), 1);
  // Same key: the row is updated; values not given again stay from the last row.
  EXPECT_EQ(mapa.Executar([](TstParMapa& p) { p.NOME->DefinirValor("Segundo"); }), 1);
  // A new key with a typed null.
  EXPECT_EQ(mapa.Executar([](TstParMapa& p) {
    p.CODIGO->DefinirValor(std::int64_t{8});
    TstSqlMapa::Nulo(*p.DATA, TnTipoCampo::Date);
  }), 1);

  EXPECT_EQ(Linhas(), 2);
  EXPECT_EQ(Nome(7), "Segundo");
  EXPECT_EQ(PegarValorCampo("TSTMAPA", "VALOR", "CODIGO = 7").ComoDecimal(), TnDecimal::DeTexto("1234.56"));
  EXPECT_EQ(PegarValorCampo("TSTMAPA", "DATA", "CODIGO = 7").ComoData(), TnData::DeAnoMesDia(2025, 3, 31));
  EXPECT_TRUE(PegarValorCampo("TSTMAPA", "DATA", "CODIGO = 8").EhNulo());
  EXPECT_EQ(mapa.CodigoEditando(), -1);
}

TEST_P(SQLDataSetMapTeste, ParametrosNulosSaoRecusadosSemGravar) {
  struct Caso {
    bool comEmpresa, comNome;
    const char* mensagem;
  };
  const Caso casos[] = {
      {false, false, "Estes parâmetros não podem ser nulos. [\rCODIGOEMPRESA\rNOME]"},
      {true, false, "Estes parâmetros não podem ser nulos. [\rNOME]"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    TstSqlMapa mapa;
    try {
      mapa.Executar([&](TstParMapa& p) {
        if (c.comEmpresa) p.CODIGOEMPRESA->DefinirValor(1);
        p.CODIGO->DefinirValor(1);
        if (c.comNome) p.NOME->DefinirValor("x");
      });
      ADD_FAILURE() << "aceitou parâmetros nulos";
    } catch (const EnSQLDataSetMap& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
  EXPECT_EQ(Linhas(), 0);
  // A field whose parameter the statement lacks is unbound, and counts as null.
  TstSqlMapa mapa;
  EXPECT_FALSE(mapa.MapParams().EXTRA.Ligado());
  EXPECT_THROW(mapa.MapParams().EXTRA->DefinirValor(1), std::logic_error);
  try {
    TnSQLDataSetMapBase::VerificarParametrosNulos({mapa.MapParams().EXTRA});
    ADD_FAILURE();
  } catch (const EnSQLDataSetMap& e) {
    EXPECT_STREQ(e.what(), "Estes parâmetros não podem ser nulos. [\rEXTRA]");
  }
}

TEST_P(SQLDataSetMapTeste, ChavesReservadasEEdicao) {
  TstSqlMapaChave mapa;
  auto linha = [&](const char* nome) {
    return mapa.Executar([&](TstParMapa& p) {
      p.CODIGOEMPRESA->DefinirValor(1);
      p.NOME->DefinirValor(nome);
    });
  };
  // Never filled: asking for a key is the writer's mistake.
  EXPECT_THROW(linha("a"), EnPirlPilha);

  mapa.ReservarCodigos({5, 9});
  EXPECT_EQ(linha("cinco"), 1);
  EXPECT_EQ(linha("nove"), 1);
  EXPECT_TRUE(mapa.MapParams().CODIGO.EhNulo());  // the key is cleared after each row
  EXPECT_FALSE(mapa.ProximoCodigo().PodeAvancar());
  // No code left: the key stays null and the check refuses the row (the
  // field is named as its class declares it).
  try {
    linha("sem código");
    ADD_FAILURE() << "gravou sem chave";
  } catch (const EnSQLDataSetMap& e) {
    EXPECT_STREQ(e.what(), "Estes parâmetros não podem ser nulos. [\rcodigo]");
  }

  // A refused row keeps the pending edit.
  mapa.Editar(5);
  mapa.recusar = true;
  EXPECT_EQ(linha("recusado"), -1);
  EXPECT_TRUE(mapa.Editando());
  EXPECT_EQ(mapa.CodigoEditando(), 5);
  mapa.recusar = false;
  EXPECT_EQ(linha("cinco editado"), 1);
  EXPECT_FALSE(mapa.Editando());
  EXPECT_EQ(mapa.CodigoEditando(), -1);

  EXPECT_EQ(Linhas(), 2);
  EXPECT_EQ(Nome(5), "cinco editado");
  EXPECT_EQ(Nome(9), "nove");
}

// A batch with nothing to reserve fills the pool with an empty list: rows
// with their own key still go through.
TEST_P(SQLDataSetMapTeste, LoteSemCodigosReservados) {
  TstSqlMapaChave mapa;
  mapa.ReservarCodigos({});
  EXPECT_EQ(mapa.Executar([](TstParMapa& p) {
    p.CODIGOEMPRESA->DefinirValor(1);
    p.CODIGO->DefinirValor(3);
    p.NOME->DefinirValor("própria");
  }), 1);
  EXPECT_EQ(Nome(3), "própria");
}

TEST_P(SQLDataSetMapTeste, EdicaoSemCampoDeAutoNumeracao) {
  TstSqlMapa mapa;
  try {
    mapa.Editar(1);
    ADD_FAILURE();
  } catch (const EnSQLDataSetMap& e) {
    EXPECT_STREQ(e.what(), "O método ConfigurarCampoAutoNumeracao não foi implementado");
  }
  EXPECT_FALSE(mapa.Editando());
}

// A plain statement: the rows it affected, database errors as they are.
class TstSqlRenomear : public TnSQLDataSetMap<TstParMapa> {
 protected:
  std::string GetSQLMerge() const override { return "UPDATE TSTMAPA SET NOME = :NOME WHERE CODIGO = :CODIGO"; }
  std::string GetSQLPostgre() const override { return GetSQLMerge(); }
};
class TstSqlInserir : public TnSQLDataSetMap<TstParMapa> {
 protected:
  std::string GetSQLMerge() const override {
    return "INSERT INTO TSTMAPA (CODIGOEMPRESA, CODIGO, NOME) VALUES (:CODIGOEMPRESA, :CODIGO, :NOME)";
  }
  std::string GetSQLPostgre() const override { return GetSQLMerge(); }
};

TEST_P(SQLDataSetMapTeste, LinhasAfetadasEErrosDoBanco) {
  TstSqlInserir inserir;
  auto nova = [&](int codigo) {
    return inserir.Executar([&](TstParMapa& p) {
      p.CODIGOEMPRESA->DefinirValor(1);
      p.CODIGO->DefinirValor(codigo);
      p.NOME->DefinirValor("n");
    });
  };
  EXPECT_EQ(nova(1), 1);
  EXPECT_EQ(nova(2), 1);
  EXPECT_THROW(nova(1), EnBancoDados);

  TstSqlRenomear renomear;
  EXPECT_FALSE(renomear.MapParams().CODIGOEMPRESA.Ligado());
  EXPECT_EQ(renomear.Executar([](TstParMapa& p) {
    p.CODIGO->DefinirValor(2);
    p.NOME->DefinirValor("O'Brien; DROP TABLE TSTMAPA");
  }), 1);
  EXPECT_EQ(renomear.Executar([](TstParMapa& p) { p.CODIGO->DefinirValor(99); }), 0);
  EXPECT_EQ(Nome(2), "O'Brien; DROP TABLE TSTMAPA");
}

TEST_P(SQLDataSetMapTeste, TabelaDoDownloadPelaOpcaoDoHost) {
  EXPECT_EQ(TnSQLDataSetMapBase::PegarNomeTabela(), "DOWNLOADXMLESOCIAL");
  Contexto().SetarValorExternalVar("NovaImportacaoXML", "1");
  EXPECT_EQ(TnSQLDataSetMapBase::PegarNomeTabela(), "IMPXMLCENTRALDOWNLOAD");
  Contexto().SetarValorExternalVar("NovaImportacaoXML", "0");
  EXPECT_EQ(TnSQLDataSetMapBase::PegarNomeTabela(), "DOWNLOADXMLESOCIAL");
}

TAVIREL_NOS_DOIS_MOTORES(SQLDataSetMapTeste);

}  // namespace
}  // namespace nSQLDataSetMap_U_test
}  // namespace corvane
