#include "nRuvDPImportacaoeSocialXMLSaneamentoAdmissao_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPImportacaoeSocialXMLSaneamentoAdmissao_U_test {

using namespace fw;

namespace {

class SaneamentoAdmissaoTeste : public fw::teste::TnTesteModulo {
 protected:
  TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao& Rodar(const std::string& empresa) {
    Contexto().SetarValorExternalVar("gCodigoEmpresa", empresa);
    auto& tela = Abrir<TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao>("TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao");
    tela.ExecutarProcesso();
    return tela;
  }
  // "CPF,Ativo,Selecionado;" of the grid's rows, by CPF.
  static std::string Grade(TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao& tela) {
    TnClientDataSet& ds = tela.Dados();
    std::string texto;
    for (ds.First(); !ds.Eof(); ds.Next())
      texto += ds.FieldByName("CpfFunc").ComoString() + "," + ds.FieldByName("Ativo").ComoString() + "," +
               ds.FieldByName("Selecionado").ComoString() + ";";
    return texto;
  }
};

// Every contract of the company, ticked off; Ativo 1 only for a contract
// with a leave in situation 7.
TEST_P(SaneamentoAdmissaoTeste, ListsTheCompanysContractsWithTheirLeaveMark) {
  Esvaziar({"AFASTAMENTO"});
  const std::string contratos = Linhas("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1");
  ASSERT_NE(contratos, "0;");
  const std::string contrato = Linhas("SELECT MIN(CODIGOFUNCCONTR) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1");
  const int codigo = std::stoi(contrato);
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo}, {"SEQ", 1}, {"CODIGOSIT", 7}});
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", codigo + 1}, {"SEQ", 1}, {"CODIGOSIT", 6}});
  auto& tela = Rodar("1");
  EXPECT_EQ(std::to_string(tela.Dados().RecordCount()) + ";", contratos);
  const std::string cpf = Linhas(
      "SELECT FP.CPFFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "WHERE FC.CODIGOEMPRESA = 1 AND FC.CODIGOFUNCCONTR = " + std::to_string(codigo));
  const std::string linha = cpf.substr(0, cpf.size() - 1) + ",1,0;";
  EXPECT_NE(Grade(tela).find(linha), std::string::npos) << Grade(tela);
  int ativos = 0;
  TnClientDataSet& ds = tela.Dados();
  for (ds.First(); !ds.Eof(); ds.Next()) ativos += ds.FieldByName("Ativo").ComoString() == "1";
  EXPECT_EQ(ativos, 1);
}

// A company without contracts (or a company code that is no number) shows an
// empty grid and the three cards.
TEST_P(SaneamentoAdmissaoTeste, EmptyCompanyShowsEmptyGridAndCards) {
  for (const char* empresa : {"999", "", "abc"}) {
    SCOPED_TRACE(empresa);
    auto& tela = Rodar(empresa);
    EXPECT_EQ(tela.Dados().RecordCount(), 0);
    ASSERT_EQ(tela.Cartoes().Cartoes().size(), 3u);
    EXPECT_EQ(tela.Cartoes().Cartoes()[0].texto, "Registros Não Processados");
    EXPECT_EQ(tela.Cartoes().Cartoes()[1].texto, "Verificar Inconsistência nos Registros");
    EXPECT_EQ(tela.Cartoes().Cartoes()[2].texto, "Registros Salvos com Sucesso");
  }
}

// Ticking rows and "Importar Alterações" changes no table and empties the messages.
TEST_P(SaneamentoAdmissaoTeste, ImportarAlteracoesChangesNoTable) {
  const char* kContratos = "SELECT CODIGOFUNCCONTR, MATRICULAESOCIAL, DATAADM FROM FUNCCONTRATO ORDER BY 1";
  const char* kPessoas = "SELECT CODIGOFUNCPESSOA, CPFFUNC, NOMEFUNC FROM FUNCPESSOA ORDER BY 1";
  const std::string contratos = Linhas(kContratos);
  const std::string pessoas = Linhas(kPessoas);
  auto& tela = Rodar("1");
  ASSERT_GT(tela.Dados().RecordCount(), 0);
  tela.MarcarLinhas(kGradeSaneamento, {0}, true);
  EXPECT_EQ(tela.Dados().Valor(0, tela.Dados().FieldByName("Selecionado").Indice()).ComoInteger(), 1);
  tela.MsgTree(TnTipoMensagem::Informacao, "aviso anterior");
  const auto& ferramentas = tela.Ferramentas();
  const auto botao = std::find_if(ferramentas.begin(), ferramentas.end(),
                                  [](const auto& f) { return f.nome == kFerramentaImportarAlteracoes; });
  ASSERT_NE(botao, ferramentas.end());
  EXPECT_EQ(botao->caption, "Importar Alterações");
  EXPECT_EQ(botao->atalho, "Ctrl+Alt+S");
  EXPECT_EQ(botao->dica, "Importar registros selecionados");
  tela.ExecutarFerramenta(kFerramentaImportarAlteracoes);
  EXPECT_EQ(tela.Mensagens().EmTexto(), "");
  EXPECT_EQ(Linhas(kContratos), contratos);
  EXPECT_EQ(Linhas(kPessoas), pessoas);
  EXPECT_EQ(tela.AcoesDaLinha(kGradeSaneamento, 0),
            (std::vector<std::string>{kAcaoAjustarRegistro, kAcaoVisualizarRegistro}));
}

TAVIREL_NOS_DOIS_MOTORES(SaneamentoAdmissaoTeste);

}  // namespace
}  // namespace nRuvDPImportacaoeSocialXMLSaneamentoAdmissao_U_test
}  // namespace corvane
