#include "nRuvFuncionarioInsSQLPessoa_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvFuncionarioInsSQLPessoa_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class FuncionarioInsSQLPessoaTeste : public TnTesteModulo {};

TEST_P(FuncionarioInsSQLPessoaTeste, ReleAPessoaInteira) {
  std::map<std::string, TnValor> valores{
      {"CODIGOFUNCPESSOA", TnValor(90)},   {"NOMEFUNC", TnValor("Joana Nova")},
      {"DATANASC", TnValor(Data("01/02/1999"))}, {"SIGLAESTADONASC", TnValor("SP")},
      {"CODIGOMUNICNASC", TnValor(1)},     {"SEXO", TnValor(2)},
      {"RACACOR", TnValor(9)},             {"BRPDHPPP", TnValor(3)},
      {"ESTADOCIVIL", TnValor(1)},         {"GRAUINSTR", TnValor(7)},
      {"NACIONALIDADE", TnValor(10)}};
  for (const char* d : {"DEFFISICA", "DEFVISUAL", "DEFAUDITIVA", "DEFMENTAL", "DEFINTELECTUAL", "DEFREABILITADO",
                        "DEFCOTA"})
    valores[d] = TnValor("0");
  Semear("FUNCPESSOA", valores);
  auto linha = Conexao().Abrir(nRuvFuncionarioInsSQL::GetCadastroFuncPessoa(90));
  ASSERT_EQ(linha->RecordCount(), 1);
  EXPECT_EQ(linha->FieldByName("NOMEFUNC").ComoString(), "Joana Nova");
  EXPECT_EQ(linha->FieldByName("SEXO").ComoInteger(), 2);
  EXPECT_TRUE(linha->FieldByName("FOTOFUNC").EhNulo());
  EXPECT_EQ(Conexao().Abrir(nRuvFuncionarioInsSQL::GetCadastroFuncPessoa(91))->RecordCount(), 0);
}

TAVIREL_NOS_DOIS_MOTORES(FuncionarioInsSQLPessoaTeste);

}  // namespace
}  // namespace nRuvFuncionarioInsSQLPessoa_U_test
}  // namespace corvane
