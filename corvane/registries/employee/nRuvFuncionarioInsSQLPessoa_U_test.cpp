#include "nRuvFuncionarioInsSQLPessoa_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvFuncionarioInsSQLPessoa_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class FuncionarioInsSQLPessoaTeste : public TnTesteModulo {};

TEST_P(FuncionarioInsSQLPessoaTeste, InsereEReleAPessoaPorParametrosDeCadaColuna) {
  std::map<std::string, TnValor> valores{
      {"pNOMEFUNC", TnValor("Joana Nova")}, {"pDATANASC", TnValor(Data("01/02/1999"))},
      {"pSIGLAESTADONASC", TnValor("SP")}, {"pCODIGOMUNICNASC", TnValor(1)},
      {"pSEXO", TnValor(2)},               {"pRACACOR", TnValor(9)},
      {"pBRPDHPPP", TnValor(3)},           {"pESTADOCIVIL", TnValor(1)},
      {"pGRAUINSTR", TnValor(7)},          {"pNACIONALIDADE", TnValor(10)}};
  for (const char* d : {"pDEFFISICA", "pDEFVISUAL", "pDEFAUDITIVA", "pDEFMENTAL", "pDEFINTELECTUAL", "pDEFREABILITADO",
                        "pDEFCOTA"})
    valores[d] = TnValor("0");
  TnParametros p;
  p.Adicionar(nRuvFuncionarioInsSQL::kParamCodigoFuncContrPessoa, 90);
  for (const TnColunaDef& c : TnDicionario::Instancia()->PegarTabela("FUNCPESSOA").colunas) {
    if (c.nome == "CODIGOFUNCPESSOA") continue;
    const auto it = valores.find("p" + c.nome);
    p.Tipado("p" + c.nome, it == valores.end() ? TnValor() : it->second, c.tipo.tipo);
  }
  Conexao().Executar(nRuvFuncionarioInsSQL::InsertFuncPessoa(), p);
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
