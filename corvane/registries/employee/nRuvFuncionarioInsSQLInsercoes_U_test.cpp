#include <gtest/gtest.h>

#include <map>
#include <string>

#include "nRuvFuncionarioInsSQLContrato_U.h"
#include "nRuvFuncionarioInsSQLHistoricos_U.h"
#include "nRuvFuncionarioInsSQLPessoa_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvFuncionarioInsSQLInsercoes_U_test {

using namespace fw;
namespace {

class FuncionarioInsSQLInsercoesTeste : public fw::teste::TnTesteModulo {
 protected:
  // A NOT NULL column the test leaves out: its default, else a neutral value.
  static TnValor Obrigatorio(const TnColunaDef& col) {
    if (!col.padrao.empty()) {
      std::string texto = col.padrao;
      if (texto.size() >= 2 && texto.front() == '\'') texto = texto.substr(1, texto.size() - 2);
      return TnValor(texto).Converter(col.tipo);
    }
    switch (col.tipo.tipo) {
      case TnTipoCampo::String: case TnTipoCampo::FixedChar: return TnValor("0");
      case TnTipoCampo::Date: return TnValor(fw::teste::Data("01/01/2000"));
      case TnTipoCampo::TimeStamp: return TnValor(TnDataHora::Agora());
      default: return TnValor(0).Converter(col.tipo);
    }
  }
  // Every parameter of the statement bound: the given values by column, the
  // rest a null of the column's type (so that PostgreSQL knows it).
  static TnParametros Todos(const std::string& sql, const char* tabela,
                            const std::map<std::string, TnValor>& valores, const char* prefixo = "P") {
    const TnTabelaDef& def = TnDicionario::Instancia()->PegarTabela(tabela);
    TnParametros p;
    for (const std::string& nome : AnalisarParametros(sql).nomes) {
      std::string coluna = nome.rfind(prefixo, 0) == 0 ? nome.substr(std::string(prefixo).size()) : nome;
      if (coluna == "CODIGOFUNCCONTRPESSOA") coluna = "CODIGOFUNCPESSOA";
      if (coluna == "PERFILROVIREV") coluna = "PERFILVESPINO";
      auto it = valores.find(coluna);
      const TnColunaDef* col = def.Coluna(coluna);
      if (it != valores.end())
        p.Adicionar(nome, it->second);
      else if (col && col->obrigatorio)
        p.Adicionar(nome, Obrigatorio(*col));
      else
        p.Nulo(nome, col ? col->tipo.tipo : TnTipoCampo::String);
    }
    return p;
  }
};

TEST_P(FuncionarioInsSQLInsercoesTeste, PessoaNovaComTodosOsParametros) {
  const std::string sql = nRuvFuncionarioInsSQL::InsertFuncPessoa();
  const auto analise = AnalisarParametros(sql);
  ASSERT_EQ(analise.nomes.size(), 94u);
  EXPECT_EQ(analise.nomes.front(), "PCODIGOFUNCCONTRPESSOA");
  EXPECT_EQ(analise.nomes.back(), "PTMPRESID");
  std::map<std::string, TnValor> v{{"CODIGOFUNCPESSOA", TnValor(990)}, {"NOMEFUNC", TnValor("Joana Nova")},
                                   {"DATANASC", TnValor(fw::teste::Data("01/02/1999"))},
                                   {"CPFFUNC", TnValor("321.654.987-00")}};
  Conexao().Executar(sql, Todos(sql, "FUNCPESSOA", v));
  EXPECT_EQ(Linhas("SELECT NOMEFUNC, CPFFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 990"),
            "Joana Nova,321.654.987-00;");
}

TEST_P(FuncionarioInsSQLInsercoesTeste, ContratoNovoEnviaProrrogacaoZero) {
  const std::string sql = nRuvFuncionarioInsSQL::InsertFuncContrato();
  const auto analise = AnalisarParametros(sql);
  ASSERT_EQ(analise.nomes.size(), 89u);  // ENVIOUPRORROGESOCIAL is the text's own '0'
  for (const auto& n : analise.nomes) EXPECT_NE(n, "PENVIOUPRORROGESOCIAL");
  auto pessoa = Conexao().Abrir("SELECT MIN(CODIGOFUNCPESSOA) FROM FUNCPESSOA");
  auto tipo = Conexao().Abrir("SELECT MIN(CODIGOTIPOCONTR) FROM TIPOCONTRATO");
  std::map<std::string, TnValor> v{{"CODIGOEMPRESA", TnValor(1)},
                                   {"CODIGOFUNCCONTR", TnValor(990)},
                                   {"CODIGOFUNCPESSOA", pessoa->Fields(0).Valor()},
                                   {"CODIGOTIPOCONTR", tipo->Fields(0).Valor()},
                                   {"DATAADM", TnValor(fw::teste::Data("01/04/2026"))},
                                   {"MATRICULAESOCIAL", TnValor("990")},
                                   {"STATUSSINCKIV", TnValor(0)},
                                   {"CODIGOUSUARIO", TnValor(1)},
                                   {"DATAHORALCTO", TnValor(TnDataHora::Agora())}};
  Conexao().Executar(sql, Todos(sql, "FUNCCONTRATO", v));
  EXPECT_EQ(Linhas("SELECT ENVIOUPRORROGESOCIAL, STATUSSINCKIV FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 990"),
            "0,0;");
  const auto linha = nRuvFuncionarioInsSQL::GetCadastroFuncContrato(1, 990);
  EXPECT_EQ(Conexao().Abrir(linha.sql, linha.parametros)->RecordCount(), 1);
  const auto outra = nRuvFuncionarioInsSQL::GetCadastroFuncContrato(2, 990);
  EXPECT_EQ(Conexao().Abrir(outra.sql, outra.parametros)->RecordCount(), 0);
}

TEST_P(FuncionarioInsSQLInsercoesTeste, PrimeirosHistoricosEntramPorColuna) {
  Esvaziar({"LOCALCONTABIL"});
  const std::string local = nRuvFuncionarioInsSQL::InsertSQLFuncLocalContabil();
  Conexao().Executar(local, TnParametros{{"pCodigoEmpresa", 1}});
  EXPECT_EQ(Linhas("SELECT CODIGOLOCALCTB, DESCRLOCALCTB FROM LOCALCONTABIL WHERE CODIGOEMPRESA = 1"), "0,Nenhum;");
  struct Caso {
    std::string sql;
    const char* tabela;
  };
  const Caso casos[] = {{nRuvFuncionarioInsSQL::InsertSQLFuncEscalaValeTransp(), "FUNCESCALAVALETRANSP"},
                        {nRuvFuncionarioInsSQL::InsertSQLFuncPix(), "FUNCPIX"},
                        {nRuvFuncionarioInsSQL::InsertSQLFuncSeguro(), "FUNCSEGURO"},
                        {nRuvFuncionarioInsSQL::InsertSQLFuncSeguroProp(), "FUNCSEGUROPROP"},
                        {nRuvFuncionarioInsSQL::InsertSQLFuncSindicato(), "FUNCSINDICATO"}};
  const TnTabelaDef* tabelaDe = nullptr;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabela);
    tabelaDe = &TnDicionario::Instancia()->PegarTabela(c.tabela);
    for (const auto& nome : AnalisarParametros(c.sql).nomes) EXPECT_NE(tabelaDe->Coluna(nome), nullptr) << nome;
  }
}

TAVIREL_NOS_DOIS_MOTORES(FuncionarioInsSQLInsercoesTeste);

}  // namespace
}  // namespace nRuvFuncionarioInsSQLInsercoes_U_test
}  // namespace corvane
